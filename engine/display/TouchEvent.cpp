#include "engine/display/TouchEvent.hpp"
#include "engine/display/DisplayEvent.hpp"

namespace engine {

TouchEvent::TouchEvent(std::vector<Touch> touches)
    : Event(DisplayEvent::TOUCH, true), touches_(std::move(touches)) {}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* object,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const auto& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) out.push_back(&t);
    return out;
}

} // namespace engine
