#pragma once
#include "engine/core/TaskHandle.hpp"
#include "engine/display/Rectangle.hpp"

#include <memory>

namespace engine {

class DisplayObject;
class Juggler;
class Painter;
class TextureSource;

// A picture effect: draws an object from its rendered content. Filters that move over time are
// advanced by whoever animates them (advanceTime with the frame's seconds).
class Filter : public std::enable_shared_from_this<Filter> {
public:
    virtual ~Filter();
    // Draws the object; the painter's state already holds the object's transform, alpha and tint.
    virtual void draw(Painter& painter, DisplayObject& object) = 0;
    virtual void advanceTime(double seconds) {}
    // The juggler advances the filter every frame until detached (make filters with make_shared).
    void attachTo(Juggler& juggler);
    void detach() { ticking_.cancel(); }

protected:
    // Renders the object's content into `slot` (reused when its size fits) covering the object's
    // bounds plus a margin, at the painter's pixel scale. Returns false when it cannot (then the
    // caller draws the object plainly with drawPlain). `bounds` receives the covered local area.
    static bool renderContent(Painter& painter, DisplayObject& object, double margin,
                              std::shared_ptr<TextureSource>& slot, Rectangle& bounds);
    static void drawPlain(Painter& painter, DisplayObject& object);

private:
    TaskHandle ticking_;
};

} // namespace engine
