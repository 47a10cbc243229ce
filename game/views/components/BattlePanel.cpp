/*
 * Runs a home-screen tile whose look follows a lock flag, a battle count and an active flag. The
 * build calls make the children, and the setters store a value and then update the icon or fade
 * the parts it affects. A touch reads the lock flag to choose which request goes out after a short
 * delay. The setters accept calls at any stage, because the helpers behind them skip children that
 * are null.
 */
#include "game/views/components/BattlePanel.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/HomeTile.hpp"

namespace game {

namespace {

// Places on the tile, in fractions of its background's size: the title as the conquest tile's,
// the lock in the lower middle, the badge over the top right corner.
constexpr double kLockH = 0.36, kLockCentreY = 0.62;
constexpr double kBadgeH = 0.3;
constexpr const char* kUnlockedIcon = "battleUnlockedIcon";
constexpr const char* kLockedIcon = "battleLockedIcon";

} // namespace

void BattlePanel::create() {
    // A repeated call does nothing. With a service absent nothing is built, and backgroundButton
    // stays null, which the other methods test.
    if (backgroundButton || !uiFactory || !assetsController || !locale) return;
    addButtonBehavior();

    HomeTile tile =
        HomeTile::build(*this, *uiFactory, *assetsController, locale->getString("LOC_PlayBattle"));
    backgroundButton = tile.background;
    title = tile.title;

    lockIcon = assetsController->getImage(kUnlockedIcon);
    lockIcon->setTouchable(false);
    addChild(lockIcon);
    // The icon already has this picture; the call is for the scaling and centring that
    // setLockTexture does.
    setLockTexture(kUnlockedIcon);
}

void BattlePanel::setLockTexture(const char* id) {
    if (!lockIcon || !backgroundButton) return;
    if (assetsController && assetsController->assetManager)
        lockIcon->setTexture(assetsController->assetManager->getTextureOrEmpty(id));
    lockIcon->readjustSize();
    // The scale goes back to 1 so that height() below is the unscaled one. On a tile 100 high, an
    // icon 72 high gets scale 0.36 * 100 / 72 = 0.5. Were 0.5 still set on the next call, height()
    // would read 36, the scale would come out as 1 and the icon would double.
    lockIcon->setScale(1);
    const double w = backgroundButton->width();
    const double h = backgroundButton->height();
    if (lockIcon->height() > 0) lockIcon->setScale(kLockH * h / lockIcon->height());
    // Centred across the tile and around 0.62 of its height: on a tile 100 high, an icon 36 high
    // has its top at 62 - 18 = 44.
    lockIcon->setPosition((w - lockIcon->width()) / 2, kLockCentreY * h - lockIcon->height() / 2);
}

void BattlePanel::addNotifications() {
    // Needs create first and works once. A set backgroundButton also means create found its
    // services, so they are used below without another check.
    if (!backgroundButton || notificationBadge) return;
    const double w = backgroundButton->width();
    const double h = backgroundButton->height();
    notificationBadge = assetsController->getImage("notificationShield");
    notificationBadge->setTouchable(false);
    if (notificationBadge->height() > 0)
        notificationBadge->setScale(kBadgeH * h / notificationBadge->height());
    const double badgeW = notificationBadge->width();
    const double badgeH = notificationBadge->height();
    // A quarter of the badge hangs over the right edge and a quarter over the top. On a tile 200
    // wide, a badge of 40 by 40 sits at x = 170 and y = -10.
    notificationBadge->setPosition(w - badgeW * 0.75, -badgeH * 0.25);
    addChild(notificationBadge);

    notificationText =
        uiFactory->getTF("0", badgeH * 0.45, badgeW * 0.8, badgeH * 0.5, false, {}, "MyriadBold");
    notificationText->setColor(0xFFFFFF);
    // The text box is 0.8 of the badge's width, so an inset of 0.1 centres it.
    notificationText->setPosition(notificationBadge->x() + badgeW * 0.1,
                                  notificationBadge->y() + badgeH * 0.18);
    addChild(notificationText);
    for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(notificationBadge.get()),
                                     static_cast<engine::DisplayObject*>(notificationText.get())}) {
        FadeUtil::setShown(*o, 0);
    }
}

void BattlePanel::onTouch(engine::TouchEvent& e) {
    const engine::Touch* touch = e.getTouch(this, engine::TouchPhase::Ended);
    if (!touch) return;
    if (!hitTest(touch->getLocation(this), true)) return; // dragged off the tile
    // The click sound comes after the hit test, so a touch dragged off the tile stays silent.
    BaseComponent::onTouch(e);
    const char* type =
        unlocked_ ? MainGameEvent::GOTO_BATTLE_LOBBY_REQUEST : MainGameEvent::FACEBOOK_LOGIN_REQUEST;
    // The lambda holds a raw this, so the call is registered under the panel's own owner, the one
    // BaseComponent::destroy passes to cancelAll.
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), EVENT_DELAY, [this, type] {
        if (!dispatcher) return;
        MainGameEvent event(type);
        dispatcher->dispatchEvent(event);
    });
}

void BattlePanel::unlocked(bool isUnlocked) {
    unlocked_ = isUnlocked;
    setLockTexture(isUnlocked ? kUnlockedIcon : kLockedIcon);
    // Uses the stored count, so unlocking brings the badge back without a new setNotifications.
    fadeBadge(isUnlocked && count_ > 0);
}

void BattlePanel::setNotifications(int count) {
    count_ = count;
    if (notificationText) notificationText->setText(std::to_string(count));
    fadeBadge(count > 0);
}

// Badge and number are separate children of the tile, so each is faded under its own owner. Both
// are null before addNotifications and after destroy, and are then skipped.
void BattlePanel::fadeBadge(bool shown) {
    auto& juggler = engine::Juggler::main();
    for (const std::shared_ptr<engine::DisplayObject>& o :
         {std::static_pointer_cast<engine::DisplayObject>(notificationBadge),
          std::static_pointer_cast<engine::DisplayObject>(notificationText)}) {
        if (!o) continue;
        juggler.killTweensOf(engine::Owner(o), "alpha");
        FadeUtil::fadeTo(o, FADE_TIME, shown ? 1 : 0);
    }
}

// Works like the base's fadeTo but with this class's FADE_TIME of 0.5. The inherited show, hide,
// enable and disable still take the base's 0.2. Both ways kill the panel's alpha tweens first, so
// the later call replaces the earlier.
void BattlePanel::isActive(bool active) {
    active_ = active;
    setTouchable(active);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, FADE_TIME).autoAlpha(engine::DisplayProps::autoAlpha(*this), active ? 1 : 0).start();
}

void BattlePanel::destroy() {
    if (isDestroyed()) return;
    // The base removes and disposes the children first, and the pointers are dropped after. From
    // then on the setters only store their values.
    BaseComponent::destroy();
    backgroundButton.reset();
    title.reset();
    lockIcon.reset();
    notificationBadge.reset();
    notificationText.reset();
}

} // namespace game
