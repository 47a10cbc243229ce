#pragma once
#include "engine/display/Point.hpp"

#include <optional>

namespace engine {
class DisplayObject;
class TouchEvent;
} // namespace engine

namespace game {

// Tells a tap from a drag on list rows: a touch is a tap when it ends within 15 stage units of
// where it began on both axes, without having strayed further in between. One start point is
// shared by all callers, so one touch at a time is followed.
class TouchUtil {
public:
    static constexpr double kTapSlop = 15;

    // True when this event completes a tap on the object.
    static bool isClick(const engine::TouchEvent& event, const engine::DisplayObject& touchable);

private:
    static std::optional<engine::Point>& startPoint();
};

} // namespace game
