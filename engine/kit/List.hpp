#pragma once
#include "engine/kit/Layout.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/ListItemRenderer.hpp"
#include "engine/kit/Scroller.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A scrolling list of the records of a collection, each shown by a row (an item renderer) made
// by a factory that can be swapped. Only the rows in view exist: as the list scrolls, rows that
// leave the view are given the records that enter it; a row whose record stays in view keeps it.
// All rows take the size of the first one. Layouts: a VerticalLayout by default, or a
// TiledRowsLayout for several rows side by side.
//
// Single selection: selectedIndex (-1: none); a row that turns selected becomes the selection,
// and CHANGE goes out when it changes. The selection follows its record when records are added
// or removed before it, and is cleared when its record goes or the collection is replaced.
// Records added or removed above the rows in view (on one-column layouts) move the scroll
// position with them, so the rows in view stay where they are.
class List : public Scroller {
public:
    using ItemRendererFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

    List();

    void setDataProvider(std::shared_ptr<ListCollection> collection);
    const std::shared_ptr<ListCollection>& dataProvider() const { return provider_; }
    void setItemRendererFactory(ItemRendererFactory factory);
    void setLayout(std::shared_ptr<Layout> layout);
    const std::shared_ptr<Layout>& layout() const { return layout_; }

    bool isSelectable() const { return selectable_; }
    void setIsSelectable(bool on);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ListItem selectedItem() const;

    // Scrolls so that the record's row stands at the top of the view (or as near as the end
    // allows), over the given seconds.
    void scrollToIndex(size_t index, double duration = 0);

    // The rows that exist (those in view), in index order.
    std::vector<std::shared_ptr<ListItemRenderer>> renderers() const;
    size_t rendererCount() const { return rows_.size(); }
    // The row showing an index, or null when it is not in view.
    std::shared_ptr<ListItemRenderer> rendererAt(size_t index) const;

    void destroy() override;

protected:
    Point refreshContent(double viewWidth, double viewHeight) override;
    void scrollChanged() override { invalidate(Invalid::Scroll); }

private:
    struct Row {
        std::shared_ptr<ListItemRenderer> renderer;
        Subscription change;
    };

    VirtualLayoutContext context(double viewWidth, double viewHeight) const;
    bool measureRow();
    Row makeRow();
    void bind(Row& row, size_t index);
    void release(Row& row);
    void releaseAll();
    void onRowChange(ListItemRenderer& row);
    void setSelection(int index, bool announce);
    void onAdded(size_t index);
    void onRemoved(size_t index);
    void keepRowsInPlace(size_t index, int delta);

    std::shared_ptr<ListCollection> provider_;
    std::vector<Subscription> providerEvents_;
    ItemRendererFactory factory_;
    std::shared_ptr<Layout> layout_;
    Subscription layoutChange_;
    std::vector<Row> rows_;
    double rowWidth_ = 0;
    double rowHeight_ = 0;
    bool rowSizeKnown_ = false;
    bool selectable_ = true;
    int selectedIndex_ = -1;
    bool ignoreRowChanges_ = false;
    size_t firstInView_ = 0;
    bool factoryReported_ = false;
};

} // namespace engine
