#pragma once
#include <vector>

namespace tools {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Places rectangles into one bin of fixed size, never rotating them (maximal rectangles,
// best short side fit).
class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height);

    // Where a w x h rectangle went, or false when it does not fit.
    bool insert(int w, int h, Rect& placed);

private:
    void splitFreeRects(const Rect& used);
    void pruneFreeRects();

    std::vector<Rect> free_;
};

} // namespace tools
