/*
 * Owns the single main menu bar and turns game events into calls on it. ADD_MAIN_MENU puts a bar
 * into the view layer, the attach callback builds it and maps its listeners, and removal undoes
 * both. Navigation requests and gold gains work partly at once and partly through delayed steps,
 * which all pass through later() and so do nothing once the bar is gone.
 */
#include "game/mediators/MainMenuMediator.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"

namespace game {
namespace {

// Separate names for the delayed slide and the delayed show, by which a new navigation request
// cancels both.
constexpr const char* kShiftTag = "menuShift";
constexpr const char* kVisibilityTag = "menuVisibility";

} // namespace

MainMenuMediator::Visibility MainMenuMediator::visibilityFor(const engine::ViewClass& requested) {
    if (requested.is<CategorySelectScreen>()) return Visibility::HeaderOnly;
    if (requested.is<ConquestScreen>() || requested.is<BattleScreen>()) return Visibility::Hidden;
    if (requested.is<HomeScreen>() || requested.is<BattleLobbyScreen>() || requested.is<ProfileScreen>())
        return Visibility::Shown;
    // For any other screen the bar is neither shown nor hidden, though navigateToView still slides
    // the home button.
    return Visibility::Unchanged;
}

void MainMenuMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    mainView_ = &c.get<engine::ViewManager>("mainView");
    root_ = c.rootView();
    userModel_ = &c.get<UserModel>();
    c.handle(this, MainGameEvent::ADD_MAIN_MENU, &MainMenuMediator::onAddMainMenu);
    c.handle(this, MainGameEvent::REMOVE_MAIN_MENU, &MainMenuMediator::onRemoveMainMenu);
    c.onViewAdded<MainMenuView>(this, &MainMenuMediator::viewAdded);
    c.onViewRemoved<MainMenuView>(this, &MainMenuMediator::viewRemoved);
}

void MainMenuMediator::onAddMainMenu(engine::Event&) {
    if (view_) return;
    auto bar = std::make_shared<MainMenuView>();
    mainView_->addView(bar); // attached: viewAdded builds it
    // viewAdded runs while the bar is being attached, so view_ already names it here if it was
    // accepted.
    if (view_ == bar) bar->show();
}

void MainMenuMediator::onRemoveMainMenu(engine::Event&) {
    // view_ is not cleared here; viewRemoved does that when the bar leaves the layer.
    if (view_) mainView_->removeView(view_.get());
}

void MainMenuMediator::viewAdded(const std::shared_ptr<MainMenuView>& view) {
    if (view_ && view_ != view) return; // one bar at a time
    view_ = view;
    view->create();
    view->setGold(userModel_->localPlayer->gold, true);
    view->setSoundAndMusicButtons();
    view->setCountryIcon(locale->currentLocale());

    // Turns a view method without arguments into an event handler. The bar is looked up when the
    // event arrives, not when the handler is mapped.
    auto call = [this](void (MainMenuView::*op)()) {
        return [this, op](engine::Event&) {
            if (view_) (view_.get()->*op)();
        };
    };
    eventMap.addMap(*dispatcher, MainGameEvent::HIDE_MAIN_MENU, this, call(&MainMenuView::hide));
    eventMap.addMap(*dispatcher, MainGameEvent::SHOW_MAIN_MENU, this, call(&MainMenuView::show));
    eventMap.addMap(*dispatcher, MainGameEvent::SHOW_MONEY_PANEL, this, call(&MainMenuView::showMoneyPanel));
    // HTTP and socket traffic drive the same loading animation.
    for (const char* started : {MainGameEvent::HTTP_COMM_STARTED, MainGameEvent::SOCKET_COMM_STARTED})
        eventMap.addMap(*dispatcher, started, this, call(&MainMenuView::showLoadingAnim));
    for (const char* complete : {MainGameEvent::HTTP_COMM_COMPLETE, MainGameEvent::SOCKET_COMM_COMPLETE})
        eventMap.addMap(*dispatcher, complete, this, call(&MainMenuView::hideLoadingAnim));
    eventMap.addMap(*dispatcher, MainGameEvent::USER_MODEL_UPDATED, this, [this](engine::Event&) {
        if (view_) view_->setGold(userModel_->localPlayer->gold, true);
    });
    eventMap.addMap(*dispatcher, MainGameEvent::LOCALIZATION_CHANGE_COMPLETE, this, [this](engine::Event&) {
        if (view_) view_->setCountryIcon(locale->currentLocale());
    });
    eventMap.addMap(*dispatcher, MoneyEvent::MONEY_GAIN_ANIM, this, &MainMenuMediator::showMoneyAnimation);
    // Requests come on the dispatcher and, from views (the bar's own buttons too), bubbling to the root.
    eventMap.addMap(*dispatcher, NavigationEvent::NAVIGATE_TO_VIEW, this, &MainMenuMediator::navigateToView);
    if (root_)
        eventMap.addMap(*root_, NavigationEvent::NAVIGATE_TO_VIEW, this, &MainMenuMediator::navigateToView);
}

void MainMenuMediator::viewRemoved(const std::shared_ptr<MainMenuView>& view) {
    // A second bar refused by viewAdded also ends up here when it leaves; it must not take the
    // current bar's listeners with it.
    if (view != view_) return;
    eventMap.removeAllMappedEvents();
    view->destroy();
    view_.reset();
}

// Runs a step on the bar after a delay. The call is registered under the bar and a tag so that it
// can be cancelled, and it holds only a weak reference, so a waiting step does not keep the bar
// alive.
void MainMenuMediator::later(double seconds, const char* tag, std::function<void(MainMenuView&)> step) {
    std::weak_ptr<MainMenuView> weak = view_;
    engine::Juggler::main().delayedCall(
        view_, seconds,
        [weak, step = std::move(step)] {
            if (auto bar = weak.lock(); bar && !bar->isDestroyed()) step(*bar);
        },
        tag);
}

void MainMenuMediator::navigateToView(NavigationEvent& e) {
    if (!view_) return;
    view_->closeLanguageMenu();
    auto& juggler = engine::Juggler::main();
    // The latest request decides; steps still pending for an earlier one are dropped.
    juggler.cancelDelayedCalls(view_, kShiftTag);
    // For example, home requested at 0 s and a battle at 0.1 s: the battle hides the bar at once,
    // and without this the show due at 0.3 s would bring it back over the battle.
    juggler.cancelDelayedCalls(view_, kVisibilityTag);
    const bool home = e.viewClass().is<HomeScreen>();
    later(SHIFT_DELAY, kShiftTag, [home](MainMenuView& bar) { home ? bar.shiftLeft() : bar.shiftRight(); });
    switch (visibilityFor(e.viewClass())) {
    case Visibility::HeaderOnly:
        // An earlier hide may have switched touches off, so they are switched on again for the
        // header.
        view_->setTouchable(true);
        view_->hideButtons();
        view_->showMoneyPanel();
        break;
    case Visibility::Hidden:
        view_->hide();
        break;
    case Visibility::Shown:
        later(SHOW_DELAY, kVisibilityTag, [](MainMenuView& bar) { bar.show(); });
        break;
    case Visibility::Unchanged:
        break;
    }
}

void MainMenuMediator::showMoneyAnimation(MoneyEvent& e) {
    if (!view_) return;
    // The model's gold already includes the win, so the old total is found by subtraction. With
    // 1200 in the model and 200 won, the bar shows 1000 after 0.5 s and moves to 1200 after 1 s.
    // Both numbers are captured now, so later changes to the model do not alter these steps.
    const std::int64_t total = userModel_->localPlayer->gold;
    const std::int64_t won = e.gold;
    view_->showMoneyPanel();
    later(OLD_GOLD_DELAY, "", [total, won](MainMenuView& bar) { bar.setGold(total - won, false); });
    later(NEW_GOLD_DELAY, "", [total](MainMenuView& bar) { bar.setGold(total, true); });
    view_->playGoldAnimation(e.animationOrigin, won);
}

} // namespace game
