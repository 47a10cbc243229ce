/*
 * Keeps a size and four corner colours and hands both to the painter; sizes are never negative,
 * and colours are cut to 24 bits.
 */
#include "engine/display/Quad.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Quad::Quad(double width, double height, uint32_t color)
    : width_(std::isfinite(width) ? std::max(0.0, width) : 0),
      height_(std::isfinite(height) ? std::max(0.0, height) : 0) {
    colors_.fill(color & 0xFFFFFF);
}

void Quad::setColor(uint32_t rgb) {
    colors_.fill(rgb & 0xFFFFFF);
}

uint32_t Quad::vertexColor(int corner) const {
    return corner >= 0 && corner < 4 ? colors_[corner] : 0;
}

void Quad::setVertexColor(int corner, uint32_t rgb) {
    if (corner >= 0 && corner < 4) colors_[corner] = rgb & 0xFFFFFF;
}

// A non-finite value leaves that side as it was, whereas the constructor turns it into 0.
void Quad::setQuadSize(double w, double h) {
    width_ = std::isfinite(w) ? std::max(0.0, w) : width_;
    height_ = std::isfinite(h) ? std::max(0.0, h) : height_;
}

void Quad::render(Painter& painter) {
    painter.drawRect(localBounds(), colors_.data());
}

} // namespace engine
