#pragma once
#include "engine/display/DisplayObject.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <vector>

namespace engine {
class ViewManager;
}

namespace game {

// Puts modal windows on the menu-and-window layer ("mainView"), newest on top, and takes them off
// again; windows close themselves through hideWindow.
class WindowController : public engine::Injectable {
public:
    void inject(engine::Container& container) override;

    // Shows the window on top; a window the layer holds already is not added again.
    void displayWindow(const std::shared_ptr<engine::DisplayObject>& window);
    // Takes a window that this layer holds off it; any other view is left where it is.
    void hideWindow(const engine::DisplayObject* window);

    // The newest window shown and not hidden, or null.
    std::shared_ptr<engine::DisplayObject> activeWindow() const;

private:
    void prune();

    engine::ViewManager* viewManager_ = nullptr;
    std::vector<std::weak_ptr<engine::DisplayObject>> windowStack_;
};

} // namespace game
