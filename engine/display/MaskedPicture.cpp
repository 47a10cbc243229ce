#include "engine/display/MaskedPicture.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Painter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void MaskedPicture::draw(Painter& painter, DisplayObject& object, DisplayObject& mask) {
    // The mask lives in the object's units: its own transform is all there is.
    Rectangle maskBounds = mask.getBounds(mask.parent() ? &object : nullptr);
    Rectangle bounds = object.getBounds(&object).intersection(maskBounds);
    if (bounds.isEmpty()) return;
    const Painter::State& s = painter.state();
    const double needed = std::max(std::hypot(s.matrix.a, s.matrix.b), std::hypot(s.matrix.c, s.matrix.d));
    double scale = picture_.pickScale(needed);
    if (std::max(bounds.width, bounds.height) * scale > kMaxWholeSide) {
        // Only the part on the target (within the clip) is made, at the scale it is shown.
        if (s.matrix.determinant() == 0) return;
        Rectangle onTarget(0, 0, painter.targetWidth(), painter.targetHeight());
        if (s.clip) onTarget = onTarget.intersection(Rectangle(s.clip->x, s.clip->y, s.clip->w, s.clip->h));
        bounds = bounds.intersection(s.matrix.inverted().transformBounds(onTarget));
        if (bounds.isEmpty()) return;
        scale = std::min(needed, RenderTargetPool::kMaxSide / std::max(bounds.width, bounds.height));
    }
    auto drawMask = [&mask](Painter& p) {
        // A mask masks whether it is shown or not.
        const bool visible = mask.visible();
        mask.setVisible(true);
        mask.draw(p);
        mask.setVisible(visible);
    };
    if (!alpha_.update(painter, bounds, scale, drawMask)) return;
    auto applyMask = [this](Painter& p) {
        p.push();
        p.setBlendMode(BlendMode::Mask);
        alpha_.draw(p);
        p.pop();
    };
    if (!picture_.update(
            painter, bounds, scale, [&object](Painter& p) { object.render(p); }, alpha_.redrawn(), applyMask))
        return;
    picture_.draw(painter);
}

} // namespace engine
