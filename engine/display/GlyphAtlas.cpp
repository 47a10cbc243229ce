#include "engine/display/GlyphAtlas.hpp"

#include <algorithm>

namespace engine {

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(16, pageSize)), maxPages_(std::max(1, maxPages)) {}

bool GlyphAtlas::placeOn(Page& page, int width, int height, int& x, int& y) {
    // Each glyph is drawn with the clear pixel around it; a second clear pixel between glyphs keeps
    // a neighbour out of what filtering reads at that border's outer edge.
    for (auto& shelf : page.shelves) {
        if (shelf.height < height || shelf.height > height + height / 4 + 2) continue;
        if (shelf.x + width + 1 > pageSize_) continue;
        x = shelf.x;
        y = shelf.y;
        shelf.x += width + 2;
        return true;
    }
    if (page.nextY + height + 1 > pageSize_ || width + 2 > pageSize_) return false;
    page.shelves.push_back({page.nextY, height, 1 + width + 2});
    x = 1;
    y = page.nextY;
    page.nextY += height + 2;
    return true;
}

GlyphAtlas::Slot GlyphAtlas::place(const uint8_t* coverage, int width, int height, int pitch) {
    if (!coverage || width <= 0 || height <= 0 || width + 2 > pageSize_ || height + 2 > pageSize_) return {};
    int x = 0, y = 0;
    Page* page = nullptr;
    for (auto& p : pages_)
        if (placeOn(p, width, height, x, y)) {
            page = &p;
            break;
        }
    if (!page) {
        if (static_cast<int>(pages_.size()) >= maxPages_) {
            // Full: start again. Pages already batched for drawing stay alive with the batch.
            pages_.clear();
            ++generation_;
        }
        pages_.push_back({TextureSource::fromBitmap(Bitmap(pageSize_, pageSize_), false, true), {}, 1});
        page = &pages_.back();
        if (!placeOn(*page, width, height, x, y)) return {};
    }
    Bitmap* pixels = page->source->editablePixels();
    if (!pixels) return {};
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = coverage + static_cast<ptrdiff_t>(row) * pitch;
        uint8_t* dst = pixels->data() + (static_cast<size_t>(y + row) * pageSize_ + x) * 4;
        for (int col = 0; col < width; ++col, dst += 4) {
            dst[0] = dst[1] = dst[2] = dst[3] = src[col]; // white, premultiplied
        }
    }
    page->source->pixelsChanged(x, y, width, height);
    return {page->source.get(), x, y, generation_};
}

} // namespace engine
