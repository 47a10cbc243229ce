/*
 * Sorts SDL events for the controls: text and key events go to KeyboardFocus, and wheel events are
 * hit tested on the stage and dispatched to the object found.
 */
#include "engine/kit/KitInput.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"
#include "engine/kit/KeyboardFocus.hpp"
#include "engine/kit/ScrollWheelEvent.hpp"

namespace engine {

KitInput::KitInput(std::shared_ptr<Stage> stage, const TouchProcessor& touches)
    : stage_(std::move(stage)), touches_(touches) {}

bool KitInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEWHEEL:
        return wheel(event.wheel);
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_KEYDOWN:
        return KeyboardFocus::instance().handle(event);
    default:
        return false;
    }
}

bool KitInput::wheel(const SDL_MouseWheelEvent& event) {
    // SDL marks mouse events it makes from touches with this id; they are left unused.
    if (!stage_ || event.which == SDL_TOUCH_MOUSEID) return false;
    const Touch* pointer = nullptr;
    // The touch with id 0 gives the position to hit test; without it the wheel event goes unused.
    for (const Touch& t : touches_.currentTouches())
        if (t.id == 0) pointer = &t;
    if (!pointer) return false;
    DisplayObject* hit = stage_->hitTest({pointer->globalX, pointer->globalY}, true);
    // Holds the target, so a listener that removes it cannot free it during the dispatch.
    auto target = hit ? hit->weak_from_this().lock() : nullptr;
    if (!target) return false;
    // A flipped device reports reversed values: y = 2 becomes -2.
    double sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    ScrollWheelEvent e(sign * event.x, sign * event.y);
    target->dispatchEvent(e);
    return e.isPropagationStopped();
}

} // namespace engine
