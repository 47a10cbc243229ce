/*
 * Paints a slanted highlight band into an object's cached picture and draws that picture. The band
 * is rebuilt from the object's own bounds inside a callback given to renderContent(). Without
 * masking support, or when the content cannot be rendered, the object is drawn plain.
 */
#include "engine/display/ShineFilter.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

ShineFilter::ShineFilter(double intensity, double angleCorrection, uint32_t tint)
    : intensity_(intensity),
      angleCorrection_(angleCorrection != 0 && std::isfinite(angleCorrection) ? angleCorrection : 1),
      tint_(tint & 0xFFFFFF) {}

void ShineFilter::draw(Painter& painter, DisplayObject& object) {
    if (!painter.renderer().supportsMasking()) {
        drawPlain(painter, object);
        return;
    }
    const Rectangle area = object.getBounds(&object);
    // The band goes into the content itself, weighted by the content's alpha.
    auto band = [&](Painter& p) {
        p.setBlendMode(BlendMode::Highlight);
        auto scaled = [&](double k) {
            // The cast cuts off fractions: tint 0xFFFFB3 at intensity 0.5 gives 0x7F7F59.
            uint32_t r = static_cast<uint32_t>(std::clamp(((tint_ >> 16) & 0xFF) * k, 0.0, 255.0));
            uint32_t g = static_cast<uint32_t>(std::clamp(((tint_ >> 8) & 0xFF) * k, 0.0, 255.0));
            uint32_t b = static_cast<uint32_t>(std::clamp((tint_ & 0xFF) * k, 0.0, 255.0));
            return (r << 16) | (g << 8) | b;
        };
        const double c = -position_, w = bandWidth_;
        // Position -1 with half-width 0.25 gives levels 0.75, 1 and 1.25. With angleCorrection 1,
        // the centre line then runs from the bottom left corner to the top right one.
        const double levels[3] = {c - w, c, c + w};
        const uint32_t colors[3] = {0, scaled(std::clamp(intensity_, 0.0, 1.0)), 0};
        std::vector<Painter::MeshVertex> vertices;
        // Each level is the line v = level - u x angleCorrection, drawn past both sides.
        for (int i = 0; i < 3; ++i) {
            for (double u : {-1.0, 2.0}) {
                double v = levels[i] - u * angleCorrection_;
                vertices.push_back({area.x + u * area.width, area.y + v * area.height, 0, 0, colors[i], 1});
            }
        }
        // Two vertices per level form two strips that share the bright centre line; the outer
        // lines are black, so the light fades to both sides.
        p.drawColorMesh(vertices, {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4});
    };
    // Tint and angle are not compared because they are fixed at construction.
    const bool moved =
        position_ != drawnPosition_ || intensity_ != drawnIntensity_ || bandWidth_ != drawnBandWidth_;
    if (!renderContent(painter, object, 0, content_, moved, band)) {
        drawPlain(painter, object);
        return;
    }
    // Recorded only after a successful render, so a failed one does not count as drawn.
    drawnPosition_ = position_;
    drawnIntensity_ = intensity_;
    drawnBandWidth_ = bandWidth_;
    content_.draw(painter);
}

} // namespace engine
