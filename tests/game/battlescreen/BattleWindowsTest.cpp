// The battle screen's tutorial message, recruit window, end-of-turn overlay and end-of-battle
// window: their timelines on the manual clock, the events they send (once each) and how they leave.
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/MoneyEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/components/TutorialMessage.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/windows/BaseWindow.hpp"
#include "game/views/windows/BattleEndTurnWindow.hpp"
#include "game/views/windows/BattleEndWindow.hpp"
#include "game/views/windows/RecruitBoosterWindow.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"

#include <gtest/gtest.h>

using battlescreen_test::BattleScene;
using game::MainGameEvent;
using game::TutorialEvent;

namespace {

const char* kDismissed = TutorialEvent::TUTORIAL_MESSAGE_DISMISSED;

// The scene with the small windows' mediator and the gold counter's.
std::unique_ptr<BattleScene> windowsScene(bool phone = true) {
    // Every call gives a new scene with its own clock, recorded events and reports, so the cases
    // of a loop do not affect one another.
    return std::make_unique<BattleScene>(
        false,
        [](engine::Container& c) {
            c.make<game::UserModel>();
            c.make<game::MoneyPanelMediator>();
            // This mediator fills in the small windows: the end-of-turn test below counts on it
            // for the right button.
            c.make<game::MiniMediators>();
        },
        engine::Rectangle{0, 0, 480, 320}, phone);
}

// The title tells two hints apart where a test shows both; the text is the same for all.
TutorialEvent hint(int id, const std::string& title = "Your move") {
    return TutorialEvent(TutorialEvent::SHOW_DYNAMIC_TUTORIAL, title, "Choose the unit that attacks.", id);
}

} // namespace

// ---- the tutorial message -------------------------------------------------------------------

TEST(TutorialMessage, ItsPanelButtonAndTextsStandWhereTheyShouldOnPhonesAndTablets) {
    struct Case {
        bool phone;
        double width, height; // percent of the viewport
    };
    for (const Case& c : {Case{true, 58, 26}, Case{false, 46, 18}}) {
        SCOPED_TRACE(c.phone);
        auto scene = windowsScene(c.phone);
        auto& screen = scene->open();
        screen.showTutorialMessage(hint(3));
        auto message = screen.tutorialMessage();
        ASSERT_NE(message, nullptr);
        const auto& layout = scene->ui.layout();
        // The expected sizes come from the scene's own layout, so the check follows the viewport
        // in use. For a viewport of 480 by 320, the phone's 58 and 26 percent would be 278.4 by
        // 83.2.
        const double w = layout.relWidth(c.width), h = layout.relHeight(c.height);
        const double margin = layout.relHeight(game::TutorialMessage::MARGIN);
        EXPECT_NEAR(message->background()->width(), w, 1e-6);
        EXPECT_NEAR(message->background()->height(), h, 1e-6);
        // Centred, its top 1 % below the viewport's.
        EXPECT_NEAR(message->x() + w / 2, layout.visVP.x + layout.visVP.width / 2, 1e-6);
        EXPECT_NEAR(message->y(), layout.relHeight(1), 1e-6);
        // The square go button at the right inside the margin, the texts left of it.
        const auto& go = *message->goButton();
        // The panel's height less a margin above and one below; the same value as the width makes
        // the button square.
        EXPECT_NEAR(go.width(), h - 2 * margin, 1e-6);
        EXPECT_NEAR(go.height(), h - 2 * margin, 1e-6);
        EXPECT_NEAR(go.x() + go.width(), w - margin, 1e-6);
        EXPECT_EQ(go.labelTF()->text(), "GO!");
        EXPECT_EQ(message->titleTF()->text(), "Your move");
        EXPECT_EQ(message->titleTF()->color(), game::TutorialMessage::TITLE_COLOR);
        // Three margins are taken off: at the panel's left edge, between title and button, and at
        // the right edge. The tolerance is a whole unit here, against 1e-6 for the other measures.
        EXPECT_NEAR(message->titleTF()->width(), w - go.width() - 3 * margin, 1);
        // The text starts 60 percent down the button's height, which leaves the part above it to
        // the title.
        EXPECT_NEAR(message->textTF()->y(), margin + 0.6 * go.height(), 1e-6);
        // It fades in over 0.3 s.
        EXPECT_DOUBLE_EQ(message->alpha(), 0);
        // The clock has not moved since the message was shown, hence the exact 0 before this step
        // and the exact 1 after it.
        scene->advance(0.3);
        EXPECT_DOUBLE_EQ(message->alpha(), 1);
        EXPECT_TRUE(scene->reports.empty());
    }
}

// The message has to survive being dropped by the screen in the middle of its own callback, yet
// must not live on after the frame. The test follows it through a weak pointer so that it does not
// keep the message alive itself.
TEST(TutorialMessage, TheGoButtonDismissesItOnceAfterItsFadeAndItIsFreedAtTheEndOfTheFrame) {
    auto scene = windowsScene();
    scene->listen(kDismissed);
    auto& screen = scene->open();
    scene->drawArmies();
    screen.showTutorialMessage(hint(1));
    scene->advance(0.5);
    std::weak_ptr<game::TutorialMessage> message = screen.tutorialMessage();
    bool aliveWhenHeard = false;
    // Hides the message from inside the dismissal event, then looks whether the object still
    // exists. Were it freed at once, the rest of the fade's callback would run on a destroyed
    // message.
    auto check = scene->ui.dispatcher().addEventListener(kDismissed, [&](engine::Event&) {
        // The screen lets go of the message while its own fade's callback runs.
        screen.hideTutorial();
        aliveWhenHeard = !message.expired();
    });
    // The temporary from lock() ends with this statement, so `go` is valid just as long as the
    // scene holds the message. Both taps on it come before the dismissal.
    const auto& go = *message.lock()->goButton();
    const double pressedAt = scene->ui.clock.now();
    scene->tapOn(go);
    EXPECT_EQ(scene->ui.sounds.count("clickSnd"), 1u);
    scene->advance(0.1);
    scene->tapOn(go); // during the fade: nothing more
    scene->advance(0.1);
    // 0.2 s after the press the event is still out; the next 0.1 s brings it. It is tied to the
    // end of the fade, not to the tap.
    EXPECT_EQ(scene->count(kDismissed), 0u);
    scene->advance(0.1);
    ASSERT_EQ(scene->count(kDismissed), 1u);
    // 1.5 / 60 is 0.025 s, a frame and a half at 60 frames a second: the event comes on a frame,
    // not at the exact end of the fade.
    EXPECT_NEAR(scene->heard.back().at - pressedAt, game::TutorialMessage::FADE_OUT_TIME, 1.5 / 60);
    EXPECT_TRUE(aliveWhenHeard);
    scene->ui.frames(2);
    EXPECT_TRUE(message.expired());
    // A second event from the tap made during the fade would have shown up by now.
    scene->advance(2);
    EXPECT_EQ(scene->count(kDismissed), 1u);
}

// The dismissal event stands for the player's own press. A message that is replaced or hidden by
// the screen fades out silently, which the count of 0 at the end proves.
TEST(TutorialMessage, ANewHintOrAQuestionPutsTheShownOneAwayWithoutItsEvent) {
    auto scene = windowsScene();
    scene->listen(kDismissed);
    auto& screen = scene->open();
    screen.showTutorialMessage(hint(4, "first"));
    scene->advance(0.5);
    std::weak_ptr<game::TutorialMessage> first = screen.tutorialMessage();
    screen.showTutorialMessage(hint(5, "second"));
    auto second = screen.tutorialMessage();
    EXPECT_EQ(second->titleTF()->text(), "second");
    // For a moment both messages exist: the first fades out while the second, already the screen's
    // current one, fades in. The 0.3 s below is enough for both.
    EXPECT_TRUE(first.lock()->isClosing());
    scene->advance(0.3);
    EXPECT_TRUE(first.expired());
    EXPECT_DOUBLE_EQ(second->alpha(), 1);
    // A question hides it the same way.
    screen.hideTutorial();
    EXPECT_EQ(screen.tutorialMessage(), nullptr);
    scene->advance(0.3);
    // `second` is a strong pointer held by this test, so it cannot expire; having no parent shows
    // that the screen let it go.
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(scene->count(kDismissed), 0u);
    EXPECT_TRUE(scene->reports.empty());
}

// ---- the recruit window ---------------------------------------------------------------------

TEST(RecruitBoosterWindow, ShowsOneKnightPerMissingSoldierAndThePriceThenItsButtons) {
    // In these cases the knights are 4, the second argument of the call, less the units available:
    // 4 - 2 = 2, 4 - 3 = 1 and 4 - 1 = 3.
    struct Case {
        int unitsAvailable;
        std::int64_t price;
        int knights;
        const char* shown;
    };
    // Five living units: two to recruit; a price of 0 shows "0".
    for (const Case& c : {Case{2, 40, 2, "40"}, Case{3, 0, 1, "0"}, Case{1, 75, 3, "75"}}) {
        SCOPED_TRACE(c.unitsAvailable);
        auto scene = windowsScene();
        auto& screen = scene->open();
        screen.showRecruitBoosterWindow(c.unitsAvailable, 4, c.price, 3);
        auto window = screen.recruitWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parent(), scene->ui.mainLayer.get());
        EXPECT_NE(window->windowShade, nullptr);
        EXPECT_EQ(window->knightsShown(), c.knights);
        EXPECT_EQ(window->priceTF()->text(), c.shown);
        // The fourth argument is kept as the price in diamonds; the text above shows the third
        // one.
        EXPECT_EQ(window->diamondsPrice, 3);
        // The braces make an initializer_list, whose elements live as long as `buttons` itself, so
        // the three loops below can share it.
        const auto buttons = {window->yesButton(), window->noButton()};
        for (const auto& button : buttons) EXPECT_FALSE(button->visible());
        // The buttons are still hidden at 0.45 s and visible at 0.55 s. Visible does not mean
        // fully faded in: the alpha is checked a second later.
        scene->advance(0.45);
        for (const auto& button : buttons) EXPECT_FALSE(button->visible());
        scene->advance(0.1);
        for (const auto& button : buttons) EXPECT_TRUE(button->visible());
        scene->advance(1);
        for (const auto& button : buttons) EXPECT_NEAR(button->alpha(), 1, 1e-9);
        EXPECT_EQ(window->yesButton()->labelTF()->text(), "Get");
        EXPECT_EQ(window->noButton()->labelTF()->text(), "No");
        EXPECT_TRUE(scene->reports.empty());
    }
}

// The two buttons differ in who closes the window. "Get" sends its request and leaves the window
// open, so each press sends one; "No" closes it and makes both buttons dead from the first press.
TEST(RecruitBoosterWindow, GetAsksForTheBoosterAndStaysNoRejectsOnceAndCloses) {
    auto scene = windowsScene();
    for (const char* type : {MainGameEvent::BOOSTER_USE_REQUEST, MainGameEvent::RECRUIT_BOOSTER_REJECTED,
                             MainGameEvent::RECRUIT_WINDOW_CLOSED})
        scene->listen(type);
    auto& screen = scene->open();
    screen.showRecruitBoosterWindow(2, 4, 40, 0);
    auto window = screen.recruitWindow();
    scene->advance(1.6);
    scene->tapOn(*window->yesButton());
    scene->tapOn(*window->yesButton());
    ASSERT_EQ(scene->count(MainGameEvent::BOOSTER_USE_REQUEST), 2u);
    // The payload has to be a std::string; any_cast throws for another type, a plain char pointer
    // included.
    EXPECT_EQ(std::any_cast<std::string>(scene->heard[0].data), "recruit");
    EXPECT_EQ(window->parent(), scene->ui.mainLayer.get());

    size_t fadedOut = 0;
    auto fade = window->addEventListener(game::BaseWindow::WINDOW_FADEOUT_COMPLETE,
                                         [&](engine::Event&) { ++fadedOut; });
    // Drops the two purchase requests, so that the list below holds what the "No" press sent and
    // nothing else.
    scene->heard.clear();
    scene->tapOn(*window->noButton());
    scene->tapOn(*window->noButton()); // closing: nothing
    scene->tapOn(*window->yesButton());
    // The comparison covers the order as well: the rejection goes out before the closing, both at
    // the press and not after the fade.
    EXPECT_EQ(scene->types(), (std::vector<std::string>{MainGameEvent::RECRUIT_BOOSTER_REJECTED,
                                                        MainGameEvent::RECRUIT_WINDOW_CLOSED}));
    scene->advance(0.25);
    EXPECT_EQ(fadedOut, 1u);
    EXPECT_EQ(window->parent(), nullptr);
    // Leaving the parent and being destroyed are separate steps, a frame apart. The test's own
    // pointer keeps the object alive for this last look.
    scene->ui.frames(1);
    EXPECT_TRUE(window->isDestroyed());
}

TEST(RecruitBoosterWindow, TheScreenTakesItAwayInsideItsOwnPressAndItLivesToTheEndOfTheFrame) {
    auto scene = windowsScene();
    auto& screen = scene->open();
    screen.showRecruitBoosterWindow(2, 4, 40, 0);
    std::weak_ptr<game::RecruitBoosterWindow> window = screen.recruitWindow();
    scene->advance(1.6);
    // As the battle controller does: the purchase goes out, then "CLOSE_RECRUIT_WIN".
    auto closing = scene->ui.dispatcher().addEventListener(
        MainGameEvent::BOOSTER_USE_REQUEST, [&](engine::Event&) { screen.hideRecruitBoosterWindow(); });
    scene->tapOn(*window.lock()->yesButton());
    EXPECT_EQ(screen.recruitWindow(), nullptr);
    // An ASSERT, since the next line dereferences lock(). The screen has given the window up
    // inside the button's handler, and that handler has to return into a living object.
    ASSERT_FALSE(window.expired());
    EXPECT_EQ(window.lock()->parent(), nullptr);
    scene->ui.frames(2);
    EXPECT_TRUE(window.expired());
    // Hiding with none open does nothing.
    screen.hideRecruitBoosterWindow();
    EXPECT_TRUE(scene->reports.empty());
}

// ---- the end-of-turn overlay ----------------------------------------------------------------

TEST(BattleEndTurnWindow, TheRightButtonReadsAndLeadsByTheBattleListAndPokeMode) {
    // The first three fields are the input, the rest what is expected: the label, whether the
    // button shows, the event a press sends and how long after the press it comes.
    struct Case {
        bool hasNextBattle, poke, canPoke;
        const char* label;
        bool shown;
        const char* event; // "" for none
        double delay;
    };
    // A waiting battle is asked for at once, while the way to the lobby takes 0.2 s. Poke mode
    // comes before the waiting battle, as the third row shows: `hasNextBattle` is true and the
    // lobby event is expected.
    const Case cases[] = {
        {true, false, true, "Next", true, MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST, 0},
        {false, false, false, "Next", true, MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ, 0.2},
        // Poke mode while another battle awaits: to the lobby, not to that battle.
        {true, true, true, "Poke", true, MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ, 0.2},
        // Poke mode with no turn request left: only the main-menu button.
        {false, true, false, "Poke", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.hasNextBattle ? " next" : "") + (c.canPoke ? " canPoke" : ""));
        auto scene = windowsScene();
        scene->listen(MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST);
        scene->listen(MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ);
        auto& screen = scene->open();
        screen.addEndTurnWindow(c.hasNextBattle, "Ann", c.poke, c.canPoke);
        auto window = screen.endTurnWindow();
        ASSERT_NE(window->rightButton(), nullptr) << "built by the small windows' mediator";
        // The label is set even where the button will not be shown: the last case still expects
        // "Poke".
        EXPECT_EQ(window->rightButton()->labelTF()->text(), c.label);
        EXPECT_EQ(window->waitingTF()->text(), "Waiting for Ann...");
        EXPECT_FALSE(window->mainMenuButton()->visible());
        // Before half a second the button is hidden in every case. After 1.59 s in all, `shown`
        // decides.
        scene->advance(0.49);
        EXPECT_FALSE(window->rightButton()->visible());
        scene->advance(1.1);
        EXPECT_TRUE(window->mainMenuButton()->visible());
        EXPECT_EQ(window->rightButton()->visible(), c.shown);

        const double pressedAt = scene->ui.clock.now();
        scene->tapOn(*window->rightButton());
        // The second press must not send the event again. In the last case both presses fall on a
        // hidden button and must send nothing.
        scene->tapOn(*window->rightButton());
        scene->advance(0.5);
        // An empty string starts with its terminating zero, so this is false for the case without
        // an event.
        if (*c.event) {
            ASSERT_EQ(scene->heard.size(), 1u);
            EXPECT_EQ(scene->heard[0].type, c.event);
            EXPECT_NEAR(scene->heard[0].at - pressedAt, c.delay, 1.5 / 60);
        } else {
            EXPECT_TRUE(scene->heard.empty());
        }
        EXPECT_TRUE(scene->reports.empty());
    }
}

TEST(BattleEndTurnWindow, TheMainMenuButtonLeadsToTheLobbyOnceAndTheGoldCounterFadesOut) {
    auto scene = windowsScene();
    auto& screen = scene->open();
    std::vector<engine::ViewClass> asked;
    double askedAt = 0;
    auto navigation = scene->ui.dispatcher().addEventListener(
        game::NavigationEvent::NAVIGATE_TO_VIEW, [&](engine::Event& e) {
            // The cast relies on this event type being sent as a NavigationEvent. The class is
            // stored at once because the event need not outlive its dispatch.
            asked.push_back(static_cast<game::NavigationEvent&>(e).viewClass());
            askedAt = scene->ui.clock.now();
        });
    scene->listen(MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ);
    // Gives the gold counter time to appear; otherwise its being hidden later would prove nothing.
    scene->advance(1.2);
    ASSERT_TRUE(screen.moneyPanel->visible());
    screen.addEndTurnWindow(false, "Ann", false, true);
    scene->advance(0.2);
    EXPECT_FALSE(screen.moneyPanel->visible());
    scene->advance(1.4);
    auto window = screen.endTurnWindow();
    const double pressedAt = scene->ui.clock.now();
    scene->tapOn(*window->mainMenuButton());
    scene->tapOn(*window->mainMenuButton());
    // Both buttons share one decision. The right one would send ENDTURN_RANDOM_BATTLE_REQ, and the
    // count of 0 below shows that the first press shut it off.
    scene->tapOn(*window->rightButton()); // the way out is chosen
    scene->advance(0.5);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], engine::ViewClass::of<game::BattleLobbyScreen>());
    EXPECT_NEAR(askedAt - pressedAt, 0.2, 1.5 / 60);
    EXPECT_EQ(scene->count(MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ), 0u);

    // It goes with the screen, and its pending step with it.
    screen.addEndTurnWindow(false, "Ann", false, true);
    auto second = screen.endTurnWindow();
    scene->advance(1.6);
    scene->tapOn(*second->mainMenuButton());
    // The press has started the 0.2 s delay and the screen goes before it ends. `asked` still
    // holds the one entry from the first overlay; a step left running would make it two.
    screen.destroy();
    EXPECT_TRUE(second->isDestroyed());
    scene->advance(0.5);
    EXPECT_EQ(asked.size(), 1u);
}

// ---- the end-of-battle window ---------------------------------------------------------------

namespace {

// The tests fill this by position, each old value followed by its new one. {true, 18, 25, 2, 2, 1,
// 2, 1, 2, 2, 0} is a win with 18 power and 25 gold, category rank 2 kept with stars from 1 to 2,
// battle rank from 1 to 2 with swords from 2 to 0.
struct EndOfBattle {
    bool won;
    std::int64_t elo, gold;
    int catRank, catRankNew, catStars, catStarsNew;
    int batRank, batRankNew, batStars, batStarsNew;
};

// The window over the battle screen as its mediator adds it, with the player's power at 1240.
std::shared_ptr<game::BattleEndWindow> openEndWindow(BattleScene& scene, const EndOfBattle& end) {
    // The model ends with this function while the window lives on, so the window can read it in
    // its constructor and in create(), but no later.
    game::BattleModel model;
    model.isGameWinner = end.won;
    model.eloWon = end.elo;
    model.goldWon = end.gold;
    model.catRank = end.catRank;
    model.catRankNew = end.catRankNew;
    model.catRankStars = end.catStars;
    model.catRankStarsNew = end.catStarsNew;
    model.batRank = end.batRank;
    model.batRankNew = end.batRankNew;
    model.batRankStars = end.batStars;
    model.batRankStarsNew = end.batStarsNew;
    // Set before the window is made, as the power line ends on this total with the change behind
    // it, for example "1240 (+18)".
    scene.ui.container->get<game::UserModel>().localPlayer->power = 1240;
    scene.listen(game::MoneyEvent::MONEY_GAIN_ANIM);
    scene.listen(MainGameEvent::BATTLE_RESULTS_ACCEPTED);
    scene.listen(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME);
    auto window = std::make_shared<game::BattleEndWindow>(model);
    scene.screen->addChild(window);
    window->create();
    return window;
}

// Moves the clock to `t` seconds after the window's create (made at `start`).
void until(BattleScene& scene, double start, double t) {
    scene.advance(start + t - scene.ui.clock.now());
}

} // namespace

TEST(BattleEndWindow, AWinTypesTheResultCountsThePowerAndTheGoldAndSendsTheCoins) {
    auto scene = windowsScene();
    scene->open();
    scene->ui.container->get<game::UserModel>().localPlayer->gold = 0;
    // Read just before the window is created, with no frame in between, so it is the zero point of
    // the window's timeline.
    const double start = scene->ui.clock.now();
    // Same category rank with a star more; battle rank up.
    auto w = openEndWindow(*scene, {true, 18, 25, 2, 2, 1, 2, 1, 2, 2, 0});
    auto& sounds = scene->ui.sounds.effects;
    EXPECT_EQ(w->titleTF()->text(), "");
    EXPECT_FALSE(w->categoryBadge()->visible());
    EXPECT_FALSE(w->playerBadge()->visible());
    // The badges start on the old values, 1 star and 2 swords. The new ones are checked at the
    // end, after the steps that change them.
    EXPECT_EQ(w->categoryBadge()->rankStars->activeStars(), 1);
    EXPECT_EQ(w->playerBadge()->rankStars->activeStars(), 2);
    EXPECT_EQ(w->powerTF()->text(), "0");
    EXPECT_FALSE(w->powerTF()->visible());
    EXPECT_EQ(w->goldTF()->text(), "");

    until(*scene, start, 1.5);
    EXPECT_EQ(w->titleTF()->text(), "Victory!");
    until(*scene, start, 3);
    EXPECT_EQ(w->firstLabel()->text(), "New rank");
    until(*scene, start, 3.7); // 3.35 s after the fade-in
    EXPECT_TRUE(w->categoryBadge()->visible());
    EXPECT_FALSE(w->playerBadge()->visible());
    // Drops the sounds made up to now, so that the list counts the results alone, one sound for
    // each of the four steps.
    sounds.clear();
    until(*scene, start, 4.05);
    EXPECT_EQ(w->categoryBadge()->rank(), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{game::BattleEndWindow::WIN_SOUND}));
    until(*scene, start, 6.05);
    EXPECT_EQ(w->playerBadge()->rank(), 2);
    EXPECT_TRUE(w->playerBadge()->visible());
    // The power is on show but its count has not begun. It runs up to the 18 won by 8.2 s, and
    // then gives way to the total with the gain in brackets.
    until(*scene, start, 6.6);
    EXPECT_TRUE(w->powerTF()->visible());
    EXPECT_EQ(w->powerTF()->text(), "0");
    until(*scene, start, 8.2);
    EXPECT_EQ(w->powerTF()->text(), "18");
    EXPECT_EQ(w->powerLabel()->text(), "Power");
    until(*scene, start, 9.8);
    EXPECT_EQ(w->powerTF()->text(), "1240 (+18)");
    EXPECT_EQ(w->goldLabel()->text(), "Gold gained");
    EXPECT_EQ(scene->count(game::MoneyEvent::MONEY_GAIN_ANIM), 1u); // at 8.85 s
    until(*scene, start, 11.2);
    EXPECT_EQ(w->goldTF()->text(), "25");
    // Four results that count as good: a star more, a higher battle rank, power won and gold won.
    EXPECT_EQ(sounds,
              (std::vector<std::string>{game::BattleEndWindow::WIN_SOUND, game::BattleEndWindow::WIN_SOUND,
                                        game::BattleEndWindow::WIN_SOUND, game::BattleEndWindow::WIN_SOUND}));
    // The marks ended as the new values say: the category star gained, the swords of the new rank.
    EXPECT_EQ(w->categoryBadge()->rankStars->activeStars(), 2);
    EXPECT_EQ(w->playerBadge()->rankStars->activeStars(), 0);
    EXPECT_TRUE(w->menuButton()->visible());
    // The buttons come one after the other: at 11.2 s the menu button is there and the rematch
    // button is not, at 12.2 s it is.
    EXPECT_FALSE(w->rematchButton()->visible());
    until(*scene, start, 12.2);
    EXPECT_TRUE(w->rematchButton()->visible());

    // The coins fly from the gold icon, with the gold won.
    ASSERT_EQ(scene->count(game::MoneyEvent::MONEY_GAIN_ANIM), 1u);
    // The fade-in of 0.35 s and 8.5 s of the timeline, 8.85 s after the window was made.
    EXPECT_NEAR(scene->heard[0].at - start, 0.35 + 8.5, 1.5 / 60);
    EXPECT_TRUE(scene->reports.empty());
}

// The sound goes with each step and not with the battle's result: this lost battle still has one
// good sound among the bad ones. The checks look at the last sound after each step.
TEST(BattleEndWindow, ALossCountsThePowerDownAndStillSendsTheCoins) {
    auto scene = windowsScene();
    scene->open();
    const double start = scene->ui.clock.now();
    // The category rank went down while its stars went up; the same battle rank with a sword less.
    std::vector<game::MoneyEvent> money;
    auto coins =
        scene->ui.dispatcher().addEventListener(game::MoneyEvent::MONEY_GAIN_ANIM, [&](engine::Event& e) {
            // Copies the event, since its fields are compared long after the dispatch is over.
            money.push_back(static_cast<game::MoneyEvent&>(e));
        });
    auto w = openEndWindow(*scene, {false, -15, 0, 3, 2, 0, 2, 4, 4, 2, 1});
    auto& sounds = scene->ui.sounds.effects;
    // Just past the 0.35 s fade-in, and well before the category step that the check at 4.05 s
    // covers.
    until(*scene, start, 0.4);
    // A rank that went down shows every slot lit from the fade-in's end.
    EXPECT_EQ(w->categoryBadge()->rankStars->activeStars(), 3);
    EXPECT_EQ(w->playerBadge()->rankStars->activeStars(), 2);
    until(*scene, start, 1.5);
    EXPECT_EQ(w->titleTF()->text(), "Defeat");
    sounds.clear();
    until(*scene, start, 4.05);
    EXPECT_EQ(w->categoryBadge()->rank(), 2);
    EXPECT_EQ(sounds.back(), game::BattleEndWindow::LOSE_SOUND);
    until(*scene, start, 6.05);
    EXPECT_EQ(sounds.back(), game::BattleEndWindow::WIN_SOUND); // same battle rank, fewer swords
    until(*scene, start, 8.2);
    EXPECT_EQ(w->powerTF()->text(), "-15");
    EXPECT_EQ(sounds.back(), game::BattleEndWindow::LOSE_SOUND);
    until(*scene, start, 9.8);
    // The number brings its own minus sign; a gain, or a change of 0, gets a plus in front.
    EXPECT_EQ(w->powerTF()->text(), "1240 (-15)");
    until(*scene, start, 11.2);
    EXPECT_EQ(w->goldTF()->text(), "0");
    EXPECT_EQ(sounds.back(), game::BattleEndWindow::LOSE_SOUND);
    // All three slots stay lit although the new value is 2: for a rank that went down the stars do
    // not follow the number. The battle badge kept its rank and goes from 2 to 1.
    EXPECT_EQ(w->categoryBadge()->rankStars->activeStars(), 3);
    EXPECT_EQ(w->playerBadge()->rankStars->activeStars(), 1);
    // The coins are sent for 0 gold too, so whoever listens has to accept an event with nothing to
    // add.
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0].gold, 0);
    EXPECT_EQ(money[0].diamonds, 0);
    // The origin is the icon's centre in stage coordinates, not in the window's own, so the
    // animation can start there from outside the window.
    const engine::Point icon = w->goldIcon()->getBounds(scene->ui.stage.get()).center();
    EXPECT_NEAR(money[0].animationOrigin.x, icon.x, 1e-6);
    EXPECT_NEAR(money[0].animationOrigin.y, icon.y, 1e-6);
}

// Equal old and new values still go through the whole timeline. What is missing is the pulse of
// the numbers, and the power ends on the bad sound even though the battle was won.
TEST(BattleEndWindow, NothingChangedShowsTheNumbersAsTheyWereAndTheUnchangedPowerEnding) {
    auto scene = windowsScene();
    scene->open();
    const double start = scene->ui.clock.now();
    auto w = openEndWindow(*scene, {true, 0, 10, 2, 2, 1, 1, 3, 3, 2, 2});
    auto& sounds = scene->ui.sounds.effects;
    until(*scene, start, 6.9);
    // Clearing at 6.9 s and reading at 7.05 s singles out the sound of the power step from those
    // of the badges before it.
    sounds.clear();
    until(*scene, start, 7.05);
    EXPECT_EQ(sounds, (std::vector<std::string>{game::BattleEndWindow::LOSE_SOUND})); // no power won
    until(*scene, start, 13);
    EXPECT_EQ(w->powerTF()->text(), "1240 (+0)");
    EXPECT_EQ(w->categoryBadge()->rank(), 2);
    EXPECT_EQ(w->playerBadge()->rank(), 3);
    EXPECT_EQ(w->categoryBadge()->rankStars->activeStars(), 1);
    EXPECT_EQ(w->playerBadge()->rankStars->activeStars(), 2);
    // No pulse: the numbers keep their size.
    EXPECT_DOUBLE_EQ(w->categoryBadge()->rankTF()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(w->playerBadge()->rankTF()->scaleX(), 1);
}

TEST(BattleEndWindow, EachButtonClosesTheWindowAndSendsItsEventOnce) {
    for (bool rematch : {false, true}) {
        SCOPED_TRACE(rematch);
        auto scene = windowsScene();
        scene->open();
        auto w = openEndWindow(*scene, {true, 18, 25, 2, 2, 1, 2, 1, 2, 2, 0});
        // Not before they show.
        scene->tapOn(*w->menuButton());
        // The rematch button is the last to appear and is still hidden at 10.5 s, so this tap has
        // to do nothing, like the one on the menu button at the very start.
        scene->advance(10.5);
        scene->tapOn(*w->rematchButton());
        EXPECT_EQ(scene->count(MainGameEvent::BATTLE_RESULTS_ACCEPTED), 0u);
        EXPECT_EQ(scene->count(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME), 0u);
        // Now 12.5 s in, past the moment when the second button appears.
        scene->advance(2);
        const auto& first = rematch ? w->rematchButton() : w->menuButton();
        const auto& other = rematch ? w->menuButton() : w->rematchButton();
        scene->tapOn(*first);
        scene->tapOn(*first);
        scene->tapOn(*other); // closing: nothing
        // The first press decides: the second one on the same button and the one on the other
        // button add nothing to either count.
        EXPECT_EQ(scene->count(MainGameEvent::BATTLE_RESULTS_ACCEPTED), rematch ? 0u : 1u);
        EXPECT_EQ(scene->count(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME), rematch ? 1u : 0u);
        scene->advance(0.25);
        // Faded out, it stays on the screen until the screen is replaced.
        EXPECT_DOUBLE_EQ(w->alpha(), 0);
        // Unlike the recruit window, which leaves its parent after the fade, this one remains a
        // child of the screen. With alpha 0 and touches off it neither shows nor takes input.
        EXPECT_EQ(w->parent(), scene->screen.get());
        EXPECT_FALSE(w->touchable());
    }
}

TEST(BattleEndWindow, TakenAwayEarlyItDropsItsPendingSteps) {
    auto scene = windowsScene();
    scene->open();
    auto w = openEndWindow(*scene, {true, 18, 25, 2, 2, 1, 2, 1, 2, 2, 0});
    // Far enough for the title, but with the badges, the power, the coins and the gold still to
    // come.
    scene->advance(2);
    scene->screen->destroy();
    EXPECT_TRUE(w->isDestroyed());
    // 14 s in all, well past the 8.85 s at which the coins would go out. A step that outlived the
    // window would show here as an event or as a report.
    scene->advance(12);
    EXPECT_EQ(scene->count(game::MoneyEvent::MONEY_GAIN_ANIM), 0u);
    for (const auto& r : scene->reports) ADD_FAILURE() << r;
}
