#pragma once
#include "engine/assets/Bitmap.hpp"

#include <cstdint>

namespace testing_support {

// Red, green and blue of a pixel.
struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

inline Rgb rgbAt(const engine::Bitmap& bitmap, int x, int y) {
    uint32_t p = bitmap.pixel(x, y);
    return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
}

// A point of the 480 x 320 design stage in a 960 x 640 screenshot: two pixels a stage unit.
inline Rgb rgbAtStagePoint(const engine::Bitmap& bitmap, double stageX, double stageY) {
    return rgbAt(bitmap, static_cast<int>(stageX * 2), static_cast<int>(stageY * 2));
}

} // namespace testing_support
