/*
 * Builds a shield, three rings, an arrow and a points label once, all hidden, and plays them as
 * one timed sequence. Everything is placed around the component's own origin, so moving the
 * component moves the whole effect. playDefenseAnim() has no state machine: it starts every tween
 * at once and the delays set the order. Each play first kills the old tweens and resets the
 * pieces, so a new play can interrupt a running one.
 */
#include "game/views/components/ConqDefenseShield.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/utils/FadeUtil.hpp"

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kShieldHeight = 9; // percent of the viewport's height
constexpr double kArrowHeight = 15; // percent of the viewport's height
constexpr double kDropHeight = 12;  // percent of the viewport's height
constexpr double kArrowStartX = 10; // percent of the viewport's width
constexpr double kArrowStartY = 6;  // percent of the viewport's height

} // namespace

void ConqDefenseShield::create() {
    if (background_) return;
    if (!assetsController || !layout || !uiFactory) {
        engine::reportError("ConqDefenseShield", "create before the services were injected; nothing drawn");
        return;
    }
    setTouchable(false);
    auto shieldLayer = [&](const char* id) {
        auto image = assetsController->getImage(id);
        layout->proportionHeightScale(*image, {}, kShieldHeight);
        // Both shield layers share this off-centre pivot and the same height, which keeps the
        // colour exactly over the background. The pivot is a fraction of the unscaled texture.
        image->setPivot(0.635 * image->texture()->width(), 0.543 * image->texture()->height());
        FadeUtil::setShown(*image, 0);
        addChild(image);
        return image;
    };
    background_ = shieldLayer("conquestShieldBg");
    colorLayer_ = shieldLayer("conquestShieldColor");

    for (auto& ring : rings_) {
        ring = assetsController->getImage("ShieldCircle");
        layout->proportionHeightScale(*ring, {}, kArrowHeight);
        ring->setPivot(ring->texture()->width() / 2, ring->texture()->height() / 2);
        // Kept because each play shrinks the rings and needs the full size to grow back to. The
        // rings use the same image and height, so one value serves all.
        ringScale_ = ring->scaleX();
        FadeUtil::setShown(*ring, 0);
        addChild(ring);
    }

    arrow_ = assetsController->getImage("PLAYER_0_arrow");
    layout->proportionHeightScale(*arrow_, {}, kArrowHeight);
    arrow_->setPivot(arrow_->texture()->width() / 2, arrow_->texture()->height() / 2);
    FadeUtil::setShown(*arrow_, 0);
    addChild(arrow_);
    // An offset from the origin, to the right and below, where the arrow appears and where it
    // returns.
    arrowStart_ = {layout->relWidth(kArrowStartX), layout->relHeight(kArrowStartY)};
    dropHeight_ = layout->relHeight(kDropHeight);

    label_ = uiFactory->getTF(POINTS_LABEL, 0, 12, 7, true, {}, "MyriadBold");
    label_->setColor(0xFFFFFF);
    label_->setPivot(label_->width() / 2, label_->height() / 2);
    // With the pivot at its centre, this rests the label's lower edge on the origin.
    label_->setY(-label_->height() / 2);
    FadeUtil::setShown(*label_, 0);
    addChild(label_);
}

void ConqDefenseShield::playDefenseAnim(std::uint32_t color, bool pointsWon) {
    if (!background_) return;
    auto& juggler = engine::Juggler::main();
    colorLayer_->setTint(color);

    for (auto& layer : {background_, colorLayer_}) {
        juggler.killTweensOf(layer);
        // Shield times: it falls from 0 to 0.5 s, holds, rises from 1.4 to 1.9 s and fades out
        // from 1.8 to 2.0 s. The two moves on y never overlap; changing one time means checking
        // the others.
        layer->setPosition(0, -dropHeight_);
        FadeUtil::setShown(*layer, 0);
        FadeUtil::fadeTo(layer, 0.2, 1);
        juggler.tween(layer, 0.5).to(DisplayProps::y(*layer), 0).ease(engine::ease::cubicIn).start();
        juggler.tween(layer, 0.5)
            .delay(1.4)
            .to(DisplayProps::y(*layer), -dropHeight_)
            .ease(engine::ease::strongIn)
            .start();
        FadeUtil::fadeTo(layer, 0.2, 0, 1.8);
    }

    juggler.killTweensOf(arrow_);
    arrow_->setPosition(arrowStart_.x, arrowStart_.y);
    FadeUtil::setShown(*arrow_, 0);
    FadeUtil::fadeTo(arrow_, 0.2, 1, 0.2);
    // Flies in from 0.2 to 1.2 s. The usual bounceOut curve first touches its end after about 0.36
    // of the run, here near 0.56 s, just before the first ring and the sound at 0.6 s.
    juggler.tween(arrow_, 1)
        .delay(0.2)
        .to(DisplayProps::x(*arrow_), 0)
        .to(DisplayProps::y(*arrow_), 0)
        .ease(engine::ease::bounceOut)
        .start();
    // The way back starts at 1.2 s, exactly when the flight in ends; starting it earlier would
    // have two tweens pulling at x and y.
    juggler.tween(arrow_, 0.5)
        .delay(1.2)
        .to(DisplayProps::x(*arrow_), arrowStart_.x)
        .to(DisplayProps::y(*arrow_), arrowStart_.y)
        .ease(engine::ease::cubicIn)
        .start();
    FadeUtil::fadeTo(arrow_, 0.2, 0, 1.6);

    for (int k = 0; k < RINGS; ++k) {
        auto& ring = rings_[k];
        juggler.killTweensOf(ring);
        ring->setPosition(0, 0);
        ring->setScale(0.1 * ringScale_);
        FadeUtil::setShown(*ring, 0);
        // Rings follow 0.15 s apart, starting at 0.6, 0.75 and 0.9 s. Each grows for 0.6 s and its
        // fade out ends at that same moment: for k = 1, growth runs from 0.75 to 1.35 s and the
        // fade from 1.15 to 1.35 s.
        FadeUtil::fadeTo(ring, 0.2, 1, 0.6 + 0.15 * k);
        juggler.tween(ring, 0.6).delay(0.6 + 0.15 * k).to(DisplayProps::scale(*ring), ringScale_).start();
        FadeUtil::fadeTo(ring, 0.2, 0, 1.0 + 0.15 * k);
    }

    // A replay within 0.6 s would otherwise leave the earlier call pending and play the sound
    // twice.
    juggler.cancelDelayedCalls(engine::Owner(weak_from_this()), "defenseSound");
    juggler.delayedCall(
        weak_from_this(), 0.6,
        [this] {
            if (soundController) soundController->playSound("conqDefense");
        },
        "defenseSound");

    juggler.killTweensOf(label_);
    // Hidden even without points, since an interrupted play may have left the label showing.
    FadeUtil::setShown(*label_, 0);
    if (pointsWon) {
        FadeUtil::fadeTo(label_, 0.2, 1, 1.5);
        FadeUtil::fadeTo(label_, 0.2, 0, 2.2);
    }
}

} // namespace game
