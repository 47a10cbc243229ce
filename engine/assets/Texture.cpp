/*
 * Maps between a picture's own coordinates and the pixels of the source it is cut from. The
 * factories funnel into one constructor, which replaces unusable input so that later divisions by
 * scale and source size have nonzero divisors. A pixel lookup undoes the trimming first, the
 * rotation second and adds the region's offset last.
 */
#include "engine/assets/Texture.hpp"

#include <cmath>

namespace engine {

Texture::Texture(Description d)
    : source_(d.source ? std::move(d.source) : TextureSource::fromBitmap(Bitmap(1, 1))), region_(d.region),
      frame_(d.frame), scale_(d.scale > 0 && std::isfinite(d.scale) ? d.scale : 1), rotated_(d.rotated) {
    // Must follow the null check on the source, because the whole-source region is read from it.
    if (region_.isEmpty()) region_ = {0, 0, double(source_->width()), double(source_->height())};
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, double scale, bool mipmaps) {
    return fromSource(TextureSource::fromBitmap(std::move(bitmap), mipmaps), scale);
}

std::shared_ptr<Texture> Texture::fromSource(std::shared_ptr<TextureSource> source, double scale) {
    Description d;
    d.source = std::move(source);
    d.scale = scale;
    return std::make_shared<Texture>(std::move(d));
}

std::shared_ptr<Texture> Texture::empty() {
    return fromBitmap(Bitmap(1, 1));
}

double Texture::storedWidth() const {
    return (rotated_ ? region_.height : region_.width) / scale_;
}
double Texture::storedHeight() const {
    return (rotated_ ? region_.width : region_.height) / scale_;
}
double Texture::width() const {
    return frame_ ? frame_->width : storedWidth();
}
double Texture::height() const {
    return frame_ ? frame_->height : storedHeight();
}

void Texture::sourceUV(double u, double v, float& su, float& sv) const {
    double ru = u, rv = v;
    // The stored copy is turned clockwise, so the picture's top left (0, 0) is read from the
    // region's top right (1, 0).
    if (rotated_) {
        ru = 1 - v;
        rv = u;
    }
    su = static_cast<float>((region_.x + ru * region_.width) / source_->width());
    sv = static_cast<float>((region_.y + rv * region_.height) / source_->height());
}

std::optional<Point> Texture::sourcePixelAt(const Point& local) const {
    double px = local.x, py = local.y;
    if (frame_) {
        px += frame_->x;
        py += frame_->y;
    }
    double w = storedWidth(), h = storedHeight();
    if (px < 0 || py < 0 || px >= w || py >= h) return std::nullopt;
    double u = px / w, v = py / h;
    double ru = u, rv = v;
    if (rotated_) {
        ru = 1 - v;
        rv = u;
    }
    double sx = std::floor(region_.x + ru * region_.width), sy = std::floor(region_.y + rv * region_.height);
    // With v = 0 the turned coordinate is exactly 1, which lands one pixel past the region: x 10
    // and width 4 give 14, pulled back to 13.
    if (rotated_ && sx >= region_.right()) sx = region_.right() - 1;
    return Point{sx, sy};
}

} // namespace engine
