#pragma once
#include "engine/display/GlyphAtlas.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontLibrary;

// One font file at one pixel size: shapes text into positioned glyphs (HarfBuzz over FreeType,
// light hinting, no kerning, as the game's text has always been set) and renders glyphs into the
// shared GlyphAtlas. Fonts come from FontCache.
//
//   auto font = FontCache::instance().get(file, 24);
//   std::vector<Font::ShapedGlyph> glyphs;
//   font->shape("Hello", glyphs);      // pen positions in 1/64 pixel
//   const Font::Glyph& g = font->glyph(glyphs[0].index);
class Font {
public:
    // A glyph of shaped text: its index in the font, where its pen stands (1/64 pixel, from the
    // start of the text) and the byte where the character it draws starts.
    struct ShapedGlyph {
        unsigned index;
        int32_t pen;     // before this glyph
        int32_t offset;  // drawn at pen + offset
        int32_t advance; // pen moves on by this
        uint32_t byte;
    };
    // A glyph's pixels relative to its pen on the baseline: left is the first column, top the
    // rows above the baseline; empty (0 x 0) for spaces.
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        GlyphAtlas::Slot slot; // where it is drawn from, once drawn
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& file() const { return file_; }
    int pixelSize() const { return pixelSize_; }
    bool emboldened() const { return emboldened_; }
    int ascent() const { return ascent_; }
    int height() const { return height_; }     // ascent to descent
    int lineSkip() const { return lineSkip_; } // baseline to baseline

    // Shapes one line of UTF-8 text (no line breaks) left to right into `out` (replaced).
    void shape(std::string_view text, std::vector<ShapedGlyph>& out);
    // The glyph's size and bearings, rendered once and kept.
    const Glyph& glyph(unsigned index);
    // The glyph placed on a page of the atlas (rendered again the first time); an empty slot when
    // it has no pixels or does not fit on a page.
    const GlyphAtlas::Slot& drawnGlyph(unsigned index);

    // Characters shaped by this font since it was opened (what text layout costs).
    uint64_t charactersShaped() const { return charactersShaped_; }

private:
    friend class FontCache;
    static std::shared_ptr<FontLibrary> makeLibrary();
    Font(std::shared_ptr<FontLibrary> library, std::string file, int pixelSize, bool emboldened);
    bool open();
    bool render(unsigned index); // into the face's glyph slot
    Glyph& entry(unsigned index);

    std::shared_ptr<FontLibrary> library_;
    std::string file_;
    int pixelSize_;
    bool emboldened_;
    struct Handles;
    std::unique_ptr<Handles> handles_;
    int ascent_ = 0, height_ = 0, lineSkip_ = 0;
    std::unordered_map<unsigned, Glyph> glyphs_;
    uint64_t charactersShaped_ = 0;
};

} // namespace engine
