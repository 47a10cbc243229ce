#pragma once
#include "engine/display/CachedPicture.hpp"

namespace engine {

class DisplayObject;
class Painter;

// How a masked object is drawn where the renderer can mask: the object's content and its mask
// are each kept as a picture in the object's local units (CachedPicture), and the masked picture
// is made from them only when either changes. A static mask is drawn once; an object that moves,
// turns, fades or is tinted is drawn from its picture with one call and no render-target switch.
class MaskedPicture {
public:
    // The largest side, in pixels, of a picture of the whole object; larger objects keep only the
    // part that is on the target.
    static constexpr int kMaxWholeSide = 2048;

    void draw(Painter& painter, DisplayObject& object, DisplayObject& mask);
    // Whether the last draw made the masked picture anew, and drew the mask anew.
    bool redrawn() const { return picture_.redrawn(); }
    bool maskRedrawn() const { return alpha_.redrawn(); }

private:
    CachedPicture alpha_;   // the mask
    CachedPicture picture_; // the content, masked
};

} // namespace engine
