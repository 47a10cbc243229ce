/*
 * Lays out the conquest tile in fractions of its background and animates the hearts on it. create
 * has to run first, since the other methods use the background, hearts and text it makes, and
 * addHeartsButton sizes its button by that background. heartsShown_ remembers the last accepted
 * count, so setHearts animates just the difference and then shows or hides the plus button and
 * refill text together. Touches become events through sendLater, whose delayed call is owned by
 * the tile.
 */
#include "game/views/components/ConquestPanel.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/HomeTile.hpp"

#include <numbers>

namespace game {

using engine::DisplayProps;

namespace {

// Places on the tile, in fractions of its background's size.
constexpr double kHeartW = 0.16, kHeartGap = 0.02, kHeartsY = 0.4;
// The text box is as wide as the row of hearts, 5 x 0.16 + 4 x 0.02 = 0.88, and the 0.06 left on
// each side centres both.
constexpr double kRefillX = 0.06, kRefillY = 0.65, kRefillW = 0.88, kRefillH = 0.13;
constexpr double kPlusH = 0.26;
// A lost heart drops this far, in heart heights, while it turns by half a circle.
constexpr double kFallDistance = 1.5;

} // namespace

void ConquestPanel::create() {
    addButtonBehavior();

    HomeTile tile =
        HomeTile::build(*this, *uiFactory, *assetsController, locale->getString("LOC_PlayConquest"));
    backgroundButton = tile.background;
    title = tile.title;
    const double w = tile.width;
    const double h = tile.height;

    const double heartW = kHeartW * w;
    const double gap = kHeartGap * w;
    // Centres the row: on a tile 100 wide the hearts are 16 and the gaps 2, so the row takes 88
    // and starts at 6.
    const double rowX = (w - HEART_SLOTS * heartW - (HEART_SLOTS - 1) * gap) / 2;
    for (int i = 0; i < HEART_SLOTS; ++i) {
        HeartSlot& slot = hearts[i];
        slot.empty = assetsController->getImage("emptyHeart");
        slot.fill = assetsController->getImage("heartFill");
        // Empty heart and fill share this one scale, so their pictures have to match in size. A
        // picture without width keeps scale 1 instead of dividing by zero.
        const double scale = slot.empty->width() > 0 ? heartW / slot.empty->width() : 1;
        const double x = rowX + i * (heartW + gap);
        slot.empty->setScale(scale);
        slot.empty->setPosition(x, kHeartsY * h);
        slot.empty->setTouchable(false);
        addChild(slot.empty);

        // The fill turns about its centre, which rests on the empty heart's centre.
        slot.fill->setPivot(slot.fill->width() / 2, slot.fill->height() / 2);
        slot.fill->setScale(scale);
        // Read after setScale, so that the half width is that of the heart as drawn. setHearts
        // returns a fallen fill to this spot.
        slot.restX = x + slot.empty->width() / 2;
        fillRestY = kHeartsY * h + slot.empty->height() / 2;
        slot.fill->setPosition(slot.restX, fillRestY);
        slot.fill->setAlpha(0);
        slot.fill->setVisible(false);
        slot.fill->setTouchable(false);
        addChild(slot.fill);
    }

    refillText = uiFactory->getTF("", 0, kRefillW * w, kRefillH * h, false, {}, "Myriad");
    refillText->setColor(0xFFFFFF);
    refillText->setPosition(kRefillX * w, kRefillY * h);
    refillText->setTouchable(false);
    addChild(refillText);
}

void ConquestPanel::addHeartsButton() {
    // Does nothing before create or on a second call, so there is never more than one plus button.
    if (!backgroundButton || plusButton) return;
    plusButton = uiFactory->getBaseButton(assetsController->getImage("plusBut"));
    // Lays the button out now, because its size is read in the next lines.
    plusButton->validate();
    const double h = backgroundButton->height();
    if (plusButton->height() > 0) plusButton->setScale(kPlusH * h / plusButton->height());
    // Uses the scaled size: a quarter of the button sticks out past the right edge and a quarter
    // above the top.
    plusButton->setPosition(backgroundButton->width() - plusButton->width() * 0.75,
                            -plusButton->height() * 0.25);
    addChild(plusButton);
    plusTriggered_ = plusButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        sendLater(MainGameEvent::SHOW_GET_HEART_WINDOW);
    });
    // Alpha 0 and invisible together are the state from which fadePlusAndRefill's autoAlpha tween
    // brings both back.
    for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(plusButton.get()),
                                     static_cast<engine::DisplayObject*>(refillText.get())}) {
        o->setAlpha(0);
        o->setVisible(false);
    }
}

void ConquestPanel::onTouch(engine::TouchEvent& e) {
    const engine::Touch* touch = e.getTouch(this, engine::TouchPhase::Ended);
    if (!touch) return;
    // The plus button's touches are its own: no click of the tile, no match.
    if (plusButton && e.getTouch(plusButton.get())) return;
    if (!hitTest(touch->getLocation(this), true)) return; // dragged off the tile
    // Reached only by a touch that ended on the tile and not on the plus button, so the base
    // class's click handling runs for real clicks alone.
    BaseComponent::onTouch(e);
    sendLater(MainGameEvent::START_CONQUEST_GAME_REQUEST);
}

// The type pointer is kept until the delay is over, so pass a string that lives as long as the
// program, such as the MainGameEvent constants. The dispatcher is tested when the event goes out,
// not when it is scheduled.
void ConquestPanel::sendLater(const char* type) {
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), EVENT_DELAY, [this, type] {
        if (!dispatcher) return;
        MainGameEvent event(type);
        dispatcher->dispatchEvent(event);
    });
}

void ConquestPanel::setHearts(int n) {
    // The range test also keeps hearts[i] inside the array, and the background test stands for
    // create having run.
    if (!active_ || n < 0 || n > HEART_SLOTS || !backgroundButton) return;
    auto& juggler = engine::Juggler::main();
    // Going from 0 to 3 hearts fades in slots 0, 1 and 2 after 1, 1.1 and 1.2 s. The delay depends
    // on the slot, so going from 3 to 4 waits 1.3 s.
    for (int i = heartsShown_; i < n; ++i) {
        const std::shared_ptr<engine::Image>& fill = hearts[i].fill;
        // The slot may still be falling, or lie turned and too low after a fall, so its tweens are
        // stopped and its rest position restored before it fades in.
        juggler.killTweensOf(engine::Owner(fill));
        fill->setRotation(0);
        fill->setPosition(hearts[i].restX, fillRestY);
        juggler.tween(fill, HEART_IN_TIME)
            .delay(HEART_IN_DELAY + HEART_IN_STAGGER * i)
            .autoAlpha(DisplayProps::autoAlpha(*fill), 1)
            .start();
    }
    // Going from 3 to 1 drops slots 2 and 1, all at the same time. The distance is measured from
    // the resting place, so a heart stopped on its way still ends at the same depth.
    for (int i = heartsShown_ - 1; i >= n; --i) {
        const std::shared_ptr<engine::Image>& fill = hearts[i].fill;
        juggler.killTweensOf(engine::Owner(fill));
        juggler.tween(fill, HEART_FALL_TIME)
            .autoAlpha(DisplayProps::autoAlpha(*fill), 0)
            .to(DisplayProps::y(*fill), fillRestY + kFallDistance * hearts[i].empty->height())
            .to(DisplayProps::rotation(*fill), std::numbers::pi)
            .ease(engine::ease::quadIn)
            .start();
    }
    heartsShown_ = n;
    fadePlusAndRefill(n < HEART_SLOTS);
}

void ConquestPanel::fadePlusAndRefill(bool visible) {
    auto& juggler = engine::Juggler::main();
    for (const std::shared_ptr<engine::DisplayObject>& o :
         {std::static_pointer_cast<engine::DisplayObject>(plusButton),
          std::static_pointer_cast<engine::DisplayObject>(refillText)}) {
        if (!o) continue;
        // Stops only the alpha tweens, so that an earlier fade in the other direction doesn't
        // compete with this one.
        juggler.killTweensOf(engine::Owner(o), "alpha");
        juggler.tween(o, PLUS_FADE_TIME).autoAlpha(DisplayProps::autoAlpha(*o), visible ? 1 : 0).start();
    }
}

void ConquestPanel::isActive(bool active) {
    active_ = active;
    setTouchable(active);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    // Also drops a fade-out still waiting for its delay, so the last call wins.
    juggler.killTweensOf(self, "alpha");
    auto fade = juggler.tween(self, ACTIVE_FADE_TIME);
    if (!active) fade.delay(INACTIVE_DELAY);
    // Starts from the current alpha, so a reversal halfway through a fade continues without a
    // jump.
    fade.autoAlpha(DisplayProps::autoAlpha(*this), active ? 1 : 0).start();
}

void ConquestPanel::setHeartRefillTime(const std::string& time) {
    if (!refillText) return;
    refillText->setText(locale->getString("LOC_HeartRefillPrefix") + " " + time);
}

// Releasing the background and the refill text also switches off setHearts and setHeartRefillTime,
// which return early without them.
void ConquestPanel::destroy() {
    if (isDestroyed()) return;
    plusTriggered_.reset();
    BaseComponent::destroy();
    backgroundButton.reset();
    title.reset();
    hearts = {};
    refillText.reset();
    plusButton.reset();
}

} // namespace game
