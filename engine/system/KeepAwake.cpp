/*
 * Maps on and off to SDL's process-wide screen saver switch, so two objects would override each
 * other.
 */
#include "engine/system/KeepAwake.hpp"

#include <SDL.h>

namespace engine {

KeepAwake::KeepAwake() {
    SDL_EnableScreenSaver();
}

KeepAwake::~KeepAwake() {
    if (on_) SDL_EnableScreenSaver();
}

void KeepAwake::setOn(bool on) {
    on_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine
