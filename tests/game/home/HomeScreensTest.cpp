/*
 * Drives the phone and the tablet home screen through taps and a clock the tests move by hand,
 * then checks positions, visibility and sent events. The fixture builds a scene, puts a screen on
 * its layer and calls create(); tests then call the show and hide methods as the game would and
 * advance time past the fades before looking. Expected times and places are absolute, counted from
 * build(), so an added advance() shifts the checks after it. On the phone the rankings unroll from
 * a scroll, while the tablet shows them on a paper that stays in view.
 */
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/ShineFilter.hpp"
#include "engine/display/TextField.hpp"
#include "engine/system/Browser.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DecorativePaperBackground.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/components/RankingDisplay.hpp"
#include "game/views/list/rankings/RankingListItemRenderer.hpp"
#include "game/views/windows/BaseWindow.hpp"
#include "tests/game/home/HomeScene.hpp"

#include <gtest/gtest.h>

using game::MainGameEvent;
using game::PhoneHomeScreen;
using game::WebHomeScreen;

namespace {

// Looks at the object's own flags alone; a hidden parent goes unnoticed.
bool shown(const engine::DisplayObject& o) {
    return hometest::HomeScene::shown(o);
}

// Shared by both kinds of screen. The screen type also decides whether the scene is set up as a
// phone, so the layout and the view under test agree.
template <class Screen>
class HomeScreenFixture : public ::testing::Test {
protected:
    HomeScreenFixture() : scene(std::is_same_v<Screen, PhoneHomeScreen>) {
        scene.record({MainGameEvent::HIDE_MAIN_MENU, MainGameEvent::SHOW_MAIN_MENU,
                      MainGameEvent::FACEBOOK_LOGIN_REQUEST, MainGameEvent::FACEBOOK_LOGOUT_REQ});
        // UrlUtil keeps a pointer to this member, so the destructor has to clear it before the
        // browser goes; otherwise the next test would hold a dangling one.
        game::UrlUtil::useBrowser(&browser);
    }
    ~HomeScreenFixture() override { game::UrlUtil::useBrowser(nullptr); }

    // The screen joins the layer before create() runs. Model values that create() reads, such as
    // the promotion, must be set before this call. A second call replaces the stored screen
    // without destroying it, so the test does that first.
    std::shared_ptr<Screen> build() {
        screen = std::make_shared<Screen>();
        scene.ui.subLayer->addChild(screen);
        screen->create();
        return screen;
    }
    // A complete row for the local player. With "alltime" the power is shown as it stands, 120,
    // and with "weekly" as a gain, +120.
    static std::shared_ptr<game::ShortPlayerInfo> ownRow(const std::string& rankTime = "alltime") {
        auto info = std::make_shared<game::ShortPlayerInfo>();
        info->id = 1001;
        info->name = "Robin Local";
        info->rank = 2;
        info->power = 120;
        info->rankType = "power";
        info->rankTime = rankTime;
        info->avatar = "http://pictures.test/robin.png";
        return info;
    }

    // Declared before the screen, so the fixture lets go of the screen while the scene still
    // exists.
    hometest::HomeScene scene;
    std::vector<std::string> opened;
    // Notes the address and reports success, so no real browser is started.
    engine::Browser browser{{}, [this](const std::string& url) {
                                opened.push_back(url);
                                return true;
                            }};
    std::shared_ptr<Screen> screen;
};

using PhoneHomeTest = HomeScreenFixture<PhoneHomeScreen>;
using TabletHomeTest = HomeScreenFixture<WebHomeScreen>;

TEST_F(PhoneHomeTest, TheLogoRisesIntoPlaceAndTheKnightsComeUpOneAfterTheOther) {
    build();
    const auto& logo = *screen->logo();
    EXPECT_FALSE(logo.visible());
    // 185.6, the line from which the logo's resting places are measured upwards in multiples of
    // its own height.
    const double top = 0.58 * 320;
    const double height = logo.height();
    // Fitted into 40 x 40 % of the viewport, centred.
    EXPECT_TRUE(std::abs(height - 0.4 * 320) < 1e-6 || std::abs(logo.width() - 0.4 * 480) < 1e-6);
    EXPECT_NEAR(logo.x() + logo.width() / 2, 240, 1e-6);
    scene.ui.advance(1.5);
    EXPECT_TRUE(shown(logo));
    EXPECT_NEAR(logo.y(), top - 1.2 * height, 1e-6);
    // 4.5 s in all. Floating lifts the logo by a further 0.02 of its height.
    scene.ui.advance(3);
    EXPECT_NEAR(logo.y(), top - 1.22 * height, 1e-6); // the top of its floating

    EXPECT_LT(screen->leftKnight->x(), 0); // partly beyond the edges
    EXPECT_GT(screen->rightKnight->x() + screen->rightKnight->width(), 480);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

TEST_F(PhoneHomeTest, TheKnightsRiseOneAfterTheOtherAndFloat) {
    build();
    const auto& left = *screen->leftKnight;
    const auto& right = *screen->rightKnight;
    EXPECT_GE(left.y(), 320 - 1e-6); // below the bottom edge, out of sight
    // The steps add up to 2.45, 3, 3.5 and 5.5 s. The left knight must still be out of sight at
    // the first and in place at the second, which pins its rise between them.
    scene.ui.advance(2.45);
    EXPECT_GE(left.y(), 320 - 1e-6);
    scene.ui.advance(0.55); // 3 s: the left one has risen, the right one sets off
    // At rest a knight stands with its feet on the bottom edge of the stage.
    const double rest = 320 - left.height();
    EXPECT_NEAR(left.y(), rest, 1e-6);
    EXPECT_GE(right.y(), 320 - 1e-6);
    scene.ui.advance(0.5);
    EXPECT_NEAR(right.y(), rest, 1e-6);
    scene.ui.advance(2); // 5.5 s: the left one at the top of its floating
    // The floating lifts it by 1 % of the stage height, 3.2 units.
    EXPECT_NEAR(left.y(), rest - 0.01 * 320, 1e-6);
}

TEST_F(PhoneHomeTest, AGuestSeesTheLoginPromptOnItsBackdropAndNoScroll) {
    build();
    // These three calls together put the screen in the state of a guest; 0.6 s then covers the
    // fades.
    screen->showFBLoginPrompt();
    screen->hideRankings();
    screen->setLogoutButState();
    scene.ui.advance(0.6);
    EXPECT_TRUE(shown(*screen->loginPrompt()));
    EXPECT_TRUE(shown(*screen->backdrop()));
    EXPECT_FALSE(shown(*screen->rolledScroll()));
    EXPECT_FALSE(shown(*screen->localPlayerRanking));
    EXPECT_FALSE(screen->logout()->visible());
    EXPECT_FALSE(screen->promo()); // no promotion configured
    // The login button asks for the social login.
    scene.tapCentreOf(*screen->fbLoginButton);
    EXPECT_EQ(scene.count(MainGameEvent::FACEBOOK_LOGIN_REQUEST), 1);
    // Logging in hides the prompt but leaves the backdrop for what comes.
    screen->hideFBLoginPrompt();
    scene.ui.advance(0.6);
    EXPECT_FALSE(screen->loginPrompt()->visible());
    EXPECT_TRUE(shown(*screen->backdrop()));
}

TEST_F(PhoneHomeTest, UnrollingHidesTheMenuAndRollingBackPutsEverythingWhereItWas) {
    scene.ui.gameModel().loggedInFacebook = true;
    build();
    screen->setLogoutButState();
    screen->showRankings();
    screen->setLocalPlayerInfo(ownRow());
    scene.ui.advance(4.1); // the knights have risen
    ASSERT_TRUE(shown(*screen->rolledScroll()));
    ASSERT_TRUE(shown(*screen->localPlayerRanking));
    EXPECT_FALSE(shown(*screen->backdrop()));
    EXPECT_EQ(screen->localPlayerRanking->nameTF->text(), "Robin Local");
    const auto& scroll = *screen->scroll();
    // scroll and own are references that follow the live objects, so the starting values are
    // copied out as numbers to compare with later.
    const engine::Rectangle scrollAt{scroll.x(), scroll.y(), scroll.width(), scroll.height()};
    const auto& own = *screen->localPlayerRanking;
    const engine::Point ownAt{own.x(), own.y()};
    const double leftX = screen->leftKnight->x(), rightX = screen->rightKnight->x();

    // The second round shows that nothing drifts: an error left by rolling back once would show in
    // the positions of the next pass.
    for (int round = 0; round < 2; ++round) {
        scene.tapCentreOf(*screen->rankingsBut);
        EXPECT_TRUE(screen->rankingsOpen());
        EXPECT_EQ(scene.count(MainGameEvent::HIDE_MAIN_MENU), round + 1);
        EXPECT_FALSE(screen->logout()->touchable());
        // The back button takes no touch before the list has begun to show, 0.5 s in.
        scene.ui.advance(0.4);
        scene.tapCentreOf(*screen->backButton);
        EXPECT_TRUE(screen->rankingsOpen());
        // Now 0.9 s after the tap, the list shows, the scroll is wider than the stage, the
        // player's row has grown to full size and both knights have moved out sideways.
        scene.ui.advance(0.5);
        EXPECT_TRUE(shown(*screen->rankings()));
        EXPECT_GT(scroll.width(), 480);
        EXPECT_NEAR(own.scaleX(), 1, 1e-9);
        EXPECT_LT(screen->leftKnight->x() + screen->leftKnight->width(), 1e-6);
        EXPECT_GE(screen->rightKnight->x(), 480 - 1e-6);

        scene.tapCentreOf(*screen->backButton);
        EXPECT_FALSE(screen->rankingsOpen());
        EXPECT_EQ(scene.count(MainGameEvent::SHOW_MAIN_MENU), round + 1);
        // One second is enough for the whole way back, after which each object must stand where it
        // was measured before the first round.
        scene.ui.advance(1);
        EXPECT_NEAR(scroll.x(), scrollAt.x, 1e-6);
        EXPECT_NEAR(scroll.y(), scrollAt.y, 1e-6);
        EXPECT_NEAR(scroll.width(), scrollAt.width, 1e-6);
        EXPECT_NEAR(scroll.height(), scrollAt.height, 1e-6);
        EXPECT_NEAR(own.x(), ownAt.x, 1e-6);
        EXPECT_NEAR(own.y(), ownAt.y, 1e-6);
        EXPECT_NEAR(own.scaleX(), PhoneHomeScreen::OWN_ROW_ROLLED_SCALE, 1e-9);
        EXPECT_NEAR(screen->leftKnight->x(), leftX, 1e-6);
        EXPECT_NEAR(screen->rightKnight->x(), rightX, 1e-6);
        EXPECT_FALSE(screen->rankings()->visible());
        EXPECT_TRUE(shown(*screen->logout()));
        EXPECT_TRUE(screen->logout()->touchable());
    }
}

TEST_F(PhoneHomeTest, LeavingHomeUnrolledBringsTheMenuBack) {
    build();
    screen->showRankings();
    scene.ui.advance(0.6);
    scene.tapCentreOf(*screen->rankingsBut);
    ASSERT_EQ(scene.count(MainGameEvent::HIDE_MAIN_MENU), 1);
    // Leaving while the list is open has to send the event that the back button would have sent,
    // or the menu would stay hidden on the next screen. The second destroy() must not send it
    // again.
    screen->destroy();
    EXPECT_EQ(scene.count(MainGameEvent::SHOW_MAIN_MENU), 1);
    screen->destroy();
    EXPECT_EQ(scene.count(MainGameEvent::SHOW_MAIN_MENU), 1);
}

TEST_F(PhoneHomeTest, TheMatchmakingWindowTakesThePlaceOfTheScrollOnTheBackdrop) {
    build();
    screen->showRankings();
    scene.ui.advance(0.6);
    auto window = std::make_shared<game::BaseWindow>(false);
    screen->addLobbyWindow(window);
    // The fade has to finish first, as visible() is checked and not just the transparency.
    scene.ui.advance(0.6);
    EXPECT_EQ(window->parent(), screen->lobbyContainer().get());
    EXPECT_FALSE(screen->rolledScroll()->visible());
    EXPECT_FALSE(screen->localPlayerRanking->visible());
    EXPECT_TRUE(shown(*screen->backdrop()));
    // The match is off: the scroll comes back, the list itself stays rolled up.
    screen->showRankings();
    scene.ui.advance(0.6);
    EXPECT_TRUE(shown(*screen->rolledScroll()));
    EXPECT_FALSE(shown(*screen->backdrop()));
    EXPECT_FALSE(screen->rankings()->visible());
}

TEST_F(PhoneHomeTest, TheLoginPromptLineCentresItsCoinOnTheText) {
    build();
    scene.ui.frames(1); // every button at its final size
    // The coin is the last part of the prompt's first line.
    const auto& prompt = *screen->loginPrompt();
    std::shared_ptr<engine::DisplayObject> coin;
    std::shared_ptr<engine::DisplayObject> words;
    // The prompt does not expose these two parts, so they are found by type and text: the coin is
    // the button that is not the login button, and the words are known from the scene's text
    // table.
    for (size_t i = 0; i < prompt.numChildren(); ++i) {
        auto child = prompt.childAt(i);
        if (std::dynamic_pointer_cast<game::BaseButton>(child) && child != screen->fbLoginButton)
            coin = child;
        if (auto tf = std::dynamic_pointer_cast<engine::TextField>(child); tf && tf->text() == "and get")
            words = tf;
    }
    // Both must be found before they are dereferenced below.
    ASSERT_TRUE(coin && words);
    // Bounds on the stage make the two comparable whatever their pivots are.
    engine::Rectangle c = coin->getBounds(nullptr), w = words->getBounds(nullptr);
    EXPECT_NEAR(c.y + c.height / 2, w.y + w.height / 2, 1);
    // An overlap of up to one unit with the text is accepted.
    EXPECT_GT(c.x, w.x + w.width - 1);
    EXPECT_LT(c.x + c.width, 480);
}

TEST_F(PhoneHomeTest, ThePromotionIsOfferedOnlyForAWebAddress) {
    struct Case {
        bool display;
        const char* url;
        bool offered;
    };
    // An offer needs both the display flag and a web address; a script, an empty text or a file
    // path gives no button even with the flag on.
    for (const Case& c : {Case{false, "https://promo.test/", false}, Case{true, "https://promo.test/", true},
                          Case{true, "javascript:alert(1)", false}, Case{true, "", false},
                          Case{true, "file:///etc/passwd", false}}) {
        scene.ui.gameModel().displayPromo = c.display;
        scene.ui.gameModel().promoUrl = c.url;
        // There is no screen yet in the first pass. Later ones end the old screen before another
        // is built on the same layer.
        if (screen) screen->destroy();
        build();
        EXPECT_EQ(screen->promo() != nullptr, c.offered) << c.url;
        // Without an offer there is no button to tap.
        if (!screen->promo()) continue;
        scene.tapCentreOf(*screen->promo());
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), c.url);
    }
}

TEST_F(PhoneHomeTest, TheLogoutButtonShowsOnlyForASocialPlayer) {
    build();
    screen->setLogoutButState();
    scene.ui.advance(0.6);
    EXPECT_FALSE(screen->logout()->visible());
    // The button is invisible, so a tap on its place must not send a logout request.
    scene.tapCentreOf(*screen->logout());
    EXPECT_EQ(scene.count(MainGameEvent::FACEBOOK_LOGOUT_REQ), 0);
    scene.ui.gameModel().loggedInFacebook = true;
    // The screen is told to look at the model again after the flag has changed.
    screen->setLogoutButState();
    scene.ui.advance(0.6);
    EXPECT_TRUE(shown(*screen->logout()));
    scene.tapCentreOf(*screen->logout());
    EXPECT_EQ(scene.count(MainGameEvent::FACEBOOK_LOGOUT_REQ), 1);
}

TEST_F(PhoneHomeTest, LeavingHomeStopsTheShineSweeps) {
    build();
    // Holding the filter here keeps it readable after the screen has been destroyed.
    auto shine = std::dynamic_pointer_cast<engine::ShineFilter>(screen->battlePanel->filter());
    ASSERT_TRUE(shine);
    scene.ui.advance(2);
    const double during = shine->position();
    // The sweep runs through negative positions towards SHINE_END, so a value between the two
    // means it was caught half way.
    EXPECT_LT(during, 0);
    EXPECT_GT(during, game::HomeScreen::SHINE_END);
    screen->destroy();
    // Longer than the longest pause of 20 s, so a sweep that was still scheduled would have moved
    // the position.
    scene.ui.advance(30);
    EXPECT_EQ(shine->position(), during);
    EXPECT_TRUE(scene.reports.empty()) << scene.reports.front();
}

TEST_F(PhoneHomeTest, SweepsComeBackTenToTwentySecondsApart) {
    build();
    auto shine = std::dynamic_pointer_cast<engine::ShineFilter>(screen->conquestPanel->filter());
    ASSERT_TRUE(shine);
    scene.ui.advance(game::HomeScreen::SHINE_SWEEP_TIME);
    EXPECT_DOUBLE_EQ(shine->position(), game::HomeScreen::SHINE_END);
    // The next sweep starts 10 to 20 s after the first one did.
    double started = 0;
    // Steps through time until the position jumps back from its end, which marks a new sweep. If
    // none comes before 21 s, started stays 0 and the first check below fails.
    for (double t = game::HomeScreen::SHINE_SWEEP_TIME; t < 21 && started == 0; t += 0.1) {
        scene.ui.advance(0.1);
        if (shine->position() > game::HomeScreen::SHINE_END) started = t;
    }
    // started holds the time before the step in which the jump was seen, so a sweep at 10.0 s is
    // noted as 9.9; hence the margin of one step.
    EXPECT_GE(started, 9.9);
    EXPECT_LE(started, 20.1);
}

TEST_F(TabletHomeTest, TheRankingsComeInAfterAPauseWithTheSummaryAndTheBadge) {
    build();
    EXPECT_TRUE(screen->paper()->visible());
    screen->showRankings();
    // Still inside the pause; the next step brings the time to 1.05 s, when the list must be fully
    // in.
    scene.ui.advance(0.45);
    EXPECT_FALSE(screen->rankings()->visible());
    scene.ui.advance(0.6);
    EXPECT_TRUE(shown(*screen->rankings()));
    EXPECT_FALSE(screen->rankBadge()->visible()); // until the player's own row is in

    screen->setLocalPlayerInfo(ownRow());
    const auto& summary = *screen->rankingSummary();
    ASSERT_TRUE(summary.nameTF);
    EXPECT_EQ(summary.nameTF->text(), "Robin Local");
    EXPECT_EQ(summary.rankTF->text(), "2");
    EXPECT_EQ(summary.powerTF->text(), "120");
    EXPECT_EQ(summary.avatar->address(), "http://pictures.test/robin.png");
    // The first number is the rank on the badge, the second the count of marks beneath it.
    screen->setRankInfo(4, 2);
    scene.ui.advance(0.6);
    EXPECT_TRUE(shown(*screen->rankBadge()));
    EXPECT_EQ(screen->rankBadge()->rank(), 4);
    EXPECT_EQ(screen->rankBadge()->caption()->text(), "Rank");
    EXPECT_EQ(screen->rankBadge()->rankStars->marksShown(), 2);

    // The matchmaking window takes the container's place over the paper.
    auto window = std::make_shared<game::BaseWindow>(false);
    screen->addLobbyWindow(window);
    scene.ui.advance(0.3);
    EXPECT_FALSE(screen->rankings()->visible());
    // The paper stays as the window's background while the list makes way.
    EXPECT_TRUE(screen->paper()->visible());
    EXPECT_EQ(window->parent(), screen->lobbyContainer().get());
}

TEST_F(TabletHomeTest, TheSummaryDrawsNothingWithoutARecordAndNoDefaultPicture) {
    build();
    const auto& summary = *screen->rankingSummary();
    // Without a player record the call must return before it creates any field, so the name field
    // is still null.
    screen->rankingSummary()->drawLocalPlayerDescription(200, 30);
    EXPECT_FALSE(summary.nameTF);
    auto noPicture = ownRow("weekly");
    noPicture->avatar = "";
    screen->setLocalPlayerInfo(noPicture);
    // The frame is drawn even when there is no picture to put in it.
    ASSERT_TRUE(summary.avatarFrame);
    EXPECT_EQ(summary.avatar->address(), "");
    EXPECT_EQ(summary.powerTF->text(), "+120");
    // The player alone, no ranking row: no rank, and the power as it is.
    auto alone = ownRow();
    alone->rankType = "";
    alone->rankTime = "";
    screen->setLocalPlayerInfo(alone);
    EXPECT_EQ(summary.rankTF->text(), "");
    EXPECT_EQ(summary.powerTF->text(), "120");
}

TEST_F(TabletHomeTest, AGuestSeesThePaperWithThePromptAndNothingElse) {
    build();
    screen->showFBLoginPrompt();
    screen->hideRankings();
    scene.ui.advance(1.1);
    EXPECT_TRUE(shown(*screen->loginPrompt()));
    // The paper needs no call to appear; hideRankings() takes away the list and leaves the paper.
    EXPECT_TRUE(screen->paper()->visible());
    EXPECT_FALSE(screen->rankings()->visible());
    scene.tapCentreOf(*screen->fbLoginButton);
    EXPECT_EQ(scene.count(MainGameEvent::FACEBOOK_LOGIN_REQUEST), 1);
    EXPECT_EQ(screen->rankingsList->itemsPerRow, 2);
}

} // namespace
