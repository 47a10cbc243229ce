// The conquest screen and its mediator on plain pictures: the screen drawn from the conquest
// model, the mediator's answers to the controller's events, and the end of the screen.
#include "game/views/screens/ConquestScreen.hpp"
#include "ConquestScene.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/data/Question.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/mediators/ConquestScreenMediator.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/components/AnimatedArrow.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/CategoryWheel.hpp"
#include "game/views/components/ConquestRankings.hpp"
#include "game/views/components/DuelDisplay.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/Numpad.hpp"
#include "game/views/components/PlayerPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/RatingButtons.hpp"
#include "game/views/components/Territory.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/components/TurnsBar.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/windows/ConfirmWindow.hpp"

#include <gtest/gtest.h>

using conquesttest::ConquestScene;
using conquesttest::TerritoryBlocks;
using game::ConquestScreen;
using game::MainGameEvent;
using game::QuestionEvent;

namespace {

// Territory index of each player's capital, by player slot: p0 holds 3, p1 holds 10 and p2 holds
// 16. The tests rely on this pairing, for instance when kCapitals[1] is expected to stay p1's.
constexpr int kCapitals[] = {3, 10, 16};

// Looks at the object's own flag and alpha and does not ask its parents. A half-finished fade
// counts as seen, so a check for "gone" has to wait until the fade has ended.
bool seen(const engine::DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

// Fills the model before any screen exists, since the screen is drawn from it on opening. After
// that a test changes the model, sends an event through the dispatcher, steps the scene's clock
// and reads the pictures; what goes out on the dispatcher is read back from `sent`.
class ConquestScreenTest : public ::testing::Test {
protected:
    // The lambda stores the models and the mediator in this fixture's members, and the constructor
    // body already uses `model`. That works because those three pointers are declared ahead of
    // `scene` and so are already constructed when `scene` is built.
    ConquestScreenTest()
        : scene(true, [this](engine::Container& c) {
              users = c.make<game::UserModel>();
              model = c.make<game::ConquestModel>();
              mediator = c.make<game::ConquestScreenMediator>();
          }) {
        blocks.install(scene);
        scene.ui.addTexture("conquestBg", 600, 320);
        scene.ui.gameModel().categoryNames = {"Category1", "Category2", "Category3"};
        model->initTerritories(40);
        model->conquestPlayers.assign(scene.players.begin(), scene.players.end());
        model->localPlayer = scene.players[0];
        // Ownership is written on both sides, in the territory's ownedBy and in the player's
        // capitalIndex, and the two have to agree. The 100 points come back later as the number
        // shown on a capital.
        for (int slot = 0; slot < 3; ++slot) {
            auto& capital = *model->conquestMapState[static_cast<size_t>(kCapitals[slot])];
            capital.castleLevel = 3;
            capital.ownedBy = scene.players[static_cast<size_t>(slot)];
            capital.points = 100;
            scene.players[static_cast<size_t>(slot)]->capitalIndex = kCapitals[slot];
        }
        // Records the type of these four events in the order they arrive. count() gives 0 for any
        // other type, so a test about a further event has to add it to this list.
        for (const char* type : {MainGameEvent::NAVIGATION_COMPLETE, MainGameEvent::QUIT_CONQUEST_REQUEST,
                                 QuestionEvent::SEND_ANSWER, game::NavigationEvent::NAVIGATE_TO_VIEW})
            listeners.push_back(scene.ui.dispatcher().addEventListener(
                type, [this](engine::Event& e) { sent.push_back(e.type()); }));
    }

    // Adding the screen to the layer is enough: the mediator takes it as its view and it is built
    // within that call, with no create() here. `screen` is overwritten each time, so a test that
    // needs the previous one must keep its own pointer.
    std::shared_ptr<ConquestScreen> open() {
        screen = std::make_shared<ConquestScreen>();
        scene.ui.subLayer->addChild(screen);
        return screen;
    }
    // The payload travels as std::any, which holds a copy of exactly the type passed in. A
    // receiver has to cast to that same type, so CONQUEST_END needs a ConquestEndData and not a
    // pointer to one.
    void send(const std::string& type, std::any data = {}) {
        MainGameEvent e(type, false, std::move(data));
        scene.ui.dispatcher().dispatchEvent(e);
    }
    // Either pointer may be null: a new question travels without an answer, and the answer events
    // below travel without a question.
    void sendQuestion(const std::string& type, std::shared_ptr<game::Question> q,
                      std::shared_ptr<game::Answer> a = nullptr) {
        QuestionEvent e(type, std::move(q), std::move(a));
        scene.ui.dispatcher().dispatchEvent(e);
    }
    // Counts since the fixture was built and is never reset, so a later check in the same test
    // compares with the running total. A quit request that must not be repeated is therefore
    // expected to stay at 1.
    int count(const std::string& type) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), type));
    }
    // state() is the model's side and territory() the picture's side of the same index. Changing
    // the state alone leaves the picture as it is until an event makes the mediator carry it over;
    // territory() also needs an open screen.
    game::TerritoryState& state(int index) { return *model->conquestMapState[static_cast<size_t>(index)]; }
    game::Territory& territory(int index) {
        return *screen->conquestMap->territories()[static_cast<size_t>(index)];
    }
    // p1 and p2 take part whatever localActive says; that flag alone tells whether the local
    // player may answer. A numeric question has no options. The others get ids "1" to "4", so the
    // right answer "2" is an option's id and sits at index 1 of the list.
    std::shared_ptr<game::Question> question(bool numeric, bool localActive) {
        auto q = std::make_shared<game::Question>(numeric ? game::Question::DIGITAL_INPUT
                                                          : game::Question::MULTIPLE_SELECTION);
        q->id = 7;
        q->text = "How many?";
        q->categoryId = 2;
        q->rightAnswer = numeric ? "42" : "2";
        q->localUserIsActive = localActive;
        q->participatingUsers = {p1, p2};
        for (int option = 1; option <= 4 && !numeric; ++option) {
            auto a = std::make_shared<game::Answer>();
            a->id = std::to_string(option);
            a->text = "Option " + a->id;
            q->multipleSelectAnswers.push_back(a);
        }
        // The model and the event sent afterwards share this one object, so a change a test makes
        // to it, such as fewer participants, is seen through both.
        model->currentQuestion = q;
        return q;
    }

    TerritoryBlocks blocks;
    std::shared_ptr<game::UserModel> users;
    std::shared_ptr<game::ConquestModel> model;
    std::shared_ptr<game::ConquestScreenMediator> mediator;
    // Members are destroyed in reverse order: the listeners and the screen go before the scene
    // they belong to, while `blocks`, installed into the scene, outlives it. Keep this order when
    // adding members.
    ConquestScene scene;
    std::shared_ptr<ConquestScreen> screen;
    std::vector<std::string> sent;
    std::vector<engine::Subscription> listeners;
    // References into scene.players, so they must be declared after `scene`, and the list must not
    // be resized while a test runs.
    const std::shared_ptr<game::Player>& p0 = scene.players[0];
    const std::shared_ptr<game::Player>& p1 = scene.players[1];
    const std::shared_ptr<game::Player>& p2 = scene.players[2];
};

TEST_F(ConquestScreenTest, TheScreenIsDrawnFromTheModelInItsStackingOrderAndReportedBuilt) {
    open();
    EXPECT_EQ(mediator->view(), screen);
    EXPECT_EQ(count(MainGameEvent::NAVIGATION_COMPLETE), 1);
    // Expected order from back to front. The loop asks for rising child indexes, not neighbouring
    // ones, so further children may lie between these without breaking the test.
    const std::shared_ptr<engine::DisplayObject> order[] = {
        screen->conquestMap,  screen->turnsBar,        screen->timerPanel,     screen->ratingButtons(),
        screen->playerPanel,  screen->questionDisplay, screen->duelDisplay(),  screen->moneyPanel,
        screen->boosterPanel, screen->categoryWheel,   screen->phaseCaption(), screen->quitButtonView()};
    int last = 0; // the background is the first child
    for (const auto& child : order) {
        ASSERT_TRUE(child);
        const int at = screen->childIndex(child.get());
        EXPECT_GT(at, last);
        last = at;
    }
    const auto background = screen->childAt(0);
    // The background picture is 600 by 320 on a stage of 480 by 320. It keeps its height and is
    // centred on x = 240, so 60 units hang over on the left and on the right.
    EXPECT_EQ(background->blendMode(), engine::BlendMode::None);
    EXPECT_NEAR(background->height(), 320, 1e-6);
    EXPECT_NEAR(background->x() + background->width() / 2, 240, 1e-6);
    // The map from the model: a castle on each capital; the turns bar for four rounds.
    ASSERT_EQ(screen->conquestMap->territories().size(), 18u);
    for (int capital : kCapitals) EXPECT_EQ(territory(capital).castleLevel(), 3);
    EXPECT_EQ(screen->turnsBar->groups().size(), 4u);
    EXPECT_FALSE(seen(*screen->categoryWheel)) << "the wheel starts hidden";
    // The button's corner lies at 2 % of each stage side: 9.6 from the left and 6.4 from the top.
    const engine::Rectangle quit = screen->quitButtonView()->getBounds(nullptr);
    EXPECT_NEAR(quit.x, 0.02 * 480, 1e-6);
    EXPECT_NEAR(quit.y, 0.02 * 320, 1e-6);
}

TEST_F(ConquestScreenTest, TheQuitButtonAsksFirstAndStopsTakingTouchesAtTheEnd) {
    open();
    const engine::Rectangle quit = screen->quitButtonView()->getBounds(nullptr);
    scene.ui.tap(quit.x + quit.width / 2, quit.y + quit.height / 2);
    scene.advance(0.3);
    ASSERT_EQ(count(MainGameEvent::QUIT_CONQUEST_REQUEST), 1);
    std::shared_ptr<game::ConfirmWindow> confirm;
    // The mediator answers the request by putting a window on the main layer. It is searched for
    // by type, because its position among the layer's other children is not fixed here.
    for (size_t i = 0; i < scene.ui.mainLayer->numChildren(); ++i)
        if (auto w = std::dynamic_pointer_cast<game::ConfirmWindow>(scene.ui.mainLayer->childAt(i)))
            confirm = w;
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->alertTextID, "QuitConfirmQuestion");
    EXPECT_EQ(confirm->confirmEvent, MainGameEvent::QUIT_CONQUEST);
    // The confirmed event is sent by hand, which tests the mediator's answer to it separately from
    // the window's own buttons.
    send(MainGameEvent::QUIT_CONQUEST);
    EXPECT_EQ(count(game::NavigationEvent::NAVIGATE_TO_VIEW), 1) << "home";

    screen->hideQuitButton();
    // Taps where the button was, using the rectangle taken while it still showed. The total
    // staying at 1 shows that no second request came.
    scene.ui.tap(quit.x + quit.width / 2, quit.y + quit.height / 2);
    scene.advance(0.3);
    EXPECT_EQ(count(MainGameEvent::QUIT_CONQUEST_REQUEST), 1);
    EXPECT_FALSE(seen(*screen->quitButtonView()));
}

TEST_F(ConquestScreenTest, CapitalsComeInOneEveryOneAndAHalfSeconds) {
    for (int capitals : {3, 2}) {
        SCOPED_TRACE(capitals);
        // The second pass runs in the same scene. Destroying the first screen leaves the mediator
        // with the new one alone, and castle level 0 makes territory 16 an ordinary one although
        // the model still names p2 as its owner.
        if (capitals == 2) {
            scene.ui.subLayer->removeChildren(true);
            state(kCapitals[2]).castleLevel = 0;
        }
        open();
        send(MainGameEvent::SHOW_TERRITORY_INIT);
        EXPECT_EQ(screen->phaseCaption()->text(), "The conquest begins");
        // Each capital is taken 0.3 s into its selection.
        const double taken[] = {1.5 + 0.3, 3 + 0.3, 4.5 + 0.3};
        double now = 0;
        for (int i = 0; i < 3; ++i) {
            // Samples 0.05 s before and after each moment. For the second capital `now` is 1.85,
            // so the step is 3.3 - 0.05 - 1.85 = 1.4 s and the clock stands at 3.25; the next 0.1
            // s crosses 3.3.
            scene.advance(taken[i] - 0.05 - now);
            EXPECT_FALSE(territory(kCapitals[i]).owner()) << "capital " << i << " too early";
            scene.advance(0.1);
            now = taken[i] + 0.05;
            // With two capitals the third must stay without an owner on the map, even though its
            // state has one: the entrance goes by castle level.
            EXPECT_EQ(territory(kCapitals[i]).owner() != nullptr, i < capitals) << "capital " << i;
        }
        EXPECT_EQ(territory(kCapitals[0]).numberTF()->text(), "100") << "every value is set at once";
    }
}

TEST_F(ConquestScreenTest, ResultsShowEachTerritorysOutcome) {
    open();
    auto& map = *screen->conquestMap;
    // Gives the map its old owners directly and leaves the model alone. The two then differ, which
    // lets the checks below tell when a picture catches up with the model.
    for (int i : {6, 7, 8}) map.setTerritoryOwner(i, p1, false);
    scene.advance(1);

    // A capital fell with territories 6 and 7: no owned territory is re-tinted at once (8 still
    // shows its old owner), the two new ones take their colour 0.5 s later.
    model->playerDefeated = true;
    for (int i : {6, 7}) {
        state(i).ownedBy = p0;
        state(i).attackWin = true;
    }
    // Without attackWin, only the general re-tint could bring p2's colour here. That re-tint is
    // held back while playerDefeated is set, so p1 is still expected at the end of the sequence.
    state(8).ownedBy = p2;
    // Selected and won at once: the selection only; a tower lost and nothing else: the towers.
    state(5).ownedBy = p0;
    state(5).wasSelected = state(5).attackWin = true;
    state(kCapitals[1]).castleLevel = 1;
    state(kCapitals[1]).castleAttack = true;
    state(kCapitals[1]).ownedBy = p1;
    state(12).isFortify = true;
    // Both flags are set on purpose: the lost capital must win over the gained territory, so
    // exactly one of the two sounds is played.
    model->capitalLost = model->territoryWon = true;
    send(MainGameEvent::SHOW_RESULTS);

    EXPECT_EQ(territory(6).owner(), p1);
    EXPECT_EQ(territory(8).owner(), p1);
    EXPECT_EQ(territory(kCapitals[1]).castleLevel(), 1);
    // 0.45 s and then 0.55 s enclose the change of owner at 0.5 s. The castle level above was
    // checked without any step, because the lost tower shows at once.
    scene.advance(0.45);
    EXPECT_TRUE(seen(*territory(12).shield()));
    EXPECT_TRUE(seen(*territory(5).animatedArrow())) << "the selection's arrow";
    EXPECT_EQ(territory(6).owner(), p1);
    scene.advance(0.1);
    EXPECT_EQ(territory(6).owner(), p0);
    EXPECT_EQ(territory(7).owner(), p0);
    EXPECT_EQ(territory(8).owner(), p1);
    EXPECT_EQ(territory(5).owner(), p0);

    // One outcome sound by priority, the music muted for 5 s.
    EXPECT_EQ(scene.ui.sounds.count("capitalLost"), 1u);
    EXPECT_EQ(scene.ui.sounds.count("territoryWon"), 0u);
    EXPECT_TRUE(scene.ui.sound().musicMuted());
    // The clock reaches 5.55 s after the event, just past the end of the mute.
    scene.advance(5);
    EXPECT_FALSE(scene.ui.sound().musicMuted());

    // Without any outcome flag: no sound, no mute; and the shield goes.
    model->capitalLost = model->territoryWon = model->playerDefeated = false;
    state(12).isFortify = false;
    // The recorder still holds the first round's capitalLost. Remembering the length lets the
    // count below start at the effects added by the second event.
    const size_t effects = scene.ui.sounds.effects.size();
    send(MainGameEvent::SHOW_RESULTS);
    scene.advance(0.3);
    EXPECT_FALSE(scene.ui.sound().musicMuted());
    EXPECT_EQ(std::count(scene.ui.sounds.effects.begin() + static_cast<std::ptrdiff_t>(effects),
                         scene.ui.sounds.effects.end(), "capitalLost"),
              0);
    EXPECT_FALSE(seen(*territory(12).shield()));
}

TEST_F(ConquestScreenTest, SelectionsMarkWhatMayBeChosenAndGreyTheRestOnlyForTheLocalPlayer) {
    open();
    // Splits the map into 0 to 5 for p0, 6 to 11 for p1 and 12 to 17 for p2, in the model and on
    // the map alike. The capitals 3, 10 and 16 keep their owners.
    for (int i = 0; i < 18; ++i) state(i).ownedBy = i < 6 ? p0 : i < 12 ? p1 : p2;
    for (int i = 0; i < 18; ++i) screen->conquestMap->setTerritoryOwner(i, state(i).ownedBy, false);
    scene.advance(1);
    // The local player fortifies one of three: one booster sound; the rest greyed.
    model->selectableTerritoryIds = {1, 2, 3};
    model->selectAction = "fortify";
    model->selectingPlayer = p0;
    model->localSelect = model->selectionActive = true;
    send(MainGameEvent::START_TERR_SELECTION);
    scene.advance(0.3);
    EXPECT_EQ(scene.ui.sounds.count("defaultBoosterSound"), 1u);
    EXPECT_TRUE(seen(*territory(0).shield()));
    EXPECT_EQ(territory(10).image()->tint(), p1->inactiveColor);
    EXPECT_FALSE(screen->timerPanel->messageTF()->text().empty());

    // Another player attacks: the territories that may not be chosen lose their marks.
    model->selectableTerritoryIds = {7};
    model->selectAction = "attack";
    model->selectingPlayer = p2;
    model->localSelect = false;
    send(MainGameEvent::START_TERR_SELECTION);
    scene.advance(0.3);
    // Still 1 from the fortify step, so the attack added no booster sound. Territory 10 is back in
    // its owner's full colour although it may not be chosen, because localSelect is off.
    EXPECT_EQ(scene.ui.sounds.count("defaultBoosterSound"), 1u);
    EXPECT_EQ(territory(10).image()->tint(), p1->color);
    EXPECT_TRUE(seen(*territory(6).targets()[2]));
}

TEST_F(ConquestScreenTest, QuestionsShowWithTheirMarksAndTheDuelOfThoseWhoAnswer) {
    open();
    model->attackPhase = true;
    model->activePlayer = p1;
    model->defendingPlayer = nullptr; // no defender: no marks
    auto q = question(true, false);
    sendQuestion(QuestionEvent::NEW_QUESTION_RECEIVED, q);
    scene.advance(0.6);
    EXPECT_EQ(screen->questionDisplay->currentQuestion(), q);
    // Entry 1 belongs to p1, the active player. Both sides must be known for a mark, and here the
    // defender is null.
    EXPECT_FALSE(seen(*screen->questionDisplay->attackerIcons()[1]));
    EXPECT_TRUE(seen(*screen->duelDisplay())) << "a numeric question the player sits out";
    EXPECT_TRUE(seen(*screen->timerPanel));
    EXPECT_TRUE(seen(*screen->boosterPanel));
    EXPECT_FALSE(seen(*screen->playerPanel)) << "phones make room for the question";

    // A caption always hides the question first.
    send(MainGameEvent::ATTACK_PHASE_STARTED);
    scene.advance(0.3);
    EXPECT_FALSE(seen(*screen->questionDisplay));
    EXPECT_FALSE(seen(*screen->duelDisplay()));
    EXPECT_EQ(screen->phaseCaption()->text(), "Attack!");

    // With both sides: their marks; multiple choice, or fewer than two who answer: no duel.
    model->defendingPlayer = p2;
    // Each pair misses one condition for the duel: the first is not numeric, the second has a
    // single participant. resize(1) keeps p1 and drops p2. The attack phase and active player set
    // above still hold, so the marks must show in both.
    for (auto [numeric, participants] : {std::pair{false, 2}, std::pair{true, 1}}) {
        q = question(numeric, false);
        q->participatingUsers.resize(static_cast<size_t>(participants));
        sendQuestion(QuestionEvent::NEW_QUESTION_RECEIVED, q);
        scene.advance(0.6);
        EXPECT_TRUE(seen(*screen->questionDisplay->attackerIcons()[1]));
        EXPECT_FALSE(seen(*screen->duelDisplay()));
    }
}

TEST_F(ConquestScreenTest, TheNumericTimeOverSendsOnlyWhatWasTyped) {
    open();
    auto q = question(true, true);
    sendQuestion(QuestionEvent::NEW_QUESTION_RECEIVED, q);
    send(MainGameEvent::QUESTION_TIME_OVER);
    EXPECT_EQ(count(QuestionEvent::SEND_ANSWER), 0) << "nothing typed, nothing sent";

    // A fresh question, because the first one's time is already over; the total of sent answers is
    // still 0 at this point.
    q = question(true, true);
    sendQuestion(QuestionEvent::NEW_QUESTION_RECEIVED, q);
    for (int digit : {4, 2}) {
        // Dispatched on the numpad itself, as if the keys 4 and 2 were pressed in that order. The
        // digit is the event's payload and must be an int.
        engine::Event press(game::Numpad::DIGIT_PRESSED, false, digit);
        screen->questionDisplay->numpad()->dispatchEvent(press);
    }
    send(MainGameEvent::QUESTION_TIME_OVER);
    EXPECT_EQ(count(QuestionEvent::SEND_ANSWER), 1);
}

TEST_F(ConquestScreenTest, OnlyTheLocalMultipleChoiceAnswerIsShownBeforeTheResults) {
    open();
    auto q = question(false, true);
    sendQuestion(QuestionEvent::NEW_QUESTION_RECEIVED, q);
    auto other = std::make_shared<game::Answer>();
    other->givenByPlayer = p1;
    other->time = 3;
    sendQuestion(QuestionEvent::ANSWER_BY_PLAYER, nullptr, other);
    EXPECT_TRUE(screen->questionDisplay->inputEnabled()) << "another player's choice changes nothing";

    // Index 2 is the option with id "3". No time passes before the check, so input has to be
    // locked while the event is being handled.
    sendQuestion(QuestionEvent::SEND_ANSWER, nullptr, q->multipleSelectAnswers[2]);
    EXPECT_FALSE(screen->questionDisplay->inputEnabled()) << "the own choice is marked at once";
    // The question shares this option object, so the player's name must go to the display on a
    // separate record; written here, it would stay on the option itself.
    EXPECT_FALSE(q->multipleSelectAnswers[2]->givenByPlayer) << "the option's own record stays as it was";
}

TEST_F(ConquestScreenTest, TheEndOpensThePodiumAfterTheDelaysAndLeavingFirstCancelsIt) {
    open();
    // The power before the match. It later becomes 912, which is 900 plus the 12 awarded.
    users->localPlayer->power = 900;
    model->endGameDelay = 8;
    game::ConquestEndData end;
    // Players stand in ranking order and the rank counts from 0: the local player p0 is second, so
    // localPlayerRank is 1.
    end.players = {p1, p0, p2};
    end.awardGold = 25;
    end.awardElo = 12;
    end.localPlayerRank = 1;
    send(MainGameEvent::CONQUEST_END, end);
    EXPECT_FALSE(screen->quitButtonView()->touchable());
    users->localPlayer->power = 912; // the refresh that follows the ranking
    // The steps add up to 17.45 s, 17.55 s, 20.4 s and 20.5 s. They enclose first the closing
    // caption and then the podium, so changing either delay or endGameDelay shifts these numbers.
    scene.advance(17.45);
    EXPECT_NE(screen->phaseCaption()->text(), "Battle over");
    scene.advance(0.1);
    EXPECT_EQ(screen->phaseCaption()->text(), "Battle over");
    scene.advance(2.85);
    EXPECT_FALSE(screen->podium());
    scene.advance(0.1);
    ASSERT_TRUE(screen->podium()) << "20.5 s after the end with an end delay of 8 s";
    // The last child index is numChildren() - 1, which puts the podium in front of everything else
    // on the screen.
    EXPECT_EQ(screen->childIndex(screen->podium().get()), static_cast<int>(screen->numChildren()) - 1);
    scene.advance(0.25);
    EXPECT_FALSE(seen(*screen->turnsBar)) << "the heads-up display goes";

    // A second screen: left before its podium, nothing of it runs and nothing reaches it.
    scene.ui.subLayer->removeChildren(true);
    EXPECT_TRUE(screen->isDestroyed());
    open();
    send(MainGameEvent::CONQUEST_END, end);
    // 15 s is before the caption and the podium. Ten more seconds after leaving pass 20.5 s, so a
    // delayed call that survived the screen would have built the podium by then.
    scene.advance(15);
    auto left = screen;
    scene.ui.subLayer->removeChildren(true);
    EXPECT_FALSE(mediator->view());
    scene.advance(10);
    EXPECT_FALSE(left->podium());
    // The mediator outlives its view and still hears the events. With no view it must do nothing,
    // and the abandoned screen stays empty.
    send(MainGameEvent::SHOW_RESULTS);
    send(MainGameEvent::SHOW_TERRITORY_INIT);
    scene.advance(5);
    EXPECT_EQ(left->numChildren(), 0u);
}

} // namespace
