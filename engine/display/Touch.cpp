/*
 * Converts a touch's stored global positions into an object's own coordinates and tests whether
 * its target lies within an object. Conversion happens on each call, so the answers follow the
 * object's present transform.
 */
#include "engine/display/Touch.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Sprite.hpp"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Hover:
        return "hover";
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "stationary";
    case TouchPhase::Ended:
        return "ended";
    }
    return "hover";
}

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({globalX, globalY}) : Point{globalX, globalY};
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal({previousGlobalX, previousGlobalY})
                 : Point{previousGlobalX, previousGlobalY};
}

Point Touch::getMovement(const DisplayObject* space) const {
    // Both ends use the same present transform, so the object's own motion since the last position
    // is not counted.
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    // Holds the target for the length of the walk; one already destroyed counts as not touched.
    auto t = target.lock();
    if (!t || !object) return false;
    for (const DisplayObject* o = t.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

} // namespace engine
