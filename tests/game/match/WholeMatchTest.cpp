/*
 * Plays one complete three-player match in simulated time and checks it from three sides: the
 * times and order of the controller's events, the lines the client sends, and the payloads and
 * model state behind them. Each test plays the match afresh through play(), which notes the start,
 * the end and the gold on the way. The first test turns the text table into rows and compares them
 * one by one with the recorded events, measured from the start. A changed delay shifts the rows
 * after it, so the table, the line list and the expected answers have to be kept in step.
 */
#include "tests/game/match/MatchFixture.hpp"

#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"

#include <cmath>
#include <sstream>

using game::MainGameEvent;
using match_test::json;
using match_test::MatchTest;

namespace {

// The controller's events, as the conquest screen, the timer and the sound hear them.
const std::vector<std::string> kTimelineEvents = {"DISABLE_CONQUEST_PANEL",
                                                  "CONQUEST_ENTER_MATCHMAKING",
                                                  "NAVIGATE_TO_VIEW",
                                                  "SHOW_TERRITORY_INIT",
                                                  "HIDE_SELECTABLE",
                                                  "SHOW_RESULTS",
                                                  "START_TERR_SELECTION",
                                                  "SHOW_GAME_TIEBREAK",
                                                  "CONQUEST_QUESTION_REQUESTED",
                                                  "SHOW_CATEGORY_SELECTED",
                                                  "START_TIMER",
                                                  "NEW_QUESTION_RECEIVED",
                                                  "QUESTION_TIME_OVER",
                                                  "ANSWER_BY_PLAYER",
                                                  "SHOW_DIGITAL_ANSWERS",
                                                  "SHOW_MULTIPLE_ANSWERS",
                                                  "SHOW_QUESTION_TIEBREAK",
                                                  "DEACTIVATE_BOOSTERS",
                                                  "ACTIVATE_BOOSTER",
                                                  "BOOSTER_RESULT",
                                                  "CONQUEST_END"};

// Seconds from the tap on the hearts (frames of 1/60 s), then the events of that frame in order.
// The server answers every request at once; its opponents act seconds after the state before.
const char* kWholeMatch = R"(
0.000 DISABLE_CONQUEST_PANEL
0.517 CONQUEST_ENTER_MATCHMAKING
5.317 NAVIGATE_TO_VIEW
5.617 SHOW_TERRITORY_INIT
14.917 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
20.917 START_TIMER NEW_QUESTION_RECEIVED DEACTIVATE_BOOSTERS ACTIVATE_BOOSTER ACTIVATE_BOOSTER
21.917 BOOSTER_RESULT
22.417 BOOSTER_RESULT
24.117 ANSWER_BY_PLAYER
25.417 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
26.617 ANSWER_BY_PLAYER
30.917 QUESTION_TIME_OVER
31.217 SHOW_DIGITAL_ANSWERS
39.217 HIDE_SELECTABLE
39.417 SHOW_RESULTS
39.917 START_TERR_SELECTION
44.217 HIDE_SELECTABLE
44.417 SHOW_RESULTS
44.917 START_TERR_SELECTION
48.217 HIDE_SELECTABLE
48.417 SHOW_RESULTS
48.917 START_TERR_SELECTION
50.717 HIDE_SELECTABLE
50.917 SHOW_RESULTS
51.417 START_TERR_SELECTION
53.217 HIDE_SELECTABLE
53.417 SHOW_RESULTS
53.917 START_TERR_SELECTION
58.217 HIDE_SELECTABLE
58.417 SHOW_RESULTS
61.217 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
67.217 START_TIMER NEW_QUESTION_RECEIVED DEACTIVATE_BOOSTERS ACTIVATE_BOOSTER
68.217 BOOSTER_RESULT
70.117 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
75.217 QUESTION_TIME_OVER
75.533 SHOW_MULTIPLE_ANSWERS
83.533 HIDE_SELECTABLE
83.733 SHOW_RESULTS
86.233 START_TERR_SELECTION
87.033 HIDE_SELECTABLE
87.233 SHOW_RESULTS
90.033 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
96.033 START_TIMER NEW_QUESTION_RECEIVED DEACTIVATE_BOOSTERS ACTIVATE_BOOSTER
97.033 BOOSTER_RESULT
99.833 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
104.033 QUESTION_TIME_OVER
104.333 SHOW_MULTIPLE_ANSWERS
112.333 HIDE_SELECTABLE
112.533 SHOW_RESULTS
115.033 START_TERR_SELECTION
115.333 HIDE_SELECTABLE
115.533 SHOW_RESULTS
118.333 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
124.333 START_TIMER NEW_QUESTION_RECEIVED
126.433 ANSWER_BY_PLAYER
127.633 ANSWER_BY_PLAYER
132.333 QUESTION_TIME_OVER
132.633 SHOW_MULTIPLE_ANSWERS
140.633 SHOW_QUESTION_TIEBREAK
143.633 HIDE_SELECTABLE
143.833 SHOW_RESULTS
146.633 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
152.633 START_TIMER NEW_QUESTION_RECEIVED
154.833 ANSWER_BY_PLAYER
156.533 ANSWER_BY_PLAYER
162.633 QUESTION_TIME_OVER
162.933 SHOW_DIGITAL_ANSWERS
170.933 HIDE_SELECTABLE
171.133 SHOW_RESULTS
173.633 START_TERR_SELECTION
175.433 HIDE_SELECTABLE
175.633 SHOW_RESULTS
176.133 START_TERR_SELECTION
178.433 HIDE_SELECTABLE
178.633 SHOW_RESULTS
181.433 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
187.433 START_TIMER NEW_QUESTION_RECEIVED
189.133 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
195.433 QUESTION_TIME_OVER
195.733 SHOW_MULTIPLE_ANSWERS
203.733 HIDE_SELECTABLE
203.933 SHOW_RESULTS
206.433 START_TERR_SELECTION
208.733 HIDE_SELECTABLE
208.933 SHOW_RESULTS
211.733 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
217.733 START_TIMER NEW_QUESTION_RECEIVED
219.733 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
225.733 QUESTION_TIME_OVER
226.033 SHOW_MULTIPLE_ANSWERS
234.033 HIDE_SELECTABLE
234.233 SHOW_RESULTS
234.733 START_TERR_SELECTION
237.033 HIDE_SELECTABLE
237.233 SHOW_RESULTS
240.033 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
246.033 START_TIMER NEW_QUESTION_RECEIVED
248.633 ANSWER_BY_PLAYER
249.533 ANSWER_BY_PLAYER
254.033 QUESTION_TIME_OVER
254.333 SHOW_MULTIPLE_ANSWERS
262.333 HIDE_SELECTABLE
262.533 SHOW_RESULTS
265.033 START_TERR_SELECTION
267.333 HIDE_SELECTABLE
267.533 SHOW_RESULTS
270.333 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED
276.333 START_TIMER NEW_QUESTION_RECEIVED DEACTIVATE_BOOSTERS ACTIVATE_BOOSTER
277.533 DEACTIVATE_BOOSTERS ANSWER_BY_PLAYER
284.333 QUESTION_TIME_OVER
284.633 SHOW_MULTIPLE_ANSWERS
292.633 HIDE_SELECTABLE
292.833 SHOW_RESULTS
295.633 HIDE_SELECTABLE CONQUEST_END
303.833 SHOW_RESULTS
)";

struct Row {
    double time;
    std::string type;
};

// Reads the table line by line: the first word is the time, and each word after it becomes a row
// of its own. "14.917 CONQUEST_QUESTION_REQUESTED SHOW_CATEGORY_SELECTED" gives two rows at
// 14.917, in that order, so the order within a frame is checked as well.
std::vector<Row> parse(const char* table) {
    std::vector<Row> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        double time = 0;
        // The raw string opens with a line break, so its first line is empty; no number can be
        // read from it and it is skipped.
        if (!(words >> time)) continue;
        for (std::string type; words >> type;) rows.push_back({time, type});
    }
    return rows;
}

class WholeMatchTest : public MatchTest {
protected:
    // Plays the default match from the tap on the hearts to 10 s after the podium's data.
    void play() {
        // The server and the player's default script have to be ready before the request goes out.
        // The clock is read just before it, so the table's 0.000 is the frame of the tap.
        startMatch();
        start = now();
        send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
        // ASSERT_TRUE can stand here because play() returns nothing. The 600 s are a ceiling; the
        // match ends after 295.633 s.
        ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::CONQUEST_END) == 1; }, 600));
        end = now();
        // Read before the extra 10 s, because the user's data is asked for again 5 s into them.
        goldAtEnd = userModel->localPlayer->gold;
        run(10);
    }
    double start = 0, end = 0;
    std::int64_t goldAtEnd = 0;
};

} // namespace

TEST_F(WholeMatchTest, TheWholeMatchRunsOnItsTimelineFromTheSpentHeartToThePodium) {
    play();
    std::vector<Row> expected = parse(kWholeMatch);
    std::vector<Dispatched> got = since(start, kTimelineEvents);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ": " + expected[i].type + " at " +
                     std::to_string(expected[i].time));
        EXPECT_EQ(got[i].type, expected[i].type);
        // A frame lasts 1/60 s, about 0.0167 s, so 0.009 accepts the table's rounding to three
        // places and refuses an event that comes a frame early or late.
        EXPECT_NEAR(got[i].time - start, expected[i].time, 0.009);
    }
    // Every request for a state or a question is answered.
    EXPECT_EQ(count(MainGameEvent::SOCKET_COMM_STARTED), 10 + 9)
        << "ten map states and nine questions asked for";
    // 23 states arrive in all: the first with SHOW_TERRITORY_INIT at 5.617 and 22 more, one for
    // each HIDE_SELECTABLE in the table. Ten of them were asked for, which leaves 13 that the
    // server sent by itself. With the nine questions that makes 32 completions for 19 starts.
    EXPECT_EQ(count(MainGameEvent::SOCKET_COMM_COMPLETE), 19 + 13)
        << "and the thirteen states that came unasked";
    // The user's data is asked for 5 s after the final ranking.
    std::vector<double> requests = times(MainGameEvent::HTTP_COMM_STARTED);
    // Searches by time and not by position in the list: exactly one request may lie within about
    // half a frame of end + 5.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [&](double t) { return std::abs(t - (end + 5)) < 0.009; }),
              1);
    // It is also the last action sent, so no other followed it before play() stopped.
    EXPECT_EQ(actionPaths().back(), "users/info");
    EXPECT_EQ(keepAwake, std::vector<bool>{true}) << "from the screen's start; the podium keeps it on";
    EXPECT_EQ(count(MainGameEvent::CANCEL_CONQUEST), 0) << "the full lobby closed by itself";
    EXPECT_TRUE(lobby.expired());
    EXPECT_TRUE(onConquestScreen());
    EXPECT_EQ(controller->phase(), game::ConquestController::Phase::Finished);
    EXPECT_FALSE(comm->api.socket()) << "closed with the match";
}

// Questions four, five and eight have no questions_setAnswer line: there the other two players
// answer and the player only watches, so the client goes from asking for the question straight to
// asking for the next state. The other six follow the pattern of question, boosters if used,
// answer and state, with the choice of territories after it where the player has one.
TEST_F(WholeMatchTest, TheClientSendsTheMessagesOfTheMatchInOrder) {
    play();
    // The player taps territory 1 while Brunhild chooses: nothing goes out for it. A multiple-
    // choice answer travels as its option's id; territories as their numbers.
    const std::vector<std::string> expected = {
        R"({"key":"session_set","data":{"sessionId":"local-session"}})",
        R"({"key":"conquest_subscribe","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"questionInterval"}})",
        R"({"key":"boosters_use","data":{"type":"questionAverage"}})",
        R"({"key":"questions_setAnswer","data":{"value":327}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":3}})",
        R"({"key":"conquest_selectTerritory","data":{"id":5}})",
        R"({"key":"conquest_selectTerritory","data":{"id":8}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"question5050"}})",
        R"({"key":"questions_setAnswer","data":{"value":22}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"questionDistribution"}})",
        R"({"key":"questions_setAnswer","data":{"value":33}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"questions_setAnswer","data":{"value":61}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":11}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"questions_setAnswer","data":{"value":73}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":11}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"question5050"}})",
        R"({"key":"questions_setAnswer","data":{"value":91}})",
        R"({"key":"conquest_sendMeData","data":null})",
    };
    std::vector<json> lines = clientLines();
    ASSERT_EQ(lines.size(), expected.size());
    // Both sides are compared as parsed JSON, so spacing and the order of the fields do not
    // matter, but the number 327 and the text "327" would differ.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], json::parse(expected[i])) << "line " << i;
}

TEST_F(WholeMatchTest, TheEventsCarryWhatTheScreenShows) {
    play();
    // Countdowns without the wheel's 6 s: numeric questions have 16 s, multiple choice 14 s.
    std::vector<int> timers;
    // Payloads travel as std::any, and any_cast throws if an event carries another type, so the
    // casts in this test check the types along with the values.
    for (const std::any& data : payloads(MainGameEvent::START_TIMER))
        timers.push_back(std::any_cast<int>(data));
    // The first and the fifth question are numeric: 16 - 6 leaves 10 s. The other seven are
    // multiple choice: 14 - 6 leaves 8 s, as between 67.217 and 75.217 in the table.
    EXPECT_EQ(timers, (std::vector<int>{10, 8, 8, 8, 10, 8, 8, 8, 8}));

    // Every player's answer time, less the wheel's 6 s; others' choices only while the player
    // watches.
    std::vector<std::pair<std::int64_t, double>> expectedAnswers = {
        {9001, 3.2}, {1001, 4.5}, {9002, 5.7}, // the numeric free selection
        {1001, 2.9}, {1001, 3.8},              // the player's own choices
        {9002, 2.1}, {9001, 3.3},              // watched: Osric and Brunhild's tie
        {9001, 2.2}, {9002, 3.9},              // the tie-break question
        {1001, 1.7}, {1001, 2.0},              // the player's choices
        {9002, 2.6}, {9001, 3.5},              // watched
        {1001, 1.2}};
    // 14 answers, one for each ANSWER_BY_PLAYER in the table and in the same order. The first,
    // 3.2, is 24.117 less the 20.917 at which the question appeared. In a multiple-choice question
    // that the player takes part in, only the player's own choice is listed, as with 2.9 in the
    // second.
    ASSERT_EQ(answersShown.size(), expectedAnswers.size());
    for (size_t i = 0; i < expectedAnswers.size(); ++i) {
        ASSERT_TRUE(answersShown[i]->givenByPlayer) << i;
        EXPECT_EQ(answersShown[i]->givenByPlayer->id, expectedAnswers[i].first) << i;
        // The time is a value carried by the answer, not a reading of the frame clock, so only the
        // rounding of the subtraction has to be allowed for.
        EXPECT_NEAR(answersShown[i]->time, expectedAnswers[i].second, 1e-9) << i;
    }

    // Boosters on offer, affordable or not by the gold the money messages left.
    std::vector<std::pair<std::string, bool>> offers;
    for (const std::any& data : payloads(MainGameEvent::ACTIVATE_BOOSTER)) {
        const auto offer = std::any_cast<game::BoosterOffer>(data);
        offers.emplace_back(offer.type, offer.usable);
    }
    // Whether a booster is usable is settled offer by offer: question5050 can be paid for in the
    // second question and no longer in the ninth.
    EXPECT_EQ(offers, (std::vector<std::pair<std::string, bool>>{{"questionInterval", true},
                                                                 {"questionAverage", true},
                                                                 {"question5050", true},
                                                                 {"questionDistribution", true},
                                                                 {"question5050", false}}));
    std::vector<std::string> results;
    for (const std::any& data : payloads(MainGameEvent::BOOSTER_RESULT))
        results.push_back(std::any_cast<std::string>(data));
    // Four results for five offers: the last fifty-fifty is marked unusable, the client still
    // sends boosters_use for it, and what comes back is the alert about the money instead of a
    // result.
    EXPECT_EQ(results, (std::vector<std::string>{"questionInterval", "questionAverage", "question5050",
                                                 "questionDistribution"}));
    // The model still holds the booster results at the end of the match, long after their
    // questions. The interval from 300 to 350 belongs to the first question, which the player
    // answered with 327.
    EXPECT_EQ(model->boosterIntervalStartVal, 300);
    EXPECT_EQ(model->boosterIntervalEndVal, 350);
    EXPECT_EQ(model->boosterAverage, 334.5);
    // Ids 22 and 24 stem from the fifty-fifty of the second question, where 22 was then sent as
    // the answer; the refused one in the ninth left them as they were.
    EXPECT_EQ(model->fiftyFiftyAnswerIds, (std::vector<std::string>{"22", "24"}));
    ASSERT_EQ(model->answerDistributions.size(), 4u);
    EXPECT_EQ(model->answerDistributions[1].percent, 55);
    EXPECT_EQ(goldAtEnd, 30) << "the last money message";
    ASSERT_EQ(alerts().size(), 1u) << "no money for the last fifty-fifty";
    EXPECT_EQ(alerts()[0]->alertText, "NoMoney");

    // The podium's data: second left, first in the centre, third right.
    ASSERT_EQ(count(MainGameEvent::CONQUEST_END), 1);
    const auto podium = std::any_cast<game::ConquestEndData>(payloads(MainGameEvent::CONQUEST_END)[0]);
    ASSERT_EQ(podium.players.size(), 3u);
    ASSERT_TRUE(podium.players[0] && podium.players[1] && podium.players[2]);
    EXPECT_EQ(podium.players[0]->id, 9002);
    // The list is ordered by place on the podium and not by rank, so rank 1 stands at index 1.
    EXPECT_EQ(podium.players[1]->id, 1001);
    EXPECT_EQ(podium.players[2]->id, 9001);
    EXPECT_EQ(podium.players[1]->conquestPoints, 750);
    EXPECT_EQ(podium.players[2]->conquestPoints, 0);
    EXPECT_EQ(podium.localPlayerRank, 1);
    EXPECT_EQ(podium.awardGold, 60);
    EXPECT_EQ(podium.awardElo, 12);
    // The model keeps the last state for the podium and the screen.
    EXPECT_TRUE(model->attackPhase);
    EXPECT_TRUE(model->gameComplete);
    // With this delay the results wait 8 s and then the usual 0.2 s: the end comes at 295.633 and
    // SHOW_RESULTS at 303.833.
    EXPECT_EQ(model->endGameDelay, 8) << "the deciding state came unasked";
    EXPECT_EQ(model->conquestMapState[10]->ownedBy, model->localPlayer) << "Brunhild's capital fell";
}
