/*
 * Moves the keyboard focus between text inputs and keeps SDL's text input in step with it. The
 * focused input is held weakly, so the focus does not keep it alive; once it is gone, handle()
 * reports events as unused.
 */
#include "engine/kit/KeyboardFocus.hpp"
#include "engine/display/Stage.hpp"
#include "engine/kit/TextInput.hpp"

#include <cmath>

namespace engine {

KeyboardFocus& KeyboardFocus::instance() {
    static KeyboardFocus focus;
    return focus;
}

void KeyboardFocus::focus(TextInput& input) {
    auto current = focused_.lock();
    if (current.get() == &input) return;
    auto next = std::dynamic_pointer_cast<TextInput>(input.shared_from_this());
    if (!next) return;
    // Changed before focusLost() runs, so that if the old input calls release() from there, it no
    // longer matches and cannot clear the new focus.
    focused_ = next;
    if (current) current->focusLost();
    startTextInput(input);
    next->focusGained();
}

void KeyboardFocus::clear() {
    auto current = focused_.lock();
    focused_.reset();
    stopTextInput();
    if (current) current->focusLost();
}

void KeyboardFocus::release(TextInput& input) {
    if (focused_.lock().get() == &input) clear();
}

bool KeyboardFocus::handle(const SDL_Event& event) {
    auto current = focused_.lock();
    if (!current || event.type != SDL_TEXTEDITING) return false;
    current->setComposition(event.edit.text);
    return true;
}

void KeyboardFocus::startTextInput(TextInput& input) {
    // Without SDL's video subsystem the focus still moves; just the SDL calls are skipped.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (Stage* stage = input.stage()) {
        // Both corners are converted to pixels and the size is their difference, so the stage's
        // scaling applies to it too.
        Rectangle b = input.getBounds(nullptr);
        Point a = stage->stageToPixels(b.x, b.y), z = stage->stageToPixels(b.right(), b.bottom());
        SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(z.x - a.x)), static_cast<int>(std::lround(z.y - a.y))};
        SDL_SetTextInputRect(&r);
    }
    SDL_StartTextInput();
}

void KeyboardFocus::stopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

} // namespace engine
