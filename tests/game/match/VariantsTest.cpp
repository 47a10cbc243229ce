/*
 * Drives the match controller through matches that leave the usual course: the server closing, a
 * sign-in elsewhere, a question left unanswered and a tie at the end. Each test begins one named
 * variant with a script of what the player does and lets simulated time pass until an event, an
 * alert or a client line shows up. That moment is then the zero for the checks after it, which
 * look at the controller's events, the lines sent, the alerts and the model.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"

#include <algorithm>

using game::MainGameEvent;
using match_test::json;
using match_test::MatchTest;
using match_test::PlayerScript;
using Phase = game::ConquestController::Phase;

namespace {

// Whatever the controller sends for the match's screen, its timer or its sound.
const std::vector<std::string> kMatchEvents = {"SHOW_TERRITORY_INIT",    "HIDE_SELECTABLE",
                                               "SHOW_RESULTS",           "START_TERR_SELECTION",
                                               "SHOW_GAME_TIEBREAK",     "CONQUEST_QUESTION_REQUESTED",
                                               "SHOW_CATEGORY_SELECTED", "START_TIMER",
                                               "NEW_QUESTION_RECEIVED",  "QUESTION_TIME_OVER",
                                               "ANSWER_BY_PLAYER",       "SHOW_DIGITAL_ANSWERS",
                                               "SHOW_MULTIPLE_ANSWERS",  "SHOW_QUESTION_TIEBREAK",
                                               "DEACTIVATE_BOOSTERS",    "ACTIVATE_BOOSTER",
                                               "BOOSTER_RESULT",         "CONQUEST_END",
                                               "SOCKET_COMM_STARTED",    "SOCKET_COMM_COMPLETE"};

class VariantsTest : public MatchTest {
protected:
    void begin(const std::string& variant, PlayerScript script = PlayerScript::defaultMatch()) {
        startMatch(variant, std::move(script));
        start = now();
        send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
    }
    // Keys of the client's lines from the given index on. An index at or past the end gives an
    // empty list, so a caller's size() - 3 that wrapped with fewer than three lines fails its
    // comparison instead of reading out of range.
    std::vector<std::string> linesSince(size_t from) const {
        std::vector<std::string> out;
        std::vector<json> lines = clientLines();
        for (size_t i = from; i < lines.size(); ++i) out.push_back(lines[i]["key"].get<std::string>());
        return out;
    }
    double start = 0;
};

} // namespace

TEST_F(VariantsTest, TheServerClosingMidMatchLeavesNoTimerAndLeadsHomeAfterTheAlert) {
    begin("closed");
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SOCKET_SERVER_DISCONNECTED) == 1; }, 120));
    const double closed = now();
    // The second question came 4 s before, still on the wheel: its display is cancelled with the rest.
    EXPECT_NEAR(closed - times(MainGameEvent::SHOW_CATEGORY_SELECTED).back(), 4, 0.02);
    EXPECT_EQ(controller->phase(), Phase::Idle);
    EXPECT_FALSE(model->gameStarted);
    const size_t linesAtClose = clientLines().size();

    // 1.95 s and then 0.1 s more put the alert between 1.95 and 2.05 s after the closing.
    run(1.95);
    EXPECT_TRUE(alerts().empty()) << "the alert follows 2 s later";
    run(0.1);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->alertText, "LOC_SocketServerDisconnect");
    EXPECT_TRUE(onConquestScreen()) << "home only once the alert is closed";
    // Half a minute outlasts the wheel's 6 s and a countdown of 10 s after it, so a timer or a
    // delayed display that survived the closing would show up in the two checks below.
    run(30);
    EXPECT_TRUE(since(closed, kMatchEvents).empty()) << "nothing of the match is left to run";
    EXPECT_EQ(clientLines().size(), linesAtClose);

    dismiss(alerts()[0]);
    run(0.5);
    EXPECT_TRUE(onHome());
    EXPECT_FALSE(controller->leaving());
    EXPECT_EQ(userModel->getHearts(), 4) << "the heart stays spent";
    EXPECT_EQ(keepAwake, (std::vector<bool>{true, false}));
    EXPECT_TRUE(since(closed, kMatchEvents).empty());
}

TEST_F(VariantsTest, ASignInElsewhereShowsOneAlertAndLeadsHome) {
    begin("multilogin");
    ASSERT_TRUE(runUntil([&] { return !alerts().empty(); }, 120));
    const double signedOut = now();
    EXPECT_NEAR(signedOut - times(MainGameEvent::SHOW_CATEGORY_SELECTED).back(), 3, 0.02);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->alertText, "LOC_MultiLogin");
    EXPECT_TRUE(controller->leaving());
    EXPECT_FALSE(comm->api.socket()) << "the match was left at once";
    // The server's own closing right behind the message shows nothing more.
    run(5);
    // The closing by itself raises an alert 2 s later, as in the test above. 5 s are enough for
    // that one to turn up, and here it must not.
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(since(signedOut, kMatchEvents).empty());
    dismiss(alerts()[0]);
    run(0.5);
    EXPECT_TRUE(onHome());
    EXPECT_TRUE(alerts().empty());
    // The earlier, friendly server message changed nothing.
    EXPECT_GE(count(game::QuestionEvent::NEW_QUESTION_RECEIVED), 1);
}

TEST_F(VariantsTest, NoAnswerFromThePlayerSendsNothingAndTheMatchGoesOn) {
    PlayerScript quiet = PlayerScript::defaultMatch();
    // Questions are numbered from 1. Answer and boosters both go, so the script has the player do
    // nothing at all during the first question.
    quiet.answers.erase(1);
    quiet.boosters.erase(1);
    begin("noanswer", quiet);
    ASSERT_TRUE(runUntil([&] { return count(game::QuestionEvent::NEW_QUESTION_RECEIVED) == 1; }, 60));
    // What the keypad sends when nothing is typed: dropped, and the boosters stay on.
    auto empty = std::make_shared<game::Answer>();
    game::QuestionEvent nothing(game::QuestionEvent::SEND_ANSWER, nullptr, empty);
    dispatcher().dispatchEvent(nothing);
    const int deactivated = count(MainGameEvent::DEACTIVATE_BOOSTERS);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_DIGITAL_ANSWERS) == 1; }, 30));
    EXPECT_EQ(count(MainGameEvent::QUESTION_TIME_OVER), 1);
    EXPECT_EQ(count(MainGameEvent::DEACTIVATE_BOOSTERS), deactivated);
    ASSERT_EQ(model->allAnswers.size(), 2u);
    for (const auto& answer : model->allAnswers) EXPECT_NE(answer->givenByPlayer, model->localPlayer);
    EXPECT_EQ(count(game::QuestionEvent::ANSWER_BY_PLAYER), 2) << "the opponents' only";
    const double results = now();
    // The line count taken as the answers appear marks the next line to go out: the request for
    // the state, 8 s later, once the answers have been on show.
    const size_t lines = clientLines().size();
    ASSERT_TRUE(runUntil([&] { return clientLines().size() > lines; }, 10));
    EXPECT_NEAR(now() - results, 8, 0.02);
    EXPECT_EQ(clientLines().back()["key"], "conquest_sendMeData");
    for (const json& line : clientLines()) EXPECT_NE(line["key"], "questions_setAnswer");
}

TEST_F(VariantsTest, ATieBreakDecidesTheMatch) {
    PlayerScript script = PlayerScript::defaultMatch();
    // In the default match the ninth answer is 91 and the match ends with it. Here 92 is given,
    // the attack fails, and a tenth question follows, which the player answers with 42.
    script.answers[9] = {"92", 1.2};
    script.answers[10] = {"42", 2.4};
    begin("tiebreak", script);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::SHOW_GAME_TIEBREAK) == 1; }, 600));
    // The state after the failed attack named the tied players and asked for a question: the
    // caption 3 s after it and the question 5 s after, each 2 s later for the attack's result.
    const double state = times(MainGameEvent::HIDE_SELECTABLE).back();
    EXPECT_NEAR(now() - state, 5, 0.02);
    // Nine questions belong to the ordinary match; the tenth request is the tie-break's.
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::CONQUEST_QUESTION_REQUESTED) == 10; }, 10));
    EXPECT_NEAR(now() - state, 7, 0.02);
    ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::CONQUEST_END) == 1; }, 60));
    // The deciding state answered the client's request: its results without the end's delay.
    EXPECT_EQ(model->endGameDelay, 0);
    run(1);
    // The results follow the end by 0.2 s because the delay is 0. In the default match the delay
    // is 8 and they come 8.2 s after it.
    EXPECT_NEAR(times(MainGameEvent::SHOW_RESULTS).back() - times(MainGameEvent::CONQUEST_END)[0], 0.2, 0.02);
    const auto podium = std::any_cast<game::ConquestEndData>(payloads(MainGameEvent::CONQUEST_END)[0]);
    EXPECT_EQ(podium.localPlayerRank, 1);
    ASSERT_TRUE(podium.players[1]);
    EXPECT_EQ(podium.players[1]->id, 1001);
    std::vector<std::string> last = linesSince(clientLines().size() - 3);
    EXPECT_EQ(last, (std::vector<std::string>{"questions_sendMeQuestion", "questions_setAnswer",
                                              "conquest_sendMeData"}));
    // The last line is the request for the state, so the answer is the one before it. The script's
    // text "42" goes out as a number.
    EXPECT_EQ(clientLines()[clientLines().size() - 2]["data"]["value"], 42);
}
