#pragma once
#include <memory>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine

namespace game {

// Shows an object only where the pixels of a mask object are opaque. The mask is static: the
// display engine draws it once and makes the masked picture again only when the object or the
// mask changes, so a masked pattern that moves with its button costs no offscreen drawing.
class PixelMask {
public:
    // A new container holding the masked object as its only child, masked by `mask` (in the
    // container's units).
    static std::shared_ptr<engine::Sprite> setMask(std::shared_ptr<engine::DisplayObject> maskedObject,
                                                   std::shared_ptr<engine::DisplayObject> mask);
};

} // namespace game
