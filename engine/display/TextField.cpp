/*
 * Lays out text in a box and turns it into textured quads, in two cached steps. layout() picks a
 * font size, breaks the lines and finds their bounds for one pixel scale; place() turns that
 * layout into quads grouped by atlas page, which render() draws. Setters that affect the layout
 * end in changed(), which drops both caches, and the work is done again at the next measurement or
 * drawing. Measuring needs only the first step, so it works before the field has been drawn.
 */
#include "engine/display/TextField.hpp"
#include "engine/display/FontCache.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/GlyphAtlas.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMinFontSize = 4;

// Replaces bytes that are not well-formed UTF-8 with U+FFFD.
std::string sanitiseUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the length. A stray continuation byte, or one of 0xF8 and above,
        // gives 0 and is replaced.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= in.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
        if (ok && len == 2 && c < 0xC2) ok = false; // overlong
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so valid text after a broken sequence survives: the bytes
            // E2 41 become U+FFFD followed by A.
            ++i;
        }
    }
    return out;
}

// The index after the character at i, found by passing over continuation bytes. It relies on text
// cleaned by sanitiseUtf8.
size_t nextChar(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The first `limit` characters, and an ellipsis when there were more.
std::string cut(const std::string& text, size_t limit) {
    size_t chars = 0;
    // The test is made at the start of a character, so a text of exactly limit characters comes
    // back unchanged and a cut never splits one.
    for (size_t i = 0; i < text.size(); i = nextChar(text, i))
        if (++chars > limit) return text.substr(0, i) + "\xE2\x80\xA6";
    return text;
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : text_(sanitiseUtf8(text)), fontName_(std::move(fontName)),
      fontSize_(std::isfinite(fontSize) && fontSize > 0 ? fontSize : 12), color_(color & 0xFFFFFF),
      bold_(bold), boxWidth_(std::isfinite(width) ? std::max(0.0, width) : 0),
      boxHeight_(std::isfinite(height) ? std::max(0.0, height) : 0) {}

// Must follow any change to what layout() reads. placedScale_ is left alone, so that text measured
// before the next drawing is laid out at the scale last used.
void TextField::changed() {
    layout_.reset();
    placed_ = false;
}

void TextField::setText(std::string text) {
    std::string clean = sanitiseUtf8(text);
    if (clean == text_) return;
    text_ = std::move(clean);
    changed();
}

void TextField::setFontName(std::string name) {
    if (name == fontName_) return;
    fontName_ = std::move(name);
    changed();
}

void TextField::setFontSize(double size) {
    // A bad size leaves the present one in place, whereas the constructor falls back to 12.
    if (!std::isfinite(size) || size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    changed();
}

void TextField::setBold(bool on) {
    if (on == bold_) return;
    bold_ = on;
    changed();
}

void TextField::setHAlign(HAlign a) {
    if (a == hAlign_) return;
    hAlign_ = a;
    changed();
}

void TextField::setVAlign(VAlign a) {
    if (a == vAlign_) return;
    vAlign_ = a;
    changed();
}

void TextField::setAutoScale(bool on) {
    if (on == autoScale_) return;
    autoScale_ = on;
    changed();
}

void TextField::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    changed();
}

void TextField::setWidth(double w) {
    if (!std::isfinite(w) || w < 0 || w == boxWidth_) return;
    boxWidth_ = w;
    changed();
}

void TextField::setHeight(double h) {
    if (!std::isfinite(h) || h < 0 || h == boxHeight_) return;
    boxHeight_ = h;
    changed();
}

HAlign TextField::hAlignFromName(const std::string& name) {
    if (name == "left") return HAlign::Left;
    if (name == "right") return HAlign::Right;
    return HAlign::Center;
}

VAlign TextField::vAlignFromName(const std::string& name) {
    if (name == "top") return VAlign::Top;
    if (name == "bottom") return VAlign::Bottom;
    return VAlign::Center;
}

std::string TextField::shownText() const {
    return cut(text_, kMaxShownCharacters);
}

const TextField::Layout& TextField::layout(double scale) const {
    // One layout is kept, for one scale; asking for another scale overwrites it. The returned
    // reference is good only until changed() or dispose() resets it.
    if (layout_ && std::abs(layout_->scale - scale) < 1e-9) return *layout_;
    Layout l;
    l.scale = scale;
    FontTable::Face face = FontTable::instance().faceFor(fontName_, bold_);
    // The small addend keeps a product that rounding left just under a whole number, such as
    // 99.9999999, from losing a pixel.
    const int boxW = static_cast<int>(std::floor(boxWidth_ * scale + 1e-6));
    const int boxH = static_cast<int>(std::floor(boxHeight_ * scale + 1e-6));
    const std::string shown = shownText();
    double size = fontSize_;
    // With auto-scale each pass sets the text anew, as a smaller font also wraps differently.
    // Sizes go down by one unit and stop at the minimum: 5.5, 4.5, 4. A field that starts below
    // the minimum is set once at its own size.
    while (true) {
        l.fontSize = size;
        int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
        l.lines.clear();
        l.glyphs.clear();
        l.font = FontCache::instance().get(face.file, pixelSize, face.emboldened);
        // Without a font there are no lines, so the bounds below come out empty and place() makes
        // no quads.
        if (!l.font) break;
        l.lineSkip = l.font->lineSkip();
        l.lineHeight = l.font->height();
        // A box less than one pixel wide also passes 0, which means no wrapping.
        TextLayout set(*l.font, shown, wordWrap_ ? boxW : 0);
        l.lines = set.lines();
        l.glyphs = set.glyphs();
        // TextLayout yields at least one line even for empty text, so the subtraction cannot wrap
        // around. Three lines with a skip of 15 and a height of 18 take 2 * 15 + 18 = 48 pixels.
        int blockH = static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.lineHeight;
        bool fits = set.widest() <= boxW && blockH <= boxH;
        if (!autoScale_ || fits || size <= kMinFontSize) break;
        size = std::max(kMinFontSize, size - 1);
    }
    // Where the lines sit in the box, in units.
    int blockH = l.lines.empty() ? 0 : static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.lineHeight;
    double blockHu = blockH / scale;
    // This is negative when the block is taller than the box: centred, a block of 60 in a box of
    // 40 starts at -10. place() cuts off what sticks out.
    double top = vAlign_ == VAlign::Top      ? 0
                 : vAlign_ == VAlign::Bottom ? boxHeight_ - blockHu
                                             : (boxHeight_ - blockHu) / 2;
    double left = boxWidth_, right = 0;
    for (const auto& line : l.lines) {
        double wu = line.width / scale;
        double x = hAlign_ == HAlign::Left    ? 0
                   : hAlign_ == HAlign::Right ? boxWidth_ - wu
                                              : (boxWidth_ - wu) / 2;
        left = std::min(left, x);
        right = std::max(right, x + wu);
    }
    // Lines with no width leave right equal to left; the bounds are then a point in the middle of
    // the box.
    bool empty = l.lines.empty() || right <= left;
    l.bounds =
        empty ? Rectangle{boxWidth_ / 2, boxHeight_ / 2, 0, 0} : Rectangle{left, top, right - left, blockHu};
    layout_ = std::move(l);
    return *layout_;
}

double TextField::renderedFontSize() const {
    return layout(placedScale_ > 0 ? placedScale_ : 1).fontSize;
}

Rectangle TextField::textBounds() const {
    return layout(placedScale_ > 0 ? placedScale_ : 1).bounds;
}

size_t TextField::lineCount() const {
    return layout(placedScale_ > 0 ? placedScale_ : 1).lines.size();
}

// The flag allows one retry only, so a text that makes the atlas start again each time cannot
// recurse without end.
void TextField::place(double scale, bool again) {
    const Layout& l = layout(scale);
    runs_.clear();
    // Set before the early returns, so that a field with nothing to show is not placed again on
    // every frame.
    placed_ = true;
    placedScale_ = scale;
    // Read before any glyph is requested, so that a restart of the atlas during the loop shows as
    // a difference at the end.
    runsGeneration_ = GlyphAtlas::instance().generation();
    if (!l.font || l.lines.empty()) return;
    // The text's pixels, cut to the box.
    Rectangle area = l.bounds.intersection({0, 0, boxWidth_, boxHeight_});
    const double x0 = std::floor(area.x * scale), y0 = std::floor(area.y * scale);
    const double x1 = std::ceil(area.right() * scale), y1 = std::ceil(area.bottom() * scale);
    if (x1 <= x0 || y1 <= y0) return;
    const int top = static_cast<int>(std::lround(l.bounds.y * scale));
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const TextLayout::Line& line = l.lines[i];
        double wu = line.width / scale;
        double lx = hAlign_ == HAlign::Left    ? 0
                    : hAlign_ == HAlign::Right ? boxWidth_ - wu
                                               : (boxWidth_ - wu) / 2;
        const int ox = static_cast<int>(std::lround(lx * scale));
        // Line origins are whole pixels, as are the glyph offsets, so glyphs land on the pixel
        // grid of the placed scale.
        const int oy = top + static_cast<int>(i) * l.lineSkip;
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            const TextLayout::PlacedGlyph& g = l.glyphs[k];
            const Font::Glyph& m = l.font->glyph(g.index);
            if (m.width <= 0 || m.height <= 0) continue;
            const GlyphAtlas::Slot& slot = l.font->drawnGlyph(g.index);
            if (!slot.page) continue;
            // The glyph with the clear pixel around it, so that it filters as it would in a
            // picture of the whole text; cut to the text's pixels.
            double gx0 = ox + g.x - 1, gy0 = oy + g.y - 1;
            double gx1 = gx0 + m.width + 2, gy1 = gy0 + m.height + 2;
            double cx0 = std::max(gx0, x0), cy0 = std::max(gy0, y0);
            double cx1 = std::min(gx1, x1), cy1 = std::min(gy1, y1);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            const double page = slot.page->width();
            // With slot.x 100 and gx0 20, u is 79. A glyph cut on its left to cx0 25 then samples
            // from page pixel 104, so cutting does not shift the picture. Both axes are divided by
            // the page's width, which requires square pages.
            const double u = slot.x - 1 - gx0, v = slot.y - 1 - gy0; // page pixel = field pixel + (u, v)
            Painter::SourceRect r{{cx0 / scale, cy0 / scale, (cx1 - cx0) / scale, (cy1 - cy0) / scale},
                                  static_cast<float>((cx0 + u) / page),
                                  static_cast<float>((cy0 + v) / page),
                                  static_cast<float>((cx1 + u) / page),
                                  static_cast<float>((cy1 + v) / page)};
            // Only neighbouring glyphs share a run, so text order is kept and a page may occur in
            // several runs.
            if (runs_.empty() || runs_.back().page != slot.page) runs_.push_back({slot.page, {}});
            runs_.back().rects.push_back(r);
        }
    }
    // A page may have filled up and the atlas started again while placing: place once more.
    if (runsGeneration_ != GlyphAtlas::instance().generation() && again) place(scale, false);
}

void TextField::render(Painter& painter) {
    if (text_.empty()) return;
    double k = painter.pixelScale();
    // Written this way round so that NaN is turned away too.
    if (!(k > 0)) return;
    // Placed again when the drawn size changed a lot (not on every frame of a scale tween), or
    // the atlas let its pages go.
    if (!placed_ || k > placedScale_ * 1.25 || k < placedScale_ * 0.6 ||
        runsGeneration_ != GlyphAtlas::instance().generation())
        place(std::min(k, 8.0));
    // Quads are in local units, so they stay right while the scale drifts within the limits above:
    // placed at 2, they serve from 1.2 to 2.5.
    for (const Run& run : runs_)
        painter.drawSourceRects(*run.page, run.rects.data(), run.rects.size(), color_);
}

void TextField::dispose() {
    runs_.clear();
    layout_.reset();
    placed_ = false;
    DisplayObject::dispose();
}

} // namespace engine
