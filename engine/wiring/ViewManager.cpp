/*
 * Keeps a list of weak references to the added views beside the layer that shows them, and one
 * owned screen. A view counts as held only while its parent is still this layer, so each query
 * prunes the list first and mere presence in the list proves nothing.
 */
#include "engine/wiring/ViewManager.hpp"

#include <algorithm>

namespace engine {

void ViewManager::prune() const {
    // A view that left the layer some other way (a window that closed itself) is no longer held.
    std::erase_if(views_, [this](const std::weak_ptr<DisplayObject>& weak) {
        auto view = weak.lock();
        return !view || view->parent() != layer_.get();
    });
}

bool ViewManager::holds(const DisplayObject* view) const {
    prune();
    return view && std::any_of(views_.begin(), views_.end(), [view](const std::weak_ptr<DisplayObject>& w) {
               return w.lock().get() == view;
           });
}

std::vector<std::shared_ptr<DisplayObject>> ViewManager::views() const {
    prune();
    std::vector<std::shared_ptr<DisplayObject>> out;
    for (const auto& w : views_)
        if (auto v = w.lock()) out.push_back(v);
    return out;
}

void ViewManager::addView(const std::shared_ptr<DisplayObject>& view) {
    if (!view || holds(view.get())) return;
    views_.push_back(view);
    layer_->addChild(view);
}

void ViewManager::removeView(const DisplayObject* view) {
    if (!holds(view)) return;
    // Dropped from the list before the layer lets go, so code run by the removal already finds the
    // view not held.
    std::erase_if(views_, [view](const std::weak_ptr<DisplayObject>& w) { return w.lock().get() == view; });
    layer_->removeChild(const_cast<DisplayObject*>(view));
}

std::shared_ptr<DisplayObject> ViewManager::setScreen(const ViewClass& screenClass) {
    if (auto old = std::move(screen_)) {
        screen_.reset();
        if (old->parent() == layer_.get()) layer_->removeChild(old.get());
    }
    screenClass_ = {};
    auto next = screenClass.create();
    // Walks the copy that views() returns, whose shared pointers keep each view alive while it is
    // taken off.
    for (const auto& view : views()) layer_->removeChild(view.get());
    views_.clear();
    if (!next) return nullptr;
    screen_ = next;
    screenClass_ = screenClass;
    layer_->addChild(next);
    return next;
}

} // namespace engine
