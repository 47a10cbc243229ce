/*
 * Checks the records of a question round: Question and Answer read from several JSON shapes, and
 * the event that carries them. Each shape has its own factory, and bad members are reported while
 * the record keeps its defaults. fromOpponentAnswer differs in that it gives null when there is no
 * answer yet, which is not an error. Where one ErrorCapture serves several reads, it is cleared
 * before a new count.
 */
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/Player.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using game::Answer;
using game::Question;
using nlohmann::json;

// The option ids 31, 30, 33 are out of order, so sorting them would put Jupiter first and fail.
// They are numbers in the JSON but text in the record.
TEST(Question, MultipleChoiceKeepsTheServersOrderAndOptionIdsAsText) {
    testing_support::ErrorCapture errors;
    auto q = Question::fromObject(json::parse(R"({"id": 812, "text": "Largest planet?", "categoryId": 3,
        "suggested_name": "Ana", "isNumeric": false,
        "answers": [{"id": 31, "text": "Mars"}, {"id": 30, "text": "Jupiter"}, {"id": 33, "text": "Venus"}]})"));
    EXPECT_EQ(q->kind, Question::MULTIPLE_SELECTION);
    EXPECT_EQ(q->id, 812);
    EXPECT_EQ(q->text, "Largest planet?");
    EXPECT_EQ(q->categoryId, 3);
    EXPECT_EQ(q->author, "Ana");
    ASSERT_EQ(q->multipleSelectAnswers.size(), 3u);
    EXPECT_EQ(q->multipleSelectAnswers[0]->id, "31");
    EXPECT_EQ(q->multipleSelectAnswers[0]->text, "Mars");
    EXPECT_EQ(q->multipleSelectAnswers[1]->id, "30");
    EXPECT_EQ(q->multipleSelectAnswers[2]->text, "Venus");
    EXPECT_TRUE(errors.reports.empty());
}

TEST(Question, KindFromIsNumeric) {
    // One valid option is offered in each case, so the number of options kept depends on the kind
    // alone.
    const json options = json::array({{{"id", 1}, {"text", "a"}}});
    // true and the number 1 mean numeric. The text "true" does not, and like null it falls back to
    // multiple choice.
    const struct {
        json isNumeric;
        int kind;
    } rows[] = {{true, Question::DIGITAL_INPUT},        {1, Question::DIGITAL_INPUT},
                {false, Question::MULTIPLE_SELECTION},  {0, Question::MULTIPLE_SELECTION},
                {"true", Question::MULTIPLE_SELECTION}, {nullptr, Question::MULTIPLE_SELECTION}};
    for (const auto& row : rows) {
        auto q = Question::fromObject(
            {{"id", 1}, {"text", "t"}, {"isNumeric", row.isNumeric}, {"answers", options}});
        EXPECT_EQ(q->kind, row.kind) << row.isNumeric.dump();
        // A numeric question has no options, whatever the object holds.
        EXPECT_EQ(q->multipleSelectAnswers.size(), row.kind == Question::DIGITAL_INPUT ? 0u : 1u);
    }
    // Without isNumeric and suggested_name: multiple choice, no author.
    auto plain = Question::fromObject({{"id", 2}, {"text", "t"}, {"answers", options}});
    EXPECT_EQ(plain->kind, Question::MULTIPLE_SELECTION);
    EXPECT_EQ(plain->author, "");
}

TEST(Question, BadMembersAreReportedAndKeepTheirDefaults) {
    testing_support::ErrorCapture errors;
    auto q =
        Question::fromObject(json::parse(R"({"id": "x", "answers": [{"id": 1, "text": "a"}, 5, null]})"));
    // The bad entries 5 and null are left out rather than kept as null pointers, so the list has
    // one option. Each costs one report, beside those for id and text.
    EXPECT_EQ(q->id, 0);
    EXPECT_EQ(q->text, "");
    EXPECT_EQ(q->multipleSelectAnswers.size(), 1u);
    EXPECT_EQ(errors.reports.size(), 4u); // id, text missing, two options left out

    errors.reports.clear();
    // An object in place of the list is one fault as a whole: one report and no options.
    auto noList = Question::fromObject(json::parse(R"({"id": 1, "text": "t", "answers": {"a": 1}})"));
    EXPECT_TRUE(noList->multipleSelectAnswers.empty());
    EXPECT_EQ(errors.reports.size(), 1u);

    errors.reports.clear();
    // A value that is no object gives a single report, not one for each member it lacks.
    auto notObject = Question::fromObject(json("question"));
    EXPECT_EQ(notObject->kind, Question::MULTIPLE_SELECTION);
    EXPECT_EQ(errors.reports.size(), 1u);
}

TEST(Question, SummaryQuestionsAreNumericAndReadTheWholeDestroyedList) {
    testing_support::ErrorCapture errors;
    const struct {
        // null in this column means that the member is left out of the entry, see the test on
        // is_null below; it is not sent as a JSON null.
        json destroyed;
        std::vector<std::int64_t> ids;
        std::int64_t first;
        size_t reports;
    } rows[] = {{json::array({8}), {8}, 8, 0},
                {json::array({16, 32}), {16, 32}, 16, 0},
                {json::array(), {}, 0, 0},
                {nullptr, {}, 0, 0},
                {8, {}, 0, 1},
                {json::array({"x", 4}), {4}, 4, 1}};
    // [16, 32] keeps both ids and the single id is the first, 16. ["x", 4] drops the text with one
    // report, so the first readable id is 4. A bare 8 is not a list: one report, no ids, and the
    // single id stays 0.
    for (const auto& row : rows) {
        errors.reports.clear();
        json entry{{"text", "How tall?"}, {"correct_answer", 42}};
        if (!row.destroyed.is_null()) entry["destroyed_armies"] = row.destroyed;
        auto q = Question::fromSummaryObject(entry);
        EXPECT_EQ(q->kind, Question::DIGITAL_INPUT);
        EXPECT_EQ(q->text, "How tall?");
        // The correct answer is a number in the entry but is kept as text.
        EXPECT_EQ(q->rightAnswer, "42");
        EXPECT_EQ(q->destroyedArmyIds, row.ids) << row.destroyed.dump();
        EXPECT_EQ(q->destroyedArmyId, row.first) << row.destroyed.dump();
        EXPECT_EQ(errors.reports.size(), row.reports) << row.destroyed.dump();
    }
}

TEST(Answer, ConquestResult) {
    testing_support::ErrorCapture errors;
    auto a = Answer::fromObject(json::parse(R"({"answerTime": 4.5, "answerValue": 17, "isCorrect": true,
        "timestamp": 1714550000, "user": {"id": 52}, "rank": 2, "id": 9})"));
    // One answerValue fills two fields: the text as given and, where it reads as a number, the
    // option id. 17 becomes "17" and 17.
    EXPECT_EQ(a->text, "17");
    EXPECT_EQ(a->multipleChoiceId, 17);
    EXPECT_DOUBLE_EQ(a->time, 4.5);
    EXPECT_TRUE(a->isCorrect);
    EXPECT_DOUBLE_EQ(a->timestamp, 1714550000);
    EXPECT_EQ(a->playerId, "52");
    EXPECT_EQ(a->rank, 2);
    // Player and answer ids are numbers in the JSON and text in the record, so they are compared
    // as strings.
    EXPECT_EQ(a->id, "9");
    EXPECT_TRUE(errors.reports.empty());

    // A typed value that is not a number is an answer without an option, not an error.
    auto typed = Answer::fromObject(json::parse(R"({"answerTime": 1, "answerValue": "", "isCorrect": false,
        "user": {"id": 52}})"));
    EXPECT_EQ(typed->text, "");
    EXPECT_EQ(typed->multipleChoiceId, 0);
    EXPECT_TRUE(errors.reports.empty());

    // The three reports are for answerTime, user and rank. The timestamp and the answer's own id
    // are missing too, but they are optional and add none.
    auto bad = Answer::fromObject(json::parse(R"({"answerTime": "soon", "answerValue": 3, "isCorrect": true,
        "user": 5, "rank": "first"})"));
    EXPECT_EQ(bad->time, 0);
    EXPECT_EQ(bad->rank, 0);
    EXPECT_EQ(bad->playerId, "");
    EXPECT_EQ(errors.reports.size(), 3u);
}

TEST(Answer, BattleAnswerReply) {
    testing_support::ErrorCapture errors;
    auto own = Answer::fromPreliminaryBattleAnswer(
        json::parse(R"({"answerTime": 3.25, "answerValue": "1850", "isCorrect": false})"));
    EXPECT_EQ(own->text, "1850");
    // The value is text here and still gives a number, though 1850 was typed and not picked from
    // options.
    EXPECT_EQ(own->multipleChoiceId, 1850);
    EXPECT_DOUBLE_EQ(own->time, 3.25);
    EXPECT_FALSE(own->isCorrect);

    // null and "" mean that the opponent has not answered, while 0 and "0" are real answers. A
    // plain truth test on the value would lose the 0.
    const struct {
        json value;
        bool answer;
    } rows[] = {{nullptr, false}, {0, true}, {"", false}, {"0", true}, {12, true}, {"1900", true}};
    for (const auto& row : rows) {
        // The player's own time 1 and value 2 are in the same object, so an opponent's answer read
        // from the wrong members shows up as a wrong text or time.
        json data{{"answerTime", 1}, {"answerValue", 2}, {"isCorrect", true}, {"opponentTime", 6}};
        data["opponentAnswer"] = row.value;
        auto opp = Answer::fromOpponentAnswer(data);
        EXPECT_EQ(opp != nullptr, row.answer) << row.value.dump();
        if (opp) {
            // dump() would put quotes around a string, so strings are taken with get and numbers
            // with dump: 12 gives "12".
            EXPECT_EQ(opp->text, row.value.is_string() ? row.value.get<std::string>() : row.value.dump());
            EXPECT_DOUBLE_EQ(opp->time, 6);
        }
    }
    // With no opponentAnswer member at all the result is null too, without a report.
    EXPECT_EQ(Answer::fromOpponentAnswer(json{{"answerTime", 1}}), nullptr);
    EXPECT_TRUE(errors.reports.empty());
}

// The rank is 1 when both flags agree and 2 when they differ, so (false, false), a defender's
// answer in a battle won by the defender, is 1.
TEST(Answer, BattleRanksCompareTheWinnersSideWithTheAnswersSide) {
    const struct {
        bool winnerIsAttacker, playerIsAttacker;
        int rank;
    } rows[] = {{true, true, 1}, {true, false, 2}, {false, true, 2}, {false, false, 1}};
    for (const auto& row : rows) {
        Answer a;
        a.setBattleAnswerRank(row.winnerIsAttacker, row.playerIsAttacker);
        EXPECT_EQ(a.rank, row.rank);
    }

    const json duel = json::parse(R"({"attacker_time": 2.5, "attacker_answer": 100,
        "defender_time": 4, "defender_answer": "90", "winner": "attacker"})");
    auto player = std::make_shared<game::Player>();
    // The flag chooses between the attacker_ and defender_ members. The winner is the last
    // argument: the checks further down pass "" with the same duel, whose own winner member still
    // says "attacker", and expect rank 2.
    auto attacker = Answer::fromSummaryData(duel, true, player, "attacker");
    EXPECT_EQ(attacker->text, "100");
    EXPECT_DOUBLE_EQ(attacker->time, 2.5);
    EXPECT_EQ(attacker->rank, 1);
    EXPECT_EQ(attacker->givenByPlayer, player);
    // A null player is allowed; the text, time and rank do not depend on it.
    auto defender = Answer::fromSummaryData(duel, false, nullptr, "attacker");
    EXPECT_EQ(defender->text, "90");
    EXPECT_DOUBLE_EQ(defender->time, 4);
    EXPECT_EQ(defender->rank, 2);
    // Any winner other than "attacker" swaps them.
    EXPECT_EQ(Answer::fromSummaryData(duel, true, nullptr, "")->rank, 2);
    EXPECT_EQ(Answer::fromSummaryData(duel, false, nullptr, "defender")->rank, 1);
}

TEST(QuestionEvent, CarriesQuestionAndAnswer) {
    EXPECT_STREQ(game::QuestionEvent::SEND_ANSWER, "QUESTION_ANSWER");
    auto answer = std::make_shared<Answer>();
    // The question may be null: the event then carries the answer alone.
    game::QuestionEvent e(game::QuestionEvent::SEND_ANSWER, nullptr, answer);
    EXPECT_EQ(e.type(), "QUESTION_ANSWER");
    EXPECT_FALSE(e.bubbles());
    EXPECT_EQ(e.answer, answer);
    EXPECT_EQ(e.question, nullptr);
}
