/*
 * Holds pixels on the CPU for renderers to take, and tracks which part changed since. fromBitmap()
 * builds the optional chain of halved levels, each a source with its own id, and premultiplies
 * last. After that, pixelsChanged() raises the version and grows one pending rectangle,
 * changedSince() tells a renderer what to send, and changesSent() empties the rectangle. The id
 * and release counters are atomic and shared by all sources.
 */
#include "engine/assets/TextureSource.hpp"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<uint64_t> nextId{1};
std::atomic<uint64_t> released{0};

Bitmap halve(const Bitmap& src) {
    // Sizes round down but stay at least 1, so a 5x1 bitmap gives 2x1; reads across a side of
    // length 1 are clamped to its single row or column.
    Bitmap out(std::max(1, src.width() / 2), std::max(1, src.height() / 2));
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Alpha-weighted box filter, so transparent pixels do not darken the edges.
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    uint32_t p = src.pixel(std::min(src.width() - 1, x * 2 + dx),
                                           std::min(src.height() - 1, y * 2 + dy));
                    unsigned pa = p & 0xFF;
                    r += (p >> 24) * pa;
                    g += ((p >> 16) & 0xFF) * pa;
                    b += ((p >> 8) & 0xFF) * pa;
                    a += pa;
                }
            }
            uint32_t px = 0;
            // A fully transparent block stays 0, which avoids dividing by zero. One opaque pixel
            // with red 255 among three clear ones sums to r = 65025 and a = 255, giving red 255
            // and alpha 63.
            if (a > 0)
                px = (uint32_t(r / a) << 24) | (uint32_t(g / a) << 16) | (uint32_t(b / a) << 8) | (a / 4);
            out.setPixel(x, y, px);
        }
    }
    return out;
}

} // namespace

TextureSource::TextureSource(int width, int height, bool target)
    : id_(nextId++), width_(std::max(1, width)), height_(std::max(1, height)), renderTarget_(target) {}

TextureSource::~TextureSource() {
    released.fetch_add(1, std::memory_order_relaxed);
}

uint64_t TextureSource::releasedCount() {
    return released.load(std::memory_order_relaxed);
}

std::shared_ptr<TextureSource> TextureSource::fromBitmap(Bitmap bitmap, bool mipmaps, bool premultiply) {
    if (bitmap.empty()) bitmap = Bitmap(1, 1);
    std::shared_ptr<TextureSource> s(new TextureSource(bitmap.width(), bitmap.height(), false));
    if (mipmaps) {
        const Bitmap* level = &bitmap;
        // An 8x4 bitmap yields levels of 4x2, 2x1 and 1x1.
        while (level->width() > 1 || level->height() > 1) {
            auto next = std::shared_ptr<TextureSource>(new TextureSource(1, 1, false));
            Bitmap half = halve(*level);
            next->width_ = half.width();
            next->height_ = half.height();
            next->pixels_ = std::make_shared<Bitmap>(std::move(half));
            s->mips_.push_back(next);
            level = next->pixels_.get();
        }
    }
    // Must come after the chain is built: halve() weights colours by alpha, and premultiplied
    // input would be weighted twice.
    if (premultiply) {
        bitmap.premultiplyAlpha();
        s->pixelsPremultiplied_ = true;
        for (auto& m : s->mips_) {
            Bitmap level = *m->pixels_;
            level.premultiplyAlpha();
            m->pixels_ = std::make_shared<Bitmap>(std::move(level));
            m->pixelsPremultiplied_ = true;
        }
    }
    s->pixels_ = std::make_shared<Bitmap>(std::move(bitmap));
    return s;
}

std::shared_ptr<TextureSource> TextureSource::renderTarget(int width, int height) {
    return std::shared_ptr<TextureSource>(new TextureSource(width, height, true));
}

void TextureSource::setKeepPixels(bool keep) {
    keepPixels_ = keep;
    for (auto& m : mips_) m->keepPixels_ = keep;
}

void TextureSource::uploaded() const {
    // Drops this level's reference only; anyone holding sharedPixels() keeps the bitmap alive.
    if (!keepPixels_) pixels_.reset();
}

void TextureSource::pixelsChanged(int x, int y, int w, int h) {
    x = std::max(0, x);
    y = std::max(0, y);
    w = std::min(width_ - x, w);
    h = std::min(height_ - y, h);
    if (w <= 0 || h <= 0) return;
    if (changed_.w == 0) {
        changed_ = {x, y, w, h};
    } else {
        // The far edges are computed before x and y move: (0, 0, 4, 4) joined with (10, 2, 2, 6)
        // becomes (0, 0, 12, 8).
        int right = std::max(changed_.x + changed_.w, x + w),
            bottom = std::max(changed_.y + changed_.h, y + h);
        changed_.x = std::min(changed_.x, x);
        changed_.y = std::min(changed_.y, y);
        changed_.w = right - changed_.x;
        changed_.h = bottom - changed_.y;
    }
    ++version_;
}

// With sentVersion_ 5 and version_ 8, asking with 8 gives nothing, 6 gives the pending rectangle,
// and 3 gives the whole picture, as the older changes are no longer kept.
TextureSource::Region TextureSource::changedSince(uint64_t version) const {
    if (version >= version_) return {};
    if (version < sentVersion_) return {0, 0, width_, height_};
    return changed_;
}

void TextureSource::changesSent() const {
    sentVersion_ = version_;
    changed_ = {};
}

const TextureSource& TextureSource::mipLevel(size_t level) const {
    if (level == 0 || level > mips_.size()) return *this;
    return *mips_[level - 1];
}

} // namespace engine
