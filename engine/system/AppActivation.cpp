/*
 * Folds window and app events into three flags and dispatches an event only when their combined
 * state flips.
 */
#include "engine/system/AppActivation.hpp"

namespace engine {

void AppActivation::handle(const SDL_Event& event) {
    // Taken before a flag changes, so update() can compare. Hiding a minimised window sends
    // nothing, and showing it again sends nothing either until it is restored.
    const bool wasActive = isActive();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        default:
            return;
        }
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
        background_ = true;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
        background_ = false;
    } else {
        return;
    }
    update(wasActive);
}

void AppActivation::update(bool wasActive) {
    const bool active = isActive();
    if (active == wasActive) return;
    dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
}

} // namespace engine
