#pragma once
#include "engine/core/Event.hpp"

namespace engine {

// Mouse wheel notches over a display object; bubbles until a scroller uses it. Positive y turns
// the wheel away from the user (towards the start of the content), positive x to the right.
class ScrollWheelEvent : public Event {
public:
    static constexpr const char* SCROLL_WHEEL = "scrollWheel";

    ScrollWheelEvent(double deltaX, double deltaY)
        : Event(SCROLL_WHEEL, true), deltaX_(deltaX), deltaY_(deltaY) {}

    double deltaX() const { return deltaX_; }
    double deltaY() const { return deltaY_; }

private:
    double deltaX_;
    double deltaY_;
};

} // namespace engine
