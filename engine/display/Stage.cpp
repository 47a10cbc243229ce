/*
 * Fits a fixed design area to a window of any size and draws the display tree through that fit.
 * setViewport derives the scale, the offsets and the visible rectangle together; the projection
 * and both point conversions read the same values, so drawing and touch positions agree.
 */
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>

namespace engine {

Stage::Stage(double designWidth, double designHeight)
    : designWidth_(designWidth > 0 ? designWidth : 480),
      designHeight_(designHeight > 0 ? designHeight : 320) {
    setViewport(static_cast<int>(designWidth_), static_cast<int>(designHeight_));
}

void Stage::setViewport(int pixelWidth, int pixelHeight) {
    viewportWidth_ = std::max(1, pixelWidth);
    viewportHeight_ = std::max(1, pixelHeight);
    // The larger ratio wins. A 480 x 320 stage in a 960 x 720 window gets max(2, 2.25) = 2.25, and
    // offsetX_ is (960 - 1080) / 2 = -60.
    scale_ = std::max(viewportWidth_ / designWidth_, viewportHeight_ / designHeight_);
    offsetX_ = (viewportWidth_ - designWidth_ * scale_) / 2;
    offsetY_ = (viewportHeight_ - designHeight_ * scale_) / 2;
    visVP_ = {-offsetX_ / scale_, -offsetY_ / scale_, viewportWidth_ / scale_, viewportHeight_ / scale_};
}

Matrix Stage::projection() const {
    return {scale_, 0, 0, scale_, offsetX_, offsetY_};
}

Point Stage::pixelsToStage(double px, double py) const {
    return {(px - offsetX_) / scale_, (py - offsetY_) / scale_};
}

Point Stage::stageToPixels(double sx, double sy) const {
    return {sx * scale_ + offsetX_, sy * scale_ + offsetY_};
}

void Stage::drawFrame(Painter& painter) {
    painter.renderer().clear(color_);
    painter.begin(projection());
    draw(painter);
    painter.flush();
}

DisplayObject* Stage::hitTestContent(const Point& local, bool forTouch) {
    if (DisplayObject* hit = Sprite::hitTestContent(local, forTouch)) return hit;
    return this;
}

} // namespace engine
