#pragma once
#include "engine/assets/Texture.hpp"
#include "engine/display/Rectangle.hpp"
#include "engine/render/DrawRecording.hpp"
#include "engine/render/RenderTargetPool.hpp"

#include <functional>

namespace engine {

class Painter;
class Renderer;

// A picture of some drawing, kept in a render target leased from the renderer's pool and drawn
// again only when the drawing changes. Each frame the drawing is recorded (cheap: no target is
// touched) and compared with the last recording; the target is drawn into only when they differ,
// when asked to, or when the driver lost it. The picture lives in local units, so moving, turning,
// fading or tinting what shows it costs nothing.
//
//   double k = picture.pickScale(neededPixelsPerUnit);
//   if (picture.update(painter, localBounds, k, [&](Painter& p) { content.render(p); }))
//       picture.draw(painter);
class CachedPicture {
public:
    using DrawFn = std::function<void(Painter&)>;

    // Frames a scale must stay the same before a picture made larger than needed is made anew at
    // the exact scale.
    static constexpr int kSettleFrames = 30;

    // The pixels per local unit to make the picture at, for a need of `needed`: the scale it has
    // while the need stays between half of it and it (a scale tween costs no redrawing); a quarter
    // more than needed when the need grows past it; the exact need once it stays still.
    double pickScale(double needed);

    // Records `draw` (local units) over `bounds` at `scale` pixels per unit and draws the picture
    // again when needed (above, or when `force`); `finish` then draws over it, in the same units,
    // inside the target. False when no picture can be made: nothing to cover, too large, or no
    // render targets. A recording made inside another one (a cache in a cache) works.
    bool update(Painter& painter, const Rectangle& bounds, double scale, const DrawFn& draw,
                bool force = false, const DrawFn& finish = {});
    // Whether the last update drew the picture again.
    bool redrawn() const { return redrawn_; }
    bool valid() const { return valid_; }
    // Whether the picture is still held by the renderer (false after the driver lost its targets).
    bool held(const Renderer& renderer) const;

    // Shows the picture over its local area with the painter's state (alpha, tint, blend mode).
    void draw(Painter& painter) const;
    // The picture's part of the target, and the local area it covers.
    Texture texture() const;
    Rectangle area() const;
    double scale() const { return scale_; }

    // Gives the target back to the pool; the next update draws again.
    void release();

private:
    RenderTargetPool::Lease lease_;
    DrawRecording last_;
    DrawRecording next_;
    Rectangle bounds_;
    double scale_ = 0;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
    bool redrawn_ = false;
    double chosen_ = 0;
    double lastNeeded_ = 0;
    int steadyFrames_ = 0;
};

} // namespace engine
