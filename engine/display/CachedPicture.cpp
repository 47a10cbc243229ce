/*
 * Keeps a drawing in a leased render target and repaints it when its recording, size, scale or
 * bounds change. A caller takes a scale from pickScale(), passes it to update(), and calls draw()
 * if that returned true.
 */
#include "engine/display/CachedPicture.hpp"
#include "engine/render/Painter.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

} // namespace

double CachedPicture::pickScale(double needed) {
    if (!(needed > 0) || !std::isfinite(needed)) return chosen_ > 0 ? chosen_ : 1;
    steadyFrames_ = near(needed, lastNeeded_) ? steadyFrames_ + 1 : 0;
    lastNeeded_ = needed;
    // From a chosen scale of 2, a need of 1.5 keeps 2, 0.9 drops to 0.9, and 2.2 rises to 2.75,
    // which settles at 2.2 after 30 more calls with the same need.
    if (chosen_ <= 0 || needed < chosen_ * 0.5)
        chosen_ = needed;
    else if (needed > chosen_ && !near(needed, chosen_))
        chosen_ = needed * 1.25;
    else if (steadyFrames_ >= kSettleFrames && !near(needed, chosen_))
        chosen_ = needed;
    return chosen_;
}

bool CachedPicture::update(Painter& painter, const Rectangle& bounds, double scale, const DrawFn& draw,
                           bool force, const DrawFn& finish) {
    redrawn_ = false;
    if (!(scale > 0) || !std::isfinite(scale) || bounds.isEmpty()) return false;
    // Rounds up to cover the edges; the 1e-6 keeps a product such as 100.0000001 from costing an
    // extra pixel.
    const double pw = std::ceil(bounds.width * scale - 1e-6), ph = std::ceil(bounds.height * scale - 1e-6);
    if (!(pw >= 1 && ph >= 1 && pw <= RenderTargetPool::kMaxSide && ph <= RenderTargetPool::kMaxSide))
        return false;
    const int w = static_cast<int>(pw), h = static_cast<int>(ph);
    const Matrix projection = Matrix::translation(-bounds.x, -bounds.y).concat(Matrix::scaling(scale, scale));
    painter.beginRecording(next_, projection, w, h);
    draw(painter);
    painter.endRecording();
    const bool same = valid_ && !force && w == width_ && h == height_ && scale == scale_ &&
                      bounds == bounds_ && next_ == last_ && held(painter.renderer());
    // Swapped even when nothing changed: `last_` must hold the newest recording for replay() and
    // the next comparison.
    std::swap(last_, next_);
    if (same) return true;
    // Stays false until the target is completely drawn, so a failure below leaves nothing for
    // draw() to show and the next update tries again.
    valid_ = false;
    if (!painter.renderer().targetPool().fit(lease_, w, h)) return false;
    if (!painter.beginTarget(lease_.target(), projection)) return false;
    painter.replay(last_);
    if (finish) finish(painter);
    painter.endTarget();
    bounds_ = bounds;
    scale_ = scale;
    width_ = w;
    height_ = h;
    valid_ = true;
    redrawn_ = true;
    return true;
}

bool CachedPicture::held(const Renderer& renderer) const {
    return lease_ && renderer.holdsTarget(*lease_.target());
}

Texture CachedPicture::texture() const {
    return Texture(
        Texture::Description{lease_.target(), Rectangle(0, 0, width_, height_), {}, scale_, false});
}

Rectangle CachedPicture::area() const {
    // Derived from whole pixels to avoid stretching: a width of 10.3 at scale 2 takes 21 pixels
    // and is shown over 10.5 units.
    return {bounds_.x, bounds_.y, width_ / scale_, height_ / scale_};
}

void CachedPicture::draw(Painter& painter) const {
    if (!valid_ || !lease_) return;
    painter.drawTexture(texture(), area());
}

void CachedPicture::release() {
    lease_.release();
    last_.clear();
    next_.clear();
    valid_ = false;
}

} // namespace engine
