/*
 * Gives display tests a bitmap filled with one colour and a matcher that compares a rectangle's
 * position and size to within 1e-6, so rounding does not matter.
 */
#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/display/Rectangle.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace display_test {

inline engine::Bitmap solid(int w, int h, uint32_t rgba) {
    engine::Bitmap b(w, h);
    b.fill(rgba);
    return b;
}

MATCHER_P4(RectNear, x, y, w, h, "") {
    const double eps = 1e-6;
    return std::abs(arg.x - x) < eps && std::abs(arg.y - y) < eps && std::abs(arg.width - w) < eps &&
           std::abs(arg.height - h) < eps;
}

} // namespace display_test
