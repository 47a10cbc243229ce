/*
 * Keeps modal windows on the "mainView" layer and remembers the order in which they were shown.
 * inject has to run first, since displayWindow refuses to work without the layer. displayWindow
 * adds a window to both the layer and the stack, hideWindow takes it off both, and activeWindow
 * searches the stack from its newest end. The stack holds weak pointers, so it keeps no window
 * alive and may contain expired entries.
 */
#include "game/controllers/WindowController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"

#include <algorithm>

namespace game {

void WindowController::inject(engine::Container& c) {
    viewManager_ = &c.get<engine::ViewManager>("mainView");
}

void WindowController::displayWindow(const std::shared_ptr<engine::DisplayObject>& window) {
    if (!window) {
        engine::reportError("windows", "a window to show is missing");
        return;
    }
    if (!viewManager_) {
        engine::reportError("windows", "no window layer");
        return;
    }
    viewManager_->addView(window);
    // On the stack once, as the newest.
    prune();
    // Showing A, then B, then A again leaves B, A, so activeWindow returns A.
    std::erase_if(windowStack_,
                  [&](const std::weak_ptr<engine::DisplayObject>& w) { return w.lock() == window; });
    windowStack_.push_back(window);
}

void WindowController::hideWindow(const engine::DisplayObject* window) {
    if (!window) return;
    if (viewManager_) viewManager_->removeView(window);
    std::erase_if(windowStack_, [&](const std::weak_ptr<engine::DisplayObject>& w) {
        auto shown = w.lock();
        return !shown || shown.get() == window;
    });
}

std::shared_ptr<engine::DisplayObject> WindowController::activeWindow() const {
    for (auto it = windowStack_.rbegin(); it != windowStack_.rend(); ++it)
        if (auto window = it->lock()) return window;
    return nullptr;
}

void WindowController::prune() {
    std::erase_if(windowStack_, [](const std::weak_ptr<engine::DisplayObject>& w) { return w.expired(); });
}

} // namespace game
