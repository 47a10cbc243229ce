/*
 * Fills a rectangle with copies of a texture, row by row. The constructor and setters keep the
 * sizes finite and not negative and the scale finite and above zero, and they put Texture::empty()
 * in place of a null texture; render() counts on this when it divides.
 */
#include "engine/display/TiledImage.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxTiles = 4096;

} // namespace

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double width, double height, double textureScale)
    : texture_(texture ? std::move(texture) : Texture::empty()),
      textureScale_(textureScale > 0 && std::isfinite(textureScale) ? textureScale : 1),
      width_(std::isfinite(width) ? std::max(0.0, width) : 0),
      height_(std::isfinite(height) ? std::max(0.0, height) : 0) {}

void TiledImage::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = texture ? std::move(texture) : Texture::empty();
}

void TiledImage::setTextureScale(double scale) {
    if (scale > 0 && std::isfinite(scale)) textureScale_ = scale;
}

void TiledImage::setWidth(double w) {
    // A negative width becomes 0, while NaN or infinity leaves the old width.
    if (std::isfinite(w)) width_ = std::max(0.0, w);
}

void TiledImage::setHeight(double h) {
    if (std::isfinite(h)) height_ = std::max(0.0, h);
}

void TiledImage::render(Painter& painter) {
    // Tiles repeat the stored pixels (trimmed margins are not part of a pattern).
    const double tw = texture_->storedWidth() * textureScale_, th = texture_->storedHeight() * textureScale_;
    // Also keeps the divisions below from dividing by zero.
    if (tw <= 0 || th <= 0 || width_ <= 0 || height_ <= 0) return;
    const int cols = static_cast<int>(std::ceil(width_ / tw)),
              rows = static_cast<int>(std::ceil(height_ / th));
    if (static_cast<long>(cols) * rows > kMaxTiles) {
        // Too many tiles to draw: stretch one instead.
        painter.drawTexture(*texture_, {0, 0, width_, height_}, 0, 0, 1, 1, color_, smoothing_);
        return;
    }
    for (int r = 0; r < rows; ++r) {
        double y = r * th, h = std::min(th, height_ - y);
        for (int c = 0; c < cols; ++c) {
            double x = c * tw, w = std::min(tw, width_ - x);
            // An area 100 wide with tiles of 40 has ceil(2.5) = 3 columns. The last is 20 wide and
            // samples up to 20 / 40 = 0.5, so it is cut and not squeezed.
            painter.drawTexture(*texture_, {x, y, w, h}, 0, 0, w / tw, h / th, color_, smoothing_);
        }
    }
}

} // namespace engine
