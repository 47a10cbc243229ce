/*
 * Builds the web home screen: battle and conquest panels, a short ranking list on paper, a login
 * prompt and a place for lobby windows. create() sets the ranking list's measures, renderer and
 * layout before the builders run. Rankings and prompt start hidden in containers of their own, so
 * later calls can fade each as a whole. The show, hide and lobby window methods use the rankings
 * container unchecked and therefore need create() first, while the two setters for player data
 * return early without their views.
 */
#include "game/views/screens/WebHomeScreen.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TiledRowsLayout.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DecorativePaperBackground.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/components/RankingDisplay.hpp"
#include "game/views/list/rankings/ShortRankingListItemRenderer.hpp"
#include "game/views/windows/BaseWindow.hpp"

namespace game {

using engine::Rectangle;

namespace {

// Places in percent of the visible viewport.
constexpr double kPanelTop = 15.5, kPanelWidth = 26, kPanelHeight = 24, kPanelMargin = 3;
// The paper spans 41 to 96 percent, just below the panels, which end at 15.5 + 24 = 39.5.
constexpr double kPaperX = 3, kPaperTop = 41, kPaperWidth = 94, kPaperHeight = 55, kPaperRail = 6;
const Rectangle kSummaryRect{14, 87, 58, 10}; // right of the logout button
constexpr double kBadgeX = 76, kBadgeTop = 84;
constexpr double kPromptTop = 54, kPromptLineH = 7, kPromptGap = 1.5, kCoinH = 10;
constexpr double kLoginW = 26, kLoginH = 10;
constexpr std::uint32_t kWarningColor = 0xB61509;
constexpr double kFadeQuick = 0.2;

} // namespace

void WebHomeScreen::create() {
    RANKING_ITEM_HEIGHT = 10;
    LOGO_Y = 50;
    LOGO_TEXT_Y = 41;
    // The list's 34 percent hold exactly three rows: 3 * 10 + 2 * 2. It ends at 85, above the
    // player's summary at 87.
    RANKING_LIST_RECT = {7, 51, 84, 34};
    V_GAP = 2;
    ITEMS_PER_ROW = 2;
    LIST_ITEM_RENDERER_CLASS = [] { return std::make_shared<ShortRankingListItemRenderer>(); };
    auto tiles = std::make_shared<engine::TiledRowsLayout>();
    // The column count and vertical gap repeat ITEMS_PER_ROW and V_GAP above; change them
    // together.
    tiles->setRequestedColumnCount(2);
    tiles->setHorizontalGap(layout->relWidth(4));
    tiles->setVerticalGap(layout->relHeight(2));
    tiles->setHorizontalAlign(engine::HorizontalAlign::Center);
    RANKING_LIST_LAYOUT = tiles;

    addDefaultBackground();
    addLogo();
    addBattleAndConquestPanels();
    // The panels must exist by now, as placePanels() dereferences both.
    placePanels();
    battlePanel->addNotifications();
    conquestPanel->addHeartsButton();
    addPanelFilters();
    addRankingComponents();
    addLogoText();
    drawFBLoginPrompt();
    addLobbyWindowContainer();
    addSuggestButton();
    animateShineFilter(logoText);
    animateShineFilter(battlePanel);
    animateShineFilter(conquestPanel);
    addLogoutButton();
    addPromoButton();
}

// Mirrors the panels about the centre: conquest covers 3 to 29 percent of the width, battle 100 -
// 3 - 26 = 71 to 97.
void WebHomeScreen::placePanels() {
    layout->putInRect(*conquestPanel, Rectangle{kPanelMargin, kPanelTop, kPanelWidth, kPanelHeight});
    layout->putInRect(*battlePanel,
                      Rectangle{100 - kPanelMargin - kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight});
}

void WebHomeScreen::addRankingComponents() {
    rankingsContainer = std::make_shared<engine::Sprite>();
    FadeUtil::setShown(*rankingsContainer, 0);

    rankingsBackground = std::make_shared<DecorativePaperBackground>(false);
    // The paper is a child of the screen, not of rankingsContainer, so it stays in view when the
    // rankings fade out. Being added first, it lies behind them.
    addChild(rankingsBackground);
    rankingsBackground->create(kPaperWidth, kPaperHeight, layout->visVP, "", true, kPaperRail);
    rankingsBackground->setPosition(layout->relX(kPaperX), layout->relY(kPaperTop));

    addChild(rankingsContainer);
    createRankingList();
    playerRankingPanel = std::make_shared<RankingDisplay>();
    playerRankingPanel->setPosition(layout->relX(kSummaryRect.x), layout->relY(kSummaryRect.y));
    rankingsContainer->addChild(playerRankingPanel);

    playerPowerBadge = std::make_shared<BattleRankBadge>(true, false, 0, BADGE_HEIGHT);
    rankingsContainer->addChild(playerPowerBadge);
    playerPowerBadge->create();
    if (playerPowerBadge->rankStars) playerPowerBadge->rankStars->setActiveStars(0);
    playerPowerBadge->setLabelText(locale->getString("LOC_ShortRankDesc"), 0.8);
    playerPowerBadge->setPosition(layout->relX(kBadgeX), layout->relY(kBadgeTop));
    // The badge has a fade of its own inside the container's. It shows once setRankInfo() has
    // faded it in and the container is shown as well.
    FadeUtil::setShown(*playerPowerBadge, 0);
}

void WebHomeScreen::drawFBLoginPrompt() {
    fbLoginPromptContainer = std::make_shared<engine::Sprite>();
    addChild(fbLoginPromptContainer);
    // A running top edge in percent: the lines start at 54, 62.5 and 71, and the button at 81.
    double top = kPromptTop;

    auto first =
        uiFactory->getTF(locale->getString("facebookLoginPrompt1"), 0, 80, kPromptLineH, true, {}, "Myriad");
    first->setPosition(layout->relX(10), layout->relY(top));
    fbLoginPromptContainer->addChild(first);
    top += kPromptLineH + kPromptGap;

    // The reward's words and the coin beside them, centred together.
    auto second = uiFactory->getTF(locale->getString("facebookLoginPrompt2"), 0, 60, kPromptLineH, true, {},
                                   "MyriadBold");
    // Bold is set before the text is measured below, since it changes the width.
    second->setBold(true);
    auto coin = makeRewardCoin(kCoinH);
    const double gap = layout->relWidth(1.2);
    // Shrinks the box to its text plus 2 units, never beyond its original width. Otherwise the
    // empty rest of the box would count as line and push the pair off centre. A text of 300 with a
    // gap of 12 and a coin of 60 makes a line of 374, starting 187 left of the middle.
    const double secondW = std::min(second->boxWidth(), second->textBounds().width + 2);
    second->setWidth(secondW);
    const double lineW = secondW + gap + coin->width();
    const double lineY = layout->relY(top);
    second->setPosition(layout->relX(50) - lineW / 2, lineY);
    // A coin taller than the line gets a negative offset: at 10 percent against 7 it starts 1.5
    // above the line and ends 1.5 below, filling the gaps to its neighbours.
    coin->setPosition(second->x() + secondW + gap,
                      lineY + (layout->relHeight(kPromptLineH) - coin->height()) / 2);
    fbLoginPromptContainer->addChild(second);
    fbLoginPromptContainer->addChild(coin);
    top += kPromptLineH + kPromptGap;

    auto third = uiFactory->getTF(locale->getString("facebookLoginPrompt3"), 0, 80, kPromptLineH, true, {},
                                  "MyriadBold");
    third->setBold(true);
    third->setColor(kWarningColor);
    third->setPosition(layout->relX(10), layout->relY(top));
    fbLoginPromptContainer->addChild(third);
    top += kPromptLineH + kPromptGap * 2;

    fbLoginButton = uiFactory->getDefaultButton(locale->getString("facebookLogin"), kLoginW, kLoginH, true,
                                                {}, "BaseButtonBlue", "BaseButtonBlue", "Myriad");
    fbLoginButton->setPosition(layout->relX(50) - fbLoginButton->width() / 2, layout->relY(top));
    fbLoginPromptContainer->addChild(fbLoginButton);
    // The request goes out through the dispatcher, not the screen. The dispatcher is looked up at
    // each press, so a press without one does nothing.
    subscriptions_.push_back(
        fbLoginButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
            if (!dispatcher) return;
            MainGameEvent login(MainGameEvent::FACEBOOK_LOGIN_REQUEST);
            dispatcher->dispatchEvent(login);
        }));

    FadeUtil::setShown(*fbLoginPromptContainer, 0);
    // Touch is switched off along with the fade so that the hidden login button does not answer.
    fbLoginPromptContainer->setTouchable(false);
}

// Touches are accepted at once, although the fade itself waits for RANKINGS_DELAY.
void WebHomeScreen::showRankings() {
    rankingsContainer->setTouchable(true);
    fade(rankingsContainer, FADE_TIME, 1, RANKINGS_DELAY);
}

void WebHomeScreen::hideRankings() {
    rankingsContainer->setTouchable(false);
    fade(rankingsContainer, FADE_TIME, 0, RANKINGS_DELAY);
}

// The player is set before the description is drawn; the description is fitted to the box of
// kSummaryRect, converted from percent.
void WebHomeScreen::setLocalPlayerInfo(std::shared_ptr<ShortPlayerInfo> info) {
    if (!playerRankingPanel) return;
    playerRankingPanel->setPlayer(std::move(info));
    playerRankingPanel->drawLocalPlayerDescription(layout->relWidth(kSummaryRect.width),
                                                   layout->relHeight(kSummaryRect.height));
}

// The first call brings the badge into view; later ones fade towards the same full value and
// update rank and stars.
void WebHomeScreen::setRankInfo(int rank, int stars) {
    if (!playerPowerBadge) return;
    fade(playerPowerBadge, FADE_TIME, 1);
    playerPowerBadge->setRank(rank, false);
    if (playerPowerBadge->rankStars) playerPowerBadge->rankStars->setActiveStars(stars);
}

// Clears the stage for the window with a quick fade and no RANKINGS_DELAY. Rankings and prompt are
// hidden even when the window is null; then nothing is added.
void WebHomeScreen::addLobbyWindow(std::shared_ptr<BaseWindow> window) {
    rankingsContainer->setTouchable(false);
    fade(rankingsContainer, kFadeQuick, 0);
    hideFBLoginPrompt();
    if (window && lobbyWindowContainer) lobbyWindowContainer->addChild(window);
}

} // namespace game
