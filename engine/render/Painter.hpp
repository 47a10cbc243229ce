#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/Matrix.hpp"
#include "engine/render/DrawRecording.hpp"
#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Turns drawing requests of the display tree into batched draw calls. Pictures of one texture
// source with the same blend mode, smoothing and clip go out as one call: consecutive ones, and
// also a picture that can join an earlier batch of its kind because it overlaps nothing drawn
// since (its pixel bounds meet none of the batches it moves ahead of), so text and the images
// around it batch apart. What a pixel shows never changes: overlapping pictures keep their order.
// Keeps a stack of states (transform to target pixels, alpha, tint, blend mode, clip).
class Painter {
public:
    struct State {
        Matrix matrix; // local units to target pixels
        double alpha = 1;
        uint32_t tint = 0xFFFFFF;
        BlendMode blend = BlendMode::Normal;
        std::optional<PixelRect> clip; // in target pixels
    };
    // A vertex of a textured mesh in local units; u, v over the stored picture (0..1).
    struct MeshVertex {
        double x, y;
        double u, v;
        uint32_t color = 0xFFFFFF;
        double alpha = 1;
    };

    explicit Painter(Renderer& renderer);

    Renderer& renderer() { return renderer_; }

    // Starts drawing onto the current target with a projection from root units to its pixels.
    void begin(const Matrix& projection);
    // Sends what is batched.
    void flush();

    void push() { states_.push_back(states_.back()); }
    void pop();
    const State& state() const { return states_.back(); }
    // Applies a local transform (prepended: it acts first).
    void transform(const Matrix& local);
    void multiplyAlpha(double alpha) { states_.back().alpha *= alpha; }
    void multiplyTint(uint32_t rgb);
    // Auto keeps the current mode.
    void setBlendMode(BlendMode mode);
    // Narrows the clip to a local rectangle (its axis-aligned bounds in target pixels).
    void clipTo(const Rectangle& local);
    bool clippedAway() const;

    // A solid rectangle with corner colours (top left, top right, bottom left, bottom right).
    void drawRect(const Rectangle& rect, const uint32_t colors[4]);
    void drawRect(const Rectangle& rect, uint32_t color);
    // A part of a texture's stored picture (uv over it, 0..1) drawn over a local rectangle.
    void drawTexture(const Texture& texture, const Rectangle& rect, double u0 = 0, double v0 = 0,
                     double u1 = 1, double v1 = 1, uint32_t color = 0xFFFFFF, bool smoothing = true);
    // Rectangles of one texture source in local units, each with its uv over the source (0..1),
    // in one colour: the glyphs of a text. They batch as one picture.
    struct SourceRect {
        Rectangle rect;
        float u0, v0, u1, v1;
    };
    void drawSourceRects(const TextureSource& source, const SourceRect* rects, size_t count,
                         uint32_t color = 0xFFFFFF, bool smoothing = true);
    void drawMesh(const Texture& texture, const std::vector<MeshVertex>& vertices,
                  const std::vector<int>& indices, bool smoothing = true);
    // Untextured triangles with vertex colours and alphas (u, v unused).
    void drawColorMesh(const std::vector<MeshVertex>& vertices, const std::vector<int>& indices);

    // Offscreen drawing: the next drawing goes into `target` (cleared unless told otherwise), with
    // `projection` from the current local units to its pixels and a fresh state, until endTarget().
    // False when the backend has no render targets; then nothing is pushed.
    bool beginTarget(const std::shared_ptr<TextureSource>& target, const Matrix& projection,
                     bool clear = true);
    void endTarget();
    // Recording: the next drawing goes into `out` (cleared first) instead of the current target,
    // with `projection` from the current local units to the pixels of a width x height picture and
    // a fresh state, until endRecording(). Render targets drawn meanwhile (caches inside the
    // recorded drawing) are drawn at once; using them is recorded.
    void beginRecording(DrawRecording& out, const Matrix& projection, int width, int height);
    void endRecording();
    bool isRecording() const { return recording_ != nullptr; }
    // Sends a recording to the current target as it was recorded (or into the current recording).
    void replay(const DrawRecording& recording);
    // The pixel size of what is drawn into now: the renderer's current target, or a recording's.
    int targetWidth() const;
    int targetHeight() const;
    // Draws a whole render target over a rectangle of the current target's pixels.
    void drawTargetPixels(const std::shared_ptr<TextureSource>& target, const PixelRect& where, double alpha,
                          BlendMode blend, uint32_t tint = 0xFFFFFF);
    // Draws a solid rectangle in target pixels with a blend mode (used for offscreen compositing).
    void fillPixels(const PixelRect& where, uint32_t rgb, double alpha, BlendMode blend);

    // The scale from local units to target pixels along each axis of the current transform.
    double pixelScale() const;

private:
    struct Batch;
    struct Frame {
        std::vector<State> states;
        DrawRecording* recording = nullptr; // of the drawing this frame interrupted
        int recordingWidth = 0, recordingHeight = 0;
        bool target = false;          // a render target was pushed (else a recording began)
        std::vector<Batch> batches;   // a recording sets aside what waits to be sent
        size_t used = 0;
    };
    // Target pixels a draw may touch.
    struct Box {
        float x0, y0, x1, y1;
        bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    struct Batch {
        Renderer::DrawState state;
        std::shared_ptr<const TextureSource> hold; // keeps the texture alive until it is sent
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Box> boxes; // of its draws (merged beyond a few)
    };
    bool sameKind(const Batch& b, const TextureSource* source, BlendMode blend, bool smoothing) const;
    // Where a draw's vertices go: straight into the last batch when it is of the draw's kind, else
    // into pending_ until close() has chosen the batch from their bounds.
    std::vector<Vertex>& open(const TextureSource* source, BlendMode blend, bool smoothing);
    // The batch that took the vertices written since open(); `base` is the first one's index.
    Batch& close(const TextureSource* source, BlendMode blend, bool smoothing, int& base);
    void commit(const TextureSource* source, BlendMode blend, bool smoothing, const int* indices,
                size_t indexCount, int vertexCount);
    void commitQuads(const TextureSource* source, BlendMode blend, bool smoothing);
    Box boxOf(const Vertex* first, const Vertex* last) const;
    static void remember(Batch& batch, const Box& box);
    Vertex vertex(double x, double y, float u, float v, uint32_t rgb, double alpha, bool premultiplied) const;
    const TextureSource& pickLevel(const Texture& texture) const;

    Renderer& renderer_;
    std::vector<State> states_;
    std::vector<Frame> saved_;
    std::vector<Batch> batches_; // the first used_ are waiting to be sent, in order
    size_t used_ = 0;
    std::vector<Vertex> pending_;
    bool direct_ = false;  // the open draw writes into the last batch
    size_t openStart_ = 0; // its first vertex there
    DrawRecording* recording_ = nullptr;
    int recordingWidth_ = 0, recordingHeight_ = 0;
};

} // namespace engine
