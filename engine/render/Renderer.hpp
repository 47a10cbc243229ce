#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/assets/TextureSource.hpp"
#include "engine/render/BlendMode.hpp"
#include "engine/render/RenderTargetPool.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// One vertex of a triangle list, in target pixels (layout matches SDL_Vertex).
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// A pixel rectangle of the current target.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// The drawing backend: triangle lists with a texture, a blend mode and a clip, render targets,
// and reading the pixels back. The display tree talks to it through Painter, which batches.
class Renderer {
public:
    struct DrawState {
        const TextureSource* texture = nullptr; // null: untextured (vertex colours only)
        BlendMode blend = BlendMode::Normal;    // never Auto
        bool smoothing = true;
        std::optional<PixelRect> clip;
    };

    virtual ~Renderer() = default;

    // Size of the current target (the window's drawable area, or a render target), in pixels.
    virtual int targetWidth() const = 0;
    virtual int targetHeight() const = 0;

    // Clears the whole current target to 0xRRGGBB with alpha 0..1.
    virtual void clear(uint32_t rgb, double alpha = 1) = 0;
    // One draw call. Counted in drawCalls().
    virtual void drawTriangles(const DrawState& state, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;

    // Render targets: the next drawing goes into the target until popTarget(). Returns false
    // (and draws nothing into it) when the backend cannot make one.
    virtual bool pushTarget(const std::shared_ptr<TextureSource>& target) = 0;
    virtual void popTarget() = 0;
    // Whether the content of a render target drawn earlier is still held (false after a reset).
    virtual bool holdsTarget(const TextureSource& target) const = 0;
    // Erase and mask blending into targets; without it, masks fall back to clipping.
    virtual bool supportsMasking() const = 0;
    // Whether colours reach the backend premultiplied by their alpha (vertex colours, uploaded
    // pictures). Render targets always hold premultiplied colours.
    virtual bool premultipliedAlpha() const = 0;

    // The current target's pixels (non-premultiplied RGBA), or an empty bitmap on failure.
    virtual Bitmap readPixels() = 0;
    // Shows the frame on the window and starts a new frame count.
    virtual void present() = 0;

    virtual std::string name() const = 0;

    // The driver lost the content of render targets: cached pictures are drawn again.
    virtual void targetsLost() = 0;
    // The driver lost every texture: pictures are uploaded again from their kept pixels (those
    // whose pixels were released cannot come back; they are reported and not drawn).
    virtual void texturesLost() = 0;

    // Waits until the driver has carried out everything submitted so far, so that it cannot queue
    // frames without bound when nothing else paces them.
    virtual void finish() {}

    // What one frame cost the backend.
    struct FrameCounts {
        int drawCalls = 0;
        int targetSwitches = 0; // the drawing moved to another target (a render target or the window)
        int texturesMade = 0;   // GPU textures made: uploads and render targets
    };
    // Counts since the frame began, and of the last finished frame.
    const FrameCounts& frameCounts() const { return counts_; }
    const FrameCounts& lastFrameCounts() const { return lastCounts_; }
    int drawCalls() const { return counts_.drawCalls; }
    int lastFrameDrawCalls() const { return lastCounts_.drawCalls; }
    // GPU textures held now (uploads and render targets).
    virtual size_t texturesAlive() const { return 0; }

    // The render targets that masks, filters and caches lease.
    RenderTargetPool& targetPool() { return targetPool_; }

    // Writes the current target as PNG; empty on success, else what went wrong.
    std::string screenshot(const std::string& file);

protected:
    void countDrawCall() { ++counts_.drawCalls; }
    void countTargetSwitch() { ++counts_.targetSwitches; }
    void countTextureMade() { ++counts_.texturesMade; }
    // Ends the frame's counts; called by present().
    void endFrameCount() {
        lastCounts_ = counts_;
        counts_ = {};
        targetPool_.endFrame();
    }

private:
    RenderTargetPool targetPool_;
    FrameCounts counts_;
    FrameCounts lastCounts_;
};

} // namespace engine
