#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scale9Image;
class Sprite;
} // namespace engine

namespace game {

class BaseButton;
class ButtonGroup;
class DecorativePaperBackground;
class DynamicList;
class FullRankingListItemRenderer;
class ShortPlayerInfo;

// The leaderboard: a long paged list of players on a paper panel, filtered by whose rankings
// (friends or all), over which time (today, this week, all time) and by what (power, gold,
// conquest wins, battle wins), and below it the player's own row under the same filters.
//
// The mediator sets the three filter fields, then calls create(). Every change of a filter by
// the player sends "RANKING_FILTER_UPDATE" (bubbling, on the screen) with {rankType, sortDir,
// friendFilter, timeFilter}; building the screen sends none. The time and type buttons open and
// close their drop-downs; an entry picked closes its drop-down 0.2 s later.
class RankingsScreen : public BaseScreen {
public:
    // Row size and gap, in percent of the viewport's width and height.
    static constexpr double RANKING_WIDTH = 74;
    static constexpr double RANKING_HEIGHT = 6.5;
    static constexpr double RANKING_LIST_V_GAP = 0.4;
    static constexpr double DROP_DOWN_TIME = 0.2;
    static constexpr double DROP_DOWN_CLOSE_DELAY = 0.2;

    // The values, in menu order.
    static const std::vector<std::string>& friendFilters();
    static const std::vector<std::string>& timeFilters();
    static const std::vector<std::string>& rankTypes();

    std::string rankType = "power";
    std::string friendFilter = "all";
    std::string timeFilter = "weekly";

    void create() override;
    void hideLocalPlayerRanking();
    void setLocalPlayerInfo(const std::shared_ptr<ShortPlayerInfo>& info);
    void destroy() override;

    std::shared_ptr<DynamicList> rankingsList;

    // One of the two drop-downs: its button, the entries and their group, open or not.
    struct DropDown {
        std::shared_ptr<BaseButton> button;
        std::shared_ptr<engine::Sprite> panel;
        std::vector<std::shared_ptr<BaseButton>> entries;
        std::shared_ptr<ButtonGroup> group;
        double height = 0;
        double top = 0; // where the open panel's top stands, under its button
        bool open = false;
        engine::Subscription pressed, changed;
    };
    const DropDown& timeDropDown() const { return time_; }
    const DropDown& typeDropDown() const { return type_; }
    const std::vector<std::shared_ptr<BaseButton>>& friendButtons() const { return friendButtons_; }
    const std::shared_ptr<FullRankingListItemRenderer>& localPlayerRow() const { return localPlayerRow_; }
    const std::shared_ptr<DecorativePaperBackground>& paper() const { return paper_; }

private:
    void addList();
    void addDropDown(DropDown& dropDown, const std::vector<std::string>& values, const std::string& selected,
                     std::string RankingsScreen::*filter);
    void addFilterButtons();
    void addLocalPlayerPanel();
    void toggleDropDown(DropDown& dropDown);
    void rollDropDown(DropDown& dropDown, bool open);
    void onDropDownChange(DropDown& dropDown, std::string RankingsScreen::*filter);
    void onFriendFilterChange();
    void sendFilterUpdate();
    std::string label(const std::string& value) const;

    std::shared_ptr<DecorativePaperBackground> paper_;
    std::vector<std::shared_ptr<BaseButton>> friendButtons_;
    std::shared_ptr<ButtonGroup> friendGroup_;
    engine::Subscription friendChange_;
    DropDown time_, type_;
    std::shared_ptr<engine::Scale9Image> localPlayerPanel_;
    std::shared_ptr<FullRankingListItemRenderer> localPlayerRow_;
    // Places, in stage units: the list's box and the filter row.
    double listX_ = 0, listY_ = 0, listWidth_ = 0, listHeight_ = 0;
    double filterY_ = 0, filterHeight_ = 0;
};

} // namespace game
