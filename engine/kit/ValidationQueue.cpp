/*
 * Collects controls that need validating and works through them in passes, shallowest first, when
 * the clock ticks. The queued_ flag on each control keeps it from being listed twice, and weak
 * references let controls die while they wait.
 */
#include "engine/kit/ValidationQueue.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/kit/Control.hpp"

#include <algorithm>

namespace engine {
namespace {

// Bounds the passes in one call, so controls that keep invalidating one another cannot hang the
// frame.
constexpr int kMaxPasses = 20;

int depthOf(const DisplayObject& o) {
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

} // namespace

ValidationQueue& ValidationQueue::instance() {
    static ValidationQueue queue;
    return queue;
}

void ValidationQueue::listenToClock() {
    Clock& clock = Clock::main();
    // Subscribes again only if the connection was lost or the main clock is now a different
    // object.
    if (frame_.connected() && clock_ == &clock) return;
    clock_ = &clock;
    frame_ = clock.onFrame([this](double) { process(); });
}

void ValidationQueue::enqueue(Control& control) {
    listenToClock();
    if (control.queued_) return;
    control.queued_ = true;
    queue_.push_back(control.weak_from_this());
}

void ValidationQueue::process() {
    // A call made from inside a validation returns at once; the running loop picks up whatever was
    // added.
    if (processing_) return;
    processing_ = true;
    for (int pass = 0; pass < kMaxPasses && !queue_.empty(); ++pass) {
        std::vector<std::weak_ptr<DisplayObject>> batch;
        // Emptying the queue first sends controls added during this pass to the next one.
        batch.swap(queue_);
        std::vector<std::pair<int, std::shared_ptr<Control>>> controls;
        for (auto& weak : batch) {
            auto object = weak.lock();
            auto* control = dynamic_cast<Control*>(object.get());
            if (!control) continue;
            // Cleared before validating, so a control can queue itself again from its own
            // validation.
            control->queued_ = false;
            controls.emplace_back(depthOf(*control), std::static_pointer_cast<Control>(object));
        }
        // Stable, so controls at equal depth keep the order in which they were queued.
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : controls) {
            const std::shared_ptr<Control>& control = entry.second; // clang 14 cannot capture a binding
            // An earlier validation in this pass may have taken the control off the stage.
            if (control->stage()) guarded("validating a control", [&] { control->validate(); });
        }
    }
    if (!queue_.empty())
        reportError("ValidationQueue",
                    "controls kept invalidating one another; the rest waits for the next frame");
    processing_ = false;
}

} // namespace engine
