#pragma once
#include "engine/display/Filter.hpp"

#include <cstdint>

namespace engine {

// A band of light swept across an object, only where the object is opaque. The band lies where
// u x angleCorrection + v = -position (u, v from 0 to 1 across the object's bounds), so with
// angleCorrection = width / height it runs at 45 degrees and position 0 .. -(1 + angleCorrection)
// sweeps it from the top left corner to the bottom right one. Tween `position` to move it.
class ShineFilter : public Filter {
public:
    ShineFilter(double intensity = 0.5, double angleCorrection = 1, uint32_t tint = 0xFFFFB3);

    double position() const { return position_; }
    void setPosition(double p) { position_ = p; }
    double intensity() const { return intensity_; }
    void setIntensity(double v) { intensity_ = v; }
    double angleCorrection() const { return angleCorrection_; }
    uint32_t tint() const { return tint_; }
    // Band half-width in the units of the position.
    double bandWidth() const { return bandWidth_; }
    void setBandWidth(double w) { bandWidth_ = w; }

    void draw(Painter& painter, DisplayObject& object) override;

private:
    double intensity_;
    double angleCorrection_;
    uint32_t tint_;
    double position_ = 0;
    double bandWidth_ = 0.25;
    CachedPicture content_;
    double drawnPosition_ = 0, drawnIntensity_ = 0, drawnBandWidth_ = 0;
};

} // namespace engine
