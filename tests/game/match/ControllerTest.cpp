/*
 * Plays conquest matches against a scripted server and checks what the controller does at the
 * edges: refused starts, early exits, odd messages and rematches. A test prepares everything with
 * startMatch(), begins with START_CONQUEST_GAME_REQUEST, and lets time pass with run() or
 * runUntil(). It acts for the player by dispatching events and for the server by push(). Results
 * are read from the recorded events, the lines the client sent, the models and the controller's
 * phase. HTTP requests are awaited separately, by polling network.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "game/views/windows/ConquestPlusWindow.hpp"
#include "tests/support/PollUntil.hpp"

using game::MainGameEvent;
using game::QuestionEvent;
using match_test::json;
using match_test::MatchTest;
using match_test::PlayerScript;
using Phase = game::ConquestController::Phase;

namespace {

class ControllerTest : public MatchTest {
protected:
    // Taps the hearts and plays until the first question shows.
    void toFirstQuestion(PlayerScript script = PlayerScript::defaultMatch()) {
        startMatch("", std::move(script));
        send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
        // Waits for a count of exactly 1, so this is meant to be called once, at the beginning of
        // a test.
        ASSERT_TRUE(runUntil([&] { return count(QuestionEvent::NEW_QUESTION_RECEIVED) == 1; }, 60));
    }
    void navigateHome() {
        game::NavigationEvent home(game::NavigationEvent::NAVIGATE_TO_VIEW, false,
                                   engine::ViewClass::of<game::HomeScreen>());
        dispatcher().dispatchEvent(home);
    }
    // A numeric question is answered by text, a choice question by the option's id. The frame
    // afterwards lets whatever the answer sets off go out before the caller reads clientLines().
    void answer(const std::string& text, const std::string& id = "") {
        auto a = std::make_shared<game::Answer>();
        a->text = text;
        a->id = id;
        QuestionEvent event(QuestionEvent::SEND_ANSWER, nullptr, a);
        dispatcher().dispatchEvent(event);
        frame();
    }
    size_t lines(const std::string& key) const {
        size_t n = 0;
        for (const json& line : clientLines()) n += line["key"] == key;
        return n;
    }
    // Built from a plain PlayerScript rather than defaultMatch(), with the taps during other
    // players' choices turned off. Tests that count answers sent by the client rely on the script
    // adding none.
    static PlayerScript silent() {
        PlayerScript p;
        p.tapWhileOthersChoose = false;
        return p;
    }
};

} // namespace

TEST_F(ControllerTest, WithoutHeartsTheGetLivesWindowOpensAndNothingConnects) {
    startMatch("", PlayerScript::defaultMatch(), {{"conquestLives", 0}});
    ASSERT_EQ(userModel->getHearts(), 0);
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    run(1);
    std::shared_ptr<game::ConquestPlusWindow> window;
    // The window is found by its type among the children of the main layer, as the test has no
    // other handle on it.
    for (size_t i = 0; i < scene->mainLayer->numChildren(); ++i)
        if (auto w = std::dynamic_pointer_cast<game::ConquestPlusWindow>(scene->mainLayer->childAt(i)))
            window = w;
    ASSERT_TRUE(window);
    // With 0 hearts all 5 are missing. The checks below show that the refusal comes before any
    // step of a start: no socket, no disabled panel, no change of phase.
    EXPECT_EQ(window->heartsToFill, 5);
    EXPECT_EQ(window->heartPrice, 5);
    EXPECT_FALSE(comm->api.socket());
    EXPECT_EQ(count(MainGameEvent::DISABLE_CONQUEST_PANEL), 0);
    EXPECT_EQ(controller->phase(), Phase::Idle);
}

TEST_F(ControllerTest, ASecondTapWhileAMatchIsMadeSpendsNoSecondHeart) {
    startMatch();
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    // This tap comes while the first is still connecting, the third one when matchmaking has
    // begun. Both must be dropped, leaving one heart spent (5 to 4), one disabled panel and one
    // subscription.
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    ASSERT_TRUE(runUntil([&] { return controller->phase() == Phase::Matchmaking; }, 2));
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    run(1);
    EXPECT_EQ(userModel->getHearts(), 4);
    EXPECT_EQ(count(MainGameEvent::DISABLE_CONQUEST_PANEL), 1);
    EXPECT_EQ(lines("conquest_subscribe"), 1u);
    // "SOCKET_SERVER_CONNECTED" again while the match is made changes nothing either.
    send(MainGameEvent::SOCKET_SERVER_CONNECTED);
    EXPECT_EQ(count(MainGameEvent::CONQUEST_ENTER_MATCHMAKING), 1);
}

TEST_F(ControllerTest, ARequestForHomeWhileTheSocketConnectsKeepsTheMatch) {
    startMatch();
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    // Home asked for while home shows: the navigation drops it, the watch hears it all the same.
    navigateHome();
    // Asking for home is not leaving home, so the connection leads on to matchmaking; the request
    // for the profile in the next test ends it.
    ASSERT_TRUE(runUntil([&] { return controller->phase() == Phase::Matchmaking; }, 3));
    EXPECT_EQ(count(MainGameEvent::CONQUEST_ENTER_MATCHMAKING), 1);
    EXPECT_EQ(lines("conquest_subscribe"), 1u);
    EXPECT_EQ(userModel->getHearts(), 4);
}

TEST_F(ControllerTest, AConnectionThatArrivesAfterThePlayerLeftHomeIsClosed) {
    startMatch();
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    game::NavigationEvent profile(game::NavigationEvent::NAVIGATE_TO_VIEW, false,
                                  engine::ViewClass::of<game::ProfileScreen>());
    dispatcher().dispatchEvent(profile);
    // The connection still completes after the player has gone. The controller can only turn it
    // down once it is there, which is why the event is awaited first and the closed socket checked
    // later.
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SOCKET_SERVER_CONNECTED) == 1; }, 3));
    run(2);
    EXPECT_EQ(count(MainGameEvent::CONQUEST_ENTER_MATCHMAKING), 0);
    EXPECT_FALSE(comm->api.socket());
    // An expired lobby shows that nothing keeps it alive any longer.
    EXPECT_TRUE(lobby.expired());
    EXPECT_EQ(lines("conquest_subscribe"), 0u);
    EXPECT_TRUE(reported("after the player left home"));
    EXPECT_EQ(controller->phase(), Phase::Idle);
    // Back home, the next tap makes a match as usual.
    navigateHome();
    run(0.5);
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    ASSERT_TRUE(runUntil([&] { return controller->phase() == Phase::Matchmaking; }, 2));
}

TEST_F(ControllerTest, QuittingDuringTheIntroCancelsTheFirstQuestionAndRefreshesTheUser) {
    startMatch();
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_TERRITORY_INIT) == 1; }, 30));
    run(2);
    const double quit = now();
    // Taken before the quit, so that any growth of the list is due to it.
    const size_t actions = actionPaths().size();
    send(MainGameEvent::QUIT_CONQUEST);
    EXPECT_FALSE(comm->api.socket());
    EXPECT_EQ(controller->phase(), Phase::Idle);
    ASSERT_TRUE(
        testing_support::pollUntil([&] { return actionPaths().size() > actions; }, [&] { network.poll(); }));
    EXPECT_EQ(actionPaths().back(), "users/info");
    // Long enough for the intro to have reached its first question. A delayed step that the quit
    // had failed to cancel would show up in the checks below.
    run(20);
    EXPECT_EQ(count(MainGameEvent::CONQUEST_QUESTION_REQUESTED), 0);
    EXPECT_EQ(lines("questions_sendMeQuestion"), 0u);
    EXPECT_TRUE(since(quit, {"SOCKET_COMM_STARTED", "START_TERR_SELECTION", "SHOW_RESULTS"}).empty());
    EXPECT_TRUE(alerts().empty());
    // After the clean-up the quit is no longer heard.
    const size_t afterQuit = actionPaths().size();
    send(MainGameEvent::QUIT_CONQUEST);
    // That something does not happen can only be shown by giving it time, so the network is polled
    // for a while before the counts are compared.
    testing_support::pollFor(0.3, [&] { network.poll(); });
    EXPECT_EQ(actionPaths().size(), afterQuit);
}

TEST_F(ControllerTest, LeavingBeforeTheConquestScreenIsBuiltLeavesItNoIntro) {
    startMatch();
    // The moment the first state asks for the conquest screen, the player asks for home.
    engine::Subscription leave =
        dispatcher().addEventListener(game::NavigationEvent::NAVIGATE_TO_VIEW, [&](engine::Event& e) {
            // navigateHome() dispatches the same event type from inside this listener. The nested
            // event names HomeScreen, so the test below is false for it and the listener does not
            // call itself without end.
            auto* nav = dynamic_cast<game::NavigationEvent*>(&e);
            if (nav && nav->viewClass().is<game::ConquestScreen>()) navigateHome();
        });
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::NAVIGATION_COMPLETE) == 1; }, 30));
    leave.reset();
    EXPECT_TRUE(onConquestScreen()) << "the screen was on its way and came";
    // Gives the intro time to start if it were still planned. The screen that was already on its
    // way may appear, but nothing of the match may run on it.
    run(15);
    EXPECT_EQ(count(MainGameEvent::SHOW_TERRITORY_INIT), 0);
    EXPECT_EQ(count(MainGameEvent::CONQUEST_QUESTION_REQUESTED), 0);
    // Either keeping the device awake was never asked for, or the last call turned it off again.
    EXPECT_TRUE(keepAwake.empty() || !keepAwake.back());
    EXPECT_FALSE(comm->api.socket());
}

TEST_F(ControllerTest, TheLocalAnswerGoesOutByTheQuestionsKind) {
    toFirstQuestion(silent());
    // Earlier steps may already have sent this event, so the test compares with the count at this
    // point.
    const int deactivated = count(MainGameEvent::DEACTIVATE_BOOSTERS);
    answer("");
    answer("12a");
    EXPECT_EQ(lines("questions_setAnswer"), 0u) << "nothing typed, or no number: nothing sent";
    EXPECT_EQ(count(MainGameEvent::DEACTIVATE_BOOSTERS), deactivated) << "and the boosters stay";
    // The leading zero must not matter: the text is read as decimal 327, not as octal, which would
    // give 215. It goes out as a number, not as a string.
    answer("0327");
    ASSERT_EQ(lines("questions_setAnswer"), 1u);
    EXPECT_EQ(clientLines().back()["data"]["value"], 327);
    EXPECT_EQ(count(MainGameEvent::DEACTIVATE_BOOSTERS), deactivated + 1);

    ASSERT_TRUE(runUntil([&] { return count(QuestionEvent::NEW_QUESTION_RECEIVED) == 2; }, 120));
    // The second question has options, so the answer is now taken from the id: "22" is sent as the
    // number 22.
    ASSERT_FALSE(model->currentQuestion->isNumeric());
    // An option whose label is empty is still an answer: its id goes out.
    answer("", "22");
    ASSERT_EQ(lines("questions_setAnswer"), 2u);
    EXPECT_EQ(clientLines().back()["data"]["value"], 22);
}

TEST_F(ControllerTest, ReportedAnswerTimesStayWithinTheQuestionsTime) {
    toFirstQuestion(silent());
    // Drops answers recorded before this point, so the indexes below refer to the messages pushed
    // here.
    answersShown.clear();
    // Of the 16 s, 6 s do not count as answering time, which leaves 10. A reported 40 is cut to
    // 10, and 2.5 lies within those 6 s and becomes 0. The third message names a player who is not
    // in the match, so three messages give two entries.
    push({{"key", "observer_questionAnswer"}, {"data", {{"user", {{"id", 9001}}}, {"time", 40}}}});
    push({{"key", "observer_questionAnswer"}, {"data", {{"user", {{"id", 9002}}}, {"time", 2.5}}}});
    push({{"key", "observer_questionAnswer"}, {"data", {{"user", {{"id", 4242}}}, {"time", 8}}}});
    ASSERT_EQ(answersShown.size(), 2u) << "an id outside the match is skipped";
    EXPECT_EQ(answersShown[0]->time, 10) << "a 16 s question leaves 10 s to answer";
    EXPECT_EQ(answersShown[1]->time, 0);
    EXPECT_TRUE(reported("names no player of the match"));
}

TEST_F(ControllerTest, AQuestionOfSixSecondsOrLessGivesNoNegativeCountdown) {
    toFirstQuestion(silent());
    // The first question has to be through before another is pushed; its own timer and time-over
    // events account for the first of the two counted below.
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_DIGITAL_ANSWERS) == 1; }, 30));
    json question = {{"id", 777}, {"text", "Quick?"}, {"categoryId", 2}, {"isNumeric", true}};
    push({{"key", "observer_question"},
          {"data", {{"question", question}, {"isActive", true}, {"users", {{{"id", 1001}}}}, {"time", 4}}}});
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::START_TIMER) == 2; }, 7));
    // 4 s less the 6 s would be -2, and the countdown is held at 0. The cast asks for exactly an
    // int and throws on any other payload type.
    EXPECT_EQ(std::any_cast<int>(payloads(MainGameEvent::START_TIMER).back()), 0);
    const double shown = now();
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::QUESTION_TIME_OVER) == 2; }, 1));
    EXPECT_LE(now() - shown, 0.02) << "its time is over as it shows";
}

TEST_F(ControllerTest, HostileMessagesAreReportedAndTheMatchGoesOn) {
    toFirstQuestion(silent());
    const size_t reportsBefore = reports.size();
    // Each message breaks the expected form somewhere: wrong types, nulls, unknown members and
    // keys, and ids such as 19 and 40 that lie beyond the 18 territories. A bad part must neither
    // throw nor end the match.
    const json hostile[] = {
        {{"key", "observer_conquestData"}, {"data", "not an object"}},
        {{"key", "observer_conquestData"},
         {"data",
          {{"users", {{{"id", "x"}}, 5}},
           {"map", {{{"id", 40}, {"userId", 1001}}, {{"id", "seven"}}, nullptr}},
           {"selectable", {{"user", 7}, {"territories", {0, 19, "3"}}}},
           {"usersPoints", "none"},
           {"attacksOrder", {{{"order", 5}}, 1, 2, 3, 4, 5}},
           {"activeUser", {{"id", 31337}}},
           {"unknownMember", true}}}},
        {{"key", "observer_question"}, {"data", {{"question", 5}, {"time", "soon"}, {"hint", "extra"}}}},
        {{"key", "observer_questionAnswer"}, {"data", {{"user", "me"}, {"time", nullptr}}}},
        {{"key", "observer_questionResults"}, {"data", {{"usersAnswers", "no"}, {"question", 3}}}},
        {{"key", "observer_showBoosters"}, {"data", {{"boosters", {{"type", 5}}}}}},
        {{"key", "observer_moneyInfo"}, {"data", {{"gold", "lots"}, {"diamonds", {1, 2}}}}},
        {{"key", "booster_question5050"}, {"data", {{"answers", 3}}}},
        {{"key", "booster_questionDistribution"}, {"data", {{"results", {{{"percent", "x"}}}}}}},
        {{"key", "observer_message"}, {"data", {{"text", 5}}}},
        {{"key", "observer_noSuchKey"}, {"data", nullptr}},
    };
    for (const json& message : hostile) push(message);
    EXPECT_GT(reports.size(), reportsBefore);
    EXPECT_EQ(controller->phase(), Phase::Playing);
    // The bad map entries have neither added a territory nor removed one.
    EXPECT_EQ(model->conquestMapState.size(), 18u);
    // The scripted match goes on: the question's results, the next state, the picks.
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::START_TERR_SELECTION) >= 1; }, 60));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(ControllerTest, TheFinalRankingPutsEachRankOnItsStepAndARematchStartsAgain) {
    startMatch("", silent());
    auto entry = [](int id, int points, int rank) {
        return json{
            {"user", {{"id", id}, {"name", "P" + std::to_string(id)}, {"points", points}, {"color", 0}}},
            {"points", points},
            {"rank", rank}};
    };
    struct Case {
        const char* name;
        json ranking;
        // The slots run second, first, third from left to right: rank 2 goes to slot 0, rank 1 to
        // slot 1 and rank 3 to slot 2. In the first case 9001 with rank 2 therefore comes first in
        // the list. Where two share rank 1, 1001 is entered after 9001 and replaces it.
        std::vector<int> slots; // ids by podium slot, 0 for an empty step
        int localRank;
    };
    const std::vector<Case> cases = {
        {"three places",
         {entry(9001, 300, 2), entry(1001, 500, 1), entry(9002, 100, 3)},
         {9001, 1001, 9002},
         1},
        {"the player is not listed", {entry(9001, 300, 1), entry(9002, 100, 2)}, {9002, 9001, 0}, 0},
        {"two share a rank: the later takes the step",
         {entry(9001, 300, 1), entry(1001, 300, 1), entry(9002, 100, 2)},
         {9002, 1001, 0},
         1},
        {"ranks outside 1..3 are left out",
         {entry(9001, 300, 0), entry(1001, 500, 4), entry(9002, 100, 3)},
         {0, 0, 9002},
         0},
    };
    // Only the first match is started by hand; each later pass uses the match that the rematch at
    // the end of the loop has begun.
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_TERRITORY_INIT) == 1; }, 30));
        const int ends = count(MainGameEvent::CONQUEST_END);
        // The award names only elo, so the gold has to fall back to 0 and not carry anything over.
        // A negative elo is passed on as it is.
        push({{"key", "observer_conquestComplete"},
              {"data", {{"ranking", c.ranking}, {"award", {{"elo", -3}}}}}});
        ASSERT_EQ(count(MainGameEvent::CONQUEST_END), ends + 1);
        const auto podium =
            std::any_cast<game::ConquestEndData>(payloads(MainGameEvent::CONQUEST_END).back());
        ASSERT_EQ(podium.players.size(), 3u);
        for (size_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(podium.players[slot] ? podium.players[slot]->id : 0, c.slots[slot]) << "slot " << slot;
        // The local player is 1001. Its rank is 0 when it is not listed, and also when its rank is
        // left out, as with 4 in the last case.
        EXPECT_EQ(podium.localPlayerRank, c.localRank);
        EXPECT_EQ(podium.awardGold, 0) << "no gold named, none won";
        EXPECT_EQ(podium.awardElo, -3);
        EXPECT_EQ(controller->phase(), Phase::Finished);
        EXPECT_FALSE(comm->api.socket());

        // The podium's rematch: home, and 0.5 s after it is built the next match is asked for.
        send(MainGameEvent::REQUEST_CONQUEST_REMATCH);
        ASSERT_TRUE(runUntil([&] { return onHome(); }, 2));
        // The delay is measured from the last finished navigation, which is the arrival at home,
        // and not from the tap on the rematch button.
        const double home = times(MainGameEvent::NAVIGATION_COMPLETE).back();
        const int starts = count(MainGameEvent::START_CONQUEST_GAME_REQUEST);
        ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::START_CONQUEST_GAME_REQUEST) > starts; }, 2));
        EXPECT_NEAR(now() - home, game::ConquestController::REMATCH_DELAY, 0.02);
        ASSERT_TRUE(runUntil([&] { return controller->phase() == Phase::Matchmaking; }, 2));
        // Without this the SHOW_TERRITORY_INIT of the finished match would still be counted, and
        // the next pass would stop waiting before its own match had got that far.
        clearEvents();
    }
    EXPECT_TRUE(reported("outside 1..3"));
}

TEST_F(ControllerTest, AFailedRatingShowsTheErrorAlertAndTheMatchGoesOn) {
    toFirstQuestion(silent());
    gameModel->assetsLoaded = true;
    controller->rateQuestion(true);
    // Only the network is polled here, so the match does not move on while the failed reply is
    // awaited.
    ASSERT_TRUE(testing_support::pollUntil([&] { return !alerts().empty(); }, [&] { network.poll(); }));
    json rating;
    for (const json& r : server->httpRequests())
        if (r["path"] == "questions/rate") rating = r;
    // rating starts as null and is filled only by a matching request, so this shows that one
    // reached the server.
    ASSERT_FALSE(rating.is_null());
    EXPECT_EQ(rating["method"], "POST");
    // Form fields arrive as text, so the id is compared as "501". The argument true of
    // rateQuestion becomes "up".
    EXPECT_EQ(rating["form"]["id"], "501");
    EXPECT_EQ(rating["form"]["rate"], "up");
    // The base's clean-up hook is not the match's: the question goes on to its results.
    EXPECT_EQ(controller->phase(), Phase::Playing);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_DIGITAL_ANSWERS) == 1; }, 30));
    // The second request for match data shows that the client has gone past the question by itself
    // after the failure.
    ASSERT_TRUE(runUntil([&] { return lines("conquest_sendMeData") == 2; }, 10));
}

TEST_F(ControllerTest, PushedMessagesChangeOnlyWhatTheyName) {
    toFirstQuestion(silent());
    ASSERT_EQ(userModel->localPlayer->gold, 100);
    // The number of offers so far is also the index of the first new one: the two boosters below
    // land at offers and offers + 1.
    const int offers = count(MainGameEvent::ACTIVATE_BOOSTER);
    push({{"key", "observer_showBoosters"},
          {"data",
           {{"boosters",
             {{{"type", "questionInterval"}, {"price", 100}},
              {{"type", "questionAverage"}, {"price", 101}}}}}}});
    std::vector<std::any> offered = payloads(MainGameEvent::ACTIVATE_BOOSTER);
    ASSERT_EQ(offered.size(), static_cast<size_t>(offers + 2));
    EXPECT_TRUE(std::any_cast<game::BoosterOffer>(offered[offers]).usable) << "a price equal to the gold";
    EXPECT_FALSE(std::any_cast<game::BoosterOffer>(offered[offers + 1]).usable) << "one gold more";

    // Any other server text is ignored.
    push({{"key", "observer_message"}, {"data", {{"text", "Maintenance at noon"}, {"type", "info"}}}});
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(controller->leaving());

    // Tie-break players without a question announced: no caption, no question.
    const double at = now();
    // The state names tie-break players but has askQuestion false and nobody to select. Its result
    // is still shown, once, while the caption, the question and the selection must stay away for
    // the 6 s that follow.
    push({{"key", "observer_conquestData"},
          {"data",
           {{"users", json::array()},
            {"map", json::array()},
            {"selectable", nullptr},
            {"usersPoints", json::array()},
            {"askQuestion", false},
            {"attacksOrder", nullptr},
            {"activeUser", nullptr},
            {"tiebreakUsers", {{{"id", 1001}}, {{"id", 9002}}}},
            {"isComplete", false}}}});
    run(6);
    EXPECT_TRUE(
        since(at, {"SHOW_GAME_TIEBREAK", "CONQUEST_QUESTION_REQUESTED", "START_TERR_SELECTION"}).empty());
    EXPECT_EQ(since(at, {"SHOW_RESULTS"}).size(), 1u);
    EXPECT_EQ(controller->phase(), Phase::Playing);
}

TEST_F(ControllerTest, AfterTheFinalRankingOnlyThePodiumsButtonsLeadOn) {
    startMatch("", silent());
    send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_TERRITORY_INIT) == 1; }, 30));
    // The ranking may come at any time, here during the intro. It ends the match and makes the
    // controller drop its match subscriptions.
    push({{"key", "observer_conquestComplete"},
          {"data",
           {{"ranking",
             {{{"user", {{"id", 1001}, {"name", "Guest 1001"}, {"points", 0}, {"color", 0}}},
               {"points", 10},
               {"rank", 1}}}},
            {"award", {{"gold", 5}, {"elo", 1}}}}}});
    ASSERT_EQ(controller->phase(), Phase::Finished);
    // The quit subscription went with the clean-up: no refresh at once, only the one 5 s later.
    const size_t actions = actionPaths().size();
    send(MainGameEvent::QUIT_CONQUEST);
    testing_support::pollFor(0.3, [&] { network.poll(); });
    EXPECT_EQ(actionPaths().size(), actions);

    // A rematch whose way home is overtaken by another screen starts nothing.
    send(MainGameEvent::REQUEST_CONQUEST_REMATCH);
    game::NavigationEvent profile(game::NavigationEvent::NAVIGATE_TO_VIEW, false,
                                  engine::ViewClass::of<game::ProfileScreen>());
    // The navigation is already on its way home and drops this request, but the controller hears
    // it and gives up the rematch. So home still appears, and no new match follows.
    dispatcher().dispatchEvent(profile);
    ASSERT_TRUE(runUntil([&] { return onHome(); }, 2))
        << "the profile's request came while home was on its way";
    // Well beyond the 0.5 s after which a rematch would have asked for the next match.
    run(2);
    EXPECT_EQ(count(MainGameEvent::START_CONQUEST_GAME_REQUEST), 1) << "only the first tap";
    EXPECT_EQ(controller->phase(), Phase::Finished);
}
