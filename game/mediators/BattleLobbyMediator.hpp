#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"

#include <memory>

namespace game {

class BattleModel;

// Fills the battle lobby from the battle model. When a lobby is added: the friend search is
// cleared, the screen built and reported ("NAVIGATION_COMPLETE"), the lists shown that are
// loaded, and 0.2 s later the first section opens: the battles when there are any, else the
// friends (those not in a battle) when there are any, else the random opponent; lists that
// arrive later do not change that choice. While the lobby shows, "ACTIVE_BATTLES_LOADED" and
// "FRIENDS_LIST_LOADED" show the new lists, "APPLY_FRIEND_FILTER" filters the friends by name
// and "FIND_RANDOM_BATTLE_OPPONENT_REQUEST" hides the random opponent button for the rest of the
// visit.
class BattleLobbyMediator : public BaseMediator {
public:
    static constexpr double DEFAULT_TAB_DELAY = 0.2;

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<BattleLobbyScreen>& view);
    void viewRemoved(const std::shared_ptr<BattleLobbyScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<BattleLobbyScreen>& view() const { return view_; }

private:
    void onBattlesLoaded(engine::Event& event);
    void onFriendsLoaded(engine::Event& event);
    void onApplyFriendFilter(engine::Event& event);
    void onFindRandomOpponent(engine::Event& event);
    void showBattles();
    void showFriends();
    void openDefaultTab();

    BattleModel* battleModel_ = nullptr;
    std::shared_ptr<BattleLobbyScreen> view_;
    engine::OwnerToken owner_;
};

} // namespace game
