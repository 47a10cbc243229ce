/*
 * Overlap and union of rectangles, worked out from their edges.
 */
#include "engine/display/Rectangle.hpp"

#include <algorithm>

namespace engine {

bool Rectangle::intersects(const Rectangle& o) const {
    // Strict comparisons: rectangles that only share an edge, such as x 0..10 and x 10..20, do not
    // intersect.
    return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
}

Rectangle Rectangle::intersection(const Rectangle& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& o) const {
    // Without these checks an empty rectangle's position would stretch the result.
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

} // namespace engine
