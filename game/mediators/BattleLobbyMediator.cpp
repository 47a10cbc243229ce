/*
 * Ties the attached lobby screen to the battle model: events only signal that something changed,
 * and the handlers then read the lists back from the model. The container's view hooks start and
 * end each visit, and event listeners and the delayed tab choice exist only between them. The name
 * filter lives in the model, so a friends list arriving later is filtered the same way.
 */
#include "game/mediators/BattleLobbyMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"

#include <exception>
#include <string>

namespace game {

void BattleLobbyMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    battleModel_ = &c.get<BattleModel>();
    c.onViewAdded<BattleLobbyScreen>(this, &BattleLobbyMediator::viewAdded);
    c.onViewRemoved<BattleLobbyScreen>(this, &BattleLobbyMediator::viewRemoved);
}

void BattleLobbyMediator::viewAdded(const std::shared_ptr<BattleLobbyScreen>& view) {
    view_ = view;
    battleModel_->friendNameFilter.clear();
    // A failed build is reported and not passed on, so the completion below is still dispatched.
    try {
        view->create();
    } catch (const std::exception& e) {
        engine::reportError("BattleLobbyMediator", std::string("the lobby could not be built: ") + e.what());
    }
    dispatchNavigationComplete();
    if (view_ != view) return; // the screen went during the navigation's end
    showBattles();
    showFriends();
    // Mapped only after the lists were shown; a list that loads during the completion dispatch is
    // already in the model when showBattles and showFriends read it.
    eventMap.addMap(*dispatcher, MainGameEvent::ACTIVE_BATTLES_LOADED, this,
                    &BattleLobbyMediator::onBattlesLoaded);
    eventMap.addMap(*dispatcher, MainGameEvent::FRIENDS_LIST_LOADED, this,
                    &BattleLobbyMediator::onFriendsLoaded);
    eventMap.addMap(*dispatcher, MainGameEvent::APPLY_FRIEND_FILTER, this,
                    &BattleLobbyMediator::onApplyFriendFilter);
    eventMap.addMap(*dispatcher, MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST, this,
                    &BattleLobbyMediator::onFindRandomOpponent);
    engine::Juggler::main().delayedCall(owner_, DEFAULT_TAB_DELAY, [this] { openDefaultTab(); });
}

void BattleLobbyMediator::viewRemoved(const std::shared_ptr<BattleLobbyScreen>& view) {
    // A screen that is not the attached one is only destroyed; the calls and listeners belong to
    // the attached one and must survive.
    if (view_ != view) {
        view->destroy();
        return;
    }
    engine::Juggler::main().cancelAll(owner_);
    eventMap.removeAllMappedEvents();
    view->destroy();
    view_.reset();
}

void BattleLobbyMediator::showBattles() {
    if (view_ && battleModel_->battlesLoaded) view_->setActiveBattles(battleModel_->activeBattleGames());
}

void BattleLobbyMediator::showFriends() {
    if (view_ && battleModel_->friendsLoaded)
        view_->setFriends(battleModel_->getFriends(battleModel_->friendNameFilter));
}

void BattleLobbyMediator::openDefaultTab() {
    if (!view_) return;
    const char* tab = BattleLobbyScreen::RANDOM_TAB;
    // The battle list may be null, so that is tested before its size. The friends are asked for
    // without the name filter, so a typed search cannot change the choice.
    if (battleModel_->activeBattleGames() && !battleModel_->activeBattleGames()->empty())
        tab = BattleLobbyScreen::GAMES_TAB;
    else if (!battleModel_->getFriends()->empty())
        tab = BattleLobbyScreen::FRIENDS_TAB;
    view_->openTab(tab);
}

void BattleLobbyMediator::onBattlesLoaded(engine::Event&) {
    showBattles();
}

void BattleLobbyMediator::onFriendsLoaded(engine::Event&) {
    showFriends();
}

void BattleLobbyMediator::onApplyFriendFilter(engine::Event& event) {
    const auto* text = event.dataAs<std::string>();
    // An event without text clears the filter, which brings the whole list back.
    battleModel_->friendNameFilter = text ? *text : std::string();
    showFriends();
}

void BattleLobbyMediator::onFindRandomOpponent(engine::Event&) {
    if (view_) view_->hideFindRandomButton();
}

} // namespace game
