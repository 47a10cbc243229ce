#pragma once
#include "game/mediators/BaseMediator.hpp"

#include <memory>

namespace engine {
class ListCollection;
class ViewManager;
} // namespace engine

namespace game {

class FriendSelector;
class SocialController;

// Opens, refreshes and closes the friend selector. "SHOW_FRIEND_SELECTOR" (a ListCollection of
// ShortPlayerInfo) builds a panel on top of the "mainView" layer, raised on the social
// controller's tab, and shows the list; while it is open "UPDATE_FRIEND_SELECTOR" replaces the
// list, and "CLOSE_FACEBOOK_WIN" or "SEND_MULTIPLE_LIVES_REQUEST" fade it out in 0.2 s (taking no
// touches meanwhile) and destroy it. A second "SHOW_FRIEND_SELECTOR" while one is open shows the
// list in it.
class FriendSelectorMediator : public BaseMediator {
public:
    static constexpr double CLOSE_TIME = 0.2;

    void inject(engine::Container& container) override;
    void postConstruct() override;

    // The open panel (also while it fades out), or null.
    const std::shared_ptr<FriendSelector>& selector() const { return selector_; }

private:
    void onShow(engine::Event& e);
    void onUpdate(engine::Event& e);
    void onClose(engine::Event& e);
    static std::shared_ptr<engine::ListCollection> friendsOf(engine::Event& e);

    engine::ViewManager* mainView_ = nullptr;
    SocialController* socialController_ = nullptr;
    std::shared_ptr<FriendSelector> selector_;
};

} // namespace game
