#pragma once
#include <SDL.h>

#include <memory>

namespace engine {

class Stage;
class TouchProcessor;

// The controls' share of SDL's events, for the frame loop: the mouse wheel goes to the object
// under the pointer as a bubbling ScrollWheelEvent (scrollers use it), the input method's
// composition to the focused text input. (Keys and typed text reach the stage, where the focused
// input hears them.)
class KitInput {
public:
    KitInput(std::shared_ptr<Stage> stage, const TouchProcessor& touches);

    // True when the event was used.
    bool handle(const SDL_Event& event);

private:
    bool wheel(const SDL_MouseWheelEvent& event);

    std::shared_ptr<Stage> stage_;
    const TouchProcessor& touches_;
};

} // namespace engine
