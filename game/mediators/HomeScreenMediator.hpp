#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include <memory>

namespace engine {
class Event;
}

namespace game {

class BaseWindow;
class BattleModel;
class GameModel;
class RankingController;
class UserModel;

// The one mediator of both home layouts. When a home screen is attached it builds it, reports it
// built ("NAVIGATION_COMPLETE") and keeps it in step with the rest of the game:
//
//   player                         tiles                        lower half                logout
//   guest                          battle tile locked           login prompt              hidden
//   social, friends not loaded     battle tile unlocked         nothing yet               shown
//   social, friends in the game    ... with its battle count    friends' all-time power   shown
//                                                               ranking, own row/summary
//   social, no friend in the game  as above                     friends with invite       shown
//                                                               buttons, own row/summary
//   waiting for a conquest match   both tiles hidden            the matchmaking window    as it was
//
// The ranking is the friends' all-time power ranking of the ranking controller, paged as the list
// reaches its ends. Hearts and the refill countdown go to the conquest tile, the battles waiting
// for the player to the battle tile. A social login while home shows ("LOGGED_IN_FACEBOOK") moves
// the screen on from the guest's state at once.
class HomeScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void phoneViewAdded(const std::shared_ptr<PhoneHomeScreen>& view) { viewAdded(view); }
    void webViewAdded(const std::shared_ptr<WebHomeScreen>& view) { viewAdded(view); }
    void phoneViewRemoved(const std::shared_ptr<PhoneHomeScreen>& view) { viewRemoved(view); }
    void webViewRemoved(const std::shared_ptr<WebHomeScreen>& view) { viewRemoved(view); }

    // The attached home screen, or null.
    const std::shared_ptr<HomeScreen>& homeScreen() const { return homeScreen_; }
    // A ranking has been asked for since the screen was attached.
    bool rankingRequested() const { return rankingRequested_; }

private:
    void viewAdded(const std::shared_ptr<HomeScreen>& view);
    void viewRemoved(const std::shared_ptr<HomeScreen>& view);

    void setBattlePanelState();
    void showPromptOrRankings();
    void onFriendsListLoaded(engine::Event& e);
    void showFriends();
    bool signedIn() const;
    int hearts() const;
    void activatePanels(bool active);
    std::shared_ptr<BaseWindow> makeLobbyWindow() const;

    void onEnterMatchmaking(engine::Event& e);
    void onConnectFail(engine::Event& e);
    void onHeartsUpdated(engine::Event& e);
    void onHeartTimerTick(engine::Event& e);
    void onBattlesLoaded(engine::Event& e);
    void onDisablePanels(engine::Event& e);
    void onConquestCancelled(engine::Event& e);
    void onLoginRequest(engine::Event& e);
    void onLoggedIn(engine::Event& e);
    void onRankingsUpdated(engine::Event& e);
    void onRankLoadingStarted(engine::Event& e);
    void onLocalPlayerRankingLoaded(engine::Event& e);
    void onListUpdateRequested(engine::Event& e);

    UserModel* userModel_ = nullptr;
    GameModel* gameModel_ = nullptr;
    BattleModel* battleModel_ = nullptr;
    RankingController* rankingsController_ = nullptr;
    std::shared_ptr<HomeScreen> homeScreen_;
    bool rankingRequested_ = false;
};

} // namespace game
