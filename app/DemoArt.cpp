/*
 * Draws the demo pictures from formulas. Each shape is a function from a point to a colour;
 * paint() samples it into a bitmap, and makeDemoAtlas() packs the bitmaps into one sheet and names
 * their regions. Shapes are written in points, while bitmaps, packing and regions are in pixels,
 * kScale times as many. portraitPng() takes a separate route, setting pixels directly and
 * returning encoded bytes.
 */
#include "app/DemoArt.hpp"

#include "engine/assets/Bitmap.hpp"
#include "engine/system/ImageEncoder.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace app {
namespace {

using engine::Bitmap;
constexpr double kScale = 2; // pixels per point
constexpr double kPi = std::numbers::pi;

// Channels run from 0 to 1 and are not multiplied by alpha, which is why over() and paint() weight
// them by a.
struct Rgba {
    double r, g, b, a;
};

// Takes 0xRRGGBB with alpha apart, unlike the 0xRRGGBBAA pixels that paint() and portraitPng()
// write.
Rgba rgb(uint32_t c, double a = 1) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, a};
}

// White at alpha 0.35 over opaque 0xE7B83B gives alpha 1 and red 0.35 + 0.906 * 0.65 = 0.939. The
// early return avoids dividing by zero when both colours are fully transparent.
Rgba over(Rgba top, Rgba below) {
    double a = top.a + below.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto ch = [&](double t, double b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {ch(top.r, below.r), ch(top.g, below.g), ch(top.b, below.b), a};
}

// Paints a picture of w x h points from a colour function of point coordinates, 4 x 4 samples a pixel.
Bitmap paint(double w, double h, const std::function<Rgba(double, double)>& at) {
    int pw = static_cast<int>(std::lround(w * kScale)), ph = static_cast<int>(std::lround(h * kScale));
    Bitmap b(pw, ph);
    for (int y = 0; y < ph; ++y) {
        for (int x = 0; x < pw; ++x) {
            double r = 0, g = 0, bl = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid: the first pixel is read at
                    // 0.0625, 0.1875, 0.3125 and 0.4375 points.
                    Rgba c = at((x + (sx + 0.5) / 4) / kScale, (y + (sy + 0.5) / 4) / kScale);
                    // Weighting by alpha keeps transparent samples from darkening an edge. With 8
                    // of 16 samples opaque gold, the pixel stays pure gold with alpha 128.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    bl += c.b * c.a;
                    a += c.a;
                }
            }
            uint32_t px = 0;
            // A pixel without any coverage stays 0, which also avoids dividing by a zero alpha
            // sum.
            if (a > 0) {
                auto ch = [&](double v) {
                    return static_cast<uint32_t>(std::clamp(v / a * 255, 0.0, 255.0) + 0.5);
                };
                px = ch(r) << 24 | ch(g) << 16 | ch(bl) << 8 | static_cast<uint32_t>(a / 16 * 255 + 0.5);
            }
            b.setPixel(x, y, px);
        }
    }
    return b;
}

// Measures the distance to the nearest point of the rectangle inset by r, so only the corners are
// rounded. For a 40 x 40 box with r = 8, (1, 1) is outside, as 49 + 49 exceeds 64, while (1, 20)
// is inside. w and h must be at least 2 * r, or clamp gets reversed bounds. Callers subtract an
// offset from x and y to test an inset box.
bool inRoundRect(double x, double y, double w, double h, double r) {
    double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= 0 && y >= 0 && x <= w && y <= h;
}

Bitmap coin(double squash) {
    const double s = 24, c = s / 2;
    return paint(s, s, [=](double x, double y) -> Rgba {
        // Dividing dx narrows the coin: at squash 0.5 the edge at 11 is reached 5.5 points from
        // the centre. The rim and the ring use the same distance and narrow with it. The lower
        // limit keeps the divisor away from zero.
        double dx = (x - c) / std::max(0.12, squash), dy = y - c;
        double d = std::hypot(dx, dy);
        if (d > 11) return {0, 0, 0, 0};
        if (d > 9.5) return rgb(0xB5841F);
        Rgba face = rgb(0xE7B83B);
        if (std::hypot(dx + 3, dy + 3) < 3.2) face = rgb(0xFFF3C4);
        // Tested after the highlight, so the ring stays visible where the two overlap.
        if (d > 6 && d < 7) face = rgb(0xF7D774);
        return face;
    });
}

Bitmap shield() {
    return paint(24, 28, [](double x, double y) -> Rgba {
        // Straight top, sides curving to a point at the bottom.
        double half = y < 12 ? 11 : 11 * std::sqrt(std::max(0.0, 1 - (y - 12) * (y - 12) / (15.0 * 15.0)));
        // Below y = 12 the half width follows an ellipse: 6.6 at y = 24 and 0 at y = 27. The max()
        // above keeps the root's argument from going negative in the last point of height.
        double dx = std::abs(x - 12);
        if (y < 1 || y > 27 || dx > half) return {0, 0, 0, 0};
        // The border is tested before the cross and the fill, so neither can paint over it.
        if (dx > half - 1.6 || y < 2.6) return rgb(0x1D4777);
        if ((std::abs(x - 12) < 2 && y > 5 && y < 23) || (std::abs(y - 11) < 2 && dx < 7))
            return rgb(0xFFFFFF);
        return rgb(y < 14 ? 0x4F93DB : 0x2F6DB5);
    });
}

// A frame with rounded corners; the middle 16 x 16 points stretch.
Bitmap panel() {
    return paint(40, 40, [](double x, double y) -> Rgba {
        if (!inRoundRect(x, y, 40, 40, 8)) return {0, 0, 0, 0};
        // The boxes are tested from the outside in, and a point takes the colour of the first one
        // it falls outside. The integer division switches between the two browns every 3 points of
        // x + y, which gives diagonal bands.
        if (!inRoundRect(x - 5, y - 5, 30, 30, 4)) return rgb((int(x + y) / 3) % 2 ? 0x9C6535 : 0x8A5A2E);
        if (!inRoundRect(x - 6.5, y - 6.5, 27, 27, 3)) return rgb(0x4A2C17);
        return rgb(0xF6E7C1);
    });
}

Bitmap white() {
    return paint(40, 40, [](double x, double y) -> Rgba {
        if (!inRoundRect(x, y, 40, 40, 8)) return {0, 0, 0, 0};
        if (!inRoundRect(x - 1.5, y - 1.5, 37, 37, 6.5)) return rgb(0xB0A080);
        return rgb(0xFFFFFF);
    });
}

Bitmap stripes() {
    return paint(16, 16, [](double x, double y) -> Rgba {
        // The period of 16 equals the tile's size, so the diagonals continue unbroken where tiles
        // meet.
        return std::fmod(x + y, 16.0) < 8 ? rgb(0xFFFFFF, 0.35) : Rgba{1, 1, 1, 0};
    });
}

Bitmap flag() {
    return paint(120, 70, [](double x, double y) -> Rgba {
        Rgba band = y < 23 ? rgb(0xC8321E) : y < 47 ? rgb(0xF6E7C1) : rgb(0x2F6DB5);
        double d = std::hypot(x - 60, y - 35);
        // Later tests overwrite earlier ones, so the discs must go from large to small; at d = 10
        // the gold is replaced by brown and stays brown.
        if (d < 14) band = rgb(0xE7B83B);
        if (d < 11) band = rgb(0x4A2C17);
        if (d < 9) band = rgb(0xE7B83B);
        return band;
    });
}

Bitmap spark() {
    return paint(16, 16, [](double x, double y) -> Rgba {
        double d = std::hypot(x - 8, y - 8) / 8;
        // The clamp holds the corners, where d exceeds 1, at zero. Squaring makes the glow fall
        // off faster: halfway out, alpha is 0.25.
        double a = std::clamp(1 - d, 0.0, 1.0);
        return {1, 0.95, 0.7, a * a};
    });
}

Bitmap disc() {
    return paint(64, 64, [](double x, double y) -> Rgba {
        return std::hypot(x - 32, y - 32) <= 31 ? rgb(0xFFFFFF) : Rgba{0, 0, 0, 0};
    });
}

Bitmap portrait() {
    return paint(64, 64, [](double x, double y) -> Rgba {
        // The hill line stays between 34 and 46, so the darker green from 52 down always lies
        // inside the hill.
        double hill = 40 + 6 * std::sin(x / 9);
        if (std::hypot(x - 44, y - 18) < 7) return rgb(0xF7D774);
        if (y > hill) return rgb(y > 52 ? 0x2E6318 : 0x4E9A2C);
        double t = y / 64;
        return {0.31 + 0.4 * t, 0.58 + 0.25 * t, 0.86, 1};
    });
}

Bitmap ring() {
    return paint(70, 70, [](double x, double y) -> Rgba {
        double d = std::hypot(x - 35, y - 35);
        if (d > 34 || d < 30) return {0, 0, 0, 0};
        return rgb(d > 32.5 ? 0x7A4A26 : 0xE7B83B);
    });
}

Bitmap plate() {
    return paint(140, 50, [](double x, double y) -> Rgba {
        if (!inRoundRect(x, y, 140, 50, 12)) return {0, 0, 0, 0};
        if (!inRoundRect(x - 3, y - 3, 134, 44, 9)) return rgb(0xB5841F);
        double t = y / 50;
        // The white gloss fades with height and ends at y = 17.5, where t reaches 0.35; max()
        // stops alpha from going negative below that.
        return over(rgb(0xFFFFFF, std::max(0.0, 0.35 - t)), rgb(0xE7B83B));
    });
}

} // namespace

std::shared_ptr<engine::TextureAtlas> makeDemoAtlas() {
    std::vector<std::pair<std::string, Bitmap>> pictures;
    pictures.emplace_back("coin", coin(1));
    for (int i = 0; i < 8; ++i)
        pictures.emplace_back("coin_" + std::to_string(i), coin(std::cos(i * kPi / 8)));
    pictures.emplace_back("shield", shield());
    pictures.emplace_back("panel", panel());
    pictures.emplace_back("white", white());
    pictures.emplace_back("stripes", stripes());
    pictures.emplace_back("flag", flag());
    pictures.emplace_back("spark", spark());
    pictures.emplace_back("disc", disc());
    pictures.emplace_back("portrait", portrait());
    pictures.emplace_back("ring", ring());
    pictures.emplace_back("plate", plate());

    // Shelves: left to right, a new row when the width is full.
    const int width = 512, pad = 2;
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, row = 0;
    for (const auto& [name, b] : pictures) {
        // The nine coins take 48 pixels plus 2 each, so the shield starts at 450 and fits. The
        // panel would end at 580 and opens a new row at y = 56 + 2, below the shield, the tallest
        // in the first row. No picture may be wider than 512 pixels.
        if (x + b.width() > width) {
            x = 0;
            y += row + pad;
            row = 0;
        }
        at.emplace_back(x, y);
        x += b.width() + pad;
        row = std::max(row, b.height());
    }
    // The height is known only once all positions are laid out, hence the second pass for copying.
    // at[i] belongs to pictures[i].
    Bitmap sheet(width, y + row);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Bitmap& b = pictures[i].second;
        for (int py = 0; py < b.height(); ++py)
            for (int px = 0; px < b.width(); ++px)
                sheet.setPixel(at[i].first + px, at[i].second + py, b.pixel(px, py));
    }
    auto atlas =
        std::make_shared<engine::TextureAtlas>(engine::Texture::fromBitmap(std::move(sheet), kScale));
    for (size_t i = 0; i < pictures.size(); ++i)
        atlas->addRegion(pictures[i].first,
                         {double(at[i].first), double(at[i].second), double(pictures[i].second.width()),
                          double(pictures[i].second.height())});
    return atlas;
}

std::string portraitPng(const std::string& address) {
    const uint32_t grounds[] = {0x9CC3E6FF, 0xE6B89CFF, 0xA8D5A2FF, 0xD9C2E9FF};
    // The same address gets the same ground throughout a run. With four grounds, different
    // addresses can share one.
    uint32_t ground = grounds[std::hash<std::string>{}(address) % 4];
    const int n = 64;
    engine::Bitmap bitmap(n, n);
    bitmap.fill(ground);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The shoulders are an ellipse centred below the bottom edge, with its top at y = 36.
            // The head reaches down to 37 and is tested first, so it covers the overlap.
            double hx = x - 32, hy = y - 24, sx = x - 32, sy = y - 66;
            if (hx * hx + hy * hy < 13 * 13)
                bitmap.setPixel(x, y, 0xF1D3B3FF);
            else if (sx * sx / 2.2 + sy * sy < 30 * 30)
                bitmap.setPixel(x, y, 0x5A4632FF);
        }
    // A failed encoding comes back as an empty string.
    return engine::ImageEncoder::encodePng(bitmap).value_or("");
}

} // namespace app
