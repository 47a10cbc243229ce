#pragma once
#include "game/views/windows/FacebookAbstractWin.hpp"

#include <memory>

namespace engine {
class ListCollection;
class TextInput;
} // namespace engine

namespace game {

class BaseButton;
class TabPair;

// The panel in which a player signed in through the social network picks the friends to ask for
// conquest lives: a tab for all friends and one for the friends who play, a name search, a
// select-all check box, a grid of friend tiles ticked by tapping, a send button and a close
// button. It shows the lists it is given and reports the player's choices on the shared
// dispatcher ("APPLY_REQUEST_FRIEND_FILTER" true or false, "APPLY_REQUEST_NAME_FILTER" with the
// search text on enter, "SELECT_ALL_FRIENDS_FOR_REQUEST" with the box's state,
// "SEND_MULTIPLE_LIVES_REQUEST" with the list shown, "CLOSE_FACEBOOK_WIN"). Which friends are
// ticked lives in their records.
class FriendSelector : public FacebookAbstractWin {
public:
    FriendSelector();
    ~FriendSelector() override;

    // Builds the panel; `allFriendsSelected` raises the all-friends tab, else the game-friends tab.
    void create(bool allFriendsSelected);
    // Shows the collection; every tile redraws from its record, even for the same records.
    void setFriends(std::shared_ptr<engine::ListCollection> friends);

    const std::shared_ptr<engine::List>& list() const { return list_; }
    const std::shared_ptr<engine::TextInput>& searchField() const { return search_; }
    const std::shared_ptr<BaseButton>& selectAllBox() const { return selectAll_; }
    const std::shared_ptr<BaseButton>& sendButton() const { return send_; }
    const std::shared_ptr<BaseButton>& allFriendsTab() const;
    const std::shared_ptr<BaseButton>& gameFriendsTab() const;
    // 0: all friends raised, 1: game friends.
    int activeTab() const;

protected:
    void releaseParts() override;

private:
    void onTabPressed(int index);
    void clearSearch();
    void sendWith(const char* type, std::any payload);

    std::shared_ptr<engine::List> list_;
    std::unique_ptr<TabPair> tabs_;
    std::shared_ptr<engine::TextInput> search_;
    std::shared_ptr<BaseButton> selectAll_;
    std::shared_ptr<BaseButton> send_;
    std::vector<engine::Subscription> fieldEvents_;
};

} // namespace game
