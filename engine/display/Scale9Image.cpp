/*
 * Draws a texture as a three by three grid of cells fitted to a box. render() computes the column
 * and row sizes with split(), finds the matching texture coordinates, then draws the cells row by
 * row. The texture pointer is kept non-null by the constructor and setTextures(), since render()
 * dereferences it unchecked.
 */
#include "engine/display/Scale9Image.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Splits a length into start, middle and end parts, shrinking the fixed ends when they do not fit.
void split(double total, double start, double end, double out[3]) {
    start = std::max(0.0, start);
    end = std::max(0.0, end);
    // With total 60 and ends of 40 each, k is 0.75, so the ends become 30 and 30 and the middle 0.
    // The second test avoids dividing by zero.
    if (start + end > total && start + end > 0) {
        double k = total / (start + end);
        start *= k;
        end *= k;
    }
    out[0] = start;
    out[1] = std::max(0.0, total - start - end);
    out[2] = end;
}

} // namespace

Scale9Image::Scale9Image(Scale9Textures textures, double textureScale)
    : textures_(std::move(textures)),
      textureScale_(textureScale > 0 && std::isfinite(textureScale) ? textureScale : 1) {
    if (!textures_.texture) textures_.texture = Texture::empty();
    // The box starts at the texture's scaled size; later calls to setTextures() or
    // setTextureScale() leave it alone.
    width_ = textures_.texture->width() * textureScale_;
    height_ = textures_.texture->height() * textureScale_;
}

void Scale9Image::setTextures(Scale9Textures textures) {
    textures_ = std::move(textures);
    if (!textures_.texture) textures_.texture = Texture::empty();
}

void Scale9Image::setTextureScale(double scale) {
    if (scale > 0 && std::isfinite(scale)) textureScale_ = scale;
}

void Scale9Image::setWidth(double w) {
    if (std::isfinite(w)) width_ = std::max(0.0, w);
}

void Scale9Image::setHeight(double h) {
    if (std::isfinite(h)) height_ = std::max(0.0, h);
}

void Scale9Image::render(Painter& painter) {
    const Texture& t = *textures_.texture;
    const Rectangle& g = textures_.grid;
    const double tw = t.width(), th = t.height();
    if (tw <= 0 || th <= 0 || width_ <= 0 || height_ <= 0) return;
    double cols[3], rows[3];
    // A texture 30 wide with a grid from x = 10 to 20, at scale 2 in a box 100 wide, gives columns
    // of 20, 60 and 20.
    split(width_, g.x * textureScale_, (tw - g.right()) * textureScale_, cols);
    split(height_, g.y * textureScale_, (th - g.bottom()) * textureScale_, rows);
    // Grid lines in the texture's frame, then in the stored picture (0..1).
    double fx = 0, fy = 0;
    if (const auto& f = t.frame()) {
        fx = f->x;
        fy = f->y;
    }
    const double sw = t.storedWidth(), sh = t.storedHeight();
    // The clamp keeps coordinates inside the stored picture: with a frame x of -2, the texture's
    // left edge maps to -2 and becomes 0.
    auto u = [&](double x) { return std::clamp((x + fx) / sw, 0.0, 1.0); };
    auto v = [&](double y) { return std::clamp((y + fy) / sh, 0.0, 1.0); };
    const double us[4] = {u(0), u(g.x), u(g.right()), u(tw)};
    const double vs[4] = {v(0), v(g.y), v(g.bottom()), v(th)};
    double y = 0;
    for (int r = 0; r < 3; ++r) {
        double x = 0;
        for (int c = 0; c < 3; ++c) {
            // Empty cells are skipped, for instance the middle ones when the corners fill the box.
            if (cols[c] > 0 && rows[r] > 0)
                painter.drawTexture(t, {x, y, cols[c], rows[r]}, us[c], vs[r], us[c + 1], vs[r + 1], color_,
                                    smoothing_);
            x += cols[c];
        }
        y += rows[r];
    }
}

} // namespace engine
