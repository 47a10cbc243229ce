#include "engine/display/WaveFilter.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

} // namespace

WaveFilter::WaveFilter(std::vector<WaveSource> sources, int columns, int rows)
    : sources_(std::move(sources)), columns_(std::clamp(columns, 1, 200)), rows_(std::clamp(rows, 1, 200)) {}

void WaveFilter::advanceTime(double seconds) {
    if (seconds > 0 && std::isfinite(seconds)) time_ += seconds;
}

double WaveFilter::displacement(double u) const {
    double sum = 0;
    for (const auto& w : sources_) {
        double d = std::abs(u - w.origin);
        sum += w.amplitude * w.gain * d * std::sin(kTwoPi * w.frequency * d - w.speed * time_ + w.phase);
    }
    return sum;
}

void WaveFilter::draw(Painter& painter, DisplayObject& object) {
    double reach = 0;
    for (const auto& w : sources_) reach += std::abs(w.amplitude * w.gain);
    Rectangle inner = object.getBounds(&object);
    double margin = reach * inner.height;
    if (!renderContent(painter, object, margin, content_)) {
        drawPlain(painter, object);
        return;
    }
    const Rectangle area = content_.area();
    const Texture texture = content_.texture();
    std::vector<Painter::MeshVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<size_t>((columns_ + 1) * (rows_ + 1)));
    for (int c = 0; c <= columns_; ++c) {
        // Inside the margin the content starts at the inner bounds.
        double u = double(c) / columns_;
        double x = area.x + u * area.width;
        double innerU = inner.width > 0 ? (x - inner.x) / inner.width : 0;
        double dy = displacement(innerU) * inner.height;
        // Light where the wave turns towards the viewer, darker on the other slope.
        double slope = displacement(innerU + 0.01) - displacement(innerU - 0.01);
        double shade = std::clamp(1.0 - slope * 6, 0.82, 1.0);
        uint32_t grey = static_cast<uint32_t>(255 * shade);
        uint32_t color = (grey << 16) | (grey << 8) | grey;
        for (int r = 0; r <= rows_; ++r) {
            double v = double(r) / rows_;
            vertices.push_back({x, area.y + v * area.height + dy, u, v, color, 1});
        }
    }
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            int a = c * (rows_ + 1) + r, b = a + rows_ + 1;
            for (int i : {a, b, a + 1, b, b + 1, a + 1}) indices.push_back(i);
        }
    }
    painter.drawMesh(texture, vertices, indices);
}

} // namespace engine
