#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class List;
class ListCollection;
class TextInput;
} // namespace engine

namespace game {

class AccordionBar;
class AccordionMenu;
class GameModel;

// The battle lobby: an accordion of three sections, one open at a time: the player's battles
// (ActiveGameListItemRenderer rows), the friends (BuddyListItemRenderer rows, with a search input
// and the invitation reward in the open bar's title) and the random opponent button. All three
// start closed; the mediator opens the first one. The screen only draws and reports:
// "APPLY_FRIEND_FILTER" (the search text) when enter is pressed in the search, and
// "FIND_RANDOM_BATTLE_OPPONENT_REQUEST" when the random opponent button is pressed; the rows send
// their own requests.
class BattleLobbyScreen : public BaseScreen {
public:
    static constexpr const char* GAMES_TAB = "GAMES_TAB";
    static constexpr const char* FRIENDS_TAB = "FRIENDS_TAB";
    static constexpr const char* RANDOM_TAB = "RANDOM_TAB";
    // In percent of the viewport: a bar, and a section's content.
    static inline const engine::Rectangle ACCORDION_BAR_RECT{0, 0, 92, 9.5};
    static inline const engine::Rectangle LIST_RECT{0, 0, 90, 49.5};
    static constexpr double FIND_RANDOM_FADE_TIME = 0.2;

    BattleLobbyScreen();
    ~BattleLobbyScreen() override;

    void inject(engine::Container& container) override;

    void create() override;
    // The battles list shows the ShortGameInfo records.
    void setActiveBattles(std::shared_ptr<engine::ListCollection> games);
    // The friends list shows the ShortPlayerInfo records.
    void setFriends(std::shared_ptr<engine::ListCollection> friends);
    // Toggles the bar of GAMES_TAB, FRIENDS_TAB or RANDOM_TAB; any other id does nothing.
    void openTab(const std::string& tabId);
    // The random opponent button stops taking touches and fades out.
    void hideFindRandomButton();
    void destroy() override;

    GameModel* gameModel = nullptr;

    const std::shared_ptr<AccordionMenu>& accordion() const { return accordion_; }
    const std::shared_ptr<AccordionBar>& gamesBar() const { return gamesBar_; }
    const std::shared_ptr<AccordionBar>& friendsBar() const { return friendsBar_; }
    const std::shared_ptr<AccordionBar>& randomBar() const { return randomBar_; }
    const std::shared_ptr<engine::List>& battlesList() const { return battlesList_; }
    const std::shared_ptr<engine::List>& friendsList() const { return friendsList_; }
    const std::shared_ptr<engine::TextInput>& searchInput() const { return searchInput_; }
    const std::shared_ptr<BaseButton>& findRandomButton() const { return findRandomButton_; }

private:
    std::shared_ptr<AccordionBar> addBar(const std::string& titleId, const std::string& skin);
    std::shared_ptr<engine::List> makeList(bool games);
    void addSearch();
    void addRandomPanel();
    std::shared_ptr<engine::Sprite> listPanel(const std::shared_ptr<engine::DisplayObject>& content) const;
    void keep(engine::Subscription subscription);

    std::shared_ptr<AccordionMenu> accordion_;
    std::shared_ptr<AccordionBar> gamesBar_;
    std::shared_ptr<AccordionBar> friendsBar_;
    std::shared_ptr<AccordionBar> randomBar_;
    std::shared_ptr<engine::List> battlesList_;
    std::shared_ptr<engine::List> friendsList_;
    std::shared_ptr<engine::TextInput> searchInput_;
    std::shared_ptr<BaseButton> findRandomButton_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
