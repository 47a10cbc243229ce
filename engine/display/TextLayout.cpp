#include "engine/display/TextLayout.hpp"

#include <algorithm>

namespace engine {
namespace {

// The extent of a run of glyphs measured from its first pen position: the leftmost and
// rightmost pixel columns (never right of the start or left of it, as a line set alone) and
// where the pen ends.
class Run {
public:
    explicit Run(int32_t origin) : origin_(origin), end_(origin) {}

    void add(const Font::ShapedGlyph& g, const Font::Glyph& m) {
        int x = column(g) + m.left;
        minX_ = std::min(minX_, x);
        maxX_ = std::max(maxX_, x + m.width);
        end_ = g.pen + g.advance;
    }
    // Whole pixels from the run's start to where the glyph's pen (and offset) stands.
    int column(const Font::ShapedGlyph& g) const { return floorPixels(g.pen + g.offset - origin_); }
    int minX() const { return minX_; }
    int width() const { return std::max(maxX_, floorPixels(end_ - origin_)) - minX_; }

private:
    static int floorPixels(int32_t v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }

    int32_t origin_;
    int32_t end_;
    int minX_ = 0;
    int maxX_ = 0;
};

} // namespace

TextLayout::TextLayout(Font& font, std::string_view text, int maxWidth) : font_(font) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view para =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end != std::string_view::npos && !para.empty() && para.back() == '\r') para.remove_suffix(1);
        paragraph(para, start, maxWidth);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    for (const auto& line : lines_) widest_ = std::max(widest_, line.width);
}

int TextLayout::lineWidth(Font& font, std::string_view text) {
    TextLayout layout(font, text.substr(0, text.find('\n')), 0);
    return layout.widest();
}

void TextLayout::paragraph(std::string_view text, size_t offset, int maxWidth) {
    font_.shape(text, shaped_);
    // Units: the glyphs of one character (or of the characters drawn as one glyph); lines break
    // between units only.
    units_.clear();
    for (size_t g = 0; g < shaped_.size();) {
        size_t e = g + 1;
        while (e < shaped_.size() && shaped_[e].byte == shaped_[g].byte) ++e;
        size_t endByte = e < shaped_.size() ? shaped_[e].byte : text.size();
        bool space = endByte == shaped_[g].byte + 1 && text[shaped_[g].byte] == ' ';
        units_.push_back({g, e, offset + shaped_[g].byte, offset + endByte, space});
        g = e;
    }
    const size_t n = units_.size();
    paragraphEnd_ = offset + text.size();
    auto origin = [&](size_t unit) { return unit < n ? shaped_[units_[unit].firstGlyph].pen : 0; };
    auto extend = [&](Run& run, size_t unit) {
        for (size_t g = units_[unit].firstGlyph; g < units_[unit].endGlyph; ++g)
            run.add(shaped_[g], font_.glyph(shaped_[g].index));
    };
    if (maxWidth <= 0) {
        emit(0, n);
        return;
    }
    // Greedy: words are joined while the line fits; the line then ends before the word. A word
    // too wide for any line is cut after the most characters that fit (at least one).
    Run line(0);
    size_t lineStart = 0, lineEnd = 0;
    bool lineEmpty = true;
    for (size_t wordStart = 0;;) {
        size_t wordEnd = wordStart;
        while (wordEnd < n && !units_[wordEnd].space) ++wordEnd;
        Run candidate = lineEmpty ? Run(origin(wordStart)) : line;
        for (size_t u = lineEmpty ? wordStart : lineEnd; u < wordEnd; ++u) extend(candidate, u);
        if (candidate.width() <= maxWidth) {
            if (lineEmpty) lineStart = wordStart;
            line = candidate;
            lineEnd = wordEnd;
            lineEmpty = lineStart == lineEnd;
        } else {
            if (!lineEmpty) emit(lineStart, lineEnd);
            lineEmpty = true;
            for (size_t a = wordStart; a < wordEnd;) {
                Run part(origin(a));
                size_t b = a;
                extend(part, b++);
                while (b < wordEnd) {
                    Run longer = part;
                    extend(longer, b);
                    if (longer.width() > maxWidth) break;
                    part = longer;
                    ++b;
                }
                if (b == wordEnd && part.width() <= maxWidth) {
                    line = part;
                    lineStart = a;
                    lineEnd = wordEnd;
                    lineEmpty = false;
                    break;
                }
                emit(a, b);
                a = b;
            }
        }
        if (wordEnd >= n) break;
        wordStart = wordEnd + 1;
    }
    if (lineEmpty)
        emit(lineEnd, lineEnd);
    else
        emit(lineStart, lineEnd);
}

void TextLayout::emit(size_t firstUnit, size_t endUnit) {
    Line line;
    line.first = glyphs_.size();
    if (firstUnit >= endUnit) {
        line.begin = line.end = firstUnit < units_.size() ? units_[firstUnit].begin : paragraphEnd_;
        lines_.push_back(line);
        return;
    }
    line.begin = units_[firstUnit].begin;
    line.end = units_[endUnit - 1].end;
    const size_t first = units_[firstUnit].firstGlyph, end = units_[endUnit - 1].endGlyph;
    Run run(shaped_[first].pen);
    int rise = 0; // rows drawn above the ascent push the line down, as a line set alone is drawn
    for (size_t g = first; g < end; ++g) {
        const Font::Glyph& m = font_.glyph(shaped_[g].index);
        run.add(shaped_[g], m);
        rise = std::max(rise, m.top - font_.ascent());
    }
    for (size_t g = first; g < end; ++g) {
        const Font::Glyph& m = font_.glyph(shaped_[g].index);
        glyphs_.push_back(
            {shaped_[g].index, run.column(shaped_[g]) + m.left - run.minX(), rise + font_.ascent() - m.top});
    }
    line.count = end - first;
    line.width = run.width();
    lines_.push_back(line);
}

} // namespace engine
