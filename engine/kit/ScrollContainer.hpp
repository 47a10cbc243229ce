#pragma once
#include "engine/kit/Layout.hpp"
#include "engine/kit/Scroller.hpp"

#include <memory>
#include <vector>

namespace engine {

// A scroller of display objects (its items), placed by a layout (none: the items keep their
// positions and the content is their bounds). The items are laid out again whenever a control
// among them changes size, and whenever the layout's settings change.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();

    void setLayout(std::shared_ptr<Layout> layout);
    const std::shared_ptr<Layout>& layout() const { return layout_; }

    void addItem(std::shared_ptr<DisplayObject> item);
    void addItemAt(std::shared_ptr<DisplayObject> item, size_t index);
    // False when it is not an item.
    bool removeItem(DisplayObject* item, bool dispose = false);
    void removeItems(bool dispose = false);
    size_t numItems() const { return content_().numChildren(); }
    std::shared_ptr<DisplayObject> itemAt(size_t index) const { return content_().childAt(index); }

    void destroy() override;

protected:
    Point refreshContent(double viewWidth, double viewHeight) override;

private:
    const Sprite& content_() const { return const_cast<ScrollContainer*>(this)->content(); }
    void watch(const std::shared_ptr<DisplayObject>& item);
    void unwatch(const DisplayObject* item);

    std::shared_ptr<Layout> layout_;
    Subscription layoutChange_;
    std::vector<std::pair<const DisplayObject*, Subscription>> resizes_;
};

} // namespace engine
