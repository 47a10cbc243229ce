#pragma once
#include "engine/core/Subscription.hpp"

#include <memory>
#include <vector>

namespace engine {

class Clock;
class Control;
class DisplayObject;

// Controls on the stage that need drawing again. Processed on every frame of the main clock
// (after its tweens and calls, before the frame is drawn), parents before children; controls
// invalidated while processing are validated in the same frame.
class ValidationQueue {
public:
    static ValidationQueue& instance();

    void enqueue(Control& control);
    void process();
    bool empty() const { return queue_.empty(); }

private:
    ValidationQueue() = default;
    void listenToClock();

    std::vector<std::weak_ptr<DisplayObject>> queue_;
    Subscription frame_;
    const Clock* clock_ = nullptr;
    bool processing_ = false;
};

} // namespace engine
