/*
 * Translates SDL keyboard events into engine events and dispatches them on the stage; other events
 * are left to the caller through the false result.
 */
#include "engine/display/SdlKeyInput.hpp"
#include "engine/display/KeyboardEvent.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

bool SdlKeyInput::handle(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        // Each modifier mask covers the left and right key. Repeats of a held key are not
        // filtered, so they arrive as further KEY_DOWN events.
        const Uint16 mod = e.key.keysym.mod;
        KeyboardEvent event(e.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
                            e.key.keysym.sym, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0,
                            (mod & KMOD_ALT) != 0);
        stage_.dispatchEvent(event);
        return true;
    }
    if (e.type == SDL_TEXTINPUT) {
        TextInputEvent event(e.text.text);
        stage_.dispatchEvent(event);
        return true;
    }
    return false;
}

} // namespace engine
