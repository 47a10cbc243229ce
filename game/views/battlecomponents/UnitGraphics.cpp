/*
 * Draws and animates a battle unit by fading, scaling and sliding pictures through the shared main
 * juggler. A kind's class supplies the pictures, create() puts them into the display tree and
 * notes the alive picture's rest height, and the draw methods add hidden marks which the animation
 * methods later reset and replay. Sizes given as percentages of the visible area are divided by
 * the view's stage scale where the picture is a child of the view, while the arrow hangs in the
 * parent and is sized without that division. The model's flags decide which highlights run, and
 * its alive flag is written back when a fall ends or a unit is restored. Tweens belong to the
 * single pictures, so destroy() has to stop them picture by picture.
 */
#include "game/views/battlecomponents/UnitGraphics.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/MovieClip.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Touch.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/FadeUtil.hpp"

#include <cmath>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kStarTime = 0.4;
// The target ring starts larger than its picture and closes in to kSmallScale while the star
// grows.
constexpr double kTargetCircleStart = 1.4;
constexpr double kSmallScale = 0.1;
constexpr double kRiseTime = 0.5;
// Where the arrowheads' tips lie in their pictures (fractions of width and height).
const engine::Point kAttackArrowTip{0.27, 0.29};
// The tip is near the lower left corner: one eighth from the left, seven eighths down.
const engine::Point kTutorialArrowTip{0.125, 0.875};

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

// Accepts null, so callers can pass marks that a kind never drew.
void killTweens(const std::shared_ptr<engine::DisplayObject>& object) {
    if (object) juggler().killTweensOf(object);
}

} // namespace

// The body reads the member because the parameter has been moved from by then. Owner 1 gives
// "PLAYER_1_arrow"; a view without a model uses owner 0.
UnitGraphics::UnitGraphics(std::shared_ptr<UnitModel> unitModel) : unitModel_(std::move(unitModel)) {
    attackArrowTexture_ = "PLAYER_" + std::to_string(unitModel_ ? unitModel_->ownerId : 0) + "_arrow";
}

// Expects the kind to have set unitImage_ and imageKilled_ already; a missing one is skipped. Both
// start hidden so that the branch below only has to bring in the right one.
void UnitGraphics::create() {
    for (const auto& picture : {unitImage_, imageKilled_}) {
        if (!picture) continue;
        addChild(picture);
        FadeUtil::setShown(*picture, 0);
    }
    if (unitModel_ && unitModel_->alive()) {
        FadeUtil::fadeTo(unitImage_, PICTURE_FADE, 1);
        if (imageKilled_) imageKilled_->setVisible(false);
    } else {
        if (unitImage_) unitImage_->setVisible(false);
        if (imageKilled_) FadeUtil::setShown(*imageKilled_, 1);
    }
    // This is the rest height that selecting rises from and deselecting returns to, so the picture
    // has to be in its place before create() runs.
    if (unitImage_) unitImageY_ = unitImage_->y();
}

// The pivot is taken before any scaling, so later scale tweens grow and shrink the picture around
// its middle.
std::shared_ptr<engine::Image> UnitGraphics::centredImage(const std::string& textureId) const {
    auto image = assetsController->getImage(textureId);
    image->setPivot(image->width() / 2, image->height() / 2);
    return image;
}

// Multiplies the vertical scales from this view up to the root: a view at 0.5 in a container at
// 0.8 gives 0.4. The absolute value drops a flip's sign, and a product of zero becomes 1 because
// callers divide by the result.
double UnitGraphics::stageScale() const {
    double scale = 1;
    for (const engine::DisplayObject* o = this; o; o = o->parent()) scale *= std::abs(o->scaleY());
    return scale > 0 ? scale : 1;
}

// The scale goes back to 1 first so that the height is measured unscaled. With a wanted height of
// 90, a picture 60 high and a stage scale of 0.5, the scale becomes 90 / (60 * 0.5) = 3, which
// shows as 60 * 3 * 0.5 = 90 on the stage. A picture without height keeps scale 1.
void UnitGraphics::sizeToVisibleHeight(engine::Image& image, double percent) const {
    image.setScale(1);
    const double h = image.height();
    if (h > 0) image.setScale(layout->relHeight(percent) / (h * stageScale()));
}

void UnitGraphics::playSound(const std::string& id) const {
    if (soundController) soundController->playSound(id);
}

// The glow's y is stored as its rest height, so the image must be positioned before it is passed
// in. It must not be null.
void UnitGraphics::addActiveImage(std::shared_ptr<engine::Image> image) {
    imageActive_ = std::move(image);
    FadeUtil::setShown(*imageActive_, 0);
    addChild(imageActive_);
    imageActiveY_ = imageActive_->y();
}

void UnitGraphics::drawTargetStar() {
    targetContainer_ = std::make_shared<engine::Sprite>();
    targetContainer_->setTouchable(false);
    // Index 0 puts the group beneath what the view already holds. The pad is inserted at 0 as
    // well, so whichever is drawn later lies lowest.
    addChildAt(targetContainer_, 0);
    targetStar_ = centredImage("targetStar");
    targetCircle_ = centredImage("targetCircle");
    // The ring is added before the star, which leaves the star on top.
    for (const auto& mark : {targetCircle_, targetStar_}) {
        FadeUtil::setShown(*mark, 0);
        targetContainer_->addChild(mark);
    }
    targetStar_->setScale(kSmallScale);
}

void UnitGraphics::drawSelectPad() {
    selectPad_ = centredImage("selectPad_" + (unitModel_ ? unitModel_->type : std::string()));
    selectPad_->setTouchable(false);
    FadeUtil::setShown(*selectPad_, 0);
    addChildAt(selectPad_, 0);
}

// Shares the target group and makes it, star included, if it does not exist yet. Call
// drawTargetStar() before this or not at all, since a later call would build a second group.
void UnitGraphics::drawSelectCircle() {
    if (!targetContainer_) drawTargetStar();
    selectCircle_ = centredImage("targetCircle");
    FadeUtil::setShown(*selectCircle_, 0);
    selectCircle_->setScale(kSmallScale);
    targetContainer_->addChild(selectCircle_);
}

// Without an asset manager the frame list stays empty, and kill() then skips the clip. The clip is
// not attached to the juggler here; kill() does that when it is needed.
void UnitGraphics::makeDestroyAnimation(const std::string& prefix, double fps) {
    std::vector<std::shared_ptr<engine::Texture>> frames;
    if (assetsController->assetManager) frames = assetsController->assetManager->getTextures(prefix);
    destroyAnimation_ = std::make_shared<engine::MovieClip>(std::move(frames), fps);
    destroyAnimation_->setLoop(false);
    destroyAnimation_->stop();
    destroyAnimation_->setTouchable(false);
    destroyAnimation_->setVisible(false);
    addChild(destroyAnimation_);
}

// Needs defShieldOrigin_ set and the view already scaled and placed, because sizes and the arrow's
// points are worked out once here and not updated if the view moves later.
void UnitGraphics::drawDefenseShield() {
    const int owner = unitModel_ ? unitModel_->ownerId : 0;
    shieldImg_ = centredImage("PLAYER_" + std::to_string(owner) + "_shield");
    sizeToVisibleHeight(*shieldImg_, MARK_HEIGHT);
    shieldImg_->setPosition(defShieldOrigin_.x, defShieldOrigin_.y);
    shieldImg_->setTouchable(false);
    FadeUtil::setShown(*shieldImg_, 0);
    addChild(shieldImg_);
    shieldY_ = defShieldOrigin_.y;
    for (auto& circle : shieldCircleImgs_) {
        circle = centredImage("ShieldCircle");
        sizeToVisibleHeight(*circle, MARK_HEIGHT);
        // The rings share one texture and height, so one stored scale serves them all as the full
        // size in the defence animation.
        circleScale_ = circle->scaleX();
        circle->setPosition(defShieldOrigin_.x, defShieldOrigin_.y);
        circle->setTouchable(false);
        FadeUtil::setShown(*circle, 0);
        addChild(circle);
    }

    // The arrow lives in the parent, so it is neither scaled nor mirrored with the view.
    if (!parent()) return;
    // A view without a parent never gets here and has no arrow; the arrow animations check for
    // that.
    arrowImg_ = assetsController->getImage(attackArrowTexture_);
    arrowImg_->setTouchable(false);
    setArrowTexture(attackArrowTexture_, kAttackArrowTip);
    FadeUtil::setShown(*arrowImg_, 0);
    parent()->addChild(arrowImg_);
    // Goes through stage coordinates because the origin is in the view's space and the arrow in
    // the parent's. The view's own scale and mirroring are thereby included in the point.
    arrowOrigin_ = parent()->globalToLocal(localToGlobal(defShieldOrigin_));
    arrowImg_->setPosition(arrowOrigin_.x, arrowOrigin_.y);
    // From the other army's side and from below.
    const double side = layout->relWidth(ARROW_SIDE) * (owner == 1 ? -1 : 1);
    // Owner 1's arrow starts to the left of its origin, any other owner's to the right. With a
    // visible area of 800 by 500 and the origin at (600, 300), owner 1 gets (600 - 80, 300 + 30) =
    // (520, 330).
    arrowStartPt_ = {arrowOrigin_.x + side, arrowOrigin_.y + layout->relHeight(ARROW_BELOW)};
}

// Puts the pivot on the arrowhead's tip, so that positioning the image positions the tip. For a
// picture of 200 by 100 and the tip {0.27, 0.29} the pivot is (54, 29); a wanted height of 90 then
// gives scale 0.9.
void UnitGraphics::setArrowTexture(const std::string& textureId, engine::Point tip) {
    if (!arrowImg_) return;
    if (auto texture = assetsController->assetManager
                           ? assetsController->assetManager->getTextureOrEmpty(textureId)
                           : nullptr) {
        arrowImg_->setTexture(texture);
        arrowImg_->readjustSize();
    }
    // Width and height must be read at scale 1, because the pivot is in the picture's own units
    // and a scale from an earlier call would distort both results.
    arrowImg_->setScale(1);
    const double w = arrowImg_->width(), h = arrowImg_->height();
    arrowImg_->setPivot(tip.x * w, tip.y * h);
    if (h > 0) arrowImg_->setScale(layout->relHeight(MARK_HEIGHT) / h);
    // The flip turns around the pivot, so the tip stays where it was. It comes after setScale,
    // which would overwrite the negative sign.
    if (unitModel_ && unitModel_->ownerId == 1) arrowImg_->setScaleX(-arrowImg_->scaleX());
}

// A unit that cannot defend or is dead is unmarked even when on is true, so a mark from an earlier
// state does not linger.
void UnitGraphics::showAsTargetable(bool on) {
    if (on && unitModel_ && unitModel_->canDefend && unitModel_->alive())
        showTargetableAnimation();
    else
        hideTargetableAnimation();
}

void UnitGraphics::target() {
    animateTargetStar();
}

void UnitGraphics::animateTargetStar() {
    playSound("attackPhase");
    if (targetStar_ && targetCircle_) {
        // Running tweens are stopped and the start values set again, so a second call in
        // mid-flight begins cleanly instead of from a half-grown mark.
        killTweens(targetStar_);
        killTweens(targetCircle_);
        FadeUtil::setShown(*targetStar_, 0);
        targetStar_->setScale(kSmallScale);
        FadeUtil::setShown(*targetCircle_, 0);
        targetCircle_->setScale(kTargetCircleStart);
        // One repeat with yoyo plays the tween out and back, 0.8 s in all. The marks end hidden
        // again and need no clean-up call.
        juggler()
            .tween(targetStar_, kStarTime)
            .to(DisplayProps::scale(*targetStar_), 1)
            .autoAlpha(DisplayProps::autoAlpha(*targetStar_), 1)
            .ease(engine::ease::cubicInOut)
            .yoyo()
            .repeat(1)
            .start();
        juggler()
            .tween(targetCircle_, kStarTime)
            .to(DisplayProps::scale(*targetCircle_), kSmallScale)
            .autoAlpha(DisplayProps::autoAlpha(*targetCircle_), 1)
            .ease(engine::ease::cubicInOut)
            .yoyo()
            .repeat(1)
            .start();
    }
    if (!arrowImg_) return;
    killTweens(arrowImg_);
    // The image is shared with the tutorial animation, which may have left its own texture and
    // pivot on it.
    setArrowTexture(attackArrowTexture_, kAttackArrowTip);
    arrowImg_->setPosition(arrowStartPt_.x, arrowStartPt_.y);
    FadeUtil::setShown(*arrowImg_, 0);
    // Timeline: the arrow fades in from 0.2 to 0.4 s, flies and bounces from 0.2 to 1.2 s, rests
    // on the unit, and fades out from 1.6 to 1.8 s.
    FadeUtil::fadeTo(arrowImg_, 0.2, 1, 0.2);
    juggler()
        .tween(arrowImg_, 1)
        .delay(0.2)
        .to(DisplayProps::x(*arrowImg_), arrowOrigin_.x)
        .to(DisplayProps::y(*arrowImg_), arrowOrigin_.y)
        .ease(engine::ease::bounceOut)
        .start();
    FadeUtil::fadeTo(arrowImg_, 0.2, 0, 1.6);
}

// Stays true during the fall, since the model is marked dead only in finishKill(); use isDying()
// to tell the two apart.
bool UnitGraphics::isDestructible() const {
    return unitModel_ && unitModel_->alive();
}

bool UnitGraphics::isOwnedBy(int slot) const {
    return unitModel_ && unitModel_->ownerId == slot;
}

// isOwnedBy() is false without a model, so it has to stay first: the later terms dereference the
// pointer unchecked. Attackers come from slot 0, defenders from slot 1.
bool UnitGraphics::isEligibleAttacker() const {
    return isOwnedBy(0) && unitModel_->canAttack && unitModel_->alive();
}

bool UnitGraphics::isEligibleDefender() const {
    return isOwnedBy(1) && unitModel_->canDefend && unitModel_->alive();
}

// Both pictures go at once, leaving the clip alone on view; finishKill() then brings in the killed
// picture.
void UnitGraphics::kill() {
    for (const auto& picture : {unitImage_, imageKilled_}) {
        if (!picture) continue;
        killTweens(picture);
        FadeUtil::setShown(*picture, 0);
    }
    playSound("towerDestroy");
    // Without frames the end is reached directly, so the model is already dead when kill()
    // returns. With frames that happens later, from the clip's completion callback.
    if (!destroyAnimation_ || destroyAnimation_->numFrames() == 0) {
        finishKill();
        return;
    }
    dying_ = true;
    // The view owns the clip and the clip holds the callback, so a shared pointer in it would keep
    // both alive for ever.
    std::weak_ptr<engine::DisplayObject> weakSelf = weak_from_this();
    destroyAnimation_->setOnComplete([weakSelf] {
        if (auto self = std::dynamic_pointer_cast<UnitGraphics>(weakSelf.lock())) self->finishKill();
    });
    // Rewound because a unit can be killed, restored and killed again with the same clip.
    destroyAnimation_->setCurrentFrame(0);
    destroyAnimation_->setVisible(true);
    destroyAnimation_->setAlpha(1);
    destroyAnimation_->attachTo(juggler());
    destroyAnimation_->play();
}

// Ends a fall, either from the clip's callback or straight from kill(). The clip is detached so
// that it no longer takes up the juggler's time.
void UnitGraphics::finishKill() {
    dying_ = false;
    if (destroyAnimation_) {
        destroyAnimation_->stop();
        destroyAnimation_->detach();
        destroyAnimation_->setVisible(false);
    }
    if (imageKilled_) FadeUtil::setShown(*imageKilled_, 1);
    if (unitModel_) unitModel_->setAlive(false);
}

void UnitGraphics::restore() {
    if (dying_) {
        // Restored while it falls: the fall ends here and never marks the unit dead.
        dying_ = false;
        // No null check is needed: dying_ becomes true only in kill(), after the clip was found to
        // have frames.
        destroyAnimation_->stop();
        destroyAnimation_->detach();
        destroyAnimation_->setVisible(false);
    }
    FadeUtil::fadeTo(imageKilled_, PICTURE_FADE, 0);
    FadeUtil::fadeTo(unitImage_, PICTURE_FADE, 1);
    playSound("restoreBoosterSound");
    if (unitModel_) unitModel_->setAlive(true);
}

void UnitGraphics::show() {
    FadeUtil::fadeTo(imageKilled_, PICTURE_FADE, 0);
    FadeUtil::fadeTo(unitImage_, PICTURE_FADE, 1);
}

// The killed picture is fully there before the alive one starts to go, so the spot is never empty
// during the fade.
void UnitGraphics::hide() {
    if (imageKilled_) FadeUtil::setShown(*imageKilled_, 1);
    FadeUtil::fadeTo(unitImage_, PICTURE_FADE, 0);
}

void UnitGraphics::animateSelect() {
    playSound("territorySelect");
    if (selectCircle_) {
        killTweens(selectCircle_);
        selectCircle_->setScale(kSmallScale);
        FadeUtil::setShown(*selectCircle_, 0);
        // The ring only flashes, out and back in 0.8 s, while the pad below stays lit until
        // animateDeselect().
        juggler()
            .tween(selectCircle_, kStarTime)
            .to(DisplayProps::scale(*selectCircle_), 1)
            .autoAlpha(DisplayProps::autoAlpha(*selectCircle_), 1)
            .ease(engine::ease::cubicOut)
            .yoyo()
            .repeat(1)
            .start();
    }
    FadeUtil::fadeTo(selectPad_, kStarTime, 1);
    // The pictures move in the view's own units, so the rise is divided by the stage scale: 10
    // units on the stage at scale 0.5 need 20 here. Targets are counted from the stored rest
    // heights, so selecting twice does not lift the unit further.
    const double rise = layout->relHeight(SELECT_RISE) / stageScale();
    if (unitImage_)
        juggler().tween(unitImage_, kRiseTime).to(DisplayProps::y(*unitImage_), unitImageY_ - rise).start();
    if (imageActive_)
        juggler()
            .tween(imageActive_, kRiseTime)
            .to(DisplayProps::y(*imageActive_), imageActiveY_ - rise)
            .start();
}

// Also shrinks and fades the ring in case the unit is deselected during its flash, and returns
// both pictures to their stored rest heights from wherever they are.
void UnitGraphics::animateDeselect() {
    if (selectCircle_)
        juggler()
            .tween(selectCircle_, kStarTime)
            .to(DisplayProps::scale(*selectCircle_), kSmallScale)
            .autoAlpha(DisplayProps::autoAlpha(*selectCircle_), 0)
            .start();
    FadeUtil::fadeTo(selectPad_, kStarTime, 0);
    if (unitImage_)
        juggler().tween(unitImage_, kRiseTime).to(DisplayProps::y(*unitImage_), unitImageY_).start();
    if (imageActive_)
        juggler().tween(imageActive_, kRiseTime).to(DisplayProps::y(*imageActive_), imageActiveY_).start();
}

void UnitGraphics::showGlow() {
    if (!imageActive_) return;
    FadeUtil::setShown(*imageActive_, 0);
    // The pulse tweens plain alpha, which does not switch visibility, so the glow has to be made
    // visible by hand.
    imageActive_->setVisible(true);
    // A repeat of -1 never ends by itself; the glow pulses until it is hidden or its tweens are
    // killed.
    juggler()
        .tween(imageActive_, GLOW_PULSE)
        .to(DisplayProps::alpha(*imageActive_), 1)
        .ease(engine::ease::linear)
        .yoyo()
        .repeat(-1)
        .start();
}

void UnitGraphics::hideGlow() {
    if (!imageActive_) return;
    FadeUtil::fadeTo(imageActive_, GLOW_OFF, 0);
}

void UnitGraphics::glowWhenSelectable(bool on) {
    if (on && unitModel_ && unitModel_->canAttack && unitModel_->alive())
        showGlow();
    else
        hideGlow();
}

// Plays shield, arrow, rings and sound on one timeline of about 2 s. The shield drops until 0.5 s,
// lifts from 1.4 to 1.9 s and is gone at 2.0 s. Each part is reset first, so the animation can be
// started again while it runs.
void UnitGraphics::playDefenseAnimation() {
    auto& j = juggler();
    const double drop = layout->relHeight(SHIELD_DROP) / stageScale();
    if (shieldImg_) {
        killTweens(shieldImg_);
        // The shield starts one drop above its rest height. The drop is in the view's units,
        // unlike the arrow's points, which are in the parent's.
        shieldImg_->setPosition(defShieldOrigin_.x, shieldY_ - drop);
        FadeUtil::setShown(*shieldImg_, 0);
        FadeUtil::fadeTo(shieldImg_, 0.2, 1);
        j.tween(shieldImg_, 0.5)
            .to(DisplayProps::y(*shieldImg_), shieldY_)
            .ease(engine::ease::quadIn)
            .start();
        j.tween(shieldImg_, 0.5)
            .delay(1.4)
            .to(DisplayProps::y(*shieldImg_), shieldY_ - drop)
            .ease(engine::ease::quadIn)
            .start();
        FadeUtil::fadeTo(shieldImg_, 0.2, 0, 1.8);
    }
    if (arrowImg_) {
        killTweens(arrowImg_);
        setArrowTexture(attackArrowTexture_, kAttackArrowTip);
        arrowImg_->setPosition(arrowStartPt_.x, arrowStartPt_.y);
        FadeUtil::setShown(*arrowImg_, 0);
        FadeUtil::fadeTo(arrowImg_, 0.2, 1, 0.2);
        j.tween(arrowImg_, 1)
            .delay(0.2)
            .to(DisplayProps::x(*arrowImg_), arrowOrigin_.x)
            .to(DisplayProps::y(*arrowImg_), arrowOrigin_.y)
            .ease(engine::ease::bounceOut)
            .start();
        // The way back starts at 1.2 s, just when the flight in ends, so the two tweens do not
        // compete for x and y. The fade from 1.6 s hides the arrow before it has stopped.
        j.tween(arrowImg_, 0.5)
            .delay(1.2)
            .to(DisplayProps::x(*arrowImg_), arrowStartPt_.x)
            .to(DisplayProps::y(*arrowImg_), arrowStartPt_.y)
            .ease(engine::ease::quadIn)
            .start();
        FadeUtil::fadeTo(arrowImg_, 0.2, 0, 1.6);
    }
    for (size_t i = 0; i < shieldCircleImgs_.size(); ++i) {
        const auto& circle = shieldCircleImgs_[i];
        if (!circle) continue;
        // The rings follow each other at 0.6, 0.75 and 0.9 s. Each is gone 0.6 s after its start,
        // the last one at 1.5 s.
        const double start = 0.6 + 0.15 * static_cast<double>(i);
        killTweens(circle);
        circle->setPosition(defShieldOrigin_.x, defShieldOrigin_.y);
        // Scaled relative to the fitted size: with circleScale_ at 2 the ring grows from 0.2 to 2.
        circle->setScale(kSmallScale * circleScale_);
        FadeUtil::setShown(*circle, 0);
        FadeUtil::fadeTo(circle, 0.2, 1, start);
        j.tween(circle, 0.6).delay(start).to(DisplayProps::scale(*circle), circleScale_).start();
        FadeUtil::fadeTo(circle, 0.2, 0, start + 0.4);
    }
    // Drops a sound still waiting from an earlier start, so that a quick restart plays it once.
    // The name limits the cancelling to this call.
    j.cancelDelayedCalls(engine::Owner(weak_from_this()), "defenseSound");
    std::weak_ptr<engine::DisplayObject> weakSelf = weak_from_this();
    j.delayedCall(
        weak_from_this(), 0.6,
        [weakSelf] {
            if (auto self = std::dynamic_pointer_cast<UnitGraphics>(weakSelf.lock()))
                self->playSound("conqDefense");
        },
        "defenseSound");
}

// Borrows the attack arrow's image. The start point lies 6 percent of the height below the origin,
// so moving it up by 14 puts it 8 above: with a height of 500 that is 30 - 70 = -40, and the arrow
// slides down onto the unit. It fades out from 0.7 s, as the slide ends at 0.8 s.
void UnitGraphics::playTutorialArrowAnim() {
    if (!arrowImg_) return;
    killTweens(arrowImg_);
    setArrowTexture(tutorialArrowTexture_, kTutorialArrowTip);
    arrowImg_->setPosition(arrowStartPt_.x, arrowStartPt_.y - layout->relHeight(TUTORIAL_ABOVE));
    FadeUtil::setShown(*arrowImg_, 0);
    FadeUtil::fadeTo(arrowImg_, 0.1, 1);
    juggler()
        .tween(arrowImg_, 0.8)
        .to(DisplayProps::x(*arrowImg_), arrowOrigin_.x)
        .to(DisplayProps::y(*arrowImg_), arrowOrigin_.y)
        .ease(engine::ease::cubicOut)
        .start();
    FadeUtil::fadeTo(arrowImg_, 0.1, 0, 0.7);
}

engine::Point UnitGraphics::globalOrigin() const {
    return localToGlobal({0, 0});
}

bool UnitGraphics::isTouchedBy(const engine::Touch& touch) const {
    if (!touchable() || !imageActive_) return false;
    // The bounds are taken in the stage's space to match the touch's global point, so scale and
    // mirroring are accounted for.
    return imageActive_->getBounds(stage()).contains({touch.globalX, touch.globalY});
}

void UnitGraphics::destroy() {
    if (isDestroyed()) return;
    // Whatever the view was animating stops here: its parts' tweens, its clip and its calls.
    auto& j = juggler();
    // Covers what runs under the view itself, such as the delayed defence sound. The pictures'
    // tweens have the pictures as targets and are killed one by one below.
    j.cancelAll(engine::Owner(weak_from_this()));
    for (const auto& part : {unitImage_, imageActive_, imageKilled_, targetStar_, targetCircle_, selectPad_,
                             selectCircle_, shieldImg_})
        killTweens(part);
    for (const auto& circle : shieldCircleImgs_) killTweens(circle);
    if (destroyAnimation_) {
        // The callback is cleared first so that stopping the clip cannot lead into finishKill()
        // and mark the unit dead.
        destroyAnimation_->setOnComplete({});
        destroyAnimation_->stop();
        destroyAnimation_->detach();
    }
    dying_ = false;
    if (arrowImg_) {
        killTweens(arrowImg_);
        // The arrow is the parent's child, so tearing down the view's own children would leave it
        // on the battlefield.
        arrowImg_->removeFromParent(true);
    }
    BaseComponent::destroy();
}

} // namespace game
