#pragma once
#include "engine/display/Font.hpp"

#include <string_view>
#include <vector>

namespace engine {

// Text set in lines in one font, in whole pixels: paragraphs at '\n' (a '\r' before it is
// dropped), each wrapped greedily at spaces to a width (a word wider than a line is broken
// between characters). Each paragraph is shaped once and its lines are found from the widths of
// prefixes, so the work is linear in the text's length.
//
// A line's width is that of its glyphs' pixels and pen advance together, as the line would
// measure set alone; glyph positions are the corners of their pixels in the line's box.
class TextLayout {
public:
    struct PlacedGlyph {
        unsigned index;
        int x, y; // from the line box's left edge and top
    };
    struct Line {
        size_t first = 0, count = 0; // into glyphs()
        size_t begin = 0, end = 0;   // bytes of the text
        int width = 0;
    };

    // maxWidth <= 0: lines are not wrapped.
    TextLayout(Font& font, std::string_view text, int maxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    int widest() const { return widest_; }

    // The width of one line of text set alone (no wrapping), in pixels.
    static int lineWidth(Font& font, std::string_view text);

private:
    struct Unit {
        size_t firstGlyph, endGlyph;
        size_t begin, end; // bytes of the text
        bool space;
    };
    void paragraph(std::string_view text, size_t offset, int maxWidth);
    void emit(size_t firstUnit, size_t endUnit);

    Font& font_;
    std::vector<Font::ShapedGlyph> shaped_;
    std::vector<Unit> units_;
    size_t paragraphEnd_ = 0;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    int widest_ = 0;
};

} // namespace engine
