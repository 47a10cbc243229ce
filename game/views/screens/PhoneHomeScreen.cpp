/*
 * Builds the phone's home screen and switches its lower half between the login prompt, the
 * rolled-down friends list and the matchmaking window. create() sets the layout constants and runs
 * the shared and the phone's own building steps in stacking order. The prompt's backdrop is kept
 * apart from the prompt because the matchmaking window uses it as well. Opening the list unrolls
 * the scroll over the whole screen, hides the main menu, moves the player's own row down and
 * slides the knights out; closing it reverses this. rankingsOpen_ records which state holds, so
 * that destroy() can bring the menu back if the list is still open.
 */
#include "game/views/screens/PhoneHomeScreen.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Filter.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/WaveFilter.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/VerticalLayout.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/list/rankings/RankingListItemRenderer.hpp"
#include "game/views/windows/BaseWindow.hpp"

namespace game {

using engine::DisplayProps;
using engine::Rectangle;

namespace {

// Places in percent of the visible viewport.
constexpr double kPanelTop = 16, kPanelWidth = 28, kPanelHeight = 35, kPanelMargin = 2;
// Spans 11 to 89 percent across and 55 to 98 percent down, so it is centred. The prompt's backdrop
// and the rolled-down scroll both use it.
const Rectangle kScrollRect{11, 55, 78, 43};     // the lower half, under the logo text
// Reaches 3 percent past every edge, so the scroll's border lies outside the screen when unrolled.
const Rectangle kUnrolledRect{-3, -3, 106, 106}; // beyond the whole screen
// The list ends at 6 + 57 = 63 percent, above this band, and the own row at 70 percent lies on it.
const Rectangle kBandRect{0, 67, 100, 33};       // under the own row when unrolled
const Rectangle kBackRect{84, 73, 14, 25};
// Of the 25 percent of height, the arrow gets 17 and the word below it the remaining 8.
constexpr double kBackPictureShare = 0.68; // of the back button's height, the arrow
constexpr double kOwnRowRolledTop = 57.5;  // the own row on the rolled-down scroll
constexpr double kOwnRowUnrolledX = 2, kOwnRowUnrolledTop = 70;
// The button ends at 84.5 + 12 = 96.5 percent, just inside the scroll's lower edge at 98.
constexpr double kScrollButtonW = 34, kScrollButtonH = 12, kScrollButtonTop = 84.5;
constexpr double kPromptLineTop = 60, kPromptLineH = 9, kCoinH = 12;
// The line's texts shrink to these widths, so that the line stays inside the backdrop's frame.
constexpr double kEngageW = 38, kAndGetW = 14;
// The button ends at 84 percent, which leaves room for the small print at 87.
constexpr double kLoginW = 30, kLoginH = 12, kLoginTop = 72;
constexpr double kNeverPostTop = 87, kNeverPostH = 6;
// The tiles cover 2 to 30 and 70 to 98 percent across, so a banner 40 percent wide fills the gap
// between them.
constexpr double kFlagWidth = 40, kFlagOverlap = 0.1; // between the tiles, its top under the logo's
constexpr double kKnightOverhang = 0.3;               // of its width, beyond the side edge

constexpr std::uint32_t kRewardTextColor = 0xB61509;
constexpr std::uint32_t kLabelColor = 0xD42800;

constexpr double kFadeQuick = 0.2;
constexpr double kRollTime = 0.3;
constexpr double kRollHeightTime = 0.8;
constexpr double kRollBackDelay = 0.5;
constexpr double kRankingsFadeDelay = 0.5;
constexpr double kMoveTime = 0.5;
constexpr double kKnightRiseTime = 0.5;
// The rise takes 0.5 s, so the knight stands still for half a second before it starts to float.
constexpr double kKnightFloatDelay = 1; // after its rise starts
constexpr double kKnightFloatTime = 2;

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

} // namespace

// The constants come first because the building steps read them. Further down, the flag needs the
// finished logo, and the sweeps need the filters that addPanelFilters and addLogoText put on.
void PhoneHomeScreen::create() {
    RANKING_ITEM_HEIGHT = 28;
    LOGO_Y = 58;
    LOGO_TEXT_Y = 48;
    RANKING_LIST_RECT = {2, 6, 96, 57};
    V_GAP = 0;
    ITEMS_PER_ROW = 1;
    LIST_ITEM_RENDERER_CLASS = [] { return std::make_shared<RankingListItemRenderer>(); };
    auto vertical = std::make_shared<engine::VerticalLayout>();
    vertical->setGap(0);
    vertical->setHorizontalAlign(engine::HorizontalAlign::Center);
    RANKING_LIST_LAYOUT = vertical;
    scrollRect = kScrollRect;

    addDefaultBackground();
    addBattleAndConquestPanels();
    placePanels();
    battlePanel->addNotifications();
    conquestPanel->addHeartsButton();
    addPanelFilters();
    addLogo();
    addFlag();
    drawFBLoginPrompt();
    addLogoText();
    addSuggestButton();
    addPromoButton();
    addRankingComponents();
    // Added after the list's parts and before the knights, so the matchmaking window covers the
    // list while the knights stand in front of the window.
    addLobbyWindowContainer();
    drawKnights();
    addLogoutButton();
    // The logo text may be null here, in which case no sweep starts.
    animateShineFilter(logoText);
    animateShineFilter(battlePanel);
    animateShineFilter(conquestPanel);
}

// Conquest goes on the left from 2 to 30 percent; battle mirrors it on the right, starting at 100
// - 2 - 28 = 70.
void PhoneHomeScreen::placePanels() {
    layout->putInRect(*conquestPanel, Rectangle{kPanelMargin, kPanelTop, kPanelWidth, kPanelHeight});
    layout->putInRect(*battlePanel,
                      Rectangle{100 - kPanelMargin - kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight});
}

void PhoneHomeScreen::addFlag() {
    auto flag = flag_ = assetsController->getImage("logoBgFlag");
    flag->setTouchable(false);
    layout->proportionWidthScale(*flag, {}, kFlagWidth);
    flag->setX(layout->relX(50) - flag->width() / 2);
    // The logo rests one of its heights and a fifth above LOGO_Y: the banner waves behind its top.
    const double logoTop = layout->relY(LOGO_Y) - 1.2 * gameLogo->height();
    // The logo itself is still at its starting place here, so its resting top is computed. With
    // LOGO_Y at 400 px and a logo 100 px high, the logo rests at 280 and the banner's top is at
    // 290.
    flag->setY(logoTop + kFlagOverlap * gameLogo->height());
    flag->setFilter(uiFactory->getWaveFilter());
    // Taking the logo's own index pushes the logo up by one, so the banner lies directly behind
    // it.
    addChildAt(flag, childIndex(gameLogo.get()));
}

// The login prompt ------------------------------------------------------------------------------

void PhoneHomeScreen::drawFBLoginPrompt() {
    // A child of the screen and not of the prompt's container, so it can stay visible when the
    // prompt fades out for the matchmaking window.
    promptBg = uiFactory->getScale9Image("profileBg");
    layout->setToRelativeRectangle(*promptBg, scrollRect);
    promptBg->setTouchable(false);
    FadeUtil::setShown(*promptBg, 0);
    addChild(promptBg);

    fbLoginPromptContainer = std::make_shared<engine::Sprite>();
    addChild(fbLoginPromptContainer);

    // One line: the invitation, the reward's words in red and the coin, centred together.
    const double lineH = layout->relHeight(kPromptLineH);
    auto engage = uiFactory->getTF(locale->getString("EngageYourFriends"), lineH * 0.75,
                                   layout->relWidth(kEngageW), lineH, false, {}, "MyriadBold");
    auto andGet = uiFactory->getTF(locale->getString("AndGet"), lineH * 0.75, layout->relWidth(kAndGetW),
                                   lineH, false, {}, "MyriadBold");
    andGet->setBold(true);
    andGet->setColor(kRewardTextColor);
    auto coin = makeRewardCoin(kCoinH);
    const double gap = layout->relWidth(1.2);
    // Each text box shrinks to its text plus 2 units, but never beyond its given width: a text of
    // 250 in a box of 380 gives 252, one of 379 gives 380. Without this the empty part of a box
    // would push the line off centre.
    const double engageW = std::min(engage->boxWidth(), engage->textBounds().width + 2);
    const double andGetW = std::min(andGet->boxWidth(), andGet->textBounds().width + 2);
    engage->setWidth(engageW);
    andGet->setWidth(andGetW);
    const double lineW = engageW + gap + andGetW + gap + coin->width();
    // Widths of 252, 90 and 60 with two gaps of 12 make 426, so the line starts 213 left of the
    // middle.
    double x = layout->relX(50) - lineW / 2;
    const double lineTop = layout->relY(kPromptLineTop);
    engage->setPosition(x, lineTop);
    x += engageW + gap;
    andGet->setPosition(x, lineTop);
    x += andGetW + gap;
    // The coin is higher than the line, 12 percent against 9, so this offset is negative and the
    // coin stands out by about 1.5 percent above and below.
    coin->setPosition(x, lineTop + (lineH - coin->height()) / 2);
    fbLoginPromptContainer->addChild(engage);
    fbLoginPromptContainer->addChild(andGet);
    fbLoginPromptContainer->addChild(coin);

    fbLoginButton = uiFactory->getDefaultButton(locale->getString("facebookLogin"), kLoginW, kLoginH, true,
                                                {}, "BaseButtonBlue", "BaseButtonBlue", "MyriadBold");
    fbLoginButton->setPosition(layout->relX(50) - fbLoginButton->width() / 2, layout->relY(kLoginTop));
    fbLoginPromptContainer->addChild(fbLoginButton);
    subscriptions_.push_back(
        fbLoginButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
            // The dispatcher is looked up at the tap, and without one the tap has no effect.
            if (!dispatcher) return;
            MainGameEvent login(MainGameEvent::FACEBOOK_LOGIN_REQUEST);
            dispatcher->dispatchEvent(login);
        }));

    auto neverPost = uiFactory->getTF(locale->getString("WeNeverPost"), 0, 70, kNeverPostH);
    neverPost->setPosition(layout->relX(15), layout->relY(kNeverPostTop));
    fbLoginPromptContainer->addChild(neverPost);

    // Built hidden and untouchable; showFBLoginPrompt() reverses both.
    FadeUtil::setShown(*fbLoginPromptContainer, 0);
    fbLoginPromptContainer->setTouchable(false);
}

// The base fades the prompt in and knows nothing of the backdrop. There is no matching override
// for hiding: the backdrop stays until showRankings() fades it out.
void PhoneHomeScreen::showFBLoginPrompt() {
    HomeScreen::showFBLoginPrompt();
    fade(promptBg, FADE_TIME, 1);
}

// The friends list -------------------------------------------------------------------------------

void PhoneHomeScreen::addRankingComponents() {
    // Two layers: the lower one holds the rolled scroll and its button, the upper one what appears
    // when the scroll is unrolled. They fade separately, so the scroll can stay visible while the
    // list comes and goes.
    rankingsScrollContainer = std::make_shared<engine::Sprite>();
    rankingsContainer = std::make_shared<engine::Sprite>();
    addChild(rankingsScrollContainer);
    addChild(rankingsContainer);

    rankingScroll = uiFactory->getScale9Image("scroll0");
    layout->setToRelativeRectangle(*rankingScroll, scrollRect);
    rankingScroll->setTouchable(false);
    rankingsScrollContainer->addChild(rankingScroll);

    rankingsBut =
        uiFactory->getDefaultButton(locale->getString("WeeklyRankings"), kScrollButtonW, kScrollButtonH, true,
                                    {}, "phoneRankingsButton", "phoneRankingsButton", "MyriadBold");
    rankingsBut->clickAnimationEnabled = false;
    rankingsBut->setLabelColor(kLabelColor);
    rankingsBut->setPosition(layout->relX(50) - rankingsBut->width() / 2, layout->relY(kScrollButtonTop));
    rankingsScrollContainer->addChild(rankingsBut);
    subscriptions_.push_back(rankingsBut->addEventListener(engine::KitEvent::TRIGGERED,
                                                           [this](engine::Event&) { openRankings(); }));

    // Needs rankingsContainer from above. It runs before the band and the back button are added,
    // so both lie over the list.
    createRankingList();
    auto band = uiFactory->getScale9Image("PlayerProfileBg");
    layout->setToRelativeRectangle(*band, kBandRect);
    band->setTouchable(false);
    rankingsContainer->addChild(band);
    // The arrow above, the word under it: the whole corner is the button.
    auto backPicture = assetsController->getImage("profileBackButton");
    backPicture->setTouchable(false);
    layout->putInRect(*backPicture, Rectangle{kBackRect.x, kBackRect.y, kBackRect.width,
                                              kBackRect.height * kBackPictureShare});
    rankingsContainer->addChild(backPicture);
    {
        // The label area applies while labelBox lives, so the block ends right after the one
        // button that needs it. The fractions put the word in the lower 32 percent.
        auto labelBox = uiFactory->labelRectScope({0, kBackPictureShare, 1, 1 - kBackPictureShare});
        // The button's own face is empty, so the arrow picture beneath it shows through.
        backButton = uiFactory->getDefaultButton(locale->getString("back"), kBackRect.width, kBackRect.height,
                                                 true, {}, "empty_texture", "empty_texture");
    }
    backButton->setLabelColor(kLabelColor); // on the light band, in the paper buttons' colour
    backButton->setPosition(layout->relX(kBackRect.x), layout->relY(kBackRect.y));
    // Only openRankings() makes it touchable, and closeRankings() takes that away again.
    backButton->setTouchable(false);
    rankingsContainer->addChild(backButton);
    subscriptions_.push_back(backButton->addEventListener(engine::KitEvent::TRIGGERED,
                                                          [this](engine::Event&) { closeRankings(); }));

    localPlayerRanking = std::make_shared<RankingListItemRenderer>(true);
    // A child of the screen, above both layers, because the row is visible in both states and
    // travels from the scroll to the band.
    addChild(localPlayerRanking);
    // placeOwnRow() divides by the row's measured width and scale, so the row has to be laid out
    // first.
    localPlayerRanking->validate();
    placeOwnRow(false, 0);

    // Everything starts hidden. showRankings() brings in the scroll and the own row; the list
    // waits for openRankings().
    for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(rankingsScrollContainer.get()),
                                     static_cast<engine::DisplayObject*>(rankingsContainer.get()),
                                     static_cast<engine::DisplayObject*>(localPlayerRanking.get())})
        FadeUtil::setShown(*o, 0);
}

// Places the row at once when seconds is zero or less, and otherwise moves it there.
void PhoneHomeScreen::placeOwnRow(bool unrolled, double seconds) {
    if (!localPlayerRanking) return;
    const double scale = unrolled ? 1 : OWN_ROW_ROLLED_SCALE;
    // Dividing by the current scale gives the unscaled width whichever state the row is in: 640 at
    // scale 0.8 is 800. The centring below then uses the width at the target scale.
    const double rowW = localPlayerRanking->width() / localPlayerRanking->scaleX();
    const double x = unrolled ? layout->relX(kOwnRowUnrolledX) : layout->relX(50) - rowW * scale / 2;
    const double y = layout->relY(unrolled ? kOwnRowUnrolledTop : kOwnRowRolledTop);
    if (seconds <= 0) {
        localPlayerRanking->setScale(scale);
        localPlayerRanking->setPosition(x, y);
        return;
    }
    juggler()
        .tween(localPlayerRanking, seconds)
        .to(DisplayProps::scale(*localPlayerRanking), scale)
        .to(DisplayProps::x(*localPlayerRanking), x)
        .to(DisplayProps::y(*localPlayerRanking), y)
        .start();
}

// Brings in the rolled-down scroll in place of the prompt's backdrop, which shares its rectangle.
// The list itself stays hidden until the scroll's button is tapped.
void PhoneHomeScreen::showRankings() {
    rankingsScrollContainer->setTouchable(true);
    fade(rankingsScrollContainer, FADE_TIME, 1);
    fade(localPlayerRanking, FADE_TIME, 1);
    fade(promptBg, FADE_TIME, 0);
}

// The backdrop comes back as the scroll fades, so the lower half is not left bare.
void PhoneHomeScreen::hideRankings() {
    rankingsScrollContainer->setTouchable(false);
    fade(rankingsScrollContainer, FADE_TIME, 0);
    fade(localPlayerRanking, FADE_TIME, 0);
    fade(promptBg, FADE_TIME, 1);
}

void PhoneHomeScreen::setLocalPlayerInfo(std::shared_ptr<ShortPlayerInfo> info) {
    if (localPlayerRanking) localPlayerRanking->setData(std::move(info));
}

void PhoneHomeScreen::setRankingButLabelToInvite() {
    if (rankingsBut) rankingsBut->setLabelText(locale->getString("LOC_Invite"));
}

void PhoneHomeScreen::openRankings() {
    // A second tap during the opening does nothing, so the menu is not told to hide twice.
    if (rankingsOpen_) return;
    rankingsOpen_ = true;
    if (dispatcher) {
        MainGameEvent hide(MainGameEvent::HIDE_MAIN_MENU);
        dispatcher->dispatchEvent(hide);
    }
    if (logoutButton) {
        logoutButton->setTouchable(false);
        // Clears the whole tween and not just its alpha, because the one from closeRankings()
        // makes the button touchable again when it completes.
        juggler().killTweensOf(engine::Owner(logoutButton));
        FadeUtil::fadeTo(logoutButton, FADE_TIME, 0);
    }
    // A closing roll may still be under way and would pull the same x, y, width and height the
    // other way.
    juggler().killTweensOf(engine::Owner(rankingScroll));
    // The scroll widens in 0.3 s while its height takes 0.8 s, so it is at full width well before
    // it is fully unrolled.
    juggler()
        .tween(rankingScroll, kRollTime)
        .to(DisplayProps::x(*rankingScroll), layout->relX(kUnrolledRect.x))
        .to(DisplayProps::width(*rankingScroll), layout->relWidth(kUnrolledRect.width))
        .start();
    juggler()
        .tween(rankingScroll, kRollHeightTime)
        .to(DisplayProps::y(*rankingScroll), layout->relY(kUnrolledRect.y))
        .to(DisplayProps::height(*rankingScroll), layout->relHeight(kUnrolledRect.height))
        .start();
    rankingsContainer->setTouchable(true);
    // The rows fade in from 0.5 to 0.8 s, so they are fully visible just as the scroll reaches its
    // full height.
    fade(rankingsContainer, kRollTime, 1, kRankingsFadeDelay);
    rankingsBut->setTouchable(false);
    fade(rankingsBut, kRollTime, 0);
    backButton->setTouchable(true);
    placeOwnRow(true, kMoveTime);
    slideKnights(true);
}

void PhoneHomeScreen::closeRankings() {
    if (!rankingsOpen_) return;
    rankingsOpen_ = false;
    if (dispatcher) {
        MainGameEvent show(MainGameEvent::SHOW_MAIN_MENU);
        dispatcher->dispatchEvent(show);
    }
    juggler().killTweensOf(engine::Owner(rankingScroll));
    // The reverse of the opening: the height starts back at once, the sides wait 0.5 s, and both
    // end together at 0.8 s.
    juggler()
        .tween(rankingScroll, kRollTime)
        .delay(kRollBackDelay)
        .to(DisplayProps::x(*rankingScroll), layout->relX(scrollRect.x))
        .to(DisplayProps::width(*rankingScroll), layout->relWidth(scrollRect.width))
        .start();
    juggler()
        .tween(rankingScroll, kRollHeightTime)
        .to(DisplayProps::y(*rankingScroll), layout->relY(scrollRect.y))
        .to(DisplayProps::height(*rankingScroll), layout->relHeight(scrollRect.height))
        .start();
    rankingsContainer->setTouchable(false);
    // The list is gone after 0.3 s, before the sides of the scroll begin to close in.
    fade(rankingsContainer, kRollTime, 0);
    rankingsBut->setTouchable(true);
    fade(rankingsBut, kRollTime, 1);
    backButton->setTouchable(false);
    if (logoutButton) {
        juggler().killTweensOf(engine::Owner(logoutButton));
        // The completion callback holds the button weakly, so it neither keeps it alive nor
        // touches one that is gone. Taps work again only after the fade has finished.
        std::weak_ptr<BaseButton> logout = logoutButton;
        juggler()
            .tween(logoutButton, FADE_TIME)
            .autoAlpha(DisplayProps::autoAlpha(*logoutButton), 1)
            .onComplete([logout] {
                if (auto button = logout.lock()) button->setTouchable(true);
            })
            .start();
    }
    placeOwnRow(false, kMoveTime);
    slideKnights(false);
}

// The matchmaking window ---------------------------------------------------------------------------

void PhoneHomeScreen::addLobbyWindow(std::shared_ptr<BaseWindow> window) {
    // Clears the lower half whichever state it was in; parts that were never built are skipped.
    for (const std::shared_ptr<engine::DisplayObject>& o :
         {std::static_pointer_cast<engine::DisplayObject>(localPlayerRanking),
          std::static_pointer_cast<engine::DisplayObject>(rankingsContainer),
          std::static_pointer_cast<engine::DisplayObject>(rankingsScrollContainer)}) {
        if (!o) continue;
        o->setTouchable(false);
        fade(o, kFadeQuick, 0);
    }
    // This fades the prompt's container only. The backdrop is brought to full alpha below and
    // serves the window.
    hideFBLoginPrompt();
    if (window && lobbyWindowContainer) lobbyWindowContainer->addChild(window);
    fade(promptBg, kFadeQuick, 1);
}

// Knights ------------------------------------------------------------------------------------------

void PhoneHomeScreen::drawKnights() {
    leftKnight = assetsController->getImage("leftKnight");
    rightKnight = assetsController->getImage("rightKnight");
    for (const auto& knight : {leftKnight, rightKnight}) {
        knight->setTouchable(false);
        layout->proportionHeightScale(*knight, {}, KNIGHT_HEIGHT);
    }
    const Rectangle& vp = layout->visVP;
    // Both knights stand with 30 percent of their width outside the view. At a width of 200 the
    // left one starts 60 before the left edge and the right one 140 before the right edge.
    leftKnightX_ = vp.x - kKnightOverhang * leftKnight->width();
    rightKnightX_ = vp.x + vp.width - (1 - kKnightOverhang) * rightKnight->width();
    // One resting height serves both knights, since both pictures are scaled to KNIGHT_HEIGHT. It
    // has to be set before floatKnight() reads it.
    knightRestY_ = vp.y + vp.height - leftKnight->height();
    // They start with their tops on the bottom edge, just out of view.
    leftKnight->setPosition(leftKnightX_, vp.y + vp.height);
    rightKnight->setPosition(rightKnightX_, vp.y + vp.height);
    addChild(leftKnight);
    addChild(rightKnight);
    floatKnight(leftKnight, KNIGHT_RISE_DELAY);
    floatKnight(rightKnight, KNIGHT_RISE_DELAY + KNIGHT_STAGGER);
}

void PhoneHomeScreen::floatKnight(const std::shared_ptr<engine::Image>& knight, double delay) {
    juggler()
        .tween(knight, kKnightRiseTime)
        .delay(delay)
        .to(DisplayProps::y(*knight), knightRestY_)
        .ease(engine::ease::cubicOut)
        .start();
    // Starts half a second after the rise has ended, so the two tweens never drive y together. It
    // swings between the resting place and KNIGHT_FLOAT percent above it until stopKnights().
    juggler()
        .tween(knight, kKnightFloatTime)
        .delay(delay + kKnightFloatDelay)
        .to(DisplayProps::y(*knight), knightRestY_ - layout->relHeight(KNIGHT_FLOAT))
        .ease(engine::ease::sineInOut)
        .repeat(-1)
        .yoyo()
        .start();
}

// Moves x only, so the floating goes on meanwhile. Out means wholly past the side edges; coming
// back uses the places stored by drawKnights().
void PhoneHomeScreen::slideKnights(bool out) {
    const Rectangle& vp = layout->visVP;
    if (leftKnight)
        juggler()
            .tween(leftKnight, kMoveTime)
            .to(DisplayProps::x(*leftKnight), out ? vp.x - leftKnight->width() : leftKnightX_)
            .start();
    if (rightKnight)
        juggler()
            .tween(rightKnight, kMoveTime)
            .to(DisplayProps::x(*rightKnight), out ? vp.x + vp.width : rightKnightX_)
            .start();
}

// Ends the rise, the endless float and any slide together, as the knight owns all of them.
void PhoneHomeScreen::stopKnights() {
    for (const auto& knight : {leftKnight, rightKnight})
        if (knight) juggler().killTweensOf(engine::Owner(knight));
}

void PhoneHomeScreen::destroy() {
    // The base has the same guard, but the steps below run before it is reached.
    if (isDestroyed()) return;
    stopKnights();
    // The main menu bar hidden by the unrolled list comes back with whatever follows.
    if (rankingsOpen_ && dispatcher) {
        // Cleared before the event goes out, so a listener that calls closeRankings() finds
        // nothing left to close.
        rankingsOpen_ = false;
        MainGameEvent show(MainGameEvent::SHOW_MAIN_MENU);
        dispatcher->dispatchEvent(show);
    }
    // The wave moves with the clock until it is let go.
    if (flag_ && flag_->filter()) {
        // Detached while the flag still holds it, because the filter can no longer be reached
        // through the flag after the next line.
        flag_->filter()->detach();
        flag_->setFilter(nullptr);
    }
    flag_.reset();
    // Ends the button subscriptions, whose handlers use this screen, before the phone's own parts
    // are released below.
    HomeScreen::destroy();
    leftKnight.reset();
    rightKnight.reset();
    backButton.reset();
    localPlayerRanking.reset();
    rankingsBut.reset();
}

} // namespace game
