/*
 * Fits rectangles into one bin by keeping a list of free rectangles that may overlap. insert picks
 * the free rectangle with the tightest fit, then splitFreeRects cuts the used area out of the list
 * and pruneFreeRects drops entries that lie inside others. Both must run after a placement and
 * before the next one, in that order.
 */
#include "MaxRectsPacker.hpp"

#include <algorithm>
#include <climits>

namespace tools {

namespace {

// Strict comparisons, so rectangles that only share an edge do not intersect.
bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

MaxRectsPacker::MaxRectsPacker(int width, int height) {
    free_.push_back({0, 0, width, height});
}

bool MaxRectsPacker::insert(int w, int h, Rect& placed) {
    int bestShort = INT_MAX;
    int bestLong = INT_MAX;
    bool found = false;
    for (const Rect& f : free_) {
        if (f.w < w || f.h < h) continue;
        int leftW = f.w - w;
        int leftH = f.h - h;
        int shortSide = std::min(leftW, leftH);
        int longSide = std::max(leftW, leftH);
        // The smaller leftover decides and the larger breaks ties: 30x20 leaves 2 and 30 in a
        // 32x50 space but 10 and 10 in a 40x30 one, so the first wins.
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            placed = {f.x, f.y, w, h};
            bestShort = shortSide;
            bestLong = longSide;
            found = true;
        }
    }
    if (!found) return false;
    splitFreeRects(placed);
    pruneFreeRects();
    return true;
}

void MaxRectsPacker::splitFreeRects(const Rect& used) {
    std::vector<Rect> next;
    for (const Rect& f : free_) {
        if (!intersects(f, used)) {
            next.push_back(f);
            continue;
        }
        // Strips take the full height or width of f and so overlap: 40x20 in the corner of 100x100
        // leaves 60x100 beside it and 100x80 below.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w)
            next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h)
            next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_ = std::move(next);
}

void MaxRectsPacker::pruneFreeRects() {
    std::vector<bool> gone(free_.size(), false);
    for (size_t i = 0; i < free_.size(); ++i) {
        if (gone[i]) continue;
        for (size_t j = 0; j < free_.size(); ++j) {
            // Skipping entries already gone keeps one of two equal rectangles; otherwise each
            // would remove the other.
            if (i == j || gone[j]) continue;
            if (contains(free_[j], free_[i])) {
                gone[i] = true;
                break;
            }
        }
    }
    std::vector<Rect> kept;
    for (size_t i = 0; i < free_.size(); ++i)
        if (!gone[i]) kept.push_back(free_[i]);
    free_ = std::move(kept);
}

} // namespace tools
