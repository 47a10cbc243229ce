/*
 * Drives the tile that shows a player's hearts and the window that offers the missing ones. The
 * tile is fed heart counts and an active state, then the scene's clock is stepped and alpha,
 * position and text are read back, so the expected values depend on the time added up so far.
 * Windows go through the scene's window controller, whose mediator builds them before their
 * buttons can be used. Taps go in as stage touches, and the fixture records which of four requests
 * they lead to. The last test draws both views with the built art into picture files.
 */
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/windows/ConquestPlusWindow.hpp"

#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

using game::ConquestPanel;
using game::ConquestPlusWindow;
using game::MainGameEvent;

namespace {

// The spaces in " lives = " belong to the text: the button's label is the number of hearts, this
// text and the total price joined without further gaps.
game::LocaleController::Table englishTexts() {
    game::LocaleController::Table table;
    for (const auto& [id, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"LOC_PlayConquest", "Conquest"},
                                                                    {"LOC_HeartRefillPrefix", "Next life in"},
                                                                    {"LOC_GetLives", " lives = "},
                                                                    {"LOC_AskFriends", "Ask friends"}})
        table[id].text = text;
    return table;
}

// Holds a scene with plain pictures and short English texts, so the expected labels do not depend
// on the real language files.
class HeartsViewsTest : public ::testing::Test {
protected:
    HeartsViewsTest() {
        scene.locale().setTexts("en", englishTexts());
        // The sizes matter: bounds come from them, and the tests aim their taps at the centres of
        // those bounds.
        const std::pair<const char*, std::pair<double, double>> pictures[] = {
            {"panelBaseNew", {160, 130}}, {"emptyHeart", {30, 28}}, {"heartFill", {30, 28}},
            {"plusBut", {30, 30}},        {"coin", {20, 20}},       {"questionDistribution", {40, 40}},
        };
        for (const auto& [id, size] : pictures) scene.addTexture(id, size.first, size.second);
        // Events of other types are not recorded, so an empty list means that none of these four
        // was sent.
        for (const char* type :
             {MainGameEvent::START_CONQUEST_GAME_REQUEST, MainGameEvent::SHOW_GET_HEART_WINDOW,
              MainGameEvent::BUY_HEARTS, MainGameEvent::REQUEST_CONQUEST_LIVES})
            subscriptions.push_back(scene.dispatcher().addEventListener(
                type, [this](engine::Event& e) { events.push_back(e.type()); }));
    }

    // A built, active tile on the screen layer, its fade-in done.
    std::shared_ptr<ConquestPanel> makePanel() {
        auto panel = std::make_shared<ConquestPanel>();
        scene.subLayer->addChild(panel);
        panel->create();
        panel->addHeartsButton();
        panel->setPosition(100, 100);
        // Has to come before any setHearts, because a count passed to an inactive tile is dropped.
        panel->isActive(true);
        scene.advance(1);
        return panel;
    }

    // Bounds taken with nullptr are in the coordinates that tap() expects, so this works for
    // objects nested inside a scaled or moved tile.
    void tapCentreOf(const engine::DisplayObject& o) {
        engine::Rectangle b = o.getBounds(nullptr);
        scene.tap(b.x + b.width / 2, b.y + b.height / 2);
    }

    // Slots count from 0, so the fifth heart is slot 4. A hidden fill gives 0 whatever its alpha,
    // which lets one number stand for both ways of being gone.
    static double alphaOf(const ConquestPanel& p, int slot) {
        const auto& fill = *p.hearts[slot].fill;
        return fill.visible() ? fill.alpha() : 0;
    }
    // Asks for an alpha of exactly 1 on both, so it is true only once their fade-in has finished.
    static bool showsPlusAndRefill(const ConquestPanel& p) {
        return p.plusButton->visible() && p.plusButton->alpha() == 1 && p.refillText->visible() &&
               p.refillText->alpha() == 1;
    }

    test_support::UiScene scene{[](engine::Container& c) { c.make<game::MiniMediators>(); }};
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST_F(HeartsViewsTest, NewHeartsComeOneAfterAnotherAndLostOnesFallAway) {
    auto panel = makePanel();
    EXPECT_EQ(panel->heartsShown(), 0);
    panel->setHearts(2);
    scene.advance(2);
    EXPECT_EQ(alphaOf(*panel, 0), 1);
    EXPECT_EQ(alphaOf(*panel, 1), 1);
    EXPECT_EQ(alphaOf(*panel, 2), 0);
    EXPECT_TRUE(showsPlusAndRefill(*panel));

    // From 2 to 5: hearts 3, 4 and 5 start at 1.2, 1.3 and 1.4 s.
    panel->setHearts(5);
    // A moment after setHearts and which of the three new hearts must have begun to show by then.
    struct Moment {
        double at;
        std::array<bool, 3> started; // hearts 3, 4, 5
    };
    double now = 0;
    // Each sample lies halfway between two starts: at 1.25 s heart 3 has begun at 1.2 and heart 4
    // waits for 1.3.
    for (const Moment& m : {Moment{1.15, {false, false, false}}, Moment{1.25, {true, false, false}},
                            Moment{1.35, {true, true, false}}, Moment{1.45, {true, true, true}}}) {
        // The times are counted from setHearts, so the step is the difference: 1.15 s first, then
        // 0.1 s each time.
        scene.advance(m.at - now);
        now = m.at;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(alphaOf(*panel, 2 + i) > 0, m.started[i]) << m.at << " s, heart " << 3 + i;
    }
    scene.advance(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alphaOf(*panel, i), 1);
    // A full tile has nothing to buy and nothing to wait for.
    EXPECT_FALSE(panel->plusButton->visible());
    EXPECT_FALSE(panel->refillText->visible());

    // From 5 to 4: the fifth heart drops and turns over 3 s; the plus button and text come back.
    const double restY = panel->hearts[4].fill->y();
    panel->setHearts(4);
    scene.advance(0.3);
    EXPECT_TRUE(showsPlusAndRefill(*panel));
    // 3.1 s in all, just past the 3 s of the fall.
    scene.advance(2.8);
    EXPECT_EQ(alphaOf(*panel, 4), 0);
    EXPECT_GT(panel->hearts[4].fill->y(), restY);
    // Half a turn in radians; the absolute value accepts either direction.
    EXPECT_NEAR(std::fabs(panel->hearts[4].fill->rotation()), std::numbers::pi, 1e-6);
    EXPECT_EQ(alphaOf(*panel, 3), 1);

    // A heart that comes back is put back in its place first.
    panel->setHearts(5);
    scene.advance(2);
    // Compared exactly, since the place and angle are restored to the values they started with.
    EXPECT_EQ(panel->hearts[4].fill->y(), restY);
    EXPECT_EQ(panel->hearts[4].fill->rotation(), 0);
    EXPECT_EQ(alphaOf(*panel, 4), 1);

    // Counts outside 0..5 change nothing.
    for (int n : {6, -1}) {
        panel->setHearts(n);
        scene.advance(4);
        EXPECT_EQ(panel->heartsShown(), 5);
        EXPECT_EQ(alphaOf(*panel, 4), 1);
    }
}

TEST_F(HeartsViewsTest, CountsPassedWhileInactiveAreDropped) {
    auto panel = makePanel();
    panel->setHearts(3);
    panel->isActive(false);
    // Not kept for later either: after the tile is active again and 4 s have passed, the earlier 3
    // still stands.
    panel->setHearts(1);
    scene.advance(4);
    panel->isActive(true);
    scene.advance(4);
    EXPECT_EQ(panel->heartsShown(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(alphaOf(*panel, i), 1);
}

TEST_F(HeartsViewsTest, InactiveFadesOutAfterASecondAndTheLastCallWins) {
    auto panel = makePanel();
    // Touches stop at once while the picture stays for a second. At 0.9 s it is still opaque, and
    // at 1.6 s the fade has ended.
    panel->isActive(false);
    EXPECT_FALSE(panel->touchable());
    scene.advance(0.9);
    EXPECT_EQ(panel->alpha(), 1);
    scene.advance(0.7);
    EXPECT_FALSE(panel->visible());

    panel->isActive(true);
    scene.advance(0.6);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->touchable());

    // Activated again before the delayed fade-out began: it stays.
    panel->isActive(false);
    // Half a second in, the fade-out is still waiting. Activating must cancel it, otherwise the
    // tile would vanish during the 3 s that follow.
    scene.advance(0.5);
    panel->isActive(true);
    scene.advance(3);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->active());
}

TEST_F(HeartsViewsTest, TheRefillTextFollowsThePrefix) {
    auto panel = makePanel();
    panel->setHeartRefillTime("1:02:05");
    EXPECT_EQ(panel->refillText->text(), "Next life in 1:02:05");
}

TEST_F(HeartsViewsTest, ATapStartsAMatchAndThePlusButtonOnlyOpensTheWindow) {
    auto panel = makePanel();
    panel->setHearts(3);
    scene.advance(2);

    // An empty heart is a part of the tile with no button of its own, so the tap counts for the
    // tile. The click sounds at once and the request follows within 0.2 s, hence the empty list in
    // between.
    tapCentreOf(*panel->hearts[2].empty);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 1u) << "one click for the tile";
    EXPECT_TRUE(events.empty());
    scene.advance(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"START_CONQUEST_GAME_REQUEST"}));

    events.clear();
    // The button lies inside the tile, so the tile must ignore this tap; half a second is long
    // enough for a wrongly started match to show up. With 3 of 5 hearts the button is visible.
    tapCentreOf(*panel->plusButton);
    scene.advance(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"SHOW_GET_HEART_WINDOW"}));
    EXPECT_EQ(scene.sounds.count("clickSnd"), 2u) << "the button's own click, not the tile's";

    // A touch that leaves the tile before it ends starts nothing.
    events.clear();
    engine::Rectangle b = panel->getBounds(nullptr);
    // Pressed 20 units inside the left edge and released 60 outside it.
    scene.press(b.x + 20, b.y + b.height / 2);
    scene.move(b.x - 60, b.y + b.height / 2);
    scene.release(b.x - 60, b.y + b.height / 2);
    scene.advance(0.5);
    EXPECT_TRUE(events.empty());

    // Inactive, it takes no touches.
    panel->isActive(false);
    // The tile is still drawn at this moment, as its fade-out waits a second, yet the tap must
    // find nothing.
    tapCentreOf(*panel->hearts[2].empty);
    scene.advance(0.5);
    EXPECT_TRUE(events.empty());

    // A start still pending when the tile goes is dropped with it.
    panel->isActive(true);
    scene.advance(0.6);
    tapCentreOf(*panel->hearts[2].empty);
    // Comes before the delayed request is due. The second call checks that destroying twice does
    // no harm.
    panel->destroy();
    panel->destroy();
    scene.advance(0.5);
    EXPECT_TRUE(events.empty());
}

TEST_F(HeartsViewsTest, TheWindowOffersTheMissingHeartsAtTheirPrice) {
    struct Case {
        int hearts; // the player's
        int price;
        const char* label;
    };
    for (const Case& c :
         {Case{0, 5, "5 lives = 25"}, Case{4, 5, "1 lives = 5"}, Case{2, 7, "3 lives = 21"}}) {
        // The window takes the number of missing hearts, not the number held: with 2 of 5 at a
        // price of 7 it is 3, and 3 * 7 = 21. The label has no singular, hence "1 lives".
        auto window =
            std::make_shared<ConquestPlusWindow>(game::ConquestModel::MAX_HEARTS - c.hearts, c.price);
        scene.windows().displayWindow(window); // the small-window mediator builds it
        // No time has passed, so displayWindow must have had the contents built before it
        // returned. ASSERT stops here if not, as the next line reads through the pointer.
        ASSERT_TRUE(window->buyButton);
        EXPECT_EQ(window->buyButton->labelTF()->text(), c.label);
        scene.windows().hideWindow(window.get());
        EXPECT_TRUE(window->isDestroyed());
    }
}

TEST_F(HeartsViewsTest, AGuestIsOfferedGoldOnlyAndASocialPlayerFriendsToo) {
    for (bool social : {false, true}) {
        SCOPED_TRACE(social);
        // Set before the window is built, since this decides whether the ask button is created at
        // all. For a guest the pointer stays null, which is why its label is read only in the
        // social case.
        scene.gameModel().loggedInFacebook = social;
        auto window = std::make_shared<ConquestPlusWindow>(5, 5);
        scene.windows().displayWindow(window);
        ASSERT_TRUE(window->buyButton);
        EXPECT_EQ(window->askButton != nullptr, social);
        if (social) {
            EXPECT_EQ(window->askButton->labelTF()->text(), "Ask friends");
        }
        scene.windows().hideWindow(window.get());
    }
}

TEST_F(HeartsViewsTest, EachButtonSendsItsEventOnceAndCloses) {
    // Without this there would be no ask button, and the second case would have nothing to tap.
    scene.gameModel().loggedInFacebook = true;
    // The button is given as a function because each case opens a new window, whose buttons do not
    // exist when the table is made.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<game::BaseButton>(ConquestPlusWindow&)> button;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"buy", [](ConquestPlusWindow& w) { return w.buyButton; }, {"BUY_HEARTS"}},
        {"ask", [](ConquestPlusWindow& w) { return w.askButton; }, {"REQUEST_CONQUEST_LIVES"}},
        {"close", [](ConquestPlusWindow& w) { return w.closeButton; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto window = std::make_shared<ConquestPlusWindow>(3, 5);
        scene.windows().displayWindow(window);
        scene.advance(ConquestPlusWindow::FADE_IN_TIME);
        auto button = c.button(*window);
        tapCentreOf(*button);
        // The first tap has already started the closing, so this one must add no event. The list
        // is compared now and again after the fade, to catch a late one too.
        tapCentreOf(*button); // during the closing fade
        EXPECT_EQ(events, c.events);
        scene.advance(ConquestPlusWindow::FADE_OUT_TIME + 0.1);
        EXPECT_FALSE(scene.mainView->holds(window.get()));
        EXPECT_EQ(events, c.events);
    }
}

// The tile with 0, 3 and 5 hearts and the window on the built art, for a person to look at:
// build/<preset>/shots/conquest-panel.png and get-lives-window.png.
TEST_F(HeartsViewsTest, TheTileAndTheWindowDrawWithTheBuiltArt) {
    if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
    std::string error;
    auto renderWindow = engine::RenderWindow::open({"hearts", 960, 640, true, false}, &error);
    if (!renderWindow) GTEST_SKIP() << error;
    engine::FontTable::instance().loadTable(asset_paths::fontTable);
    scene.store->enqueue(asset_paths::textures);
    scene.store->loadQueueNow();
    SDL_Point size = renderWindow->outputSize();
    // Uses the size the renderer really has, which can differ from the 960 by 640 asked for.
    scene.stage->setViewport(size.x, size.y);
    const std::filesystem::path shots = std::filesystem::path(asset_paths::root).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    // The picture is read before present(), because the back buffer's contents are not guaranteed
    // afterwards. An empty string from screenshot() means success.
    auto shoot = [&](const std::string& name) {
        engine::Painter painter(renderWindow->renderer());
        scene.stage->drawFrame(painter);
        EXPECT_EQ(renderWindow->renderer().screenshot((shots / name).string()), "");
        renderWindow->renderer().present();
    };

    auto backdrop = scene.assets().getImage("Background");
    scene.subLayer->addChild(backdrop);
    std::vector<std::shared_ptr<ConquestPanel>> panels;
    int i = 0;
    for (int hearts : {0, 3, 5}) {
        auto panel = std::make_shared<ConquestPanel>();
        scene.subLayer->addChild(panel);
        panel->create();
        panel->addHeartsButton();
        panel->setScale(0.9);
        // i++ moves each tile 158 units on: x = 12, 170 and 328.
        panel->setPosition(12 + 158 * i++, 90);
        panel->isActive(true);
        panel->setHearts(hearts);
        panel->setHeartRefillTime("0:04:59");
        panels.push_back(panel);
    }
    // New hearts wait more than a second before they appear, so 3 s lets the tiles settle before
    // the picture is taken.
    scene.advance(3);
    shoot("conquest-panel.png");

    scene.gameModel().loggedInFacebook = true;
    auto window = std::make_shared<ConquestPlusWindow>(2, 5);
    scene.windows().displayWindow(window);
    scene.advance(ConquestPlusWindow::FADE_IN_TIME + 0.1);
    shoot("get-lives-window.png");
}

} // namespace
