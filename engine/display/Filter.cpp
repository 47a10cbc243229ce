/*
 * Ties a filter's clock to a juggler and renders an object's content into a cached picture for
 * filters to draw from.
 */
#include "engine/display/Filter.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/render/Painter.hpp"

namespace engine {

Filter::~Filter() {
    ticking_.cancel();
}

void Filter::attachTo(Juggler& juggler) {
    ticking_.cancel();
    // A weak reference keeps the juggler from prolonging the filter's life; once it is gone, the
    // callback returns false.
    std::weak_ptr<Filter> weak = weak_from_this();
    ticking_ = juggler.animate(Owner(weak), [weak](double dt) {
        auto self = weak.lock();
        if (!self) return false;
        self->advanceTime(dt);
        return true;
    });
}

bool Filter::renderContent(Painter& painter, DisplayObject& object, double margin, CachedPicture& picture,
                           bool force, const CachedPicture::DrawFn& finish) {
    Rectangle b = object.getBounds(&object);
    // Grows every side: 100 x 50 at (0, 0) with margin 8 becomes 116 x 66 at (-8, -8).
    b = {b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin};
    double scale = picture.pickScale(painter.pixelScale());
    return picture.update(
        painter, b, scale, [&object](Painter& p) { object.drawContent(p); }, force, finish);
}

void Filter::drawPlain(Painter& painter, DisplayObject& object) {
    object.drawContent(painter);
}

} // namespace engine
