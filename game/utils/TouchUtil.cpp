/*
 * Follows a touch through its phases to decide whether it was a tap. The start is stored on Began,
 * dropped on a straying Moved and compared on Ended, so callers must pass on every phase, not just
 * the last.
 */
#include "game/utils/TouchUtil.hpp"

#include "engine/display/TouchEvent.hpp"

#include <cmath>

namespace game {

std::optional<engine::Point>& TouchUtil::startPoint() {
    static std::optional<engine::Point> start;
    return start;
}

bool TouchUtil::isClick(const engine::TouchEvent& event, const engine::DisplayObject& touchable) {
    const engine::Touch* touch = event.getTouch(&touchable);
    if (!touch) return false;
    std::optional<engine::Point>& start = startPoint();
    engine::Point at{touch->globalX, touch->globalY};
    // Dereferences start, so each use checks first that it is set.
    auto near = [&] {
        return std::fabs(at.x - start->x) <= kTapSlop && std::fabs(at.y - start->y) <= kTapSlop;
    };
    switch (touch->phase) {
    case engine::TouchPhase::Began:
        start = at;
        return false;
    case engine::TouchPhase::Moved:
        // Dropping the start makes straying final: a finger that returns to where it began still
        // gives no tap.
        if (start && !near()) start.reset();
        return false;
    case engine::TouchPhase::Ended:
        return start && near();
    default:
        return false;
    }
}

} // namespace game
