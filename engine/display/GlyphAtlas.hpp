#pragma once
#include "engine/assets/TextureSource.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The pages text is drawn from: the glyphs of every font and size, packed in rows on square
// pages, white with the glyph's coverage as alpha (premultiplied, so a page goes to the GPU as a
// plain copy), two clear pixels apart. A page is drawn into as glyphs arrive; renderers send it
// to the GPU again. When every page is full the pages are let go together (generation() moves
// on) and glyphs are placed again as they are next drawn, so a slot is good while its generation
// is the atlas's.
class GlyphAtlas {
public:
    struct Slot {
        const TextureSource* page = nullptr; // null: nothing to draw; alive while holds() is true
        int x = 0, y = 0;                    // the glyph's first pixel on the page
        uint64_t generation = 0;
    };

    // The atlas text fields draw from.
    static GlyphAtlas& instance();
    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

    // Copies a glyph's coverage (rows of 8-bit alpha, `pitch` bytes apart) onto a page. An empty
    // slot for an empty glyph or one larger than a page.
    Slot place(const uint8_t* coverage, int width, int height, int pitch);
    bool holds(const Slot& slot) const { return slot.page && slot.generation == generation_; }

    uint64_t generation() const { return generation_; }
    size_t pageCount() const { return pages_.size(); }
    int pageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<TextureSource> source;
        std::vector<Shelf> shelves;
        int nextY = 1;
    };
    bool placeOn(Page& page, int width, int height, int& x, int& y);

    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    uint64_t generation_ = 1;
};

} // namespace engine
