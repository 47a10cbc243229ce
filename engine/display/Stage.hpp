#pragma once
#include "engine/display/Sprite.hpp"

namespace engine {

// The root of what is shown: a design stage (480 x 320 units by default) scaled by one factor so
// that it covers the whole window ("no border"), centred, the overhang cropped. visVP() is the
// part of the stage the window shows. Touches that hit nothing else hit the stage.
class Stage : public Sprite {
public:
    explicit Stage(double designWidth = 480, double designHeight = 320);

    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }

    // The window's drawable size in pixels; recomputes the scale and the visible part.
    void setViewport(int pixelWidth, int pixelHeight);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    // Pixels per stage unit.
    double contentScale() const { return scale_; }
    // The visible part of the stage, in stage units.
    const Rectangle& visVP() const { return visVP_; }
    // Stage units to window pixels.
    Matrix projection() const;
    Point pixelsToStage(double px, double py) const;
    Point stageToPixels(double sx, double sy) const;

    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    // Clears the target to the stage colour and draws the tree.
    void drawFrame(Painter& painter);

protected:
    DisplayObject* hitTestContent(const Point& local, bool forTouch) override;

private:
    double designWidth_;
    double designHeight_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    double scale_ = 1;
    double offsetX_ = 0;
    double offsetY_ = 0;
    Rectangle visVP_;
    uint32_t color_ = 0;
};

} // namespace engine
