/*
 * Collects textured and plain triangles into batches and hands them to the renderer, or to a
 * recording, when flushed. A draw reads the top state, calls open() for a vertex list, fills it
 * through vertex(), and ends in commit() or commitQuads(), where close() settles the batch and the
 * indices are added. Nothing else may be drawn between open() and close(), because direct_,
 * openStart_ and pending_ describe a single open draw. Render targets and recordings nest through
 * saved_, and their begin and end calls must pair up in reverse order.
 */
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Bounds the work of placing a draw: at most 8 batches with 16 boxes each, so 128 overlap tests.
constexpr size_t kLookBack = 8;  // batches a draw may move ahead of
constexpr size_t kMaxBoxes = 16; // boxes kept of a batch's draws before they are merged

// Clamping comes before the rounding half is added, so 255 becomes 255.5 and truncates to 255
// instead of wrapping; 127.5 gives 128.
uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
}

// Multiplies per channel, with 255 standing for one: 0x80 times 0x80 is 16384 / 255 = 64, rounded
// down. White returns the other colour untouched, so the usual untinted case loses nothing to
// rounding.
uint32_t multiplyRgb(uint32_t a, uint32_t b) {
    if (a == 0xFFFFFF) return b;
    if (b == 0xFFFFFF) return a;
    uint32_t r = ((a >> 16) & 0xFF) * ((b >> 16) & 0xFF) / 255;
    uint32_t g = ((a >> 8) & 0xFF) * ((b >> 8) & 0xFF) / 255;
    uint32_t bl = (a & 0xFF) * (b & 0xFF) / 255;
    return (r << 16) | (g << 8) | bl;
}

} // namespace

// There is at least one state from here on, which lets the other methods use states_.back()
// without a check.
Painter::Painter(Renderer& renderer) : renderer_(renderer) {
    states_.emplace_back();
}

// The flush must come before recording_ is cleared, since it decides where the waiting batches go.
void Painter::begin(const Matrix& projection) {
    flush();
    states_.clear();
    saved_.clear();
    recording_ = nullptr;
    State s;
    s.matrix = projection;
    states_.push_back(s);
}

// The bottom state stays even when there are more pops than pushes.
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

// Rounds the edges, not the size, so two rectangles that share an edge clip at the same pixel. An
// extent from 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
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
        // Rectangles that do not meet give a zero size, not a missing clip: 0..10 with 20..30 has
        // l = 20 and rr = 10, so the width is 0 and clippedAway() turns true.
        r = {l, t, std::max(0, rr - l), std::max(0, b - t)};
    }
    clip = r;
}

bool Painter::clippedAway() const {
    const auto& clip = states_.back().clip;
    return clip && (clip->w <= 0 || clip->h <= 0);
}

// The square root of the area scale, so uneven axes give their geometric mean: 2 by 8 yields 4.
// The absolute value keeps mirrored transforms, whose determinant is negative, out of the square
// root's invalid range.
double Painter::pixelScale() const {
    return std::sqrt(std::abs(states_.back().matrix.determinant()));
}

// Starts inside out so that the first vertex sets all four sides. The result is cut to the current
// clip, because pixels outside it are not touched and need not block a reordering; it must
// therefore run while the draw's own state is on top.
Painter::Box Painter::boxOf(const Vertex* first, const Vertex* last) const {
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vertex* v = first; v != last; ++v) {
        b.x0 = std::min(b.x0, v->x);
        b.y0 = std::min(b.y0, v->y);
        b.x1 = std::max(b.x1, v->x);
        b.y1 = std::max(b.y1, v->y);
    }
    if (const auto& clip = states_.back().clip) {
        b.x0 = std::max(b.x0, static_cast<float>(clip->x));
        b.y0 = std::max(b.y0, static_cast<float>(clip->y));
        b.x1 = std::min(b.x1, static_cast<float>(clip->x + clip->w));
        b.y1 = std::min(b.y1, static_cast<float>(clip->y + clip->h));
    }
    return b;
}

// Keeps boxes that together cover all the remembered draws. A merged box may cover more than was
// drawn, which can only report an overlap that is not there: that costs a batch, while the drawing
// order stays right.
void Painter::remember(Batch& batch, const Box& box) {
    if (batch.boxes.size() < kMaxBoxes) {
        batch.boxes.push_back(box);
        return;
    }
    // Merged into the box it enlarges least, so boxes stay near what they cover.
    auto area = [](const Box& b) { return double(b.x1 - b.x0) * double(b.y1 - b.y0); };
    auto merged = [&](const Box& b) {
        return Box{std::min(b.x0, box.x0), std::min(b.y0, box.y0), std::max(b.x1, box.x1),
                   std::max(b.y1, box.y1)};
    };
    Box* best = nullptr;
    double bestGrowth = 0;
    for (Box& b : batch.boxes) {
        // Growth is the area added by the merge: a 10 x 10 box joined with an equal one right
        // beside it becomes 20 x 10 and grows by 100.
        double growth = area(merged(b)) - area(b);
        if (!best || growth < bestGrowth) {
            best = &b;
            bestGrowth = growth;
        }
    }
    *best = merged(*best);
}

// Compares the clip with the current state's, so the draw's state must still be on top. Smoothing
// is ignored without a texture, as it has nothing to sample. Alpha, tint and transform are absent
// because vertex() has already worked them into the vertices.
bool Painter::sameKind(const Batch& b, const TextureSource* source, BlendMode blend, bool smoothing) const {
    return b.state.texture == source && b.state.blend == blend &&
           (b.state.smoothing == smoothing || !source) && b.state.clip == states_.back().clip;
}

std::vector<Vertex>& Painter::open(const TextureSource* source, BlendMode blend, bool smoothing) {
    // Appending to the newest batch needs no bounds test, since nothing was drawn after it that
    // the new draw could slip under.
    direct_ = used_ > 0 && sameKind(batches_[used_ - 1], source, blend, smoothing);
    if (!direct_) return pending_;
    openStart_ = batches_[used_ - 1].vertices.size();
    return batches_[used_ - 1].vertices;
}

// Takes the same source, blend and smoothing that open() was given. A pending draw walks back from
// the newest batch until it finds one of its kind, meets a batch it overlaps, or runs out of
// batches to look at; without a match it starts a new batch at the end.
Painter::Batch& Painter::close(const TextureSource* source, BlendMode blend, bool smoothing, int& base) {
    if (direct_) {
        // Into the last batch: only batches after the first can be moved ahead of, so only they
        // keep boxes of their draws.
        Batch& b = batches_[used_ - 1];
        base = static_cast<int>(openStart_);
        if (used_ > 1)
            remember(b, boxOf(b.vertices.data() + openStart_, b.vertices.data() + b.vertices.size()));
        return b;
    }
    const Box box = boxOf(pending_.data(), pending_.data() + pending_.size());
    Batch* target = nullptr;
    // With 11 batches in use the oldest candidate is 3, so batches 10 down to 3 are looked at.
    const size_t oldest = used_ > kLookBack ? used_ - kLookBack : 0;
    for (size_t i = used_; i-- > oldest;) {
        Batch& b = batches_[i];
        // Kind is tested before overlap: joined vertices go after the batch's own, so overlapping
        // that batch is harmless. Only the batches passed on the way must be clear of the draw.
        if (sameKind(b, source, blend, smoothing)) {
            target = &b;
            break;
        }
        // Nothing lies before batch 0, so its boxes would never be consulted and the walk ends
        // here.
        if (i == 0 ||
            std::any_of(b.boxes.begin(), b.boxes.end(), [&](const Box& o) { return o.overlaps(box); }))
            break;
    }
    if (!target) {
        // Entries past used_ are left from earlier flushes and are reused with the storage of
        // their vectors.
        if (used_ == batches_.size()) batches_.emplace_back();
        target = &batches_[used_++];
        target->state = Renderer::DrawState{source, blend, smoothing, states_.back().clip};
        // shared_from_this() requires the source to be owned by a shared_ptr. The caller may then
        // drop its own reference before the flush.
        target->hold = source ? source->shared_from_this() : nullptr;
    }
    if (target != &batches_[0]) remember(*target, box);
    base = static_cast<int>(target->vertices.size());
    target->vertices.insert(target->vertices.end(), pending_.begin(), pending_.end());
    // The next open() may hand out pending_ again and counts on finding it empty.
    pending_.clear();
    return *target;
}

// Indices arrive relative to the draw's own vertices and are moved to where these landed in the
// batch: with base 40, index 2 becomes 42.
void Painter::commit(const TextureSource* source, BlendMode blend, bool smoothing, const int* indices,
                     size_t indexCount, int vertexCount) {
    int base = 0;
    Batch& b = close(source, blend, smoothing, base);
    for (size_t k = 0; k < indexCount; ++k)
        if (indices[k] >= 0 && indices[k] < vertexCount) b.indices.push_back(base + indices[k]);
}

// Expects groups of four vertices: top left, top right, bottom left, bottom right. Both triangles
// share the diagonal between 1 and 2. Two quads at base 8 are indexed from 8 and from 12.
void Painter::commitQuads(const TextureSource* source, BlendMode blend, bool smoothing) {
    int base = 0;
    Batch& b = close(source, blend, smoothing, base);
    for (int v = base; v < static_cast<int>(b.vertices.size()); v += 4)
        for (int i : {0, 1, 2, 1, 3, 2}) b.indices.push_back(v + i);
}

// Sends the batches in order, which is what keeps overlapping draws right. Their vectors are
// cleared rather than the batches destroyed, so the memory serves the next round, while the
// texture references are let go.
void Painter::flush() {
    for (size_t i = 0; i < used_; ++i) {
        Batch& b = batches_[i];
        if (!b.indices.empty()) {
            if (recording_)
                recording_->add(b.state, b.hold, b.vertices.data(), static_cast<int>(b.vertices.size()),
                                b.indices.data(), static_cast<int>(b.indices.size()));
            else
                renderer_.drawTriangles(b.state, b.vertices.data(), static_cast<int>(b.vertices.size()),
                                        b.indices.data(), static_cast<int>(b.indices.size()));
        }
        b.vertices.clear();
        b.indices.clear();
        b.boxes.clear();
        b.hold.reset();
    }
    used_ = 0;
}

// Applies transform, tint and alpha here, so draws that differ only in these can share a batch.
// With premultiplied alpha the colour is scaled too: red 255 at alpha 0.5 gives red 128 and alpha
// 128.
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

// Invisible draws leave before open(), so no open draw is left without its commit.
void Painter::drawRect(const Rectangle& rect, const uint32_t colors[4]) {
    if (clippedAway() || states_.back().alpha <= 0) return;
    const bool pm = renderer_.premultipliedAlpha();
    const BlendMode blend = states_.back().blend;
    std::vector<Vertex>& out = open(nullptr, blend, true);
    out.push_back(vertex(rect.x, rect.y, 0, 0, colors[0], 1, pm));
    out.push_back(vertex(rect.right(), rect.y, 0, 0, colors[1], 1, pm));
    out.push_back(vertex(rect.x, rect.bottom(), 0, 0, colors[2], 1, pm));
    out.push_back(vertex(rect.right(), rect.bottom(), 0, 0, colors[3], 1, pm));
    commitQuads(nullptr, blend, true);
}

void Painter::drawRect(const Rectangle& rect, uint32_t color) {
    const uint32_t c[4] = {color, color, color, color};
    drawRect(rect, c);
}

// Picks a smaller level when the picture is drawn well below its stored size. A ratio of 0.3 gives
// log2(3.33) = 1.74, plus 0.4 is 2.14, so level 2; the result is capped at the last level. A ratio
// of zero, from a collapsed transform, returns before the division.
const TextureSource& Painter::pickLevel(const Texture& texture) const {
    const TextureSource& src = *texture.source();
    if (src.mipLevelCount() == 0) return src;
    double ratio = pixelScale() / texture.scale();
    if (ratio >= 0.75 || ratio <= 0) return src;
    size_t level = static_cast<size_t>(std::floor(std::log2(1.0 / ratio) + 0.4));
    return src.mipLevel(std::min(level, src.mipLevelCount()));
}

// The uv are mapped by the texture and used unchanged for whichever level was picked. The batch is
// keyed by that level's source, so one texture drawn at different scales may need several batches.
void Painter::drawTexture(const Texture& texture, const Rectangle& rect, double u0, double v0, double u1,
                          double v1, uint32_t color, bool smoothing) {
    if (clippedAway() || states_.back().alpha <= 0) return;
    const TextureSource& src = pickLevel(texture);
    const bool pm = renderer_.premultipliedAlpha() || src.premultiplied();
    const BlendMode blend = states_.back().blend;
    std::vector<Vertex>& out = open(&src, blend, smoothing);
    float su, sv;
    texture.sourceUV(u0, v0, su, sv);
    out.push_back(vertex(rect.x, rect.y, su, sv, color, 1, pm));
    texture.sourceUV(u1, v0, su, sv);
    out.push_back(vertex(rect.right(), rect.y, su, sv, color, 1, pm));
    texture.sourceUV(u0, v1, su, sv);
    out.push_back(vertex(rect.x, rect.bottom(), su, sv, color, 1, pm));
    texture.sourceUV(u1, v1, su, sv);
    out.push_back(vertex(rect.right(), rect.bottom(), su, sv, color, 1, pm));
    commitQuads(&src, blend, smoothing);
}

// One open and one commit serve the whole run, so it lands in a single batch and leaves a single
// box. The uv already refer to the source and skip sourceUV().
void Painter::drawSourceRects(const TextureSource& source, const SourceRect* rects, size_t count,
                              uint32_t color, bool smoothing) {
    if (clippedAway() || states_.back().alpha <= 0 || count == 0) return;
    const bool pm = renderer_.premultipliedAlpha() || source.premultiplied();
    const BlendMode blend = states_.back().blend;
    std::vector<Vertex>& out = open(&source, blend, smoothing);
    for (size_t i = 0; i < count; ++i) {
        const SourceRect& r = rects[i];
        out.push_back(vertex(r.rect.x, r.rect.y, r.u0, r.v0, color, 1, pm));
        out.push_back(vertex(r.rect.right(), r.rect.y, r.u1, r.v0, color, 1, pm));
        out.push_back(vertex(r.rect.x, r.rect.bottom(), r.u0, r.v1, color, 1, pm));
        out.push_back(vertex(r.rect.right(), r.rect.bottom(), r.u1, r.v1, color, 1, pm));
    }
    commitQuads(&source, blend, smoothing);
}

// Vertex colours and alphas are combined with the state's tint and alpha in vertex().
void Painter::drawMesh(const Texture& texture, const std::vector<MeshVertex>& vertices,
                       const std::vector<int>& indices, bool smoothing) {
    if (clippedAway() || states_.back().alpha <= 0 || vertices.empty()) return;
    const TextureSource& src = pickLevel(texture);
    const bool pm = renderer_.premultipliedAlpha() || src.premultiplied();
    const BlendMode blend = states_.back().blend;
    std::vector<Vertex>& out = open(&src, blend, smoothing);
    for (const auto& mv : vertices) {
        float su, sv;
        texture.sourceUV(mv.u, mv.v, su, sv);
        out.push_back(vertex(mv.x, mv.y, su, sv, mv.color, mv.alpha, pm));
    }
    commit(&src, blend, smoothing, indices.data(), indices.size(), static_cast<int>(vertices.size()));
}

void Painter::drawColorMesh(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices) {
    if (clippedAway() || states_.back().alpha <= 0 || vertices.empty()) return;
    const bool pm = renderer_.premultipliedAlpha();
    const BlendMode blend = states_.back().blend;
    std::vector<Vertex>& out = open(nullptr, blend, true);
    for (const auto& mv : vertices) out.push_back(vertex(mv.x, mv.y, 0, 0, mv.color, mv.alpha, pm));
    commit(nullptr, blend, true, indices.data(), indices.size(), static_cast<int>(vertices.size()));
}

// The flush sends earlier draws to the old target before the switch. State is saved only after
// pushTarget() succeeds, so on false there is nothing to undo and endTarget() must not be called.
bool Painter::beginTarget(const std::shared_ptr<TextureSource>& target, const Matrix& projection,
                          bool clear) {
    flush();
    target->touch();
    if (!renderer_.pushTarget(target)) return false;
    if (clear) renderer_.clear(0, 0);
    saved_.push_back({std::move(states_), recording_, recordingWidth_, recordingHeight_, true, {}, 0});
    // Draws into the target go straight to the renderer, even inside a recording.
    recording_ = nullptr;
    states_.clear();
    State s;
    s.matrix = projection;
    states_.push_back(s);
    return true;
}

// Does nothing unless the innermost frame is a target. The flush must precede popTarget() and the
// return of recording_, or the last batches would land in the wrong place.
void Painter::endTarget() {
    if (saved_.empty() || !saved_.back().target) return;
    flush();
    renderer_.popTarget();
    states_ = std::move(saved_.back().states);
    recording_ = saved_.back().recording;
    recordingWidth_ = saved_.back().recordingWidth;
    recordingHeight_ = saved_.back().recordingHeight;
    saved_.pop_back();
}

// Only a pointer to `out` is kept, so it must stay alive and in place until endRecording().
void Painter::beginRecording(DrawRecording& out, const Matrix& projection, int width, int height) {
    // What waits to be sent is set aside, not sent: nothing drawn is changed by a recording, so
    // it can still batch with what comes after.
    out.clear();
    saved_.push_back(
        {std::move(states_), recording_, recordingWidth_, recordingHeight_, false, std::move(batches_), used_});
    batches_.clear();
    used_ = 0;
    recording_ = &out;
    recordingWidth_ = width;
    recordingHeight_ = height;
    states_.clear();
    State s;
    s.matrix = projection;
    states_.push_back(s);
}

// Flushes into the recording first; the batches set aside come back afterwards, otherwise they
// would be recorded too.
void Painter::endRecording() {
    if (saved_.empty() || saved_.back().target) return;
    flush();
    batches_ = std::move(saved_.back().batches);
    used_ = saved_.back().used;
    states_ = std::move(saved_.back().states);
    recording_ = saved_.back().recording;
    recordingWidth_ = saved_.back().recordingWidth;
    recordingHeight_ = saved_.back().recordingHeight;
    saved_.pop_back();
}

// Recorded vertices are already in target pixels, so the current transform, alpha, tint and clip
// do not apply. Flushing first keeps earlier draws underneath.
void Painter::replay(const DrawRecording& recording) {
    flush();
    if (!recording_) {
        recording.replay(renderer_);
        return;
    }
    recording_->append(recording); // into another recording: the calls are copied as they are
}

int Painter::targetWidth() const {
    return recording_ ? recordingWidth_ : renderer_.targetWidth();
}

int Painter::targetHeight() const {
    return recording_ ? recordingHeight_ : renderer_.targetHeight();
}

// Alpha and tint replace the state's values instead of multiplying them, while the pushed copy
// keeps the current clip. The local Texture may go at the end, as the batch holds its source.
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

// The identity matrix makes local units equal target pixels; the current clip still applies.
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
