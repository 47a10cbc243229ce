/*
 * Builds the leaderboard screen with its filters and the local player's row. create() measures the
 * filter row and the list's box first, because the builders it then calls read those fields. A
 * pick in a ButtonGroup runs a change handler that writes one filter field, after which
 * sendFilterUpdate() sends all three together. Both drop-downs share one set of methods, told
 * apart by address and by a pointer to the field they change. Their roll and delayed close run on
 * the main Juggler, so destroy() cancels that work before it lets the panels go.
 */
#include "game/views/screens/RankingsScreen.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ButtonGroup.hpp"
#include "game/views/components/DecorativePaperBackground.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/list/FullRankingListItemRenderer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

// Places in percent of the viewport.
constexpr double kPaperX = 10, kPaperY = 17, kPaperWidth = 80;
// The list ends at 86.5, inside the paper, while the player's panel starts at 87.5 and so overlaps
// the paper's last half percent.
constexpr double kPaperBottom = 88;
constexpr double kFilterY = 30, kFilterHeight = 8;
// The filter row runs friends 12 to 26, time 27.5 to 49.5, type 50.5 to 72.5, all 74 to 88.
// Widening one button means moving its neighbours.
constexpr double kFriendsX = 12, kFriendsWidth = 14;
constexpr double kTimeX = 27.5, kTypeX = 50.5, kChoiceWidth = 22;
constexpr double kAllX = 74;
constexpr double kListBottom = 86.5;
constexpr double kPanelX = 11, kPanelY = 87.5, kPanelWidth = 78, kPanelHeight = 12;
constexpr double kEntryHeight = 7;
constexpr double kDropDownMargin = 1; // of the viewport's height, above and below the entries
constexpr const char* kCloseTag = "closeDropDown";

} // namespace

const std::vector<std::string>& RankingsScreen::friendFilters() {
    static const std::vector<std::string> values{"friends", "all"};
    return values;
}
// Each string is at once the entry's data, the filter field's value, the value sent in the event
// and, through label(), part of a text id. Renaming one changes all four.
const std::vector<std::string>& RankingsScreen::timeFilters() {
    static const std::vector<std::string> values{"today", "weekly", "alltime"};
    return values;
}
const std::vector<std::string>& RankingsScreen::rankTypes() {
    static const std::vector<std::string> values{"power", "gold", "conquests", "battles"};
    return values;
}

// "weekly" becomes the text id "LOC_weekly", so a new time or type value needs a text under that
// id.
std::string RankingsScreen::label(const std::string& value) const {
    return locale->getString("LOC_" + value);
}

void RankingsScreen::create() {
    addDefaultBackground();
    const engine::Rectangle& vp = layout->visVP;
    paper_ = std::make_shared<DecorativePaperBackground>(true);
    addChild(paper_);
    paper_->setPosition(layout->relX(kPaperX), layout->relY(kPaperY));
    paper_->create(kPaperWidth, 60, vp, locale->getString("LOC_Rankings"));
    // The sheet is stretched from its own top, which is offset inside the paper, down to 88
    // percent. The floor of 0 keeps a low-lying sheet from getting a negative height.
    if (const auto& sheet = paper_->paper())
        sheet->setHeight(std::max(0.0, layout->relY(kPaperBottom) - paper_->y() - sheet->y()));

    filterY_ = layout->relY(kFilterY);
    filterHeight_ = layout->relHeight(kFilterHeight);
    listX_ = layout->relX((100 - RANKING_WIDTH) / 2);
    // Without a header the height of the filter row stands in for it, which is why filterHeight_
    // is set first.
    listY_ =
        paper_->y() + (paper_->header() ? paper_->header()->height() : filterHeight_) + layout->relHeight(1);
    listWidth_ = layout->relWidth(RANKING_WIDTH) + layout->relWidth(2); // room for the scroll bar
    // However far down the list starts, it keeps the height of at least one row.
    listHeight_ = std::max(layout->relHeight(RANKING_HEIGHT), layout->relY(kListBottom) - listY_);

    addList();
    addDropDown(type_, rankTypes(), rankType, &RankingsScreen::rankType);
    addDropDown(time_, timeFilters(), timeFilter, &RankingsScreen::timeFilter);
    addFilterButtons();
    addLocalPlayerPanel();
}

void RankingsScreen::addList() {
    const double rowHeight = layout->relHeight(RANKING_HEIGHT);
    const double gap = layout->relHeight(RANKING_LIST_V_GAP);
    // Row height and gap are in stage units here. The layout below gets the same gap, and the two
    // have to stay equal.
    rankingsList = std::make_shared<DynamicList>(listWidth_, listHeight_, rowHeight, gap);
    auto vertical = std::make_shared<engine::VerticalLayout>();
    vertical->setGap(gap);
    rankingsList->setLayout(vertical);
    rankingsList->setItemRendererFactory([] { return std::make_shared<FullRankingListItemRenderer>(true); });
    rankingsList->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::Fixed);
    rankingsList->setVerticalScrollBarFactory(uiFactory->getScrollBarFactory());
    setListInteractionMode(*rankingsList);
    rankingsList->setPosition(listX_, listY_);
    addChild(rankingsList);
}

// Builds the entries and leaves the panel rolled up. The button is made later by
// addFilterButtons(), so it is drawn above the panel that slides out from under it.
void RankingsScreen::addDropDown(DropDown& d, const std::vector<std::string>& values,
                                 const std::string& selected, std::string RankingsScreen::*filter) {
    const bool isTime = &d == &time_;
    const double x = layout->relX(isTime ? kTimeX : kTypeX);
    const double width = layout->relWidth(kChoiceWidth);
    const double entryHeight = layout->relHeight(kEntryHeight);
    const double margin = layout->relHeight(kDropDownMargin);
    // Four rank types give 4 * 7 + 2 * 1 = 30 percent of the viewport's height, three times give
    // 23.
    d.height = entryHeight * static_cast<double>(values.size()) + 2 * margin;
    d.top = filterY_ + filterHeight_;

    d.panel = std::make_shared<engine::Sprite>();
    auto bg = assetsController->getImage("DropDownMenuBG");
    bg->setWidth(width);
    bg->setHeight(d.height);
    d.panel->addChild(bg);
    d.group = std::make_shared<ButtonGroup>();
    for (size_t i = 0; i < values.size(); ++i) {
        auto entry = uiFactory->getToggleButton(label(values[i]), width, entryHeight, false, {},
                                                "SquareButtonActive", "empty_texture", "Myriad");
        entry->clickAnimationEnabled = false;
        // The handler reads this back as a std::string. Data of another type, even a const char*,
        // would make the cast yield null and the pick would be ignored.
        entry->data = values[i];
        entry->setPosition(0, margin + entryHeight * static_cast<double>(i));
        d.panel->addChild(entry);
        d.entries.push_back(entry);
    }
    d.group->addButtons(d.entries);
    // The first selection is made before the listener is attached, so it cannot reach
    // onDropDownChange().
    d.group->selectButtonByName(selected);
    // Rolled up means that the panel's last point shows just under the button: the same state
    // rollDropDown() reaches when its value is 1.
    d.panel->setPosition(x, d.top - d.height + 1);
    d.panel->setClipRect(engine::Rectangle{0, d.height - 1, width, 1});
    d.panel->setVisible(false);
    d.panel->setTouchable(false);
    addChild(d.panel);
    // The handler keeps a reference to d, which works because time_ and type_ are members and
    // their addresses stay fixed for the screen's life.
    d.changed = d.group->addEventListener(
        "BUTTON_GROUP_CHANGE", [this, &d, filter](engine::Event&) { onDropDownChange(d, filter); });
}

void RankingsScreen::addFilterButtons() {
    // Sizes go in as percentages with the flag true, whereas the drop-down entries pass converted
    // sizes with false.
    auto addToggle = [this](const std::string& value, const std::string& textId, double x) {
        auto b = uiFactory->getToggleButton(locale->getString(textId), kFriendsWidth, kFilterHeight, true, {},
                                            "BaseButtonRed", "BaseButtonSepia", "MyriadBold", "buttonStripes",
                                            "accordionContentBg");
        b->clickAnimationEnabled = false;
        b->data = value;
        b->setPosition(layout->relX(x), filterY_);
        addChild(b);
        friendButtons_.push_back(b);
    };
    addToggle("friends", "LOC_buddies", kFriendsX);
    addToggle("all", "LOC_all", kAllX);
    friendGroup_ = std::make_shared<ButtonGroup>();
    friendGroup_->addButtons(friendButtons_);
    friendGroup_->selectButtonByName(friendFilter);
    friendChange_ = friendGroup_->addEventListener("BUTTON_GROUP_CHANGE",
                                                   [this](engine::Event&) { onFriendFilterChange(); });

    for (DropDown* d : {&time_, &type_}) {
        const bool isTime = d == &time_;
        d->button =
            uiFactory->getDefaultButton(label(isTime ? timeFilter : rankType), kChoiceWidth, kFilterHeight,
                                        true, {}, "BaseButtonOrange", "BaseButtonDisabled", "MyriadBold");
        d->button->clickAnimationEnabled = false;
        d->button->setPosition(layout->relX(isTime ? kTimeX : kTypeX), filterY_);
        addChild(d->button);
        // Each button toggles its own drop-down and leaves the other as it is, so both can be open
        // together.
        d->pressed = d->button->addEventListener(engine::KitEvent::TRIGGERED,
                                                 [this, d](engine::Event&) { toggleDropDown(*d); });
    }
}

void RankingsScreen::addLocalPlayerPanel() {
    localPlayerPanel_ = uiFactory->getScale9Image("PlayerProfileBg");
    localPlayerPanel_->setWidth(layout->relWidth(kPanelWidth));
    localPlayerPanel_->setHeight(layout->relHeight(kPanelHeight));
    localPlayerPanel_->setPosition(layout->relX(kPanelX), layout->relY(kPanelY));
    localPlayerPanel_->setTouchable(false);
    addChild(localPlayerPanel_);
    localPlayerRow_ = std::make_shared<FullRankingListItemRenderer>(false);
    addChild(localPlayerRow_);
    // Centres the row in the panel: 87.5 + (12 - 6.5) / 2 puts its top at 90.25 percent. Its left
    // edge is the list's, at 13.
    localPlayerRow_->setPosition(
        layout->relX((100 - RANKING_WIDTH) / 2),
        layout->relY(kPanelY) + (layout->relHeight(kPanelHeight) - layout->relHeight(RANKING_HEIGHT)) / 2);
    localPlayerRow_->validate();
    hideLocalPlayerRanking();
}

// Hides the row alone; the panel behind it stays.
void RankingsScreen::hideLocalPlayerRanking() {
    if (localPlayerRow_) localPlayerRow_->setVisible(false);
}

// Info that arrives before create() or after destroy() is dropped, not kept for later. The row
// turns visible last, once it has its new data.
void RankingsScreen::setLocalPlayerInfo(const std::shared_ptr<ShortPlayerInfo>& info) {
    if (!localPlayerRow_ || !info) return;
    localPlayerRow_->setData(info);
    localPlayerRow_->validate();
    localPlayerRow_->setVisible(true);
}

void RankingsScreen::toggleDropDown(DropDown& d) {
    rollDropDown(d, !d.open);
}

// Rolls the panel from wherever it stands now. The open flag flips at the start, so a press in the
// middle of a roll turns it round.
void RankingsScreen::rollDropDown(DropDown& d, bool open) {
    if (!d.panel) return;
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(d.panel);
    // Drops a close still waiting from an earlier pick; otherwise a panel closed and reopened
    // within the delay would be shut again.
    juggler.cancelDelayedCalls(d.panel, kCloseTag);
    d.open = open;
    // A closing panel stops taking touches at once but stays visible until the roll ends.
    d.panel->setTouchable(open);
    if (open) d.panel->setVisible(true);
    // How much of the panel shows below its button, from 1 point to its whole height.
    auto* panel = d.panel.get();
    const double fullHeight = d.height, top = d.top;
    // Clip and position move together, so the visible strip always starts at top. With a height of
    // 100, top 300 and v = 40, the panel stands at y 240 and shows its rows 60 to 100, which is
    // 300 to 340 on the stage. The getter reads the current clip, so a reversed roll starts
    // without a jump. The raw pointer relies on destroy() cancelling the tween before the panel is
    // released.
    engine::Accessor shown{"shown", [panel] { return panel->clipRect() ? panel->clipRect()->height : 1.0; },
                           [panel, fullHeight, top](double v) {
                               engine::Rectangle clip = panel->clipRect().value_or(engine::Rectangle{});
                               panel->setClipRect(engine::Rectangle{0, fullHeight - v, clip.width, v});
                               panel->setY(top - fullHeight + v);
                           }};
    juggler.tween(d.panel, DROP_DOWN_TIME)
        .to(std::move(shown), open ? fullHeight : 1)
        .ease(engine::ease::strongOut)
        .onComplete([panel, open] {
            if (!open) panel->setVisible(false);
        })
        .start();
}

// With no selected button, or data that is not a string, it returns with the filter, the label and
// the panel unchanged.
void RankingsScreen::onDropDownChange(DropDown& d, std::string RankingsScreen::*filter) {
    auto selected = d.group->selectedButton();
    const std::string* value = selected ? std::any_cast<std::string>(&selected->data) : nullptr;
    if (!value) return;
    // The field is written first because sendFilterUpdate() reads the fields, not the button.
    this->*filter = *value;
    sendFilterUpdate();
    d.button->setLabelText(label(*value));
    // The panel stays open and touchable during the delay, so another entry can still be picked.
    engine::Juggler::main().delayedCall(
        d.panel, DROP_DOWN_CLOSE_DELAY, [this, &d] { rollDropDown(d, false); }, kCloseTag);
}

void RankingsScreen::onFriendFilterChange() {
    auto selected = friendGroup_->selectedButton();
    const std::string* value = selected ? std::any_cast<std::string>(&selected->data) : nullptr;
    if (!value) return;
    friendFilter = *value;
    sendFilterUpdate();
}

// Sends the full set even when one filter changed, for example rankType "gold", sortDir "desc",
// friendFilter "all", timeFilter "weekly". The sort direction is fixed.
void RankingsScreen::sendFilterUpdate() {
    nlohmann::json filters{{"rankType", rankType},
                           {"sortDir", "desc"},
                           {"friendFilter", friendFilter},
                           {"timeFilter", timeFilter}};
    MainGameEvent update(MainGameEvent::RANKING_FILTER_UPDATE, true, filters);
    dispatchEvent(update);
}

// A second call does nothing. Listeners go first, then the Juggler's work for each panel, and the
// base class's teardown comes last.
void RankingsScreen::destroy() {
    if (isDestroyed()) return;
    friendChange_.reset();
    for (DropDown* d : {&time_, &type_}) {
        d->pressed.reset();
        d->changed.reset();
        if (d->panel) engine::Juggler::main().cancelAll(engine::Owner(d->panel));
    }
    friendGroup_.reset();
    // Assigning an empty DropDown also resets its open flag and sizes.
    time_ = {};
    type_ = {};
    friendButtons_.clear();
    rankingsList.reset();
    localPlayerRow_.reset();
    localPlayerPanel_.reset();
    paper_.reset();
    BaseScreen::destroy();
}

} // namespace game
