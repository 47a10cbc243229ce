#pragma once
#include "engine/core/EventDispatcher.hpp"

#include <SDL.h>

namespace engine {

// The app's activate and deactivate events, from the window being minimised or hidden and the
// phone's background/foreground events. The app starts active; each change is sent once.
// Focus is not followed: on a desktop a visible window without focus keeps running (a window
// that opens unfocused would otherwise never start, and a match would drop on every click
// into another window).
class AppActivation : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    // Feed every SDL event of the frame loop; the others are ignored.
    void handle(const SDL_Event& event);
    bool isActive() const { return !hidden_ && !minimized_ && !background_; }

private:
    void update(bool wasActive);

    bool hidden_ = false;
    bool minimized_ = false;
    bool background_ = false;
};

} // namespace engine
