/*
 * Keeps a picture as one packed byte array and converts its colours to and from premultiplied
 * alpha. Each pixel starts at (y * width + x) * 4 with bytes R, G, B, A and no row padding. The
 * conversions work in place and leave no mark, so the caller must know which state the pixels are
 * in.
 */
#include "engine/assets/Bitmap.hpp"

#include <SDL_endian.h>

#include <algorithm>
#include <cstring>

namespace engine {

Bitmap::Bitmap(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void Bitmap::setPixel(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = uint8_t(rgba >> 24);
    p[1] = uint8_t(rgba >> 16);
    p[2] = uint8_t(rgba >> 8);
    p[3] = uint8_t(rgba);
}

uint8_t Bitmap::alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

void Bitmap::fill(uint32_t rgba) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = uint8_t(rgba >> 24);
        pixels_[i + 1] = uint8_t(rgba >> 16);
        pixels_[i + 2] = uint8_t(rgba >> 8);
        pixels_[i + 3] = uint8_t(rgba);
    }
}

void Bitmap::premultiplyAlpha() {
    // A pixel at a time as one 32-bit word (bytes R, G, B, A): red and blue share a multiply.
    // Without branches, so that the compiler can vectorise it; alpha 255 keeps the colour.
    uint8_t* p = pixels_.data();
    for (size_t i = 0, n = pixels_.size(); i < n; i += 4) {
        uint32_t w;
        std::memcpy(&w, p + i, 4);
        w = SDL_SwapLE32(w);
        const uint32_t a = w >> 24;
        // For colour 200 and alpha 128, t is 25600 + 128 = 25728 and (25728 + 100) >> 8 gives 100.
        // The largest sum, 65407, fits 16 bits, so blue never carries into red.
        uint32_t rb = (w & 0x00FF00FFu) * a + 0x00800080u; // (t + t / 256) / 256 rounds t / 255
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t g = ((w >> 8) & 0xFFu) * a + 0x80u;
        g = ((g + (g >> 8)) >> 8) & 0xFFu;
        w = SDL_SwapLE32((a << 24) | (g << 8) | rb);
        std::memcpy(p + i, &w, 4);
    }
}

void Bitmap::unpremultiplyAlpha() {
    uint8_t* p = pixels_.data();
    for (size_t i = 0, n = pixels_.size(); i < n; i += 4) {
        const unsigned a = p[i + 3];
        // Opaque pixels are already right, and alpha 0 would divide by zero.
        if (a == 255 || a == 0) continue;
        // Rounding is not undone: 100 at alpha 128 returns as 199, not 200. The clamp catches
        // colours above their alpha.
        for (int c = 0; c < 3; ++c)
            p[i + c] = static_cast<uint8_t>(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
}

} // namespace engine
