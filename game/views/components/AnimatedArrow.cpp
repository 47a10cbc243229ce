/*
 * Draws an arrow, its overlay and a set of rings, and animates them with tweens on the main
 * juggler. create builds the images hidden and must run after the services are injected; until
 * then the play and hide methods return at once. Both play methods stop the running tweens and
 * reset the images before they start new ones, so an animation can interrupt another.
 */
#include "game/views/components/AnimatedArrow.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/utils/FadeUtil.hpp"

namespace game {
namespace {

using engine::DisplayProps;

} // namespace

AnimatedArrow::AnimatedArrow(engine::Point centre) : centre_(centre) {}

void AnimatedArrow::create() {
    if (arrow_) return;
    if (!assetsController) {
        engine::reportError("AnimatedArrow", "create before the services were injected; nothing drawn");
        return;
    }
    setTouchable(false);
    for (auto& ring : rings_) {
        ring = assetsController->getImage("TerritoryArrowCircle");
        // With the pivot in the middle, a ring grows evenly around the landing point.
        ring->setPivot(ring->width() / 2, ring->height() / 2);
        FadeUtil::setShown(*ring, 0);
        addChild(ring);
    }
    // The arrow's tip is its pivot: it stands on the point it lands on.
    arrow_ = assetsController->getImage("TerritoryArrow");
    overlay_ = assetsController->getImage("TerritoryArrowOverlay");
    for (auto& image : {arrow_, overlay_}) {
        image->setPivot(image->width() / 2, image->height());
        FadeUtil::setShown(*image, 0);
        addChild(image);
    }
    placeAtCentre();
}

void AnimatedArrow::placeAtCentre() {
    // Halving turns map units into the map's own coordinates: a centre of (300, 200) puts the
    // arrow at (150, 100).
    setPosition(centre_.x / 2, centre_.y / 2);
}

void AnimatedArrow::stopAll() {
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(arrow_);
    juggler.killTweensOf(overlay_);
    for (auto& ring : rings_) juggler.killTweensOf(ring);
}

void AnimatedArrow::playAttack(std::uint32_t color, bool fade, bool hasCastle) {
    if (!arrow_) return;
    // Tweens left running would keep writing to the y, opacity and scale that are set below.
    stopAll();
    arrow_->setTint(color);
    placeAtCentre();
    auto& juggler = engine::Juggler::main();
    // Offsets are halved like the centre, and negative y is up: a castle's arrow lands at -12.5
    // and its rings sit at -5.
    const double landing = hasCastle ? -CASTLE_LANDING / 2 : 0;
    const double start = -arrow_->height();
    double delay = 0;
    for (auto& image : {arrow_, overlay_}) {
        image->setY(start);
        FadeUtil::setShown(*image, 0);
        juggler.tween(image, t(0.6))
            .delay(t(delay))
            .to(DisplayProps::y(*image), landing)
            .autoAlpha(DisplayProps::autoAlpha(*image), 1)
            .ease(engine::ease::backOut)
            .start();
        // Both images fade after the same 0.8 s, once the overlay, which starts 0.15 s late, has
        // landed at 0.75 s.
        if (fade) FadeUtil::fadeTo(image, t(0.6), 0, t(0.8));
        delay = 0.15;
    }
    const double ringY = hasCastle ? -CASTLE_RINGS / 2 : 0;
    for (int k = 0; k < RINGS; ++k) {
        auto& ring = rings_[k];
        ring->setPosition(0, ringY);
        ring->setScale(0.2);
        FadeUtil::setShown(*ring, 0);
        // At speed factor 1, ring 0 starts growing at 0.4 s, reaches 0.6 opacity at 0.5 s, fades
        // from 0.8 s to 1.2 s and stops growing at 1.4 s; each further ring runs 0.2 s later.
        juggler.tween(ring, t(1)).delay(t(0.4 + 0.2 * k)).to(DisplayProps::scale(*ring), 2).start();
        FadeUtil::fadeTo(ring, t(0.1), 0.6, t(0.4 + 0.2 * k));
        FadeUtil::fadeTo(ring, t(0.4), 0, t(0.8 + 0.2 * k));
    }
}

void AnimatedArrow::playFailedAttack() {
    if (!arrow_) return;
    stopAll();
    placeAtCentre();
    for (auto& image : {arrow_, overlay_}) {
        image->setY(0);
        FadeUtil::setShown(*image, 1);
        engine::Juggler::main()
            .tween(image, t(0.6))
            .to(DisplayProps::y(*image), -image->height())
            .autoAlpha(DisplayProps::autoAlpha(*image), 0)
            .ease(engine::ease::bounceIn)
            .start();
    }
}

void AnimatedArrow::hideAfterSuccess() {
    if (!arrow_ || arrow_->alpha() == 0) return;
    placeAtCentre();
    for (auto& image : {arrow_, overlay_}) FadeUtil::fadeTo(image, t(0.4), 0, t(0.2), engine::ease::bounceIn);
    for (auto& ring : rings_) FadeUtil::fadeTo(ring, t(0.4), 0, t(0.2));
}

} // namespace game
