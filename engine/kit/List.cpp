/*
 * Shows a collection through a small set of row renderers that are reused as the view scrolls.
 * Collection events adjust the selection and scroll position at once and mark the data invalid;
 * refreshContent() later measures a row if needed, asks the layout which indexes are visible and
 * binds a renderer to each. Row sizes come from the first record, so measuring precedes any layout
 * question. Selection lives in selectedIndex_, and rows mirror it; ignoreRowChanges_ tells the
 * list's own updates of rows from changes made by the user.
 */
#include "engine/kit/List.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace engine {

List::List() {
    // Installs the default vertical layout together with its CHANGE listener.
    setLayout(nullptr);
}

// ---- configuration ---------------------------------------------------------------------------

void List::setDataProvider(std::shared_ptr<ListCollection> collection) {
    if (collection == provider_) return;
    providerEvents_.clear();
    provider_ = std::move(collection);
    if (provider_) {
        auto index = [](Event& e) -> std::optional<size_t> {
            if (const size_t* i = e.dataAs<size_t>()) return *i;
            return std::nullopt;
        };
        providerEvents_.push_back(
            provider_->addEventListener(ListCollection::ADD_ITEM, [this, index](Event& e) {
                if (auto i = index(e)) onAdded(*i);
            }));
        providerEvents_.push_back(
            provider_->addEventListener(ListCollection::REMOVE_ITEM, [this, index](Event& e) {
                if (auto i = index(e)) onRemoved(*i);
            }));
        providerEvents_.push_back(
            provider_->addEventListener(ListCollection::REPLACE_ITEM, [this, index](Event& e) {
                // The selection belongs to the record, so replacing the selected one clears it
                // rather than passing it to the newcomer.
                if (auto i = index(e); i && static_cast<int>(*i) == selectedIndex_) setSelection(-1, true);
                invalidate(Invalid::Data);
            }));
        providerEvents_.push_back(
            provider_->addEventListener(ListCollection::UPDATE_ITEM, [this, index](Event& e) {
                // Only a row on show needs refreshing; a record out of view is read when a row is
                // bound to it.
                if (auto i = index(e))
                    if (auto row = rendererAt(*i)) row->refreshData();
            }));
        providerEvents_.push_back(provider_->addEventListener(ListCollection::UPDATE_ALL, [this](Event&) {
            for (auto& row : rows_) row.renderer->refreshData();
        }));
        providerEvents_.push_back(provider_->addEventListener(ListCollection::RESET, [this](Event&) {
            setSelection(-1, true);
            rowSizeKnown_ = false;
            invalidate(Invalid::Data);
        }));
    }
    setSelection(-1, true);
    rowSizeKnown_ = false;
    invalidate(Invalid::Data);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    // Rows made by the old factory must not be reused for the new one, whose rows may also differ
    // in size, hence the fresh measurement.
    releaseAll();
    factory_ = std::move(factory);
    factoryReported_ = false;
    rowSizeKnown_ = false;
    invalidate(Invalid::Data);
}

void List::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = layout ? std::move(layout) : std::make_shared<VerticalLayout>();
    layoutChange_ =
        layout_->addEventListener(KitEvent::CHANGE, [this](Event&) { invalidate(Invalid::Layout); });
    invalidate(Invalid::Layout);
}

// ---- selection -------------------------------------------------------------------------------

void List::setIsSelectable(bool on) {
    selectable_ = on;
    if (!on) setSelection(-1, true);
}

void List::setSelectedIndex(int index) {
    int n = provider_ ? static_cast<int>(provider_->length()) : 0;
    // With 3 items, -1 to 2 are accepted, -1 meaning no selection.
    if (index < -1 || index >= n) {
        reportError("List", "selected index " + std::to_string(index) + " out of range; ignored");
        return;
    }
    if (!selectable_ && index != -1) return;
    setSelection(index, true);
}

ListItem List::selectedItem() const {
    if (!provider_ || selectedIndex_ < 0) return {};
    return provider_->itemAt(static_cast<size_t>(selectedIndex_));
}

void List::setSelection(int index, bool announce) {
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // Setting a row's selection can dispatch CHANGE, which would come back through onRowChange();
    // the flag stops that loop.
    ignoreRowChanges_ = true;
    for (auto& row : rows_) row.renderer->setIsSelected(row.renderer->index() == index);
    ignoreRowChanges_ = false;
    if (announce) dispatchEventWith(KitEvent::CHANGE);
}

void List::onRowChange(ListItemRenderer& row) {
    if (ignoreRowChanges_) return;
    // A row that toggled itself while the list is dragged or not selectable is put back to match
    // selectedIndex_, without announcing anything.
    if (!selectable_ || isDragging()) {
        ignoreRowChanges_ = true;
        row.setIsSelected(row.index() == selectedIndex_);
        ignoreRowChanges_ = false;
        return;
    }
    if (row.isSelected()) {
        setSelection(row.index(), true);
    } else if (row.index() == selectedIndex_) {
        setSelection(-1, true);
    }
}

// ---- collection changes ----------------------------------------------------------------------

void List::onAdded(size_t index) {
    // With item 2 selected, an insertion at 1 or 2 makes it 3, while one at 3 leaves it. The same
    // record stays selected, so no CHANGE goes out.
    if (selectedIndex_ >= static_cast<int>(index)) ++selectedIndex_;
    keepRowsInPlace(index, 1);
    invalidate(Invalid::Data);
}

void List::onRemoved(size_t index) {
    if (selectedIndex_ == static_cast<int>(index)) {
        setSelection(-1, true);
    } else if (selectedIndex_ > static_cast<int>(index)) {
        --selectedIndex_;
    }
    keepRowsInPlace(index, -1);
    invalidate(Invalid::Data);
}

void List::keepRowsInPlace(size_t index, int delta) {
    if (!rowSizeKnown_ || rows_.empty() || index >= firstInView_ || verticalScrollPosition() <= 0) return;
    VirtualLayoutContext c = context(viewWidth(), viewHeight());
    if (layout_->itemsPerLine(c) != 1) return;
    firstInView_ = static_cast<size_t>(static_cast<long>(firstInView_) + delta);
    moveTo(horizontalScrollPosition(), verticalScrollPosition() + delta * layout_->lineStep(c));
}

// ---- rows ------------------------------------------------------------------------------------

VirtualLayoutContext List::context(double viewWidth, double viewHeight) const {
    return {provider_ ? provider_->length() : 0, rowWidth_, rowHeight_, viewWidth, viewHeight};
}

List::Row List::makeRow() {
    std::shared_ptr<ListItemRenderer> renderer = factory_ ? factory_() : nullptr;
    if (!renderer) {
        // Reported once per factory, since a failing factory is asked again on later refreshes.
        if (!factoryReported_)
            reportError("List",
                        factory_ ? "the item renderer factory made no renderer" : "no item renderer factory");
        factoryReported_ = true;
        return {};
    }
    content().addChild(renderer);
    // A raw pointer, because a shared one captured in the renderer's own listener could keep the
    // renderer alive. The target test skips CHANGE events from controls inside the row.
    ListItemRenderer* raw = renderer.get();
    Subscription change = renderer->addEventListener(KitEvent::CHANGE, [this, raw](Event& e) {
        if (e.target() == raw) onRowChange(*raw);
    });
    return {std::move(renderer), std::move(change)};
}

void List::bind(Row& row, size_t index) {
    auto& r = *row.renderer;
    // A reused row may switch its selected state here, which must not count as a choice by the
    // user.
    ignoreRowChanges_ = true;
    r.setOwner(this);
    r.setIndex(static_cast<int>(index));
    r.setData(provider_->items()[index]);
    r.setIsSelected(static_cast<int>(index) == selectedIndex_);
    ignoreRowChanges_ = false;
}

void List::release(Row& row) {
    // Dropped first, so nothing the renderer does while being removed reaches onRowChange().
    row.change.reset();
    if (row.renderer) {
        row.renderer->setOwner(nullptr);
        row.renderer->removeFromParent(true);
    }
    row.renderer.reset();
}

void List::releaseAll() {
    for (auto& row : rows_) release(row);
    rows_.clear();
}

// Binds record 0 to a row and takes its validated size for all rows. The collection must not be
// empty, which refreshContent() checks first. The row stays in rows_, to be reused by the refresh.
bool List::measureRow() {
    if (rows_.empty()) {
        Row row = makeRow();
        if (!row.renderer) return false;
        rows_.push_back(std::move(row));
    }
    Row& row = rows_.front();
    bind(row, 0);
    row.renderer->validate();
    rowWidth_ = row.renderer->width();
    rowHeight_ = row.renderer->height();
    rowSizeKnown_ = true;
    return true;
}

Point List::refreshContent(double viewWidth, double viewHeight) {
    size_t n = provider_ ? provider_->length() : 0;
    if (n == 0 || (!rowSizeKnown_ && !measureRow())) {
        releaseAll();
        firstInView_ = 0;
        return layout_->contentSize(context(viewWidth, viewHeight));
    }
    VirtualLayoutContext c = context(viewWidth, viewHeight);
    Point content = layout_->contentSize(c);
    // An unbounded view takes the size of the content, so the layout calls below get a real size
    // instead of NaN.
    if (std::isnan(c.viewWidth)) c.viewWidth = content.x;
    if (std::isnan(c.viewHeight)) c.viewHeight = content.y;
    auto [first, last] = layout_->visibleRange(c, horizontalScrollPosition(), verticalScrollPosition());
    firstInView_ = first;

    // Rows keep the record they show when it is still in view; the others take the new records.
    std::vector<Row> old;
    old.swap(rows_);
    std::vector<bool> used(old.size(), false);
    // A multimap, because the same record can be in the collection more than once and so be shown
    // by several rows.
    std::unordered_multimap<const void*, size_t> byRecord;
    for (size_t k = 0; k < old.size(); ++k) byRecord.emplace(old[k].renderer->data().identity(), k);
    const auto& items = provider_->items();
    // All matches are settled before any spare row is handed out; otherwise an early item could
    // take the row that a later one still needs. Rows showing A, B, C that scroll to B, C, D keep
    // B and C, and D takes over A's row.
    std::vector<long> chosen(last - first, -1);
    for (size_t i = first; i < last; ++i) {
        auto range = byRecord.equal_range(items[i].identity());
        long pick = -1;
        for (auto it = range.first; it != range.second; ++it) {
            if (used[it->second]) continue;
            // Any free row with this record will do, but one already at this index wins, so
            // duplicates do not swap rows.
            if (pick < 0 || old[it->second].renderer->index() == static_cast<int>(i))
                pick = static_cast<long>(it->second);
        }
        if (pick >= 0) {
            used[static_cast<size_t>(pick)] = true;
            chosen[i - first] = pick;
        }
    }
    size_t spare = 0;
    double width = layout_->itemWidth(c);
    for (size_t i = first; i < last; ++i) {
        Row row;
        if (chosen[i - first] >= 0) {
            row = std::move(old[static_cast<size_t>(chosen[i - first])]);
        } else {
            while (spare < old.size() && used[spare]) ++spare;
            if (spare < old.size()) {
                used[spare] = true;
                row = std::move(old[spare]);
            } else {
                row = makeRow();
                // The item is left out; makeRow() has reported the failure.
                if (!row.renderer) continue;
            }
        }
        bind(row, i);
        // The width goes in before validate(), so the row is drawn at its final width.
        if (std::isfinite(width)) row.renderer->setWidth(width);
        Point p = layout_->itemPosition(i, c);
        row.renderer->setPosition(p.x, p.y);
        row.renderer->validate();
        rows_.push_back(std::move(row));
    }
    // Rows that found no item are removed, for example when the view shrinks.
    for (size_t k = 0; k < old.size(); ++k)
        if (!used[k]) release(old[k]);
    return content;
}

// ---- scrolling -------------------------------------------------------------------------------

void List::scrollToIndex(size_t index, double duration) {
    // Applies pending changes first, so the row size and view size used below are current.
    validate();
    size_t n = provider_ ? provider_->length() : 0;
    if (n == 0 || !rowSizeKnown_) return;
    // Past the end means the last item: 12 in a list of 5 becomes 4.
    index = std::min(index, n - 1);
    Point p = layout_->itemPosition(index, context(viewWidth(), viewHeight()));
    scrollToPosition(NAN, p.y, duration);
}

std::vector<std::shared_ptr<ListItemRenderer>> List::renderers() const {
    std::vector<std::shared_ptr<ListItemRenderer>> out;
    for (const auto& row : rows_) out.push_back(row.renderer);
    return out;
}

std::shared_ptr<ListItemRenderer> List::rendererAt(size_t index) const {
    for (const auto& row : rows_)
        if (row.renderer->index() == static_cast<int>(index)) return row.renderer;
    return nullptr;
}

void List::destroy() {
    if (isDestroyed()) return;
    releaseAll();
    // The collection may be shared and outlive the list, and its listeners hold a bare pointer to
    // the list, so they must go.
    providerEvents_.clear();
    provider_.reset();
    layoutChange_.reset();
    factory_ = nullptr;
    Scroller::destroy();
}

} // namespace engine
