#pragma once
#include "engine/core/EventDispatcher.hpp"

#include <SDL.h>

namespace engine {

// The app's activate and deactivate events, from the window's focus and minimise events and the
// phone's background/foreground events. The app starts active; each change is sent once.
class AppActivation : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    // Feed every SDL event of the frame loop; the others are ignored.
    void handle(const SDL_Event& event);
    bool isActive() const { return focused_ && !minimized_ && !background_; }

private:
    void update(bool wasActive);

    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
};

} // namespace engine
