/*
 * Lays out one slot per player along the bottom of the view, each with a glow, a knight, an avatar
 * and a profile card, all placed from the same percentage box. drawAvatars() builds everything
 * with glow, avatar and card hidden. showInit() then reveals one avatar and flies it to the place
 * placeOf() gives, and setActivePlayer() fades the glows. Seats are matched to players by id, so
 * another record of the same player works as well. The tap handling for the cards is left to
 * cards_, which is started once all seats exist and stopped first in destroy().
 */
#include "game/views/components/PlayerPanel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/ProfileCard.hpp"

#include <string>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kKnightHeight = 0.9; // of the avatar's height
constexpr double kCardWidth = 32;     // percent of the viewport
constexpr double kCardHeight = 30;
constexpr double kCardGap = 0.5; // percent of the viewport's height above the avatar
constexpr double kCardFade = 0.5;
constexpr double kGlowFade = 0.5;
constexpr double kFlyDelay = 0.8;

} // namespace

void PlayerPanel::inject(engine::Container& c) {
    BaseComponent::inject(c);
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

// Percentages of the viewport: x is the first slot's left edge and y the slots' bottom edge. Slots
// start 13.5 apart on tablets (12, 25.5, 39) and 15 apart on phones (22, 37, 52). Without a layout
// the phone values apply.
PlayerPanel::Box PlayerPanel::box() const {
    if (layout && !layout->isPhone()) return {12, 92, 9, 18, 4.5};
    return {22, 92, 10, 18, 5};
}

// For seat 1 on a phone x is 22 + 15 + 5 = 42 percent, the middle of the slot that starts at 37,
// and y is 92 percent.
engine::Point PlayerPanel::placeOf(size_t seat) const {
    const Box b = box();
    return {layout->relX(b.x + static_cast<double>(seat) * (b.width + b.gap) + 0.5 * b.width),
            layout->relY(b.y)};
}

void PlayerPanel::drawAvatars(const std::vector<std::shared_ptr<Player>>& players) {
    // A second call changes nothing while seats exist.
    if (!seats_.empty()) return;
    if (!assetsController || !layout || !locale) {
        engine::reportError("PlayerPanel", "drawAvatars before the services were injected; nothing drawn");
        return;
    }
    const Box b = box();
    for (const auto& player : players) {
        if (!player) continue;
        // Counts the seats built so far, not the position in the list, so a null entry leaves no
        // empty slot: for A, null, B the player B gets seat 1.
        const size_t i = seats_.size();
        const double slotX = b.x + static_cast<double>(i) * (b.width + b.gap);
        // Done before the avatar is drawn, since drawDefault() copies the name into its text. A
        // missing game model counts as not logged in.
        if (player->localId == 0 && !(gameModel && gameModel->loggedInFacebook))
            player->name = locale->getString("LOC_You");

        Seat seat;
        seat.player = player;
        seat.avatar = std::make_shared<PlayerAvatar>(player);

        const double knightHeight = kKnightHeight * layout->relHeight(b.height);
        // Glow and knight share size and place: their left edge is at 60 percent of the slot's
        // width, their top at the slot's top. The order of the calls sets the depth: glow, then
        // knight, then the avatar over both.
        auto figure = [&](const std::string& id) {
            auto image = assetsController->getImage(id);
            layout->absPropHeightScale(*image, knightHeight);
            image->setPosition(layout->relX(slotX + 0.6 * b.width), layout->relY(b.y - b.height));
            image->setTouchable(false);
            addChild(image);
            return image;
        };
        seat.glow = figure("avatarKnightBg");
        FadeUtil::setShown(*seat.glow, 0);
        seat.knight = figure("avatarKnight_" + std::to_string(player->localId));
        // The knight peeks out behind the avatar's right edge, leaving its points readable.
        addChild(seat.avatar);

        // The avatar must already be a child here, because its services arrive with the attach and
        // drawDefault() draws nothing without them.
        seat.avatar->drawDefault(b.width);
        layout->putInRect(*seat.avatar, engine::Rectangle{b.x, b.y, b.width, b.height});
        FadeUtil::setShown(*seat.avatar, 0);

        seat.card = std::make_shared<ProfileCard>(player, ProfileCard::CONQUEST, layout->relWidth(kCardWidth),
                                                  layout->relHeight(kCardHeight));
        // Index 0 puts the card beneath all that was added before it. It is attached before
        // create() is called.
        addChildAt(seat.card, 0);
        seat.card->create();
        // The card's bottom edge lies half a percent above the slot: 92 - 18 - 0.5 = 73.5 percent,
        // so with its height of 30 the top is at about 43.5 percent.
        seat.card->setPosition(layout->relX(slotX),
                               layout->relY(b.y - b.height - kCardGap) - layout->relHeight(kCardHeight));
        FadeUtil::setShown(*seat.card, 0);
        seats_.push_back(std::move(seat));
    }
    std::vector<ProfileCardToggle::AvatarAndCard> cards;
    for (const auto& seat : seats_) cards.emplace_back(seat.avatar, seat.card);
    cards_.listen(std::move(cards), stage(), kCardFade, "PlayerPanel");
}

// Does nothing for a null player or one without a seat.
void PlayerPanel::showInit(engine::Point point, const std::shared_ptr<Player>& player) {
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (!player || seats_[i].player->id != player->id) continue;
        const auto& avatar = seats_[i].avatar;
        auto& juggler = engine::Juggler::main();
        // Ends tweens left from an earlier call, which would otherwise compete with the new flight
        // for the same properties.
        juggler.killTweensOf(avatar);
        // The avatar's pivot is at its horizontal middle near the bottom, so this puts its top
        // left corner roughly at the point. For the point (100, 50) and an avatar of 80 by 120 the
        // position becomes (140, 170).
        avatar->setPosition(point.x + avatar->width() / 2, point.y + avatar->height());
        FadeUtil::fadeTo(avatar, 0.2, 1);
        const engine::Point place = placeOf(i);
        // x and y run as two tweens of equal delay and length but different easing, which bends
        // the path. Both end 1.8 s after the call, exactly at placeOf().
        juggler.tween(avatar, 1)
            .delay(kFlyDelay)
            .to(DisplayProps::x(*avatar), place.x)
            .ease(engine::ease::cubicInOut)
            .start();
        juggler.tween(avatar, 1)
            .delay(kFlyDelay)
            .to(DisplayProps::y(*avatar), place.y)
            .ease(engine::ease::strongIn)
            .start();
        // Plays as the flight starts, not at the call. The call is registered under this panel as
        // owner, so destroy() can cancel it before the captured pointer goes stale.
        juggler.delayedCall(weak_from_this(), kFlyDelay, [this] {
            if (soundController) soundController->playSound("capitalDistrib");
        });
        return;
    }
}

// A null player leaves the glows as they are. An id that matches no seat fades them all out.
void PlayerPanel::setActivePlayer(const std::shared_ptr<Player>& player) {
    if (!player) return;
    for (const auto& seat : seats_)
        FadeUtil::fadeTo(seat.glow, kGlowFade, seat.player->id == player->id ? 1 : 0);
}

void PlayerPanel::updatePoints() {
    for (const auto& seat : seats_) seat.avatar->updatePoints();
}

void PlayerPanel::destroy() {
    if (isDestroyed()) return;
    // The toggle and the pending sound are stopped before the avatars and cards they could still
    // reach are destroyed.
    cards_.stop();
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    for (auto& seat : seats_) {
        seat.avatar->destroy();
        seat.card->destroy();
    }
    seats_.clear();
    BaseComponent::destroy();
}

} // namespace game
