#pragma once
#include "engine/core/TaskHandle.hpp"
#include "engine/display/CachedPicture.hpp"
#include "engine/display/Rectangle.hpp"

#include <memory>

namespace engine {

class DisplayObject;
class Juggler;
class Painter;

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
    // Keeps `picture` showing the object's content over its bounds plus a margin, at about the
    // painter's pixel scale; it is drawn again only when the content changes, or when `force`
    // (then `finish` draws over it). Returns false when it cannot (then the caller draws the
    // object plainly with drawPlain).
    static bool renderContent(Painter& painter, DisplayObject& object, double margin, CachedPicture& picture,
                              bool force = false, const CachedPicture::DrawFn& finish = {});
    static void drawPlain(Painter& painter, DisplayObject& object);

private:
    TaskHandle ticking_;
};

} // namespace engine
