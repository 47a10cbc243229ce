/*
 * Builds a tower from pictures chosen by its index and uses a separate hit zone both as its touch
 * area and as its pulsing highlight. The marks tint the zone and then start or stop the pulse.
 * Every change of pulse first kills the zone's running tweens, so that only one of them drives its
 * alpha. create() must run first, because the other methods rely on the zone and the unit picture.
 */
#include "game/views/battlecomponents/Tower.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Touch.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/models/UnitModel.hpp"

#include <algorithm>

namespace game {

size_t Tower::index() const {
    const int id = unitModel() ? unitModel()->unitId : 1;
    // Unit ids 1 to 3 become 0 to 2. The clamp keeps other ids inside the position arrays: 0 gives
    // 0 and 7 gives 2. Without a model the index is 0.
    return static_cast<size_t>(std::clamp(id - 1, 0, 2));
}

void Tower::create() {
    const std::string prefix = "TOWER_" + std::to_string(index());
    unitImage_ = assetsController->getImage(prefix + "_true");
    imageKilled_ = assetsController->getImage(prefix + "_false");
    // The towers share one picture frame, so a picture that took touches could cover its
    // neighbours; the hit zone decides instead.
    unitImage_->setTouchable(false);
    imageKilled_->setTouchable(false);
    UnitGraphics::create();
    // The touch area: shown only while it pulses, yet always there to be hit.
    hitZone_ = assetsController->getImage(prefix + "_hitZone");
    // Fractions of the picture: index 0 on a picture of 400 by 200 puts the zone at (98, 63.8).
    const engine::Point at = HIT_ZONE_POSITIONS[index()];
    hitZone_->setPosition(at.x * unitImage_->width(), at.y * unitImage_->height());
    hitZone_->setAlpha(0);
    addChild(hitZone_);
}

void Tower::createAnimations() {
    makeDestroyAnimation("TOWER_" + std::to_string(index()) + "_explosion_", EXPLOSION_FPS);
    drawTargetStar();
    const engine::Point target = TARGET_ORIGINS[index()];
    const double w = unitImage_->width(), h = unitImage_->height();
    // Moves the star from its default place to this tower's own spot in the shared frame.
    targetContainer()->setPosition(target.x * w, target.y * h);
    // Four fifths across and down the zone: a zone at x = 98 and 50 wide gives 98 + 40 = 138.
    defShieldOrigin_ = {hitZone_->x() + SHIELD_IN_HIT_ZONE * hitZone_->width(),
                        hitZone_->y() + SHIELD_IN_HIT_ZONE * hitZone_->height()};
    drawDefenseShield();
}

void Tower::startPulse() {
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(hitZone_);
    // Starting from 0 gives the pulse its full swing; begun in the middle of a fade, it would
    // swing only between that alpha and 1.
    hitZone_->setAlpha(0);
    hitZone_->setVisible(true);
    pulsing_ = true;
    // Repeats without end, so it runs until the zone's tweens are killed.
    juggler.tween(hitZone_, GLOW_PULSE)
        .to(engine::DisplayProps::alpha(*hitZone_), 1)
        .ease(engine::ease::linear)
        .yoyo()
        .repeat(-1)
        .start();
}

void Tower::stopPulse() {
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(hitZone_);
    // Cleared at once, although the zone still takes GLOW_OFF to fade.
    pulsing_ = false;
    juggler.tween(hitZone_, GLOW_OFF).to(engine::DisplayProps::alpha(*hitZone_), 0).start();
}

void Tower::showAsRestorable(bool on) {
    // A standing tower asked to show as restorable has its mark cleared instead.
    if (on && isRestorable()) {
        hitZone_->setTint(RESTORE_TINT);
        startPulse();
    } else {
        hitZone_->setTint(0xFFFFFF);
        stopPulse();
    }
}

void Tower::showAsDestructible(bool on) {
    if (on) {
        // A fallen tower, or one without a model, keeps its current tint and pulse.
        if (!unitModel() || !unitModel()->alive()) return;
        hitZone_->setTint(DESTROY_TINT);
        startPulse();
    } else {
        // Off always resets, so a tower that fell while marked is not left red for later pulses.
        hitZone_->setTint(0xFFFFFF);
        stopPulse();
    }
}

void Tower::showTargetableAnimation() {
    startPulse();
}

void Tower::hideTargetableAnimation() {
    stopPulse();
}

bool Tower::isRestorable() const {
    return unitModel() && !unitModel()->alive();
}

void Tower::kill() {
    // The pulse ends first, so nothing brings the zone back while the tower falls.
    engine::Juggler::main().killTweensOf(hitZone_);
    pulsing_ = false;
    // Hidden at once rather than through stopPulse(), which would start a new fade.
    hitZone_->setAlpha(0);
    UnitGraphics::kill();
}

bool Tower::isTouchedBy(const engine::Touch& touch) const {
    // Bounds and touch are both in stage coordinates. The alpha plays no part, so an invisible
    // zone is hit too; before create() the answer is false.
    return hitZone_ && hitZone_->getBounds(stage()).contains({touch.globalX, touch.globalY});
}

} // namespace game
