#pragma once
#include "engine/display/Rectangle.hpp"

#include <memory>

namespace engine {

class DisplayObject;
class Painter;
class TextureSource;

// A picture effect: draws an object from its rendered content. Filters that move over time are
// advanced by whoever animates them (advanceTime with the frame's seconds).
class Filter {
public:
    virtual ~Filter() = default;
    // Draws the object; the painter's state already holds the object's transform, alpha and tint.
    virtual void draw(Painter& painter, DisplayObject& object) = 0;
    virtual void advanceTime(double seconds) {}

protected:
    // Renders the object's content into `slot` (reused when its size fits) covering the object's
    // bounds plus a margin, at the painter's pixel scale. Returns false when it cannot (then the
    // caller draws the object plainly with drawPlain). `bounds` receives the covered local area.
    static bool renderContent(Painter& painter, DisplayObject& object, double margin,
                              std::shared_ptr<TextureSource>& slot, Rectangle& bounds);
    static void drawPlain(Painter& painter, DisplayObject& object);
};

} // namespace engine
