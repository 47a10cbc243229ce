#include "engine/kit/ScrollContainer.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/kit/KitEvent.hpp"

#include <algorithm>

namespace engine {

ScrollContainer::ScrollContainer() = default;

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = std::move(layout);
    layoutChange_ =
        layout_ ? layout_->addEventListener(KitEvent::CHANGE, [this](Event&) { invalidate(Invalid::Layout); })
                : Subscription{};
    invalidate(Invalid::Layout);
}

void ScrollContainer::watch(const std::shared_ptr<DisplayObject>& item) {
    if (!dynamic_cast<Control*>(item.get())) return;
    unwatch(item.get());
    resizes_.emplace_back(item.get(), item->addEventListener(
                                          KitEvent::RESIZE, [this](Event&) { invalidate(Invalid::Layout); }));
}

void ScrollContainer::unwatch(const DisplayObject* item) {
    resizes_.erase(
        std::remove_if(resizes_.begin(), resizes_.end(), [item](const auto& e) { return e.first == item; }),
        resizes_.end());
}

void ScrollContainer::addItem(std::shared_ptr<DisplayObject> item) {
    addItemAt(std::move(item), numItems());
}

void ScrollContainer::addItemAt(std::shared_ptr<DisplayObject> item, size_t index) {
    if (!item) {
        reportError("ScrollContainer", "no item given");
        return;
    }
    watch(item);
    content().addChildAt(item, index);
    invalidate(Invalid::Layout);
}

bool ScrollContainer::removeItem(DisplayObject* item, bool dispose) {
    unwatch(item);
    bool removed = content().removeChild(item, dispose);
    if (removed) invalidate(Invalid::Layout);
    return removed;
}

void ScrollContainer::removeItems(bool dispose) {
    resizes_.clear();
    content().removeChildren(dispose);
    invalidate(Invalid::Layout);
}

void ScrollContainer::destroy() {
    if (isDestroyed()) return;
    resizes_.clear();
    layoutChange_.reset();
    layout_.reset();
    Scroller::destroy();
}

Point ScrollContainer::refreshContent(double viewWidth, double viewHeight) {
    std::vector<DisplayObject*> items;
    for (const auto& c : content().children()) items.push_back(c.get());
    if (layout_) return layout_->layoutItems(items, viewWidth, viewHeight);
    double right = 0, bottom = 0;
    for (auto* item : items) {
        if (auto* control = dynamic_cast<Control*>(item)) control->validate();
        if (!item->visible()) continue;
        Rectangle b = item->getBounds(&content());
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    return {right, bottom};
}

} // namespace engine
