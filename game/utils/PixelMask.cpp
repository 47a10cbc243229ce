/*
 * Puts the object in a new sprite and sets the mask on that sprite; a null object leaves it empty
 * and a null mask leaves it unmasked.
 */
#include "game/utils/PixelMask.hpp"

#include "engine/display/Sprite.hpp"

namespace game {

std::shared_ptr<engine::Sprite> PixelMask::setMask(std::shared_ptr<engine::DisplayObject> maskedObject,
                                                   std::shared_ptr<engine::DisplayObject> mask) {
    auto container = std::make_shared<engine::Sprite>();
    if (maskedObject) container->addChild(std::move(maskedObject));
    if (mask) container->setMask(std::move(mask));
    return container;
}

} // namespace game
