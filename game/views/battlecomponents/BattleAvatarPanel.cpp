/*
 * Builds two avatars with their profile cards and the "VS" text, then animates them from the
 * middle of the screen to their places. create() lays everything out and records each resting
 * position, scale and shadow alpha; showIntro() moves the objects away and uses those records as
 * the tween targets. Taps are left to the card toggle, which gets the avatar and card pairs at the
 * end of create(). destroy() stops the toggle, the pending calls and the tweens before it lets go
 * of the objects.
 */
#include "game/views/battlecomponents/BattleAvatarPanel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/ProfileCard.hpp"

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kVsTextSize = 4; // percent of the visible height
constexpr double kIntroScale = 2;
constexpr double kIntroTop = 40; // percent of the visible height
// This and the flight time are in seconds.
constexpr double kIntroFade = 1;
constexpr double kFlyTime = 1;

} // namespace

void BattleAvatarPanel::create(const std::vector<std::shared_ptr<Player>>& players) {
    // A second call does nothing once a seat exists.
    if (!seats_.empty()) return;
    if (!layout || !uiFactory || !locale) {
        engine::reportError("BattleAvatarPanel", "create before the services were injected; nothing drawn");
        return;
    }
    for (const auto& player : players) {
        // The index counts accepted players only, so after a null the next player takes the free
        // rectangle. Players beyond the number of rectangles are ignored.
        if (!player || seats_.size() == PLAYER_RECTS.size()) continue;
        const size_t i = seats_.size();
        Seat seat;
        seat.player = player;
        seat.avatar = std::make_shared<PlayerAvatar>(player);
        addChild(seat.avatar);
        seat.avatar->drawDefault(AVATAR_WIDTH, false, true, 1, 1.2);
        // Measured in the avatar's own coordinates, so the pivot lands on the top left of what is
        // actually drawn.
        const engine::Rectangle drawn = seat.avatar->getBounds(seat.avatar.get());
        seat.avatar->setPivot(drawn.x, drawn.y);
        layout->putInRect(*seat.avatar, engine::Rectangle(PLAYER_RECTS[i]));
        // Read after the layout has placed and scaled the avatar; the intro flies back to exactly
        // these values.
        seat.place = {seat.avatar->x(), seat.avatar->y()};
        seat.scale = seat.avatar->scaleX();

        seat.card = std::make_shared<ProfileCard>(player, ProfileCard::BATTLE, layout->relWidth(CARD_WIDTH),
                                                  layout->relHeight(CARD_HEIGHT));
        addChild(seat.card);
        seat.card->create();
        // Measured in the panel's coordinates because the card is a child of the panel. The card
        // hangs below the avatar with right edges aligned: a right edge at 500 and a card 200 wide
        // give x = 300.
        const engine::Rectangle avatarBox = seat.avatar->getBounds(this);
        seat.card->setPosition(avatarBox.right() - seat.card->width(), avatarBox.bottom());
        FadeUtil::setShown(*seat.card, 0);
        seats_.push_back(std::move(seat));
    }

    vsTF_ = uiFactory->getTF(locale->getString("VS"), kVsTextSize, VS_TF_RECT.width, VS_TF_RECT.height, true,
                             {}, "MyriadBoldCond");
    vsTF_->setColor(0xFFFFFF);
    vsTF_->setWordWrap(false); // a narrow box: the text shrinks to fit rather than break
    vsTF_->setPosition(layout->relX(VS_TF_RECT.x), layout->relY(VS_TF_RECT.y));
    addChild(vsTF_);
    vsShadow_ = uiFactory->addShadow(*vsTF_);
    if (vsShadow_) vsShadow_->setWordWrap(false);
    vsPlace_ = {vsTF_->x(), vsTF_->y()};
    vsScale_ = vsTF_->scaleX();
    // The intro fades the shadow back to this alpha rather than to 1.
    if (vsShadow_) shadowAlpha_ = vsShadow_->alpha();

    std::vector<ProfileCardToggle::AvatarAndCard> cards;
    for (const auto& seat : seats_) cards.emplace_back(seat.avatar, seat.card);
    cards_.listen(std::move(cards), stage(), CARD_FADE, "BattleAvatarPanel");
}

void BattleAvatarPanel::fly(const std::shared_ptr<engine::DisplayObject>& object, engine::Point place,
                            double scale, double leftEdgeAt, double fadeAt, double flyAt, engine::Ease easeX,
                            engine::Ease easeY) {
    auto& juggler = engine::Juggler::main();
    // Tweens left from an earlier intro would pull the object against the new ones.
    juggler.killTweensOf(object);
    FadeUtil::setShown(*object, 0);
    object->setScale(kIntroScale * scale);
    // The width is read after the scaling, so the enlarged size counts: with relX at 700 and an
    // enlarged width of 200, x starts at 500.
    object->setPosition(layout->relX(leftEdgeAt) - object->width(), layout->relY(kIntroTop));
    FadeUtil::fadeTo(object, kIntroFade, 1, fadeAt);
    // x and y are separate tweens because they may ease differently, which bends the path; the
    // scale follows the easing of x.
    juggler.tween(object, kFlyTime).delay(flyAt).to(DisplayProps::x(*object), place.x).ease(easeX).start();
    juggler.tween(object, kFlyTime).delay(flyAt).to(DisplayProps::y(*object), place.y).ease(easeY).start();
    juggler.tween(object, kFlyTime).delay(flyAt).to(DisplayProps::scale(*object), scale).ease(easeX).start();
}

// In seconds: the local avatar fades in from 0.5 and flies from 3.5 to 4.5, the opponent does both
// one second later, and "VS" fades in from 1 and flies from 4 to 5. The shadow fades in from 5 to
// 6, which ends the intro.
void BattleAvatarPanel::showIntro() {
    show();
    auto& juggler = engine::Juggler::main();
    for (size_t i = 0; i < seats_.size(); ++i) {
        const double n = static_cast<double>(i);
        const bool local = i == 0;
        fly(seats_[i].avatar, seats_[i].place, seats_[i].scale, local ? 35 : 65, 0.5 + n, 3.5 + n,
            local ? engine::ease::strongIn : engine::ease::cubicIn,
            local ? engine::ease::cubicIn : engine::ease::strongIn);
        // Timed to the start of this avatar's flight. The call is owned by the panel, so destroy()
        // can cancel it before the captured this goes away.
        juggler.delayedCall(weak_from_this(), 3.5 + n, [this] {
            if (soundController) soundController->playSound("capitalDistrib");
        });
    }
    if (!vsTF_) return;
    fly(vsTF_, vsPlace_, vsScale_, 50, 1, 4, engine::ease::cubicIn, engine::ease::cubicIn);
    // The shadow does not fly; it stays hidden at its place until "VS" has landed.
    if (vsShadow_) {
        FadeUtil::setShown(*vsShadow_, 0);
        FadeUtil::fadeTo(vsShadow_, kIntroFade, shadowAlpha_, 5);
    }
}

void BattleAvatarPanel::destroy() {
    if (isDestroyed()) return;
    // The toggle was given the avatars and cards, so it stops before they are destroyed.
    cards_.stop();
    auto& juggler = engine::Juggler::main();
    // Drops flight sounds still waiting from showIntro().
    juggler.cancelAll(engine::Owner(weak_from_this()));
    for (auto& seat : seats_) {
        juggler.killTweensOf(seat.avatar);
        seat.avatar->destroy();
        seat.card->destroy();
    }
    seats_.clear();
    if (vsTF_) juggler.killTweensOf(vsTF_);
    if (vsShadow_) juggler.killTweensOf(vsShadow_);
    BaseComponent::destroy();
}

} // namespace game
