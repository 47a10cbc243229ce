#pragma once
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

class BattleModel;
class CommController;
class UserModel;

// Battle mode. So far its lists: the player's battles and friends, loaded when the player signs
// in through the social network ("LOGGED_IN_FACEBOOK": friends, then battles) and on user
// updates that ask for it ("USER_MODEL_UPDATED" with reloadBattles while signed in: battles, then
// friends). Each new list is announced: "ACTIVE_BATTLES_LOADED", "FRIENDS_LIST_LOADED".
class BattleController : public BaseController {
public:
    void inject(engine::Container& container) override;

    // Asks for the local player's friends.
    void loadFriends(engine::Event* e = nullptr);
    // Asks for the battles list (the model's battlesLoaded is cleared until it arrives).
    void loadBattles(engine::Event* e = nullptr);

    void onLoggedInFacebook(engine::Event& e);
    void onUserModelUpdated(engine::Event& e);
    // The battles-list reply: the server clock, the ordered list, "ACTIVE_BATTLES_LOADED".
    void onActiveBattlesLoaded(const nlohmann::json& reply);
    // The friends reply: the list and "FRIENDS_LIST_LOADED"; a reply without friends stops quietly.
    void onFriendsLoaded(const nlohmann::json& reply);

private:
    CommController* commController_ = nullptr;
    UserModel* userModel_ = nullptr;
    BattleModel* battleModel_ = nullptr;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // checked by the replies' callbacks
};

} // namespace game
