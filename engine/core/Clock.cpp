/*
 * Counts fixed frames and, at each one, advances the juggler before dispatching to the frame
 * listeners. advance() turns elapsed seconds into calls of tick(). The main clock is a
 * function-local static unless a scope has installed another.
 */
#include "engine/core/Clock.hpp"

#include "engine/core/ErrorReport.hpp"

#include <cmath>
#include <string>

namespace engine {
namespace {

const std::string kFrameEvent = "enterFrame";
constexpr double kEpsilon = 1e-9;

Clock*& installedClock() {
    static Clock* installed = nullptr;
    return installed;
}

} // namespace

Clock::Clock(double frameSeconds) : frameSeconds_(frameSeconds) {
    if (!(frameSeconds_ > 0) || !std::isfinite(frameSeconds_)) {
        reportError("Clock", "frame step must be a positive number of seconds; using 1/60");
        frameSeconds_ = kFrameSeconds;
    }
}

Clock& Clock::main() {
    static Clock engineClock;
    Clock* installed = installedClock();
    return installed ? *installed : engineClock;
}

Clock::MainScope::MainScope(Clock& clock) : previous_(installedClock()) {
    installedClock() = &clock;
}

Clock::MainScope::~MainScope() {
    // Restores what the scope found, so nested scopes must end in reverse order.
    installedClock() = previous_;
}

void Clock::tick() {
    ++frame_;
    // Multiplied from the frame count, so rounding errors do not add up.
    now_ = static_cast<double>(frame_) * frameSeconds_;
    juggler_->advanceTime(frameSeconds_);
    Event event(kFrameEvent, false, frameSeconds_);
    frameEvents_.dispatchEvent(event);
}

void Clock::advanceFrames(int count) {
    for (int i = 0; i < count; ++i) tick();
}

void Clock::advance(double seconds) {
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        reportError("Clock", "cannot advance by " + std::to_string(seconds) + " seconds");
        return;
    }
    carry_ += seconds;
    // With a step of 0.1, advance(0.25) ticks twice and carries 0.05. The epsilon counts a sum
    // that rounding left just short as a frame; the tiny negative carry this can leave is reset
    // below.
    while (carry_ + kEpsilon >= frameSeconds_) {
        carry_ -= frameSeconds_;
        tick();
    }
    if (carry_ < 0) carry_ = 0;
}

Subscription Clock::onFrame(std::function<void(double)> listener) {
    if (!listener) return {};
    return frameEvents_.addEventListener(
        kFrameEvent, [fn = std::move(listener)](Event& event) { fn(*event.dataAs<double>()); });
}

} // namespace engine
