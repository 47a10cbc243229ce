#pragma once
#include <cstdint>

namespace engine {

class Sprite;
class Touch;
class TouchEvent;

// Follows the press of a tap on one object: a press that begins on it and ends over it (the
// object or one of its children is hit there), unless another object, such as a scroller that
// starts dragging, claims the press on the way.
class TapTracker {
public:
    // Takes a touch event of `self`; returns the touch that ends a tap, or null.
    const Touch* onTouch(const TouchEvent& e, Sprite& self);
    // Forgets the press under way.
    void reset() { pressId_ = 0; }

private:
    std::uint64_t pressId_ = 0;
};

} // namespace engine
