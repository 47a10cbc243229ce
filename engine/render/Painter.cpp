#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

uint32_t multiplyRgb(uint32_t a, uint32_t b) {
    if (a == 0xFFFFFF) return b;
    if (b == 0xFFFFFF) return a;
    uint32_t r = ((a >> 16) & 0xFF) * ((b >> 16) & 0xFF) / 255;
    uint32_t g = ((a >> 8) & 0xFF) * ((b >> 8) & 0xFF) / 255;
    uint32_t bl = (a & 0xFF) * (b & 0xFF) / 255;
    return (r << 16) | (g << 8) | bl;
}

} // namespace

Painter::Painter(Renderer& renderer) : renderer_(renderer) {
    states_.emplace_back();
}

void Painter::begin(const Matrix& projection) {
    flush();
    states_.clear();
    saved_.clear();
    State s;
    s.matrix = projection;
    states_.push_back(s);
}

void Painter::pop() {
    if (states_.size() > 1) states_.pop_back();
}

void Painter::transform(const Matrix& local) {
    states_.back().matrix = local.concat(states_.back().matrix);
}

void Painter::multiplyTint(uint32_t rgb) {
    states_.back().tint = multiplyRgb(states_.back().tint, rgb & 0xFFFFFF);
}

void Painter::setBlendMode(BlendMode mode) {
    if (mode != BlendMode::Auto) states_.back().blend = mode;
}

void Painter::clipTo(const Rectangle& local) {
    Rectangle px = states_.back().matrix.transformBounds(local);
    int x0 = static_cast<int>(std::floor(px.x + 0.5)), y0 = static_cast<int>(std::floor(px.y + 0.5));
    int x1 = static_cast<int>(std::floor(px.right() + 0.5)),
        y1 = static_cast<int>(std::floor(px.bottom() + 0.5));
    PixelRect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    auto& clip = states_.back().clip;
    if (clip) {
        int l = std::max(clip->x, r.x), t = std::max(clip->y, r.y);
        int rr = std::min(clip->x + clip->w, r.x + r.w), b = std::min(clip->y + clip->h, r.y + r.h);
        r = {l, t, std::max(0, rr - l), std::max(0, b - t)};
    }
    clip = r;
}

bool Painter::clippedAway() const {
    const auto& clip = states_.back().clip;
    return clip && (clip->w <= 0 || clip->h <= 0);
}

double Painter::pixelScale() const {
    return std::sqrt(std::abs(states_.back().matrix.determinant()));
}

void Painter::batch(const TextureSource* source, BlendMode blend, bool smoothing) {
    const auto& clip = states_.back().clip;
    if (hasCurrent_ && current_.texture == source && current_.blend == blend &&
        (current_.smoothing == smoothing || !source) && current_.clip == clip)
        return;
    flush();
    current_.texture = source;
    current_.blend = blend;
    current_.smoothing = smoothing;
    current_.clip = clip;
    hold_ = source ? source->shared_from_this() : nullptr;
    hasCurrent_ = true;
}

void Painter::flush() {
    if (hasCurrent_ && !vertices_.empty())
        renderer_.drawTriangles(current_, vertices_.data(), static_cast<int>(vertices_.size()),
                                indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    hold_.reset();
    hasCurrent_ = false;
}

Vertex Painter::vertex(double x, double y, float u, float v, uint32_t rgb, double alpha,
                       bool premultiplied) const {
    const State& s = states_.back();
    Point p = s.matrix.transform(x, y);
    uint32_t c = multiplyRgb(rgb, s.tint);
    double a = std::clamp(alpha * s.alpha, 0.0, 1.0);
    double k = premultiplied ? a : 1.0;
    return Vertex{static_cast<float>(p.x),
                  static_cast<float>(p.y),
                  channel(((c >> 16) & 0xFF) * k),
                  channel(((c >> 8) & 0xFF) * k),
                  channel((c & 0xFF) * k),
                  channel(a * 255),
                  u,
                  v};
}

void Painter::drawRect(const Rectangle& rect, const uint32_t colors[4]) {
    if (clippedAway() || states_.back().alpha <= 0) return;
    batch(nullptr, states_.back().blend, true);
    const bool pm = renderer_.premultipliedAlpha();
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(vertex(rect.x, rect.y, 0, 0, colors[0], 1, pm));
    vertices_.push_back(vertex(rect.right(), rect.y, 0, 0, colors[1], 1, pm));
    vertices_.push_back(vertex(rect.x, rect.bottom(), 0, 0, colors[2], 1, pm));
    vertices_.push_back(vertex(rect.right(), rect.bottom(), 0, 0, colors[3], 1, pm));
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
}

void Painter::drawRect(const Rectangle& rect, uint32_t color) {
    const uint32_t c[4] = {color, color, color, color};
    drawRect(rect, c);
}

const TextureSource& Painter::pickLevel(const Texture& texture) const {
    const TextureSource& src = *texture.source();
    if (src.mipLevelCount() == 0) return src;
    double ratio = pixelScale() / texture.scale();
    if (ratio >= 0.75 || ratio <= 0) return src;
    size_t level = static_cast<size_t>(std::floor(std::log2(1.0 / ratio) + 0.4));
    return src.mipLevel(std::min(level, src.mipLevelCount()));
}

void Painter::drawTexture(const Texture& texture, const Rectangle& rect, double u0, double v0, double u1,
                          double v1, uint32_t color, bool smoothing) {
    if (clippedAway() || states_.back().alpha <= 0) return;
    const TextureSource& src = pickLevel(texture);
    batch(&src, states_.back().blend, smoothing);
    bool pm = renderer_.premultipliedAlpha() || src.premultiplied();
    float su, sv;
    int base = static_cast<int>(vertices_.size());
    texture.sourceUV(u0, v0, su, sv);
    vertices_.push_back(vertex(rect.x, rect.y, su, sv, color, 1, pm));
    texture.sourceUV(u1, v0, su, sv);
    vertices_.push_back(vertex(rect.right(), rect.y, su, sv, color, 1, pm));
    texture.sourceUV(u0, v1, su, sv);
    vertices_.push_back(vertex(rect.x, rect.bottom(), su, sv, color, 1, pm));
    texture.sourceUV(u1, v1, su, sv);
    vertices_.push_back(vertex(rect.right(), rect.bottom(), su, sv, color, 1, pm));
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
}

void Painter::drawMesh(const Texture& texture, const std::vector<MeshVertex>& vertices,
                       const std::vector<int>& indices, bool smoothing) {
    if (clippedAway() || states_.back().alpha <= 0 || vertices.empty()) return;
    const TextureSource& src = pickLevel(texture);
    batch(&src, states_.back().blend, smoothing);
    bool pm = renderer_.premultipliedAlpha() || src.premultiplied();
    int base = static_cast<int>(vertices_.size());
    for (const auto& mv : vertices) {
        float su, sv;
        texture.sourceUV(mv.u, mv.v, su, sv);
        vertices_.push_back(vertex(mv.x, mv.y, su, sv, mv.color, mv.alpha, pm));
    }
    for (int i : indices)
        if (i >= 0 && i < static_cast<int>(vertices.size())) indices_.push_back(base + i);
}

void Painter::drawColorMesh(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices) {
    if (clippedAway() || states_.back().alpha <= 0 || vertices.empty()) return;
    batch(nullptr, states_.back().blend, true);
    const bool pm = renderer_.premultipliedAlpha();
    int base = static_cast<int>(vertices_.size());
    for (const auto& mv : vertices) vertices_.push_back(vertex(mv.x, mv.y, 0, 0, mv.color, mv.alpha, pm));
    for (int i : indices)
        if (i >= 0 && i < static_cast<int>(vertices.size())) indices_.push_back(base + i);
}

bool Painter::beginTarget(const std::shared_ptr<TextureSource>& target, const Matrix& projection,
                          bool clear) {
    flush();
    target->touch();
    if (!renderer_.pushTarget(target)) return false;
    if (clear) renderer_.clear(0, 0);
    saved_.push_back({std::move(states_)});
    states_.clear();
    State s;
    s.matrix = projection;
    states_.push_back(s);
    return true;
}

void Painter::endTarget() {
    if (saved_.empty()) return;
    flush();
    renderer_.popTarget();
    states_ = std::move(saved_.back().states);
    saved_.pop_back();
}

void Painter::drawTargetPixels(const std::shared_ptr<TextureSource>& target, const PixelRect& where,
                               double alpha, BlendMode blend, uint32_t tint) {
    push();
    State& s = states_.back();
    s.matrix = Matrix();
    s.alpha = alpha;
    s.tint = tint;
    setBlendMode(blend);
    Texture t(Texture::Description{target, {}, {}, 1, false});
    drawTexture(t, Rectangle(where.x, where.y, where.w, where.h));
    pop();
}

void Painter::fillPixels(const PixelRect& where, uint32_t rgb, double alpha, BlendMode blend) {
    push();
    State& s = states_.back();
    s.matrix = Matrix();
    s.alpha = alpha;
    s.tint = 0xFFFFFF;
    setBlendMode(blend);
    drawRect(Rectangle(where.x, where.y, where.w, where.h), rgb);
    pop();
}

} // namespace engine
