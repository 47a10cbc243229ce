/*
 * Builds the lobby's accordion and turns its inputs into events on the dispatcher. create() makes
 * each bar first and its content second, because the search row and the random opponent panel take
 * their measures from the finished bar. The lists start empty and get their records later through
 * setActiveBattles() and setFriends(), which do nothing before create() or after destroy().
 * Listeners made here are collected through keep() and dropped first in destroy(), before the
 * parts they refer to.
 */
#include "game/views/screens/BattleLobbyScreen.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/TextInput.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/AccordionMenu.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/list/ActiveGameListItemRenderer.hpp"
#include "game/views/list/BuddyListItemRenderer.hpp"

namespace game {
namespace {

// In percent of the viewport.
constexpr double kPanelTop = 12;
constexpr double kMenuTop = 17;
constexpr double kMenuHeight = 85;
constexpr double kListBottomMargin = 2.5;
constexpr double kRowHeight = 13;
// Taken off the row's width, not the list's: the list is 90 percent of the viewport wide and its
// rows 90 - 3 = 87, which leaves the fixed scroll bar a strip of its own.
constexpr double kScrollBarRoom = 3;
constexpr double kRandomButtonWidth = 28;
constexpr double kRandomButtonHeight = 10;
constexpr double kDecorationHeight = 40; // of the panel
constexpr std::uint32_t kTitleTextColor = 0xFFFFFF;

} // namespace

BattleLobbyScreen::BattleLobbyScreen() = default;
BattleLobbyScreen::~BattleLobbyScreen() = default;

void BattleLobbyScreen::inject(engine::Container& c) {
    BaseScreen::inject(c);
    // The model is optional here. Without it the screen still builds, and the invitation reward
    // reads "+0".
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

void BattleLobbyScreen::create() {
    addDefaultBackground();
    const engine::Rectangle& vp = layout->visVP;
    auto panel = uiFactory->getScale9Image("profileBg");
    panel->setPosition(vp.x, layout->relY(kPanelTop));
    panel->setWidth(vp.width);
    // The height is whatever is left below the panel's top, so the panel ends exactly at the
    // viewport's bottom edge.
    panel->setHeight(vp.bottom() - panel->y());
    addChild(panel);

    accordion_ = std::make_shared<AccordionMenu>(layout->relWidth(100), layout->relHeight(kMenuHeight));
    accordion_->setPosition(vp.x, layout->relY(kMenuTop));
    addChild(accordion_);

    gamesBar_ = addBar("ActiveGames", "BaseButtonBlue");
    battlesList_ = makeList(true);
    gamesBar_->setContent(listPanel(battlesList_));

    friendsBar_ = addBar("GameBuddies", "accordionBarInactive");
    friendsList_ = makeList(false);
    friendsBar_->setContent(listPanel(friendsList_));
    // Runs after the bar is created, since the search row is laid out from closedWidth and
    // closedHeight of friendsBar_.
    addSearch();

    randomBar_ = addBar("RandomOpponent", "BaseButtonGreen");
    addRandomPanel();
}

std::shared_ptr<AccordionBar> BattleLobbyScreen::addBar(const std::string& titleId, const std::string& skin) {
    auto bar = std::make_shared<AccordionBar>();
    accordion_->addBar(bar);
    bar->create(titleId, layout->relWidth(ACCORDION_BAR_RECT.width),
                layout->relHeight(ACCORDION_BAR_RECT.height), skin);
    return bar;
}

std::shared_ptr<engine::List> BattleLobbyScreen::makeList(bool games) {
    auto list = std::make_shared<engine::List>();
    list->setSize(layout->relWidth(LIST_RECT.width), layout->relHeight(LIST_RECT.height));
    // Selection is off because a tap on a row is handled by the row's own controls, not by the
    // list.
    list->setIsSelectable(false);
    auto rows = std::make_shared<engine::VerticalLayout>();
    rows->setGap(0);
    rows->setPadding(0, 0, layout->relHeight(kListBottomMargin), 0);
    list->setLayout(rows);
    list->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list->setVerticalScrollBarFactory(uiFactory->getScrollBarFactory());
    list->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::Fixed);
    setListInteractionMode(*list);
    // Both sizes are worked out once and captured by value in the row factories below, which the
    // list calls after this method has returned.
    const double width = layout->relWidth(LIST_RECT.width - kScrollBarRoom);
    const double height = layout->relHeight(kRowHeight);
    if (games)
        list->setItemRendererFactory(
            [width, height] { return std::make_shared<ActiveGameListItemRenderer>(width, height); });
    else
        list->setItemRendererFactory(
            [width, height] { return std::make_shared<BuddyListItemRenderer>(width, height); });
    return list;
}

// Wraps a list so that it sits centred under its bar. The bar is 92 percent of the viewport wide
// and the content 90, so the content starts (92 - 90) / 2 = 1 percent in from the bar's left edge.
std::shared_ptr<engine::Sprite>
BattleLobbyScreen::listPanel(const std::shared_ptr<engine::DisplayObject>& content) const {
    auto panel = std::make_shared<engine::Sprite>();
    const double barWidth = layout->relWidth(ACCORDION_BAR_RECT.width);
    const double width = layout->relWidth(LIST_RECT.width);
    const double height = layout->relHeight(LIST_RECT.height);
    // Gives the section its height, also before the content has drawn.
    auto extent = std::make_shared<engine::Quad>(width, height, 0xFFFFFF);
    extent->setAlpha(0);
    // The quad is there for its size only. Touches must pass it by, or it could take them in place
    // of the section's content.
    extent->setTouchable(false);
    extent->setX((barWidth - width) / 2);
    panel->addChild(extent);
    content->setX((barWidth - width) / 2);
    panel->addChild(content);
    return panel;
}

void BattleLobbyScreen::addSearch() {
    const double barWidth = friendsBar_->closedWidth;
    const double barHeight = friendsBar_->closedHeight;
    auto title = std::make_shared<engine::Sprite>();

    searchInput_ =
        uiFactory->getTextInput(locale->getString("LOC_Search"), 0, 26, 6.5, true, {}, "textInputBg");
    searchInput_->setColor(kTitleTextColor);
    searchInput_->setPosition(0.34 * barWidth, (barHeight - searchInput_->height()) / 2);
    title->addChild(searchInput_);
    // Taking the focus empties the input, which removes the prompt but also the last search. The
    // filter already applied stays until enter sends a new text.
    keep(searchInput_->addEventListener(engine::KitEvent::FOCUS_IN, [this](engine::Event&) {
        if (searchInput_) searchInput_->setText("");
    }));
    keep(searchInput_->addEventListener(engine::KitEvent::ENTER, [this](engine::Event&) {
        if (!searchInput_) return;
        // The text goes out as it stands, an empty one included, so pressing enter right after
        // focusing sends an empty filter.
        MainGameEvent event(MainGameEvent::APPLY_FRIEND_FILTER, false, searchInput_->text());
        dispatcher->dispatchEvent(event);
    }));

    // The reward for an invitation: "+10", a coin, "LOC_InvitesGold".
    const double textHeight = 0.5 * barHeight;
    // x runs from left to right as the parts are placed. On a bar 1000 wide the amount starts at
    // 640; if its box is 60 wide, the coin starts at 640 + 60 + 5 = 705 and the text follows 10
    // after the coin.
    double x = 0.64 * barWidth;
    auto reward = uiFactory->getTF("+" + JsonRead::numberText(gameModel ? gameModel->inviteReward : 0), 0,
                                   0.06 * barWidth, textHeight, false, {}, "MyriadBoldCond");
    reward->setColor(kTitleTextColor);
    reward->setHAlign(engine::HAlign::Right);
    reward->setPosition(x, (barHeight - textHeight) / 2);
    title->addChild(reward);
    x += reward->boxWidth() + 0.005 * barWidth;
    auto coin = assetsController->getImage("coin");
    // Brings the coin to the height of the text beside it. A picture without height keeps scale 1,
    // which avoids a division by zero.
    coin->setScale(coin->height() > 0 ? textHeight / coin->height() : 1);
    coin->setPosition(x, (barHeight - coin->height()) / 2);
    coin->setTouchable(false);
    title->addChild(coin);
    x += coin->width() + 0.01 * barWidth;
    auto rewardText = uiFactory->getTF(locale->getString("LOC_InvitesGold"), 0, 0.2 * barWidth, textHeight,
                                       false, {}, "MyriadBoldCond");
    rewardText->setColor(kTitleTextColor);
    rewardText->setHAlign(engine::HAlign::Left);
    rewardText->setPosition(x, (barHeight - textHeight) / 2);
    title->addChild(rewardText);

    friendsBar_->setTitleContent(title);
}

void BattleLobbyScreen::addRandomPanel() {
    const double barWidth = randomBar_->closedWidth;
    // The panel is as large as a list section, so the three sections open to the same size.
    const double width = layout->relWidth(LIST_RECT.width);
    const double height = layout->relHeight(LIST_RECT.height);
    auto panel = std::make_shared<engine::Sprite>();
    auto extent = std::make_shared<engine::Quad>(width, height, 0xFFFFFF);
    extent->setAlpha(0);
    extent->setTouchable(false);
    panel->addChild(extent);

    const double decorationHeight = kDecorationHeight / 100 * height;
    for (bool right : {false, true}) {
        auto decoration = assetsController->getImage("DragonFluorish");
        const double scale = decoration->height() > 0 ? decorationHeight / decoration->height() : 1;
        decoration->setScale(scale);
        decoration->setTouchable(false);
        if (right) {
            // Only the horizontal scale changes sign; the vertical one keeps the value set above,
            // so both decorations have the same size.
            decoration->setScaleX(-scale); // mirrored: it now extends to the left of its x
            decoration->setX(width);
        }
        // Centred vertically: at 40 percent of the panel's height the decoration starts 30 percent
        // down.
        decoration->setY((height - decorationHeight) / 2);
        panel->addChild(decoration);
    }

    findRandomButton_ =
        uiFactory->getDefaultButton(locale->getString("RandomOpponent"), kRandomButtonWidth,
                                    kRandomButtonHeight, true, {}, "BaseButtonBlue", "BaseButtonDisabled");
    findRandomButton_->setPosition((width - findRandomButton_->width()) / 2,
                                   (height - findRandomButton_->height()) / 2);
    panel->addChild(findRandomButton_);
    keep(findRandomButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        MainGameEvent event(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
        dispatcher->dispatchEvent(event);
    }));

    panel->setX((barWidth - width) / 2);
    randomBar_->setContent(panel);
}

void BattleLobbyScreen::setActiveBattles(std::shared_ptr<engine::ListCollection> games) {
    // The records are not remembered when there is no list yet, so create() has to come before
    // this call.
    if (battlesList_) battlesList_->setDataProvider(std::move(games));
}

void BattleLobbyScreen::setFriends(std::shared_ptr<engine::ListCollection> friends) {
    if (friendsList_) friendsList_->setDataProvider(std::move(friends));
}

void BattleLobbyScreen::openTab(const std::string& tabId) {
    // Goes through the accordion's toggle, so this is no plain "open": the result depends on the
    // state the bar is in when it is called.
    if (!accordion_) return;
    if (tabId == GAMES_TAB)
        accordion_->toggleBar(gamesBar_);
    else if (tabId == FRIENDS_TAB)
        accordion_->toggleBar(friendsBar_);
    else if (tabId == RANDOM_TAB)
        accordion_->toggleBar(randomBar_);
}

void BattleLobbyScreen::hideFindRandomButton() {
    if (!findRandomButton_) return;
    // Touches stop at once and not at the end of the 0.2 s fade, so a second tap during the fade
    // sends no further request.
    findRandomButton_->setTouchable(false);
    FadeUtil::fadeTo(findRandomButton_, FIND_RANDOM_FADE_TIME, 0);
}

void BattleLobbyScreen::destroy() {
    // The flag is set inside BaseScreen::destroy(), so this override has to test it for itself to
    // keep a second call from running the steps below.
    if (isDestroyed()) return;
    subscriptions_.clear();
    // The accordion and the lists are destroyed while they are still attached and referenced; the
    // base call then removes the children, and the pointers are let go last.
    if (accordion_) accordion_->destroy();
    for (const auto& list : {battlesList_, friendsList_})
        if (list) list->destroy();
    BaseScreen::destroy();
    accordion_.reset();
    gamesBar_.reset();
    friendsBar_.reset();
    randomBar_.reset();
    battlesList_.reset();
    friendsList_.reset();
    searchInput_.reset();
    findRandomButton_.reset();
}

void BattleLobbyScreen::keep(engine::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

} // namespace game
