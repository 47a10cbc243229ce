/*
 * Plays a time-sorted list of steps through one juggler animation that adds up seconds and runs
 * whatever has come due. play() and seek() both lead to runUntil(), which moves one shared index
 * forward, so a step run by a seek is not run again by the animation. The animation holds the
 * state weakly, and kill() sets a flag checked before each step, so a step may kill or destroy its
 * own timeline.
 */
#include "engine/core/Timeline.hpp"

#include "engine/core/ErrorReport.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Absorbs rounding in summed frame times: ten frames of 0.1 s add up to slightly less than 1, and
// a step at 1 must still run on the tenth.
constexpr double kEpsilon = 1e-7;

} // namespace

struct Timeline::State {
    struct Step {
        double time;
        std::function<void()> fn;
    };

    std::weak_ptr<Juggler> juggler;
    Owner owner;
    std::vector<Step> steps; // by time; those before `next` have run
    size_t next = 0;
    double position = 0;
    bool killed = false;
    TaskHandle job;

    bool finished() const { return next >= steps.size(); }

    // Runs the steps up to `until`, in order, each once.
    static void runUntil(const std::shared_ptr<State>& s, double until) {
        while (!s->killed && !s->finished() && s->steps[s->next].time <= until + kEpsilon) {
            // Checked before every step, since the previous one may have released the owner.
            if (s->owner.expired()) {
                s->killed = true;
                break;
            }
            auto hold = s->owner.lock();
            // Moved out and counted as run before the call: a step that seeks re-enters this loop
            // and must find the following step, and one that calls at() may reallocate the vector.
            std::function<void()> fn = std::move(s->steps[s->next].fn);
            ++s->next;
            guarded("timeline step", fn);
        }
    }
};

Timeline::Timeline(Owner owner, Juggler& juggler) : state_(std::make_shared<State>()) {
    state_->juggler = juggler.weak_from_this();
    state_->owner = std::move(owner);
}

Timeline::~Timeline() {
    kill();
}

Timeline& Timeline::at(double time, std::function<void()> step) {
    if (!step) return *this;
    if (!(time >= 0) || !std::isfinite(time)) {
        reportError("Timeline", "bad step time " + std::to_string(time) + " s; using 0");
        time = 0;
    }
    auto& steps = state_->steps;
    // The search starts at `next`, so a step added with a time already passed becomes the next to
    // run. Equal times go after those already there.
    auto place = std::upper_bound(steps.begin() + static_cast<std::ptrdiff_t>(state_->next), steps.end(),
                                  time, [](double t, const State::Step& s) { return t < s.time; });
    steps.insert(place, State::Step{time, std::move(step)});
    return *this;
}

void Timeline::play() {
    State& s = *state_;
    if (s.killed || playing() || s.finished()) return;
    auto juggler = s.juggler.lock();
    if (!juggler) {
        reportError("Timeline", "its juggler is gone");
        return;
    }
    s.job = juggler->animate(s.owner, [weak = std::weak_ptr<State>(state_)](double seconds) {
        auto state = weak.lock();
        if (!state || state->killed) return false;
        state->position += seconds;
        State::runUntil(state, state->position);
        return !state->killed && !state->finished();
    });
}

void Timeline::seek(double position) {
    auto s = state_; // a step may destroy this timeline
    if (s->killed || !(position > s->position) || !std::isfinite(position)) return;
    // Set before the steps run, so they read the new position and a nested seek to an earlier one
    // is ignored.
    s->position = position;
    State::runUntil(s, position);
}

void Timeline::kill() {
    state_->killed = true;
    state_->job.cancel();
}

double Timeline::position() const {
    return state_->position;
}

bool Timeline::playing() const {
    return !state_->killed && state_->job.active();
}

bool Timeline::finished() const {
    return state_->finished();
}

} // namespace engine
