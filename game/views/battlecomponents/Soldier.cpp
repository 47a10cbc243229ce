/*
 * Sets up a soldier's pictures and effects and shows its state through one tinted glow. create()
 * must come before createAnimations(), which measures the unit picture. Restore and destroy marks
 * set a tint on the active image before showing the glow, and switching them off sets it back to
 * white, so the next plain glow has no leftover colour.
 */
#include "game/views/battlecomponents/Soldier.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/FadeUtil.hpp"

namespace game {

void Soldier::create() {
    const std::string owner = std::to_string(unitModel() ? unitModel()->ownerId : 0);
    drawSelectPad();
    unitImage_ = assetsController->getImage("PLAYER_" + owner + "_SOLDIER_false");
    // Only a soldier of the starting army leaves a fallen picture; otherwise, or without a model,
    // the empty spot is used. isRestorable() draws the same line.
    const bool starting = unitModel() && unitModel()->wasInStartingArmy;
    imageKilled_ = assetsController->getImage(starting ? "SoldierKilled" : "SoldierEmpty");
    // The killed picture stands on the soldier's feet, whatever its own size.
    const double ax = ANCHOR_X * unitImage_->width(), ay = ANCHOR_Y * unitImage_->height();
    unitImage_->setPivot(ax, ay);
    imageKilled_->setPivot(ax, ay);
    UnitGraphics::create();
    auto glow = assetsController->getImage("PLAYER_" + owner + "_SOLDIER_true");
    // The same pivot in pixels as the other two pictures keeps the glow lined up with them; a unit
    // picture of 100 by 200 gives (43, 152).
    glow->setPivot(ax, ay);
    addActiveImage(glow);
}

void Soldier::createAnimations() {
    drawTargetStar();
    const std::string owner = std::to_string(unitModel() ? unitModel()->ownerId : 0);
    makeDestroyAnimation("SOLDIER_PL_" + owner + "_kill_", engine::MovieClip::kDefaultFps);
    auto& fall = *destroyAnimation();
    // Read before the scaling, since both the pivot and the scale factor are based on the unscaled
    // height.
    const double fallHeight = fall.height();
    fall.setPivot(FALL_ANCHOR_X * fall.width(), FALL_ANCHOR_Y * fallHeight);
    // Makes the fall FALL_HEIGHT soldier pictures high: a texture height of 100 and a fall height
    // of 818 give 409 / 818 = 0.5. A zero height skips the division.
    if (fallHeight > 0) fall.setScale(FALL_HEIGHT * unitImage_->texture()->height() / fallHeight);
    drawSelectCircle();
    const double w = unitImage_->width(), h = unitImage_->height();
    // An offset from the unit's origin with y pointing down, so a picture of 100 by 200 puts the
    // shield at (20, -80), above the feet.
    defShieldOrigin_ = {0.2 * w, -0.4 * h};
    drawDefenseShield();
}

void Soldier::setSelectable(bool on) {
    glowWhenSelectable(on);
}

void Soldier::selected(bool on) {
    if (on)
        animateSelect();
    else
        animateDeselect();
}

void Soldier::showAsRestorable(bool on) {
    // Asking to mark a soldier that cannot be restored takes the other branch and clears any mark
    // it had.
    if (on && isRestorable()) {
        imageActive_->setTint(RESTORE_TINT);
        showGlow();
    } else {
        imageActive_->setTint(0xFFFFFF);
        hideGlow();
    }
}

void Soldier::showAsDestructible(bool on) {
    if (on) {
        // A fallen soldier keeps what it shows.
        if (!unitModel() || !unitModel()->alive()) return;
        imageActive_->setTint(DESTROY_TINT);
        showGlow();
    } else {
        // Off always resets, so a soldier that fell while marked is not left red for later glows.
        imageActive_->setTint(0xFFFFFF);
        hideGlow();
    }
}

void Soldier::showTargetableAnimation() {
    showGlow();
}

void Soldier::hideTargetableAnimation() {
    hideGlow();
}

bool Soldier::isRestorable() const {
    return unitModel() && !unitModel()->alive() && unitModel()->wasInStartingArmy;
}

bool Soldier::isDestructible() const {
    return unitModel() && unitModel()->alive();
}

void Soldier::kill() {
    // The glow and the select pad fade out over 0.2 seconds while the base class handles the fall.
    FadeUtil::fadeTo(imageActive_, 0.2, 0);
    FadeUtil::fadeTo(selectPad(), 0.2, 0);
    UnitGraphics::kill();
}

void Soldier::playTutorialArrowAnim() {
    // The tween below takes half a second to full opacity and, with yoyo and one repeat, as long
    // back to the starting alpha. A picture already at full opacity therefore shows no change.
    UnitGraphics::playTutorialArrowAnim();
    // A fallen soldier's picture blinks once; a standing one stays as it is.
    engine::Juggler::main()
        .tween(unitImage_, 0.5)
        .autoAlpha(engine::DisplayProps::autoAlpha(*unitImage_), 1)
        .yoyo()
        .repeat(1)
        .start();
}

} // namespace game
