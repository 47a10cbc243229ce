#include "engine/display/TextField.hpp"
#include "engine/display/FontCache.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/render/Painter.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMinFontSize = 4;
constexpr int kMaxRasterSide = 4096;

// Replaces bytes that are not well-formed UTF-8 with U+FFFD.
std::string sanitiseUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= in.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
        if (ok && len == 2 && c < 0xC2) ok = false; // overlong
        if (ok) {
            out.append(in, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

size_t nextChar(const std::string& s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

int measure(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            std::string line = text.substr(start, i - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
            start = i + 1;
        }
    }
    return out;
}

// Greedy word wrap; a word wider than the line is broken between characters.
std::vector<std::string> wrap(TTF_Font* font, const std::string& paragraph, int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i <= paragraph.size()) {
        size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (measure(font, candidate) <= maxWidth) {
            line = candidate;
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            while (!word.empty() && measure(font, word) > maxWidth) {
                size_t cut = nextChar(word, 0);
                for (size_t next = nextChar(word, cut); cut < word.size(); next = nextChar(word, next)) {
                    if (measure(font, word.substr(0, next)) > maxWidth || next > word.size()) break;
                    cut = next;
                }
                lines.push_back(word.substr(0, cut));
                word = word.substr(cut);
            }
            line = word;
        }
        i = end + 1;
    }
    lines.push_back(line);
    return lines;
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color, bool bold)
    : text_(sanitiseUtf8(text)), fontName_(std::move(fontName)),
      fontSize_(std::isfinite(fontSize) && fontSize > 0 ? fontSize : 12), color_(color & 0xFFFFFF),
      bold_(bold), boxWidth_(std::isfinite(width) ? std::max(0.0, width) : 0),
      boxHeight_(std::isfinite(height) ? std::max(0.0, height) : 0) {}

void TextField::changed() {
    layout_.reset();
    rasterValid_ = false;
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

const TextField::Layout& TextField::layout(double scale) const {
    if (layout_ && std::abs(layout_->scale - scale) < 1e-9) return *layout_;
    Layout l;
    l.scale = scale;
    FontTable::Face face = FontTable::instance().faceFor(fontName_, bold_);
    l.file = face.file;
    l.emboldened = face.emboldened;
    const int boxW = static_cast<int>(std::floor(boxWidth_ * scale + 1e-6));
    const int boxH = static_cast<int>(std::floor(boxHeight_ * scale + 1e-6));
    double size = fontSize_;
    while (true) {
        l.fontSize = size;
        l.pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
        l.lines.clear();
        l.widths.clear();
        TTF_Font* font = FontCache::instance().get(l.file, l.pixelSize, l.emboldened);
        if (!font) break;
        l.lineSkip = TTF_FontLineSkip(font);
        l.lineHeight = TTF_FontHeight(font);
        for (const auto& para : splitLines(text_)) {
            if (wordWrap_ && boxW > 0) {
                for (auto& line : wrap(font, para, boxW)) l.lines.push_back(std::move(line));
            } else {
                l.lines.push_back(para);
            }
        }
        int widest = 0;
        for (const auto& line : l.lines) {
            l.widths.push_back(measure(font, line));
            widest = std::max(widest, l.widths.back());
        }
        int blockH = l.lines.empty() ? 0 : static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.lineHeight;
        bool fits = widest <= boxW && blockH <= boxH;
        if (!autoScale_ || fits || size <= kMinFontSize) break;
        size = std::max(kMinFontSize, size - 1);
    }
    // Where the lines sit in the box, in units.
    int blockH = l.lines.empty() ? 0 : static_cast<int>(l.lines.size() - 1) * l.lineSkip + l.lineHeight;
    double blockHu = blockH / scale;
    double top = vAlign_ == VAlign::Top      ? 0
                 : vAlign_ == VAlign::Bottom ? boxHeight_ - blockHu
                                             : (boxHeight_ - blockHu) / 2;
    double left = boxWidth_, right = 0;
    for (int w : l.widths) {
        double wu = w / scale;
        double x = hAlign_ == HAlign::Left    ? 0
                   : hAlign_ == HAlign::Right ? boxWidth_ - wu
                                              : (boxWidth_ - wu) / 2;
        left = std::min(left, x);
        right = std::max(right, x + wu);
    }
    bool empty = l.widths.empty() || right <= left;
    l.bounds =
        empty ? Rectangle{boxWidth_ / 2, boxHeight_ / 2, 0, 0} : Rectangle{left, top, right - left, blockHu};
    layout_ = std::move(l);
    return *layout_;
}

double TextField::renderedFontSize() const {
    return layout(textureScale_ > 0 ? textureScale_ : 1).fontSize;
}

Rectangle TextField::textBounds() const {
    return layout(textureScale_ > 0 ? textureScale_ : 1).bounds;
}

size_t TextField::lineCount() const {
    return layout(textureScale_ > 0 ? textureScale_ : 1).lines.size();
}

void TextField::rasterise(double scale) {
    const Layout& l = layout(scale);
    texture_.reset();
    rasterValid_ = true;
    textureScale_ = scale;
    TTF_Font* font = FontCache::instance().get(l.file, l.pixelSize, l.emboldened);
    if (!font || l.lines.empty()) return;
    // The text's pixels, cut to the box.
    Rectangle area = l.bounds.intersection({0, 0, boxWidth_, boxHeight_});
    int x0 = static_cast<int>(std::floor(area.x * scale)), y0 = static_cast<int>(std::floor(area.y * scale));
    int x1 = static_cast<int>(std::ceil(area.right() * scale)),
        y1 = static_cast<int>(std::ceil(area.bottom() * scale));
    int w = std::min(kMaxRasterSide, x1 - x0), h = std::min(kMaxRasterSide, y1 - y0);
    if (w <= 0 || h <= 0) return;
    Bitmap bitmap(w, h);
    const int top = static_cast<int>(std::lround(l.bounds.y * scale));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < l.lines.size(); ++i) {
        if (l.lines[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, l.lines[i].c_str(), white);
        if (!glyphs) continue;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        double wu = l.widths[i] / scale;
        double lx = hAlign_ == HAlign::Left    ? 0
                    : hAlign_ == HAlign::Right ? boxWidth_ - wu
                                               : (boxWidth_ - wu) / 2;
        int ox = static_cast<int>(std::lround(lx * scale)) - x0;
        int oy = top + static_cast<int>(i) * l.lineSkip - y0;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            int by = oy + y;
            if (by < 0 || by >= h) continue;
            const uint8_t* row =
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                int bx = ox + x;
                if (bx < 0 || bx >= w) continue;
                uint8_t a = row[x * 4 + 3];
                if (a == 0) continue;
                uint8_t* dst = bitmap.data() + (static_cast<size_t>(by) * w + bx) * 4;
                dst[0] = dst[1] = dst[2] = 255;
                dst[3] = std::max(dst[3], a);
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    texture_ = Texture::fromBitmap(std::move(bitmap), scale);
    textureRect_ = {x0 / scale, y0 / scale, w / scale, h / scale};
}

void TextField::render(Painter& painter) {
    if (text_.empty()) return;
    double k = painter.pixelScale();
    if (!(k > 0)) return;
    // Redraw when the drawn size changed a lot (not on every frame of a scale tween).
    if (!rasterValid_ || k > textureScale_ * 1.25 || k < textureScale_ * 0.6) {
        double scale = std::min(k, 8.0);
        rasterise(scale);
    }
    if (texture_) painter.drawTexture(*texture_, textureRect_, 0, 0, 1, 1, color_, true);
}

void TextField::dispose() {
    texture_.reset();
    layout_.reset();
    rasterValid_ = false;
    DisplayObject::dispose();
}

} // namespace engine
