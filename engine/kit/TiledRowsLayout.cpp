/*
 * Computes a grid in which everything follows from the column count: an index divided by it gives
 * the row, the remainder the column. Virtual lists ask for positions, content size and visible
 * range through a context. layoutItems() measures real items, builds such a context itself and
 * goes through the same functions, so both kinds come out alike. Each setter ends in changed().
 */
#include "engine/kit/TiledRowsLayout.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/kit/Control.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void TiledRowsLayout::setRequestedColumnCount(size_t n) {
    columns_ = n;
    changed();
}

void TiledRowsLayout::setHorizontalGap(double g) {
    hGap_ = checked(g, "horizontal gap");
    changed();
}

void TiledRowsLayout::setVerticalGap(double g) {
    vGap_ = checked(g, "vertical gap");
    changed();
}

void TiledRowsLayout::setPadding(double top, double right, double bottom, double left) {
    padding_ = {checked(top, "padding"), checked(right, "padding"), checked(bottom, "padding"),
                checked(left, "padding")};
    changed();
}

void TiledRowsLayout::setHorizontalAlign(HorizontalAlign a) {
    hAlign_ = a;
    changed();
}

size_t TiledRowsLayout::columnsFor(double tileWidth, double viewWidth, size_t count) const {
    if (columns_ > 0) return columns_;
    // With no finite width, or tiles that take no room, all items go in one row. The result is at
    // least 1, since callers divide by it.
    if (!std::isfinite(viewWidth) || !(tileWidth + hGap_ > 0)) return std::max<size_t>(1, count);
    double inner = viewWidth - padding_[1] - padding_[3];
    // One gap is added because n tiles have only n - 1 gaps: 320 inside with tiles of 100 and a
    // gap of 10 gives 330 / 110 = 3 columns.
    double fit = std::floor((inner + hGap_) / (tileWidth + hGap_));
    return fit < 1 ? 1 : static_cast<size_t>(fit);
}

double TiledRowsLayout::gridX(size_t columns, double tileWidth, double viewWidth) const {
    double gridW = static_cast<double>(columns) * tileWidth + static_cast<double>(columns - 1) * hGap_;
    if (!std::isfinite(viewWidth)) return padding_[3];
    // Uses the width of a full row, so a short last row starts at the same left edge as the
    // others. Room turns negative when the requested columns are wider than the view, and centred
    // or right-aligned grids then reach past the left padding.
    double room = viewWidth - padding_[1] - padding_[3] - gridW;
    switch (hAlign_) {
    case HorizontalAlign::Center:
        return padding_[3] + room / 2;
    case HorizontalAlign::Right:
        return padding_[3] + room;
    default:
        return padding_[3];
    }
}

size_t TiledRowsLayout::itemsPerLine(const VirtualLayoutContext& c) const {
    return columnsFor(c.itemWidth, c.viewWidth, c.count);
}

Point TiledRowsLayout::contentSize(const VirtualLayoutContext& c) const {
    size_t cols = itemsPerLine(c);
    // Rounds up: 7 items in 3 columns make 3 rows.
    size_t rows = (c.count + cols - 1) / cols;
    // Only columns in use count towards the width; an empty list still counts as one tile wide but
    // has no rows.
    double usedCols = static_cast<double>(std::min(cols, std::max<size_t>(c.count, 1)));
    double w = padding_[1] + padding_[3] + usedCols * c.itemWidth + (usedCols - 1) * hGap_;
    double h = padding_[0] + padding_[2] + static_cast<double>(rows) * c.itemHeight +
               (rows > 0 ? static_cast<double>(rows - 1) * vGap_ : 0);
    return {w, h};
}

Point TiledRowsLayout::itemPosition(size_t index, const VirtualLayoutContext& c) const {
    size_t cols = itemsPerLine(c);
    double col = static_cast<double>(index % cols), row = static_cast<double>(index / cols);
    return {gridX(cols, c.itemWidth, c.viewWidth) + col * (c.itemWidth + hGap_),
            padding_[0] + row * (c.itemHeight + vGap_)};
}

std::pair<size_t, size_t> TiledRowsLayout::visibleRange(const VirtualLayoutContext& c, double,
                                                        double scrollY) const {
    if (c.count == 0) return {0, 0};
    double step = c.itemHeight + vGap_;
    // Rows without height cannot be told apart by scrolling, and the step is a divisor below.
    if (!(step > 0) || !(c.itemHeight > 0)) return {0, 1};
    if (!std::isfinite(c.viewHeight)) return {0, c.count};
    size_t cols = itemsPerLine(c);
    double rows = std::ceil(static_cast<double>(c.count) / static_cast<double>(cols));
    // With tiles of 50, a gap of 10, no padding, a view of 100 and a scroll of 55, first is
    // floor(5 / 60) + 1 = 1, as row 0 ended at 50. Last is ceil(155 / 60) = 3 and is exclusive, so
    // rows 1 and 2 show.
    double first = std::clamp(std::floor((scrollY - padding_[0] - c.itemHeight) / step) + 1, 0.0, rows);
    double last = std::clamp(std::ceil((scrollY + c.viewHeight - padding_[0]) / step), first, rows);
    size_t begin = static_cast<size_t>(first) * cols;
    // The last row may be short, so the end is capped at the item count.
    size_t end = std::min(c.count, static_cast<size_t>(last) * cols);
    return {std::min(begin, end), end};
}

Point TiledRowsLayout::layoutItems(const std::vector<DisplayObject*>& all, double viewWidth, double) {
    // Invisible items are left out before indexes are given, so the others close up.
    std::vector<DisplayObject*> items;
    for (auto* item : all)
        if (item && item->visible()) items.push_back(item);
    double tileW = 0, tileH = 0;
    for (auto* item : items) {
        // Brings a control's size up to date before it is measured.
        if (auto* control = dynamic_cast<Control*>(item)) control->validate();
        tileW = std::max(tileW, item->width());
        tileH = std::max(tileH, item->height());
    }
    // The view height is NAN because neither itemPosition() nor contentSize() reads it.
    VirtualLayoutContext c{items.size(), tileW, tileH, viewWidth, NAN};
    for (size_t i = 0; i < items.size(); ++i) {
        Point p = itemPosition(i, c);
        Rectangle b = items[i]->getBounds(items[i]->parent());
        // Moves the item by the distance between its bounds and its cell, since the bounds need
        // not start at its position: with x 10, bounds from 4 and a cell at 100, x becomes 106.
        items[i]->setPosition(items[i]->x() + p.x - b.x, items[i]->y() + p.y - b.y);
    }
    return contentSize(c);
}

} // namespace engine
