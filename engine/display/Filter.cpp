#include "engine/display/Filter.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Painter.hpp"

#include <cmath>

namespace engine {

Filter::~Filter() {
    ticking_.cancel();
}

void Filter::attachTo(Juggler& juggler) {
    ticking_.cancel();
    std::weak_ptr<Filter> weak = weak_from_this();
    ticking_ = juggler.animate(Owner(weak), [weak](double dt) {
        auto self = weak.lock();
        if (!self) return false;
        self->advanceTime(dt);
        return true;
    });
}

bool Filter::renderContent(Painter& painter, DisplayObject& object, double margin,
                           std::shared_ptr<TextureSource>& slot, Rectangle& bounds) {
    Rectangle b = object.getBounds(&object);
    b = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
    double k = painter.pixelScale();
    int w = static_cast<int>(std::ceil(b.width * k)), h = static_cast<int>(std::ceil(b.height * k));
    if (!(k > 0) || w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    if (!slot || slot->width() != w || slot->height() != h) slot = TextureSource::renderTarget(w, h);
    Matrix projection = Matrix::translation(-b.x, -b.y).concat(Matrix::scaling(w / b.width, h / b.height));
    if (!painter.beginTarget(slot, projection)) return false;
    object.drawContent(painter);
    painter.endTarget();
    bounds = b;
    return true;
}

void Filter::drawPlain(Painter& painter, DisplayObject& object) {
    object.drawContent(painter);
}

} // namespace engine
