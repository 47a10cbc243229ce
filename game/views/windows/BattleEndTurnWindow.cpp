/*
 * Places two buttons and two lines of text directly on the component, at percent positions of the
 * viewport. The buttons start hidden and are faded in by create. Both press handlers share the
 * flag leaving_, so whichever runs first shuts out the other, and then send an event through the
 * dispatcher, either at once or after a short delay.
 */
#include "game/views/windows/BattleEndTurnWindow.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"

namespace game {

BattleEndTurnWindow::BattleEndTurnWindow(bool hasNextBattle, std::string oppName, bool pokeButton,
                                         bool canPoke)
    : hasNextBattle(hasNextBattle), oppName(std::move(oppName)), pokeButton(pokeButton), canPoke(canPoke) {}

BattleEndTurnWindow::~BattleEndTurnWindow() = default;

void BattleEndTurnWindow::create() {
    // The main-menu button doubles as the mark that the window is built, so a second create does
    // nothing. Since destroy clears that pointer, isDestroyed has to be checked as well.
    if (mainMenuButton_ || isDestroyed()) return;
    // Nothing has been created at this point, so create can be called again once the services are
    // there.
    if (!layout || !uiFactory || !locale) {
        engine::reportError("BattleEndTurnWindow", "create before the services were injected; nothing drawn");
        return;
    }
    mainMenuButton_ = makeButton("LOC_MainMenu", MAIN_MENU_RECT, "accordionBarInactive");
    presses_.push_back(mainMenuButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                                         [this](engine::Event&) { onMainMenu(); }));
    // With a delay of 0.5 s and a fade of 1 s the button is fully visible 1.5 s after create.
    FadeUtil::fadeTo(mainMenuButton_, BUTTONS_FADE_TIME, 1, BUTTONS_DELAY);

    titleTF_ = makeLine(locale->getString("LOC_EndTurnWinTitle"), TITLE_RECT, "MyriadBold", TITLE_COLOR);
    waitingTF_ =
        makeLine(locale->getString("LOC_WaitingFor") + oppName + "...", WAITING_RECT, "MyriadBold", 0xFFFFFF);

    // The label depends on pokeButton alone; hasNextBattle matters only when the button is
    // pressed.
    rightButton_ = makeButton(pokeButton ? "LOC_Poke" : "LOC_Next", RIGHT_BUTTON_RECT, "BaseButtonWhite");
    rightButton_->setLabelColor(RIGHT_LABEL_COLOR);
    presses_.push_back(
        rightButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onRight(); }));
    // Poke mode without a turn request left: nothing to press.
    if (!(pokeButton && !canPoke)) FadeUtil::fadeTo(rightButton_, BUTTONS_FADE_TIME, 1, BUTTONS_DELAY);
}

// The factory takes the size in percent, while the position is converted to stage units here. The
// button comes back hidden, so one that the caller doesn't fade in stays that way.
std::shared_ptr<BaseButton> BattleEndTurnWindow::makeButton(const std::string& textId,
                                                            const engine::Rectangle& rect,
                                                            const std::string& skin) {
    auto button =
        uiFactory->getDefaultButton(locale->getString(textId), rect.width, rect.height, true, {}, skin);
    button->setPosition(layout->relX(rect.x), layout->relY(rect.y));
    FadeUtil::setShown(*button, 0);
    addChild(button);
    return button;
}

std::shared_ptr<engine::TextField> BattleEndTurnWindow::makeLine(const std::string& text,
                                                                 const engine::Rectangle& rect,
                                                                 const std::string& font,
                                                                 std::uint32_t color) {
    auto tf = uiFactory->getTF(text, 0, rect.width, rect.height, true, {}, font);
    tf->setColor(color);
    tf->setPosition(layout->relX(rect.x), layout->relY(rect.y));
    addChild(tf);
    uiFactory->addShadow(*tf, 0.15, 0x000000, 0.5);
    return tf;
}

void BattleEndTurnWindow::onMainMenu() {
    if (leaving_ || isDestroyed()) return;
    leaving_ = true;
    dispatchLater([](engine::EventDispatcher& d) {
        NavigationEvent e(NavigationEvent::NAVIGATE_TO_VIEW, false,
                          engine::ViewClass::of<BattleLobbyScreen>());
        d.dispatchEvent(e);
    });
}

void BattleEndTurnWindow::onRight() {
    if (leaving_ || isDestroyed()) return;
    leaving_ = true;
    // Only a waiting battle outside poke mode takes this path, and its request goes out without
    // delay. Poke mode sends the random battle request below even if hasNextBattle is true.
    if (hasNextBattle && !pokeButton) {
        if (!dispatcher) return;
        MainGameEvent e(MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST);
        dispatcher->dispatchEvent(e);
        return;
    }
    dispatchLater([](engine::EventDispatcher& d) {
        MainGameEvent e(MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ);
        d.dispatchEvent(e);
    });
}

// The pending call refers to the window weakly and so doesn't keep it alive. The dispatcher is
// looked up when the delay is over, not at the press, and without one the event is dropped.
void BattleEndTurnWindow::dispatchLater(std::function<void(engine::EventDispatcher&)> send) {
    engine::Juggler::main().delayedCall(engine::Owner(weak_from_this()), EVENT_DELAY, [this, send] {
        if (dispatcher) send(*dispatcher);
    });
}

void BattleEndTurnWindow::destroy() {
    if (isDestroyed()) return;
    // Press listeners are dropped before the base class tears the component down, so no press
    // reaches a half-destroyed window.
    presses_.clear();
    BaseComponent::destroy();
    mainMenuButton_.reset();
    rightButton_.reset();
    titleTF_.reset();
    waitingTF_.reset();
}

} // namespace game
