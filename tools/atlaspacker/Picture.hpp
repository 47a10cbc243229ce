#pragma once
#include "MaxRectsPacker.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// One input picture: RGBA pixels, its id and the part of it that holds visible pixels.
class Picture {
public:
    // Reads a PNG; the id is the file's stem. Throws std::runtime_error on a bad file.
    static Picture load(const std::string& path);
    static Picture fromPixels(std::string id, int width, int height, std::vector<uint32_t> rgba);

    const std::string& id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel as 0xAABBGGRR (bytes R, G, B, A in memory order).
    uint32_t pixel(int x, int y) const { return rgba_[static_cast<size_t>(y) * width_ + x]; }
    static uint8_t alpha(uint32_t p) { return static_cast<uint8_t>(p >> 24); }

    // Drops fully transparent rows and columns at the borders. A fully transparent picture
    // keeps its whole area, so it still has a size.
    void trim();
    // The kept area inside the original picture.
    const Rect& kept() const { return kept_; }
    bool trimmed() const { return kept_.w != width_ || kept_.h != height_; }

private:
    std::string id_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> rgba_;
    Rect kept_;
};

} // namespace tools
