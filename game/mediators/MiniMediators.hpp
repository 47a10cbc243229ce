#pragma once
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <string>

namespace game {

class WindowController;

// Builds the small windows (alert, no-network, confirm, get-lives, and the battle's end-of-turn
// overlay) when they are attached under the root (their create) and destroys them when they
// leave; the windows wire their own buttons and send their own events. A window whose build
// fails is reported and taken off the layer, so that its shade blocks nothing.
class MiniMediators : public engine::Injectable {
public:
    void inject(engine::Container& container) override;

private:
    template <class Window>
    void serve(engine::Container& container);
    template <class Window>
    void onAdded(const std::shared_ptr<Window>& window);
    template <class Window>
    void onRemoved(const std::shared_ptr<Window>& window);

    WindowController* windowController_ = nullptr;
};

} // namespace game
