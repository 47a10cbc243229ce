/*
 * Lets a player pick a question category for a battle and shows who it will be fought against.
 * create builds everything in one pass: background, accordion with the category list, then the
 * opponent column, and it schedules the opening of the bar. The views start empty, and
 * setPlayerRanks, setCategories and showOpponent fill them afterwards, in any order and as often
 * as needed. Those three do nothing until create has built their views, and a call that comes too
 * early is not remembered. destroy drops the views again, so the same checks also cover calls that
 * arrive late.
 */
#include "game/views/screens/CategorySelectScreen.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/RankNumber.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/AccordionMenu.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/list/QuestionCategoryListItemRenderer.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"

namespace game {
namespace {

// In percent of the viewport. The panel ends left of the menu bar's gold header (top right).
const engine::Rectangle kPanelRect{1.5, 3, 67.5, 94};
// Lies inside kPanelRect with a margin of 2 at the sides (3.5 to 67 within 1.5 to 69) and 3 above
// and below (6 to 94 within 3 to 97). Change both rectangles together.
const engine::Rectangle kMenuRect{3.5, 6, 63.5, 88};
constexpr double kBarHeight = 11;
// Together with the bar's 11 this takes 83 of the menu's 88, so the opened list still ends inside
// the panel.
constexpr double kListHeight = 72;
constexpr double kListWidth = 61.5;
// In percent of the height, like the list: with gaps of 1 between rows, five rows and a part of
// the sixth fit in the 72.
constexpr double kRowHeight = 12;
// Taken off the list's width for the rows, which leaves them 58.5 of the 61.5.
constexpr double kScrollBarRoom = 3;
// Only the size counts: addCategoryPanel moves the button into the bar's title strip afterwards.
const engine::Rectangle kBackButtonRect{0, 0, 14, 8};
// The opponent column: its middle, the badges' height, the name's and power's height, the frame.
constexpr double kColumnCentre = 87;
// Around the centre at 87 the column runs from 75.5 to 98.5, clear of the panel, which ends at 69.
constexpr double kColumnWidth = 23;
// The column stacks down from here with kGap after each part: badge 15 to 34, name 35 to 41, frame
// 42 to 61, power 62 to 68, second badge 69 to 88. A taller part pushes down all that follow it.
constexpr double kColumnTop = 15;
constexpr double kBadgeHeight = 19;
constexpr double kTextHeight = 6;
constexpr double kFrameHeight = 19;
constexpr double kGap = 1;
constexpr double kPictureShare = 0.7; // of the frame

constexpr const char* kOpenTag = "openBar";
constexpr const char* kUnknown = "?";

} // namespace

CategorySelectScreen::CategorySelectScreen() = default;
CategorySelectScreen::~CategorySelectScreen() = default;

// The game model is optional: without one in the container the pointer is null, and showOpponent
// passes it on like that. The pointer is borrowed, not owned.
void CategorySelectScreen::inject(engine::Container& c) {
    BaseScreen::inject(c);
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

// Needs the services injected and the screen already held by a shared_ptr, because
// shared_from_this throws otherwise. The background goes in first so that it lies beneath the
// rest.
void CategorySelectScreen::create() {
    addCustomBackground("conquestBg");
    addCategoryPanel();
    addOpponentColumn();
    std::weak_ptr<CategorySelectScreen> weak =
        std::static_pointer_cast<CategorySelectScreen>(shared_from_this());
    // The screen may be gone before the delay is over, so the call holds only a weak pointer. The
    // check of menu_ and bar_ covers a screen that is still referenced but already destroyed,
    // since destroy resets both.
    engine::Juggler::main().delayedCall(
        engine::Owner(weak_from_this()), OPEN_DELAY,
        [weak] {
            if (auto screen = weak.lock())
                if (screen->menu_ && screen->bar_) screen->menu_->toggleBar(screen->bar_);
        },
        kOpenTag);
}

// The order matters here: the back button is drawn before the bar, because its width decides how
// far the bar's title is indented, and the list's content is set last, once the bar has its size.
void CategorySelectScreen::addCategoryPanel() {
    auto panel = uiFactory->getScale9Image("profileBg");
    layout->setToRelativeRectangle(*panel, kPanelRect);
    addChild(panel);

    // The player picks a category and never closes the bar.
    menu_ = std::make_shared<AccordionMenu>(layout->relWidth(kMenuRect.width),
                                            layout->relHeight(kMenuRect.height), true, false);
    menu_->setPosition(layout->relX(kMenuRect.x), layout->relY(kMenuRect.y));
    menu_->setAlpha(0);
    menu_->setVisible(false);
    addChild(menu_);
    FadeUtil::fadeTo(menu_, FADE_IN_TIME, 1);

    drawQuitButton(kBackButtonRect, "LOC_Back");
    const double barHeight = layout->relHeight(kBarHeight);
    // A fifth of the bar's height, kept on both sides of the back button: with a bar 100 units
    // high and a button 150 wide, 150 + 2 * 20 = 190 units are reserved before the title.
    const double inset = 0.2 * barHeight;
    bar_ = std::make_shared<AccordionBar>();
    menu_->addBar(bar_);
    bar_->create("ChooseCategory", layout->relWidth(kMenuRect.width), barHeight, "BaseButtonBlue",
                 "accordionBarActive", quitButton->width() + 2 * inset, false);
    // The title has the strip to itself between the back button and the open icon.
    if (const auto& title = bar_->titleTF()) title->setWidth(bar_->closedWidth - title->x() - barHeight);
    // The back button lives in the bar's title strip: seen and pressed only while it is open.
    quitButton->setPosition(inset, (barHeight - quitButton->height()) / 2);
    bar_->setTitleContent(quitButton);
    // The handler captures a bare this, which is sound only while the subscription is dropped
    // before the screen goes; destroy clears subscriptions_ first.
    subscriptions_.push_back(
        quitButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
            NavigationEvent back(NavigationEvent::NAVIGATE_TO_VIEW, false,
                                 engine::ViewClass::of<BattleLobbyScreen>());
            dispatcher->dispatchEvent(back);
        }));

    list_ = std::make_shared<engine::List>();
    const double listWidth = layout->relWidth(kListWidth);
    list_->setSize(listWidth, layout->relHeight(kListHeight));
    list_->setIsSelectable(true);
    auto rows = std::make_shared<engine::VerticalLayout>();
    rows->setGap(layout->relHeight(1));
    rows->setPadding(layout->relHeight(1), 0, layout->relHeight(1), 0);
    list_->setLayout(rows);
    list_->setHorizontalScrollPolicy(engine::ScrollPolicy::Off);
    list_->setVerticalScrollBarFactory(uiFactory->getScrollBarFactory());
    list_->setScrollBarDisplayMode(engine::ScrollBarDisplayMode::Fixed);
    list_->setInteractionMode(engine::InteractionMode::Touch);
    // Narrower than the list, so that the scroll bar, which is fixed in place, does not cover the
    // rows' right end.
    const double rowWidth = layout->relWidth(kListWidth - kScrollBarRoom);
    const double rowHeight = layout->relHeight(kRowHeight);
    // The rows share the categories chosen here: a chosen row keeps its look until the screen goes.
    auto chosen = std::make_shared<QuestionCategoryListItemRenderer::ChosenIds>();
    // Everything is captured by value because the list calls the factory after this method has
    // returned. The copied shared_ptr points each new row to the same set of chosen ids.
    list_->setItemRendererFactory([rowWidth, rowHeight, chosen] {
        return std::make_shared<QuestionCategoryListItemRenderer>(rowWidth, rowHeight, chosen);
    });

    auto content = std::make_shared<engine::Sprite>();
    // A transparent quad of the list's full size holds the content's extent steady, however few
    // rows the list has. It takes no touches.
    auto extent = std::make_shared<engine::Quad>(listWidth, layout->relHeight(kListHeight), 0xFFFFFF);
    extent->setAlpha(0);
    extent->setTouchable(false);
    content->addChild(extent);
    content->addChild(list_);
    content->setX((bar_->closedWidth - listWidth) / 2);
    bar_->setContent(content);
}

// Adds a badge centred on the column, its upper edge at `top` in stage units, not percent. create
// runs before the stars are set and the width is read for centring. Zero stars are lit until a
// setter brings real values.
std::shared_ptr<BattleRankBadge> CategorySelectScreen::addBadge(bool localPlayer, double top) {
    auto badge = std::make_shared<BattleRankBadge>(localPlayer, false, 0, kBadgeHeight);
    addChild(badge);
    badge->create();
    badge->rankStars->setActiveStars(0);
    badge->setPosition(layout->relX(kColumnCentre) - badge->width() / 2, top);
    return badge;
}

// Works downwards with y as a running cursor: each part is placed at y, then y moves on by the
// part's height and one gap.
void CategorySelectScreen::addOpponentColumn() {
    const double gap = layout->relHeight(kGap);
    double y = layout->relY(kColumnTop);
    playerBadge_ = addBadge(true, y);
    y += layout->relHeight(kBadgeHeight) + gap;

    const double columnWidth = layout->relWidth(kColumnWidth);
    const double left = layout->relX(kColumnCentre) - columnWidth / 2;
    // Captures y by reference, so a text lands wherever the cursor stands at the moment of the
    // call; advance y only after placing everything on that line.
    auto whiteText = [&](double x, double width, engine::HAlign align) {
        auto tf = uiFactory->getTF("", 0, width, layout->relHeight(kTextHeight), false, {}, "MyriadBold");
        tf->setColor(0xFFFFFF);
        tf->setHAlign(align);
        tf->setPosition(x, y);
        addChild(tf);
        return tf;
    };
    opponentName_ = whiteText(left, columnWidth, engine::HAlign::Center);
    // The shadow is a text field of its own and does not follow later changes; showOpponent writes
    // each text to both.
    opponentNameShadow_ = uiFactory->addShadow(*opponentName_);
    y += layout->relHeight(kTextHeight) + gap;

    auto frame = assetsController->getImage("profilePicBg");
    layout->proportionHeightScale(*frame, {}, kFrameHeight);
    frame->setPosition(layout->relX(kColumnCentre) - frame->width() / 2, y);
    frame->setTouchable(false);
    addChild(frame);
    // The picture is a square centred in the frame: for a frame 200 high it is 140, which leaves
    // 30 above and below.
    const double pictureSize = kPictureShare * frame->height();
    picture_ = ImageLoader::create(pictureSize, pictureSize);
    picture_->setPosition(frame->x() + (frame->width() - pictureSize) / 2,
                          frame->y() + (frame->height() - pictureSize) / 2);
    picture_->setTouchable(false);
    addChild(picture_);
    // Covers the same square as the picture and stays hidden until showOpponent is called without
    // an opponent.
    placeholder_ =
        uiFactory->getTF(kUnknown, 0.8 * pictureSize, pictureSize, pictureSize, false, {}, "MyriadBold");
    placeholder_->setPosition(picture_->x(), picture_->y());
    placeholder_->setVisible(false);
    addChild(placeholder_);
    y += frame->height() + gap;

    auto powerIcon = assetsController->getImage("powerIconWhiteBig");
    layout->proportionHeightScale(*powerIcon, {}, kTextHeight);
    powerIcon->setPosition(left + 0.2 * columnWidth, y);
    powerIcon->setTouchable(false);
    addChild(powerIcon);
    const double powerX = powerIcon->x() + powerIcon->width() + layout->relWidth(1);
    // The text gets what the icon leaves of the column: with a column from 700 to 930 and powerX
    // at 816, it is 114 wide.
    opponentPower_ = whiteText(powerX, left + columnWidth - powerX, engine::HAlign::Left);
    opponentPowerShadow_ = uiFactory->addShadow(*opponentPower_);
    y += layout->relHeight(kTextHeight) + gap;

    opponentBadge_ = addBadge(false, y);
}

void CategorySelectScreen::setPlayerRanks(int playerRank, int playerStars) {
    if (!playerBadge_) return;
    playerBadge_->setRank(playerRank, false);
    playerBadge_->rankStars->setActiveStars(playerStars);
}

// Collections are compared by identity. The same one may have been changed in place, so its rows
// are told to refresh; a different one, or null, replaces the list's data.
void CategorySelectScreen::setCategories(std::shared_ptr<engine::ListCollection> questionCategories) {
    if (!list_) return;
    if (questionCategories && questionCategories == list_->dataProvider())
        questionCategories->updateAll();
    else
        list_->setDataProvider(std::move(questionCategories));
}

// Both branches set every part of the column, so nothing of the previous opponent remains.
// opponentName_ stands for the whole column in the check, as its parts are built together.
void CategorySelectScreen::showOpponent(const std::shared_ptr<ShortPlayerInfo>& challengedFriend) {
    if (!opponentName_) return;
    auto setText = [](const std::shared_ptr<engine::TextField>& tf,
                      const std::shared_ptr<engine::TextField>& shadow, const std::string& text) {
        tf->setText(text);
        if (shadow) shadow->setText(text);
    };
    if (!challengedFriend) {
        setText(opponentName_, opponentNameShadow_, kUnknown);
        setText(opponentPower_, opponentPowerShadow_, kUnknown);
        placeholder_->setVisible(true);
        // Otherwise the last opponent's picture would still show behind the question mark.
        picture_->removeImage();
        opponentBadge_->setRank(0, false);
        opponentBadge_->rankStars->setActiveStars(0);
        return;
    }
    placeholder_->setVisible(false);
    setText(opponentName_, opponentNameShadow_, challengedFriend->name);
    setText(opponentPower_, opponentPowerShadow_, std::to_string(challengedFriend->power));
    opponentBadge_->setRank(RankNumber::of(challengedFriend->battleRank), false);
    opponentBadge_->rankStars->setActiveStars(RankNumber::of(challengedFriend->battleStars));
    picture_->load(PlayerAvatar::usableAvatarURL(challengedFriend->avatar, gameModel,
                                                 "opponent " + std::to_string(challengedFriend->id)));
}

// A second call does nothing. Subscriptions go first so that no press reaches a screen being taken
// down, and the own components are destroyed before the base.
void CategorySelectScreen::destroy() {
    if (isDestroyed()) return;
    subscriptions_.clear();
    if (menu_) menu_->destroy();
    if (list_) list_->destroy();
    // Both are null if create never ran.
    for (const auto& badge : {playerBadge_, opponentBadge_})
        if (badge) badge->destroy();
    BaseScreen::destroy();
    // Cleared pointers turn later setter calls and a pending opening of the bar into no-ops.
    menu_.reset();
    bar_.reset();
    list_.reset();
    playerBadge_.reset();
    opponentBadge_.reset();
    opponentName_.reset();
    opponentNameShadow_.reset();
    opponentPower_.reset();
    opponentPowerShadow_.reset();
    picture_.reset();
    placeholder_.reset();
}

} // namespace game
