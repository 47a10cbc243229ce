#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels in memory: RGBA, 8 bits per channel, not premultiplied, rows top to bottom.
class Bitmap {
public:
    Bitmap() = default;
    // A transparent bitmap of the given size (negative sizes count as 0).
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }
    int pitch() const { return width_ * 4; }

    // 0xRRGGBBAA of a pixel; 0 outside the bitmap.
    uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgba);
    // The alpha of a pixel, 0 outside the bitmap.
    uint8_t alpha(int x, int y) const;
    void fill(uint32_t rgba);
    // Multiplies red, green and blue by alpha (rounded), in place, as renderers that blend
    // premultiplied colours upload pictures; and the way back (exact only where alpha is 255).
    void premultiplyAlpha();
    void unpremultiplyAlpha();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

} // namespace engine
