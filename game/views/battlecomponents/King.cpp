/*
 * Sets up the king's pictures, effects and selection on top of UnitGraphics. The unit and killed
 * pictures are ready before the base create() runs, and the glow is added after it.
 */
#include "game/views/battlecomponents/King.hpp"

#include "engine/display/Image.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/models/UnitModel.hpp"

namespace game {
namespace {

void anchor(engine::Image& image) {
    // Taken from each picture's own size, so pictures of different sizes meet at the same relative
    // spot; 200 by 100 gives (45, 84.5).
    image.setPivot(King::ANCHOR_X * image.width(), King::ANCHOR_Y * image.height());
}

} // namespace

void King::create() {
    // Without a model the owner counts as 0.
    const std::string owner = std::to_string(unitModel() ? unitModel()->ownerId : 0);
    drawSelectPad();
    unitImage_ = assetsController->getImage("PLAYER_" + owner + "_KING");
    imageKilled_ = assetsController->getImage(AssetsController::EMPTY_TEXTURE);
    anchor(*unitImage_);
    anchor(*imageKilled_);
    UnitGraphics::create();
    auto glow = assetsController->getImage("KING_true");
    anchor(*glow);
    addActiveImage(glow);
}

void King::createAnimations() {
    drawTargetStar();
    drawSelectCircle();
    // Set before the shield is drawn, here at the unit's origin.
    defShieldOrigin_ = {0, 0};
    drawDefenseShield();
}

void King::setSelectable(bool on) {
    glowWhenSelectable(on);
}

void King::selected(bool on) {
    if (on)
        animateSelect();
    else
        animateDeselect();
}

} // namespace game
