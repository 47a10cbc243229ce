#pragma once
#include "engine/display/Point.hpp"

#include <cstdint>
#include <memory>

namespace engine {

class DisplayObject;

enum class TouchPhase {
    Hover,      // a pointer over the object, not pressed
    Began,      // pressed on the object
    Moved,      // moved while pressed (always sent to the object where it began)
    Stationary, // pressed and not moving while another touch changed
    Ended,      // released (sent to the object where it began)
};

const char* touchPhaseName(TouchPhase phase);

// One finger or the mouse pointer. Positions are in stage units.
class Touch {
public:
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    int tapCount = 0;
    // Unique for each press (set when it begins); 0 for a pointer that has only hovered.
    uint64_t pressId = 0;
    double timestamp = 0;
    std::weak_ptr<DisplayObject> target;

    DisplayObject* targetObject() const { return target.lock().get(); }
    // The position in an object's units (null: stage units).
    Point getLocation(const DisplayObject* space = nullptr) const;
    Point getPreviousLocation(const DisplayObject* space = nullptr) const;
    Point getMovement(const DisplayObject* space = nullptr) const;
    // Whether the touch's target is the object or lies inside it.
    bool isTouching(const DisplayObject* object) const;
};

} // namespace engine
