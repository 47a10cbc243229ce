#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/ProfileScreen.hpp"

#include <memory>

namespace engine {
class Event;
}

namespace game {

class GameModel;
class ShortPlayerInfo;
class UserController;
class UserModel;

// Mediates the profile screen. When it is attached: draws the player asked for with
// "VIEW_PROFILE_REQ" (the local player when none was), with the challenge button for another
// player while the local player is signed in through the social network, asks for that player's
// profile, forgets the request and reports the screen built. "PROFILE_UPDATED" fills it in; values
// that are not numbers, or below 0, count as 0. After a language change the rebuilt screen shows
// the same player again. Destroys the screen when it goes.
class ProfileScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<ProfileScreen>& view);
    void viewRemoved(const std::shared_ptr<ProfileScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<ProfileScreen>& view() const { return view_; }

private:
    void onProfileUpdate(engine::Event& e);
    void onNavigateToView(engine::Event& e);

    UserModel* userModel_ = nullptr;
    UserController* userController_ = nullptr;
    const GameModel* gameModel_ = nullptr;
    std::shared_ptr<ProfileScreen> view_;
    // The profile asked for that the screen shows (null: the local player's), and the one to draw
    // again when the screen is rebuilt after a language change.
    std::shared_ptr<ShortPlayerInfo> shownRequest_;
    std::shared_ptr<ShortPlayerInfo> rebuildProfile_;
};

} // namespace game
