/*
 * Builds the home screen when a phone or web layout is attached, then keeps it current from game
 * events. Attaching follows a fixed order: the screen is created, its arrival is announced,
 * listeners are mapped, the tiles are filled, and last the lower half is chosen between login
 * prompt and friends. Scrolling and loading form a loop: reaching an end of the list requests a
 * range, the list is inactive while it loads, and the update event wakes it again. Listeners share
 * one event map, which is emptied when a screen is removed.
 */
#include "game/mediators/HomeScreenMediator.hpp"

#include "engine/core/Event.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/TimeUtil.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/windows/LobbyWindow.hpp"

namespace game {

namespace {

using M = HomeScreenMediator;

// The ranking home always shows: the friends by power over all time.
constexpr const char* kRankType = RankingController::RANK_POWER;
// With the type above, these values go unchanged into both loadTopRanked and loadPlayerPosition,
// so the rows and the player's own position come from the same ranking.
constexpr const char* kSortDir = RankingController::SORT_DIR_DESCEND;
constexpr const char* kFriendFilter = RankingController::USER_FILTER_FRIENDS;
constexpr const char* kTimeFilter = RankingController::TIME_FILTER_ALLTIME;

} // namespace

void HomeScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    // Models and the ranking controller are optional here: one that is not registered stays null,
    // and the methods below fall back to a guest, zero hearts or the plain friends list.
    userModel_ = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    rankingsController_ = c.has<RankingController>() ? &c.get<RankingController>() : nullptr;
    // Both layouts end in the same viewAdded and viewRemoved, which work on the common HomeScreen
    // type.
    c.onViewAdded<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewAdded);
    c.onViewAdded<WebHomeScreen>(this, &HomeScreenMediator::webViewAdded);
    c.onViewRemoved<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewRemoved);
    c.onViewRemoved<WebHomeScreen>(this, &HomeScreenMediator::webViewRemoved);
}

bool HomeScreenMediator::signedIn() const {
    return gameModel_ && gameModel_->loggedInFacebook;
}

int HomeScreenMediator::hearts() const {
    return userModel_ ? userModel_->getHearts() : 0;
}

// Attach and detach --------------------------------------------------------------------------------

void HomeScreenMediator::viewAdded(const std::shared_ptr<HomeScreen>& view) {
    homeScreen_ = view;
    rankingRequested_ = false;
    view->create();
    dispatchNavigationComplete();
    // Listeners of the announcement run inside that call and may detach this screen. Going on
    // would map listeners after viewRemoved had already cleared them.
    if (homeScreen_ != view || !dispatcher) return; // left again while being announced

    engine::EventDispatcher& d = *dispatcher;
    eventMap.addMap(d, MainGameEvent::CONQUEST_ENTER_MATCHMAKING, this, &M::onEnterMatchmaking);
    eventMap.addMap(d, MainGameEvent::SOCKET_CONNECT_FAIL, this, &M::onConnectFail);
    eventMap.addMap(d, MainGameEvent::CONQUEST_HEARTS_UPDATED, this, &M::onHeartsUpdated);
    eventMap.addMap(d, MainGameEvent::CONQUEST_HEART_TIMER_TICK, this, &M::onHeartTimerTick);
    eventMap.addMap(d, MainGameEvent::ACTIVE_BATTLES_LOADED, this, &M::onBattlesLoaded);
    eventMap.addMap(d, MainGameEvent::DISABLE_CONQUEST_PANEL, this, &M::onDisablePanels);
    eventMap.addMap(d, MainGameEvent::CANCEL_CONQUEST, this, &M::onConquestCancelled);
    // A lost connection restores the screen exactly as a cancelled conquest does.
    eventMap.addMap(d, MainGameEvent::SOCKET_SERVER_DISCONNECTED, this, &M::onConquestCancelled);

    // The tile drops counts while inactive, so it is made active first.
    view->conquestPanel->isActive(true);
    view->conquestPanel->setHearts(hearts());
    // The countdown shows from the start rather than from the next tick.
    if (userModel_)
        view->conquestPanel->setHeartRefillTime(TimeUtil::secondsToHMS(userModel_->conqHeartFillTime));
    // Until the battles are loaded no count is written; onBattlesLoaded delivers it later.
    if (battleModel_ && battleModel_->battlesLoaded)
        view->battlePanel->setNotifications(battleModel_->battleNotificationCnt);

    eventMap.addMap(d, MainGameEvent::FACEBOOK_LOGIN_REQUEST, this, &M::onLoginRequest);
    eventMap.addMap(d, MainGameEvent::LOGGED_IN_FACEBOOK, this, &M::onLoggedIn);
    // Logout can share the login handler because that handler reads the signed-in flag afresh. The
    // flag must therefore have changed before either event is sent.
    eventMap.addMap(d, MainGameEvent::LOGOUT, this, &M::onLoggedIn);

    setBattlePanelState();
    showPromptOrRankings();
}

void HomeScreenMediator::viewRemoved(const std::shared_ptr<HomeScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (homeScreen_ == view) homeScreen_.reset();
    rankingRequested_ = false;
}

// The player's state ---------------------------------------------------------------------------------

void HomeScreenMediator::setBattlePanelState() {
    // A guest's tile is active too; being signed in decides only whether it is unlocked. The
    // caller must make sure that homeScreen_ is set.
    homeScreen_->battlePanel->isActive(true);
    homeScreen_->battlePanel->unlocked(signedIn());
}

// Chooses the lower half from the current flags, both on attach and after a login or logout.
// homeScreen_ must not be null.
void HomeScreenMediator::showPromptOrRankings() {
    if (signedIn()) {
        // Signed in: the prompt goes at once, also while the friends list is still on its way.
        homeScreen_->hideFBLoginPrompt();
        if (battleModel_ && battleModel_->friendsLoaded) {
            showFriends();
        } else if (dispatcher) {
            // The friends are not there yet, so the choice between ranking and invite list waits
            // for this event.
            eventMap.addMap(*dispatcher, MainGameEvent::FRIENDS_LIST_LOADED, this, &M::onFriendsListLoaded);
        }
    } else {
        homeScreen_->showFBLoginPrompt();
        homeScreen_->hideRankings();
    }
    homeScreen_->setLogoutButState();
}

void HomeScreenMediator::onFriendsListLoaded(engine::Event&) {
    showFriends();
}

void HomeScreenMediator::showFriends() {
    // Ends the wait for the friends list, so that a later load of it does not run this method
    // again.
    if (dispatcher)
        eventMap.removeMap(*dispatcher, MainGameEvent::FRIENDS_LIST_LOADED, this, &M::onFriendsListLoaded);
    homeScreen_->hideFBLoginPrompt();
    homeScreen_->showRankings();
    const std::shared_ptr<DynamicList>& list = homeScreen_->rankingsList;
    std::shared_ptr<engine::ListCollection> gameFriends =
        battleModel_ ? battleModel_->getGameFriends("", true) : nullptr;
    // A ranking needs at least one friend who plays. With a length of 0, or without a ranking
    // controller, nothing is requested and the code below shows the friends to invite.
    if (gameFriends && gameFriends->length() > 0 && rankingsController_ && list && dispatcher) {
        eventMap.addMap(*list, DynamicList::SCROLLED_TO_START, this, &M::onListUpdateRequested);
        eventMap.addMap(*list, DynamicList::SCROLLED_TO_END, this, &M::onListUpdateRequested);
        engine::EventDispatcher& d = *dispatcher;
        // These listeners are mapped before the two load calls, so an event sent during a call is
        // not missed.
        eventMap.addMap(d, MainGameEvent::INITIAL_RANKINGS_LOADED, this, &M::onRankingsUpdated);
        eventMap.addMap(d, MainGameEvent::RANKINGS_UPDATED, this, &M::onRankingsUpdated);
        eventMap.addMap(d, MainGameEvent::RANK_LOADING_STARTED, this, &M::onRankLoadingStarted);
        eventMap.addMap(d, MainGameEvent::PLAYER_RANK_LOADED, this, &M::onLocalPlayerRankingLoaded);
        rankingRequested_ = true;
        rankingsController_->loadTopRanked(kRankType, kSortDir, kFriendFilter, kTimeFilter, true);
        // The player's own position is a separate request; its answer comes with
        // PLAYER_RANK_LOADED and fills the player's row.
        rankingsController_->loadPlayerPosition(kRankType, kSortDir, kFriendFilter, kTimeFilter);
        return;
    }
    // Without a ranking the list shows the friends straight from the battle model, and the
    // player's row is made from the local player instead of a rank entry.
    if (list && battleModel_) list->setDataProvider(battleModel_->getFriends());
    if (userModel_ && userModel_->localPlayer)
        homeScreen_->setLocalPlayerInfo(ShortPlayerInfo::fromPlayer(*userModel_->localPlayer));
    homeScreen_->setRankingButLabelToInvite();
}

void HomeScreenMediator::onLoginRequest(engine::Event&) {
    // This only starts the login; the screen changes when LOGGED_IN_FACEBOOK arrives.
    if (commController) commController->facebookLogin();
}

void HomeScreenMediator::onLoggedIn(engine::Event&) {
    if (!homeScreen_) return;
    setBattlePanelState();
    showPromptOrRankings();
}

// The friends' ranking ---------------------------------------------------------------------------

void HomeScreenMediator::onRankingsUpdated(engine::Event& e) {
    const std::shared_ptr<DynamicList>& list = homeScreen_ ? homeScreen_->rankingsList : nullptr;
    if (!list || !rankingsController_) return;
    // The collection is handed over only while the list has none. Later pages are announced
    // through onProviderUpdated with the number of items loaded.
    if (!list->dataProvider()) list->setDataProvider(rankingsController_->rankings);
    list->onProviderUpdated(rankingsController_->itemsLoaded);
    // Only the first load jumps to the player's position; doing so for later pages would pull the
    // user away from where they had scrolled.
    if (e.type() == MainGameEvent::INITIAL_RANKINGS_LOADED)
        list->scrollToIndex(static_cast<int>(rankingsController_->playerPosition));
    // Last: while inactive the scroll position moves without asking for another page.
    list->activate();
}

void HomeScreenMediator::onRankLoadingStarted(engine::Event&) {
    // Pairs with activate() at the end of onRankingsUpdated: in between, scrolling does not ask
    // for a further page.
    if (homeScreen_ && homeScreen_->rankingsList) homeScreen_->rankingsList->deactivate();
}

void HomeScreenMediator::onLocalPlayerRankingLoaded(engine::Event&) {
    if (!homeScreen_ || !rankingsController_) return;
    homeScreen_->setLocalPlayerInfo(rankingsController_->localPlayerRankInfo);
    // A rank or star count that is not known yet is shown as 0.
    const int rank = userModel_ ? static_cast<int>(userModel_->battleRank.value_or(0)) : 0;
    const int stars = userModel_ ? static_cast<int>(userModel_->battleStars.value_or(0)) : 0;
    homeScreen_->setRankInfo(rank, stars);
}

void HomeScreenMediator::onListUpdateRequested(engine::Event& e) {
    if (!rankingsController_) return;
    // The historical names: "SCROLLED_TO_BOTTOM" is the list's start, "SCROLLED_TO_TOP" its end.
    const bool atStart = e.type() == DynamicList::SCROLLED_TO_START;
    // The directions follow those names: reaching the start asks for LOAD_DIR_DOWN, reaching the
    // end for LOAD_DIR_UP.
    rankingsController_->requestRangeLoad(
        atStart ? RankingController::LOAD_DIR_DOWN : RankingController::LOAD_DIR_UP, true);
}

// Hearts, battles and conquest -------------------------------------------------------------------------

void HomeScreenMediator::activatePanels(bool active) {
    if (!homeScreen_) return;
    homeScreen_->battlePanel->isActive(active);
    homeScreen_->conquestPanel->isActive(active);
}

void HomeScreenMediator::onHeartsUpdated(engine::Event&) {
    if (homeScreen_) homeScreen_->conquestPanel->setHearts(hearts());
}

void HomeScreenMediator::onHeartTimerTick(engine::Event& e) {
    if (!homeScreen_) return;
    // A tick that carries no number shows the countdown for 0 seconds.
    const int* seconds = e.dataAs<int>();
    homeScreen_->conquestPanel->setHeartRefillTime(TimeUtil::secondsToHMS(seconds ? *seconds : 0));
}

void HomeScreenMediator::onBattlesLoaded(engine::Event&) {
    if (homeScreen_ && battleModel_)
        homeScreen_->battlePanel->setNotifications(battleModel_->battleNotificationCnt);
}

void HomeScreenMediator::onDisablePanels(engine::Event&) {
    // The tiles stay inactive until onConnectFail or onConquestCancelled activates them again.
    activatePanels(false);
}

void HomeScreenMediator::onConnectFail(engine::Event&) {
    if (!homeScreen_) return;
    activatePanels(true);
    // Set after the activation, since an inactive tile would drop the count.
    homeScreen_->conquestPanel->setHearts(hearts());
}

void HomeScreenMediator::onConquestCancelled(engine::Event&) {
    if (!homeScreen_) return;
    // Only visibility is restored here. No ranking is requested, so the list keeps the provider it
    // had.
    if (signedIn()) {
        homeScreen_->showRankings();
    } else {
        homeScreen_->showFBLoginPrompt();
    }
    activatePanels(true);
    homeScreen_->conquestPanel->setHearts(hearts());
}

void HomeScreenMediator::onEnterMatchmaking(engine::Event&) {
    if (homeScreen_) homeScreen_->addLobbyWindow(makeLobbyWindow());
}

std::shared_ptr<BaseWindow> HomeScreenMediator::makeLobbyWindow() const {
    // The window is returned without create(); LobbyWindowMediator calls that once the window is
    // attached.
    return std::make_shared<LobbyWindow>();
}

} // namespace game
