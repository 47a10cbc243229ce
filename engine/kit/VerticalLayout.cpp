/*
 * Places items in a column in two ways. One measures and moves real display objects; the other
 * computes sizes, positions and the visible range from a count and one common item height, without
 * touching any object. Both share the same alignment helpers, so gap, padding and alignment mean
 * the same in each. A width that is not finite means unknown.
 */
#include "engine/kit/VerticalLayout.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/kit/Control.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void VerticalLayout::setGap(double g) {
    gap_ = checked(g, "gap");
    changed();
}

void VerticalLayout::setPadding(double top, double right, double bottom, double left) {
    // Stored as top, right, bottom, left; the indexes used below depend on this order.
    padding_ = {checked(top, "padding"), checked(right, "padding"), checked(bottom, "padding"),
                checked(left, "padding")};
    changed();
}

void VerticalLayout::setHorizontalAlign(HorizontalAlign a) {
    hAlign_ = a;
    changed();
}

void VerticalLayout::setVerticalAlign(VerticalAlign a) {
    vAlign_ = a;
    changed();
}

// With left padding 10, inner width 100 and item width 40, centre gives 40 and right gives 70.
// Left and justify both start at the padding.
double VerticalLayout::alignedX(double itemWidth, double innerWidth) const {
    switch (hAlign_) {
    case HorizontalAlign::Center:
        return padding_[3] + (innerWidth - itemWidth) / 2;
    case HorizontalAlign::Right:
        return padding_[3] + innerWidth - itemWidth;
    default:
        return padding_[3];
    }
}

// Extra shift for a column shorter than the view: content 60 in a view of 100 moves by 20 for
// middle and 40 for bottom. Content that fills the view, or a view of unknown height, gets none.
double VerticalLayout::verticalOffset(double contentHeight, double viewHeight) const {
    if (!std::isfinite(viewHeight) || contentHeight >= viewHeight) return 0;
    double room = viewHeight - contentHeight;
    return vAlign_ == VerticalAlign::Middle ? room / 2 : vAlign_ == VerticalAlign::Bottom ? room : 0;
}

Point VerticalLayout::layoutItems(const std::vector<DisplayObject*>& all, double viewWidth,
                                  double viewHeight) {
    std::vector<DisplayObject*> items;
    for (auto* item : all)
        if (item && item->visible()) items.push_back(item);
    double innerW = std::isfinite(viewWidth) ? std::max(0.0, viewWidth - padding_[1] - padding_[3]) : NAN;
    double widest = 0;
    for (auto* item : items) {
        auto* control = dynamic_cast<Control*>(item);
        if (hAlign_ == HorizontalAlign::Justify && std::isfinite(innerW)) item->setWidth(innerW);
        // Validated after its width is set and before it is measured, so the sizes read below are
        // up to date.
        if (control) control->validate();
        widest = std::max(widest, item->width());
    }
    // Without a known view width, items are aligned against the widest of them.
    double alignW = std::isfinite(innerW) ? innerW : widest;
    double y = padding_[0];
    for (auto* item : items) {
        Rectangle b = item->getBounds(item->parent());
        // Bounds need not start at the item's own x and y, so it moves by the difference. With x
        // 50, bounds at 45 and a target of 10, x becomes 15.
        item->setPosition(item->x() + alignedX(b.width, alignW) - b.x, item->y() + y - b.y);
        y += b.height + gap_;
    }
    // Takes off the gap added after the last item: three items of 20 with gap 5 end at 75, so the
    // content is 70 plus padding.
    double contentH = (items.empty() ? padding_[0] : y - gap_) + padding_[2];
    double offset = verticalOffset(contentH, viewHeight);
    if (offset != 0)
        for (auto* item : items) item->setY(item->y() + offset);
    return {widest + padding_[1] + padding_[3], contentH};
}

Point VerticalLayout::contentSize(const VirtualLayoutContext& c) const {
    double w = itemWidth(c);
    if (!std::isfinite(w)) w = c.itemWidth;
    double n = static_cast<double>(c.count);
    double h = padding_[0] + padding_[2] + n * c.itemHeight + (c.count > 0 ? (n - 1) * gap_ : 0);
    return {w + padding_[1] + padding_[3], h};
}

// NAN tells the caller that the layout sets no width; only justify in a view of known width does.
double VerticalLayout::itemWidth(const VirtualLayoutContext& c) const {
    if (hAlign_ != HorizontalAlign::Justify || !std::isfinite(c.viewWidth)) return NAN;
    return std::max(0.0, c.viewWidth - padding_[1] - padding_[3]);
}

// Computed from the index alone, so the cost does not grow with the number of items.
Point VerticalLayout::itemPosition(size_t index, const VirtualLayoutContext& c) const {
    double w = itemWidth(c);
    if (!std::isfinite(w)) w = c.itemWidth;
    double innerW = std::isfinite(c.viewWidth) ? std::max(0.0, c.viewWidth - padding_[1] - padding_[3]) : w;
    double offset = verticalOffset(contentSize(c).y, c.viewHeight);
    return {alignedX(w, innerW), padding_[0] + offset + static_cast<double>(index) * (c.itemHeight + gap_)};
}

std::pair<size_t, size_t> VerticalLayout::visibleRange(const VirtualLayoutContext& c, double,
                                                       double scrollY) const {
    double step = c.itemHeight + gap_;
    if (c.count == 0) return {0, 0};
    // Written as negated comparisons so that NaN is caught too; a step of zero could not be
    // divided by.
    if (!(step > 0) || !(c.itemHeight > 0)) return {0, 1};
    if (!std::isfinite(c.viewHeight)) return {0, c.count};
    double top = padding_[0] + verticalOffset(contentSize(c).y, c.viewHeight);
    double n = static_cast<double>(c.count);
    // The range is half open, and an item that only touches the view's edge is left out. With
    // height 20, gap 5, no padding, scroll 45 and view height 50, first is floor(25 / 25) + 1 = 2
    // and last is ceil(95 / 25) = 4, so items 2 and 3 show.
    double first = std::floor((scrollY - top - c.itemHeight) / step) + 1;
    double last = std::ceil((scrollY + c.viewHeight - top) / step);
    // Clamped while still double, since converting a negative value to size_t is undefined; last
    // is never below first.
    first = std::clamp(first, 0.0, n);
    last = std::clamp(last, first, n);
    return {static_cast<size_t>(first), static_cast<size_t>(last)};
}

} // namespace engine
