#pragma once
#include <SDL.h>

namespace engine {

class Stage;

// Sends SDL key and text events to the stage as KeyboardEvent and TextInputEvent.
class SdlKeyInput {
public:
    explicit SdlKeyInput(Stage& stage) : stage_(stage) {}
    // True when the event was keyboard input.
    bool handle(const SDL_Event& event);

private:
    Stage& stage_;
};

} // namespace engine
