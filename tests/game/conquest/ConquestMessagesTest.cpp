/*
 * Checks the reading of conquest messages from loosely typed JSON and the building of the requests
 * sent back. A sound payload has to fill the message without a report; a bad member has to be
 * reported under its path and read as a default, or its entry left out, while the rest still
 * reads. Reports are gathered by an ErrorCapture that must exist before the reading starts, and
 * separate captures keep the counts of separate checks apart. Territory numbers run from 1 to 18
 * in messages and requests, but the indexes made from them run from 0 to 17.
 */
#include "game/data/ConquestMessages.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/models/Player.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace game;
using nlohmann::json;
using testing_support::ErrorCapture;

namespace {

// True when some report mentions `where`.
bool reported(const ErrorCapture& errors, const std::string& where) {
    // This matches part of the text, so a report about "observer_conquestData.users[0].id" also
    // satisfies a search for "observer_conquestData.users".
    for (const std::string& r : errors.reports)
        if (r.find(where) != std::string::npos) return true;
    return false;
}

// Joins the reports, one per line, for the messages of failed checks.
std::string allReports(const ErrorCapture& errors) {
    std::string out;
    for (const std::string& r : errors.reports) out += r + "\n";
    return out;
}

// Builds a complete user whose fields mostly follow from the id, so that mixed-up entries show: id
// 8 gives 80 points, the name "P8" and elo 1008.
json user(std::int64_t id) {
    return {{"id", id},
            {"points", 10 * id},
            {"name", "P" + std::to_string(id)},
            {"avatar", "http://a/" + std::to_string(id)},
            {"country", "de"},
            {"elo", 1000 + id}};
}

// Builds a map entry. The id is the number used in messages, counted from 1, and userId is raw
// JSON so that a test can pass null for nobody or a value of the wrong kind.
json territory(int id, json userId, int towers = 0, const char* action = nullptr) {
    json t = {{"id", id}, {"userId", userId}, {"towers", towers}, {"isFortify", false}, {"points", 50}};
    // Without an action the member is left out altogether, not sent as null or as empty text.
    if (action) t["action"] = action;
    return t;
}

} // namespace

TEST(TerritoryNumber, OnlyWholeNumbersOneToEighteenAreTerritories) {
    struct Case {
        json number;
        std::optional<int> index;
    };
    // A number may come as text ("7") or as a floating-point value (7.0) as long as it is whole.
    // 1e300 is whole too, but fits no integer type, so it has to be refused without being
    // converted first.
    const std::vector<Case> cases = {
        {1, 0},
        {18, 17},
        {"7", 6},
        {7.0, 6},
        {0, std::nullopt},
        {19, std::nullopt},
        {-1, std::nullopt},
        {1.5, std::nullopt},
        {"x", std::nullopt},
        {json::object(), std::nullopt},
        {1e300, std::nullopt},
    };
    for (const Case& c : cases) {
        ErrorCapture errors;
        SCOPED_TRACE(c.number.dump());
        EXPECT_EQ(TerritoryNumber::toIndex(c.number, "where"), c.index);
        // A report is expected exactly when no index comes back, so neither a silent refusal nor a
        // needless report gets through.
        EXPECT_EQ(errors.reports.empty(), c.index.has_value()) << allReports(errors);
    }
    ErrorCapture errors;
    EXPECT_EQ(TerritoryNumber::fromIndex(0), 1);
    EXPECT_EQ(TerritoryNumber::fromIndex(17), 18);
    EXPECT_EQ(TerritoryNumber::fromIndex(18), std::nullopt);
    EXPECT_EQ(TerritoryNumber::fromIndex(-1), std::nullopt);
    // Of the four conversions only those of 18 and -1 fail, and each failure reports once.
    EXPECT_EQ(errors.reports.size(), 2u);
}

TEST(ConquestMessages, AMapStateReadsEveryField) {
    ErrorCapture errors;
    // The JSON library turns a braced list into an object when every element is a pair starting
    // with a text, and into an array otherwise. That is why the list of users becomes an array
    // while each territory written out by hand becomes an object.
    const json data = {
        {"users", {user(7), user(8), user(9)}},
        {"map",
         {territory(1, 7, 3, "freeSelect"),
          territory(18, nullptr),
          {{"id", 5},
           {"userId", 8},
           {"towers", 0},
           {"isFortify", true},
           {"points", 120},
           {"action", "attackWin"}}}},
        {"selectable",
         {{"user", {{"id", 8}}}, {"territories", {2, 3, 18}}, {"isMe", true}, {"action", "attack"}}},
        {"usersPoints", {{{"userId", 7}, {"points", 300}}, {{"userId", 9}, {"points", 0}}}},
        {"askQuestion", 1},
        {"attacksOrder",
         {{{"order", {{{"id", 7}}, {{"id", 9}}, {{"id", 8}}}}, {"isActive", true}},
          {{"order", json::array()}, {"isActive", false}}}},
        {"activeUser", {{"id", 9}}},
        {"tiebreakUsers", {{{"id", 7}}}},
        {"isComplete", false},
    };
    // The payload includes a null owner and an entry without an action, and neither may cause a
    // report.
    ConquestDataMessage m = ConquestDataMessage::fromData(data);
    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);

    ASSERT_EQ(m.users.size(), 3u);
    EXPECT_EQ(m.users[1].id, 8);
    EXPECT_EQ(m.users[1].points, 80);
    EXPECT_EQ(m.users[1].name, "P8");
    EXPECT_EQ(m.users[1].avatar, "http://a/8");
    EXPECT_EQ(m.users[1].country, "de");
    EXPECT_EQ(m.users[1].elo, 1008);

    ASSERT_EQ(m.map.size(), 3u);
    // Number 1 in the message is index 0 here; likewise 18 becomes 17 and 5 becomes 4 below.
    EXPECT_EQ(m.map[0].index, 0);
    EXPECT_EQ(m.map[0].userId, 7);
    EXPECT_EQ(m.map[0].towers, 3);
    EXPECT_EQ(m.map[0].action, "freeSelect");
    EXPECT_EQ(m.map[1].index, 17);
    // A null owner means that nobody holds the territory, which is different from an owner that
    // cannot be read.
    EXPECT_EQ(m.map[1].userId, std::nullopt);
    EXPECT_EQ(m.map[1].action, "");
    EXPECT_EQ(m.map[2].index, 4);
    EXPECT_TRUE(m.map[2].isFortify);
    EXPECT_EQ(m.map[2].points, 120);

    ASSERT_TRUE(m.selectable);
    EXPECT_EQ(m.selectable->userId, 8);
    // Unlike the map entries, the selectable territories keep the message's numbers, counted from
    // 1; whoever uses them as indexes has to convert them.
    EXPECT_EQ(m.selectable->territories, (std::vector<int>{2, 3, 18}));
    EXPECT_TRUE(m.selectable->isMe);
    EXPECT_EQ(m.selectable->action, "attack");

    ASSERT_EQ(m.usersPoints.size(), 2u);
    EXPECT_EQ(m.usersPoints[0].userId, 7);
    EXPECT_EQ(m.usersPoints[0].points, 300);

    EXPECT_TRUE(m.askQuestion);
    ASSERT_TRUE(m.attacksOrder);
    ASSERT_EQ(m.attacksOrder->size(), 2u);
    // The ids keep the sequence of the payload, which is the order of attack, and are not sorted.
    EXPECT_EQ((*m.attacksOrder)[0].order, (std::vector<std::int64_t>{7, 9, 8}));
    EXPECT_TRUE((*m.attacksOrder)[0].isActive);
    EXPECT_TRUE((*m.attacksOrder)[1].order.empty());
    EXPECT_EQ(m.activeUser, 9);
    // Only a flag is kept: a list with at least one user sets it, and an empty list leaves it
    // false.
    EXPECT_TRUE(m.tiebreak);
    EXPECT_FALSE(m.isComplete);
}

TEST(ConquestMessages, OptionalMembersOfAMapStateReadAsUnchangedWithoutReports) {
    ErrorCapture errors;
    // Null is a legal value for the selection, the order of attacks and the active user, and it
    // leaves the optional empty. A value of the wrong kind gives the same result, but with a
    // report.
    ConquestDataMessage m = ConquestDataMessage::fromData({{"users", json::array()},
                                                           {"map", json::array()},
                                                           {"selectable", nullptr},
                                                           {"usersPoints", json::array()},
                                                           {"attacksOrder", nullptr},
                                                           {"activeUser", nullptr},
                                                           {"tiebreakUsers", json::array()},
                                                           {"isComplete", true}});
    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);
    EXPECT_FALSE(m.selectable);
    EXPECT_FALSE(m.askQuestion); // absent
    EXPECT_FALSE(m.attacksOrder);
    EXPECT_FALSE(m.activeUser);
    EXPECT_FALSE(m.tiebreak);
    EXPECT_TRUE(m.isComplete);

    // askQuestion: any true-like value.
    for (const json& yes : {json(true), json(1), json("yes"), json::object()})
        EXPECT_TRUE(ConquestDataMessage::read({}, {}, {}, json::array(), yes, {}, {}, {}, false).askQuestion);
    // False, zero, empty text and null count as no. An empty object counts as yes, as the loop
    // above shows, so the rule is not about emptiness.
    for (const json& no : {json(false), json(0), json(""), json()})
        EXPECT_FALSE(ConquestDataMessage::read({}, {}, {}, json::array(), no, {}, {}, {}, false).askQuestion);
}

// One bad payload with two demands that must both hold: the result is the safe one, and the report
// names the right place.
struct BadFieldCase {
    const char* name;
    // Being a function, it reads the payload only when the loop calls it, after that round's
    // ErrorCapture has been created, and not while the table is built.
    std::function<bool()> readsSafely; // reads the payload; true when the result is the safe one
    std::string reportedAt;            // a report names this place
};

// Each bad member is reported where it is and read as its default; the rest of the message
// still reads.
TEST(ConquestMessages, MissingOrWrongTypedMembersAreReportedAndSkipped) {
    // Reads a message in which only the map entries vary. The arguments of read are, in order,
    // users, map, selectable, usersPoints, askQuestion, attacksOrder, activeUser, tiebreakUsers
    // and isComplete; an empty pair of braces is a null value.
    auto map = [](json entries) {
        return ConquestDataMessage::read(json::array(), entries, {}, json::array(), {}, {}, {}, {}, false);
    };
    const std::vector<BadFieldCase> cases = {
        {"map state without users",
         [] {
             // Null is not accepted for the users: they are a required list, so it is reported,
             // whereas an empty list would read silently.
             return ConquestDataMessage::read({}, json::array(), {}, json::array(), {}, {}, {}, {}, false)
                 .users.empty();
         },
         "observer_conquestData.users"},
        {"users not a list",
         [] {
             return ConquestDataMessage::read("x", json::array(), {}, json::array(), {}, {}, {}, {}, false)
                 .users.empty();
         },
         "observer_conquestData.users"},
        {"user without id is left out",
         [] {
             json noId = user(3);
             noId.erase("id");
             auto m = ConquestDataMessage::read({user(1), noId, user(2)}, json::array(), {}, json::array(),
                                                {}, {}, {}, {}, false);
             // The index in the report counts the payload's entries: users[1] there is the entry
             // left out, while users[1] of the result is already the user with id 2.
             return m.users.size() == 2 && m.users[1].id == 2;
         },
         "observer_conquestData.users[1].id"},
        {"user id of the wrong kind",
         [] {
             json bad = user(3);
             bad["id"] = "three";
             // The list of one entry is spelled out with json::array, so that it does not depend
             // on how a single braced value is understood.
             return ConquestDataMessage::read(json::array({bad}), json::array(), {}, json::array(), {}, {},
                                              {}, {}, false)
                 .users.empty();
         },
         "observer_conquestData.users[0].id"},
        {"user without elo reads 0",
         [] {
             json noElo = user(3);
             noElo.erase("elo");
             auto m = ConquestDataMessage::read(json::array({noElo}), json::array(), {}, json::array(), {},
                                                {}, {}, {}, false);
             // A missing id costs the whole user, as nothing could refer to it, but a missing elo
             // costs only that field.
             return m.users.size() == 1 && m.users[0].elo == 0;
         },
         "observer_conquestData.users[0].elo"},
        {"map not a list", [&] { return map(json::object()).map.empty(); }, "observer_conquestData.map"},
        {"territory 0 is left out",
         [&] {
             // Numbers start at 1, so 0 is refused; the valid entry after it is still read.
             return map({territory(0, 1), territory(2, 1)}).map.size() == 1;
         },
         "observer_conquestData.map[0].id"},
        {"territory 19 is left out", [&] { return map({territory(19, 1)}).map.empty(); },
         "observer_conquestData.map[0].id"},
        {"territory without id",
         [&] {
             json t = territory(3, 1);
             t.erase("id");
             return map({t}).map.empty();
         },
         "observer_conquestData.map[0].id"},
        {"owner of the wrong kind is not read as nobody",
         [&] { return map({territory(3, "nobody")}).map.empty(); }, "observer_conquestData.map[0].userId"},
        {"entry that is not an object",
         [&] {
             // The number 5 stands where an object is expected; it is passed over and territory 3
             // still gets in.
             return map({5, territory(3, 1)}).map.size() == 1;
         },
         "observer_conquestData.map[0]"},
        {"negative towers read 0",
         [&] {
             auto m = map({territory(3, 1, -2)});
             // A negative count is brought up to 0 and reported, but the territory stays in the
             // map with its owner.
             return m.map.size() == 1 && m.map[0].towers == 0;
         },
         "observer_conquestData.map[0].towers"},
        {"towers missing read 0",
         [&] {
             json t = territory(3, 1);
             t.erase("towers");
             auto m = map({t});
             return m.map.size() == 1 && m.map[0].towers == 0;
         },
         "observer_conquestData.map[0].towers"},
        {"selection that is not an object",
         [] {
             // A bare number cannot be a selection, so the optional stays empty just as for null,
             // this time with a report.
             return !ConquestDataMessage::read({}, {}, 7, json::array(), {}, {}, {}, {}, false).selectable;
         },
         "observer_conquestData.selectable"},
        {"selection without user keeps the territories",
         [] {
             auto m = ConquestDataMessage::read(
                 {}, {}, {{"territories", {1, 19, 4}}, {"isMe", false}, {"action", ""}}, json::array(), {},
                 {}, {}, {}, false);
             // Two things are wrong here, the missing user and territory 19. The selection
             // survives both, without a user and with 1 and 4 left of the three territories.
             return m.selectable && !m.selectable->userId &&
                    m.selectable->territories == std::vector<int>{1, 4};
         },
         "observer_conquestData.selectable.user"},
        {"selectable territory 19 is left out",
         [] {
             auto m = ConquestDataMessage::read(
                 {}, {},
                 {{"user", {{"id", 1}}}, {"territories", {19, 2}}, {"isMe", true}, {"action", "attack"}},
                 json::array(), {}, {}, {}, {}, false);
             // The position in the report is that of 19 in the payload, which is 0, while 2 moves
             // up to the front of the result.
             return m.selectable && m.selectable->territories == std::vector<int>{2};
         },
         "observer_conquestData.selectable.territories[0]"},
        {"usersPoints null reads as empty",
         [] { return ConquestDataMessage::read({}, {}, {}, {}, {}, {}, {}, {}, false).usersPoints.empty(); },
         "observer_conquestData.usersPoints"},
        {"points entry without userId",
         [] {
             return ConquestDataMessage::read({}, {}, {}, {{{"points", 5}}}, {}, {}, {}, {}, false)
                 .usersPoints.empty();
         },
         "observer_conquestData.usersPoints[0].userId"},
        {"attacksOrder not a list is unchanged",
         [] {
             // The empty optional means "unchanged", so a garbled value cannot wipe out an order
             // that was received earlier.
             return !ConquestDataMessage::read({}, {}, {}, json::array(), {}, "x", {}, {}, false)
                         .attacksOrder;
         },
         "observer_conquestData.attacksOrder"},
        {"a bad round keeps its place, empty",
         [] {
             auto m = ConquestDataMessage::read({}, {}, {}, json::array(), {},
                                                {5, {{"order", {{{"id", 2}}}}, {"isActive", true}}}, {}, {},
                                                false);
             // Rounds are identified by their position. Dropping the bad one would move the second
             // round to index 0, so an empty round holds its place.
             return m.attacksOrder && m.attacksOrder->size() == 2 && (*m.attacksOrder)[0].order.empty() &&
                    (*m.attacksOrder)[1].order == std::vector<std::int64_t>{2};
         },
         "observer_conquestData.attacksOrder[0]"},
        {"a fifth round is left out",
         [] {
             json round = {{"order", {{{"id", 2}}}}, {"isActive", false}};
             auto m = ConquestDataMessage::read({}, {}, {}, json::array(), {},
                                                {round, round, round, round, round}, {}, {}, false);
             // Four rounds are the limit, so the fifth is cut off. The report names the list as a
             // whole and not the surplus entry.
             return m.attacksOrder && m.attacksOrder->size() == 4;
         },
         "observer_conquestData.attacksOrder"},
        {"a fourth attacker is left out",
         [] {
             json round = {{"order", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}, {{"id", 4}}}},
                           {"isActive", false}};
             auto m = ConquestDataMessage::read({}, {}, {}, json::array(), {}, json::array({round}), {}, {},
                                                false);
             // A round takes three attackers at most; the fourth is cut off and the report again
             // names the list.
             return m.attacksOrder && (*m.attacksOrder)[0].order.size() == 3;
         },
         "observer_conquestData.attacksOrder[0].order"},
        {"attacker without id",
         [] {
             json round = {{"order", {{{"name", "x"}}, {{"id", 2}}}}, {"isActive", true}};
             auto m = ConquestDataMessage::read({}, {}, {}, json::array(), {}, json::array({round}), {}, {},
                                                false);
             // Inside a round the gap is closed, unlike between rounds: the attacker without an id
             // vanishes and 2 becomes the first.
             return m.attacksOrder && (*m.attacksOrder)[0].order == std::vector<std::int64_t>{2};
         },
         "observer_conquestData.attacksOrder[0].order[0].id"},
        {"activeUser without id is unchanged",
         [] {
             // Null would be a silent "unchanged"; an object without an id gives the same result,
             // but is reported.
             return !ConquestDataMessage::read({}, {}, {}, json::array(), {}, {}, json::object(), {}, false)
                         .activeUser;
         },
         "observer_conquestData.activeUser.id"},
        {"tiebreakUsers not a list",
         [] { return !ConquestDataMessage::read({}, {}, {}, json::array(), {}, {}, {}, 3, false).tiebreak; },
         "observer_conquestData.tiebreakUsers"},
        {"isComplete missing",
         [] { return !ConquestDataMessage::read({}, {}, {}, json::array(), {}, {}, {}, {}, {}).isComplete; },
         "observer_conquestData.isComplete"},
        {"isComplete of the wrong kind",
         [] {
             // An empty array is not taken for a true or false value, so the conquest does not
             // count as complete.
             return !ConquestDataMessage::read({}, {}, {}, json::array(), {}, {}, {}, {}, json::array())
                         .isComplete;
         },
         "observer_conquestData.isComplete"},
        {"data that is not an object", [] { return ConquestDataMessage::fromData("x").map.empty(); },
         "observer_conquestData"},

        {"waiting players without count",
         [] { return WaitingPlayersMessage::read({}, json::array()).conquestPlayers == 0; },
         "observer_set_waiting_player.conquestPlayers"},
        {"waiting player without id",
         [] {
             // The second user is complete and stays, so one bad entry does not empty the waiting
             // list.
             return WaitingPlayersMessage::read(3, {{{"name", "x"}}, user(2)}).users.size() == 1;
         },
         "observer_set_waiting_player.users[0].id"},
        {"start without territoryPoints",
         [] { return ConquestStartMessage::fromData(json::object()).territoryPoints == 0; },
         "observer_start_conquest.territoryPoints"},
        {"start with territoryPoints of the wrong kind",
         [] {
             // Text that is not a number reads as 0, the same default as for a missing member.
             return ConquestStartMessage::fromData({{"territoryPoints", "many"}}).territoryPoints == 0;
         },
         "observer_start_conquest.territoryPoints"},

        {"question that is not an object",
         [] {
             auto m = QuestionMessage::read("q", true, {{{"id", 1}}}, 20);
             // The question falls back to an empty object and not to null, so it can still be
             // asked for members; the participants and the time are unaffected.
             return m.question == json::object() && m.users.size() == 1 && m.time == 20;
         },
         "observer_question.question"},
        {"question without time",
         [] { return QuestionMessage::read(json::object(), true, json::array(), {}).time == 0; },
         "observer_question.time"},
        {"question participant without id",
         [] {
             // Participants are reduced to their ids, so an entry without one has nothing to
             // contribute.
             return QuestionMessage::read(json::object(), true, {{{"x", 1}}, {{"id", 2}}}, 20).users ==
                    std::vector<std::int64_t>{2};
         },
         "observer_question.users[0].id"},
        {"question isActive of the wrong kind",
         [] { return !QuestionMessage::read(json::object(), json::object(), json::array(), 20).isActive; },
         "observer_question.isActive"},
        {"answer notice without user", [] { return !QuestionAnswerMessage::read({}, 8).userId; },
         "observer_questionAnswer.user"},
        {"answer notice with a text time",
         [] {
             // Only the time falls back to 0; the user in this payload is valid.
             return QuestionAnswerMessage::read({{"id", 1}}, "soon").time == 0;
         },
         "observer_questionAnswer.time"},
        {"result without user is left out",
         [] {
             // The first result has a value but no user and is left out. The second has nothing
             // but a user and is kept, so the user is the one member a result cannot do without.
             return QuestionResultsMessage::read({{{"answerValue", 3}}, {{"user", {{"id", 2}}}}},
                                                 {{"correctAnswer", 3}})
                        .usersAnswers.size() == 1;
         },
         "observer_questionResults.usersAnswers[0].user"},
        {"results without question",
         [] { return QuestionResultsMessage::read(json::array(), {}).correctAnswer.empty(); },
         "observer_questionResults.question"},
        {"results without correctAnswer",
         [] { return QuestionResultsMessage::read(json::array(), json::object()).correctAnswer.empty(); },
         "observer_questionResults.question.correctAnswer"},

        {"booster without type is left out",
         [] {
             // The type tells which booster is offered, so an offer without it is dropped; the
             // next case shows that a bad price only reads as 0.
             return BoostersMessage::read({{{"price", 3}}, {{"type", "question5050"}, {"price", 3}}})
                        .boosters.size() == 1;
         },
         "observer_showBoosters.boosters[0].type"},
        {"booster price of the wrong kind reads 0",
         [] {
             auto m = BoostersMessage::read({{{"type", "mapFortify"}, {"price", json::array()}}});
             return m.boosters.size() == 1 && m.boosters[0].price == 0;
         },
         "observer_showBoosters.boosters[0].price"},
        {"boosters not a list", [] { return BoostersMessage::read(5).boosters.empty(); },
         "observer_showBoosters.boosters"},
        {"average missing", [] { return BoosterAverageMessage::fromData(json::object()).average == 0; },
         "booster_questionAverage.average"},
        {"interval end of the wrong kind",
         [] {
             auto m = BoosterIntervalMessage::read(3, json::object());
             // The two ends are read independently: the start stays 3 while the unreadable end
             // becomes 0.
             return m.startValue == 3 && m.endValue == 0;
         },
         "booster_questionInterval.endValue"},
        {"fifty-fifty id of the wrong kind",
         [] {
             // Answer ids are kept as text, so the number 4 arrives as "4". The object in front of
             // it cannot be an id and is left out.
             return Booster5050Message::read({json::object(), 4}).answers == std::vector<std::string>{"4"};
         },
         "booster_question5050.answers[0]"},
        {"distribution bar without id",
         [] {
             return BoosterDistributionMessage::read({{{"percent", 5}}, {{"id", 2}, {"percent", 95}}})
                        .results.size() == 1;
         },
         "booster_questionDistribution.results[0].id"},
        {"money without diamonds",
         [] {
             auto m = MoneyInfoMessage::read(40, {});
             // The gold is kept although the diamonds are missing, so one bad amount does not
             // reset the other.
             return m.gold == 40 && m.diamonds == 0;
         },
         "observer_moneyInfo.diamonds"},
        {"server text of the wrong kind",
         [] { return !ServerTextMessage::read(json::object(), {}).isMultiLogin(); }, "observer_message.text"},

        {"ranking entry with rank 4 is left out",
         [] {
             json entry = {{"user", user(1)}, {"points", 5}, {"rank", 4}};
             // The payload is sound except for the rank, so it is the rank alone that removes the
             // entry.
             return ConquestCompleteMessage::read(json::array({entry}), {{"gold", 1}, {"elo", 2}})
                 .ranking.empty();
         },
         "observer_conquestComplete.ranking[0].rank"},
        {"ranking entry without user",
         [] {
             json entry = {{"points", 5}, {"rank", 1}};
             return ConquestCompleteMessage::read(json::array({entry}), {{"elo", 2}}).ranking.empty();
         },
         "observer_conquestComplete.ranking[0].user"},
        {"award that is not an object",
         [] {
             auto m = ConquestCompleteMessage::read(json::array(), 12);
             // With no object to read from, both awards become 0.
             return m.awardGold == 0 && m.awardElo == 0;
         },
         "observer_conquestComplete.award"},
        {"award without elo",
         [] {
             // Only the missing elo is demanded in the report; a missing gold member is allowed
             // and stays silent.
             return ConquestCompleteMessage::read(json::array(), {{"gold", 9}}).awardGold == 9;
         },
         "observer_conquestComplete.award.elo"},
    };
    for (const BadFieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for every case, so that a report from an earlier case cannot satisfy this
        // one.
        ErrorCapture errors;
        EXPECT_TRUE(c.readsSafely());
        // Only the presence of the named place is checked. A case may cause further reports, as
        // the selection without a user does through its territory 19.
        EXPECT_TRUE(reported(errors, c.reportedAt)) << allReports(errors);
    }
}

TEST(ConquestMessages, TheOtherMessagesReadEveryField) {
    // One capture serves the whole test and is checked at the end, so each payload in between has
    // to read without a report.
    ErrorCapture errors;

    WaitingPlayersMessage waiting = WaitingPlayersMessage::fromData(
        {{"conquestPlayers", 3},
         {"users", {{{"id", 4}, {"name", "Ann"}, {"points", 12}, {"color", 0xFF0000}}, user(5)}}});
    EXPECT_EQ(waiting.conquestPlayers, 3);
    ASSERT_EQ(waiting.users.size(), 2u);
    EXPECT_EQ(waiting.users[0]->id, 4);
    EXPECT_EQ(waiting.users[0]->name, "Ann");
    EXPECT_EQ(waiting.users[0]->conquestPoints, 12);
    EXPECT_EQ(waiting.users[0]->color, 0xFF0000u);
    EXPECT_EQ(waiting.users[0]->avatarURL, ""); // absent: the default avatar

    // The member "other" is unknown to the message and is passed over without a report, so the
    // server may add fields.
    EXPECT_EQ(ConquestStartMessage::fromData({{"territoryPoints", 50}, {"other", "x"}}).territoryPoints, 50);

    QuestionMessage question =
        QuestionMessage::fromData({{"question", {{"id", 9}, {"text", "How many?"}, {"isNumeric", true}}},
                                   {"isActive", true},
                                   {"users", {{{"id", 4}}, {{"id", 5}}}},
                                   {"time", 26}});
    // The question is handed on as raw JSON, so its members are looked up by name here.
    EXPECT_EQ(question.question["text"], "How many?");
    EXPECT_TRUE(question.isActive);
    EXPECT_EQ(question.users, (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(question.time, 26);

    QuestionAnswerMessage answered = QuestionAnswerMessage::fromData({{"user", {{"id", 5}}}, {"time", 9.5}});
    EXPECT_EQ(answered.userId, 5);
    // Times may have a fraction, so 9.5 must not be cut to 9.
    EXPECT_DOUBLE_EQ(answered.time, 9.5);

    json answer = {{"user", {{"id", 5}}}, {"answerValue", 17},  {"answerTime", 9}, {"isCorrect", true},
                   {"rank", 1},           {"timestamp", 12345}, {"id", 77}};
    QuestionResultsMessage results =
        QuestionResultsMessage::fromData({{"usersAnswers", {answer}}, {"question", {{"correctAnswer", 17}}}});
    ASSERT_EQ(results.usersAnswers.size(), 1u);
    // A result is passed on whole: members that the message does not use itself, such as the
    // timestamp, must survive unchanged.
    EXPECT_EQ(results.usersAnswers[0], answer);
    // As the result stays raw JSON, the player's id is dug out by this helper and not read from a
    // field.
    EXPECT_EQ(QuestionResultsMessage::playerIdOf(results.usersAnswers[0]), 5);
    // The correct answer comes as the number 17 and is kept as text.
    EXPECT_EQ(results.correctAnswer, "17");

    BoostersMessage boosters =
        BoostersMessage::fromData({{"boosters", {{{"type", "questionAverage"}, {"price", 30}}}}});
    ASSERT_EQ(boosters.boosters.size(), 1u);
    EXPECT_EQ(boosters.boosters[0].type, "questionAverage");
    EXPECT_EQ(boosters.boosters[0].price, 30);

    EXPECT_DOUBLE_EQ(BoosterAverageMessage::fromData({{"average", 41.5}}).average, 41.5);
    BoosterIntervalMessage interval =
        BoosterIntervalMessage::fromData({{"startValue", 10}, {"endValue", 20}});
    EXPECT_EQ(interval.startValue, 10);
    EXPECT_EQ(interval.endValue, 20);
    // Numbers and texts may be mixed in one list; both end up as text.
    EXPECT_EQ(Booster5050Message::fromData({{"answers", {3, "4"}}}).answers,
              (std::vector<std::string>{"3", "4"}));
    BoosterDistributionMessage distribution =
        BoosterDistributionMessage::fromData({{"results", {{{"id", 3}, {"percent", 62.5}}}}});
    ASSERT_EQ(distribution.results.size(), 1u);
    EXPECT_EQ(distribution.results[0].id, "3");
    EXPECT_DOUBLE_EQ(distribution.results[0].percent, 62.5);

    MoneyInfoMessage money = MoneyInfoMessage::fromData({{"gold", 120}, {"diamonds", 3}});
    EXPECT_EQ(money.gold, 120);
    EXPECT_EQ(money.diamonds, 3);

    EXPECT_TRUE(ServerTextMessage::fromData({{"text", "err_someone_login_with_your_user"}, {"type", 1}})
                    .isMultiLogin());
    // This payload has no type, and that is not reported; the text alone decides the outcome.
    EXPECT_FALSE(ServerTextMessage::fromData({{"text", "hello"}}).isMultiLogin());

    ConquestCompleteMessage complete =
        ConquestCompleteMessage::fromData({{"ranking",
                                            {{{"user", user(5)}, {"points", 300}, {"rank", 1}},
                                             {{"user", user(4)}, {"points", 200}, {"rank", 2}},
                                             {{"user", user(6)}, {"points", 100}, {"rank", 3}}}},
                                           {"award", {{"gold", 25}, {"elo", -12}}}});
    ASSERT_EQ(complete.ranking.size(), 3u);
    EXPECT_EQ(complete.ranking[0].user->id, 5);
    EXPECT_EQ(complete.ranking[0].user->name, "P5");
    EXPECT_EQ(complete.ranking[0].points, 300);
    EXPECT_EQ(complete.ranking[2].rank, 3);
    EXPECT_EQ(complete.awardGold, 25);
    // A lost conquest can cost elo, so a negative award is kept and not raised to 0.
    EXPECT_EQ(complete.awardElo, -12);
    // An award without gold counts as 0, silently.
    EXPECT_EQ(ConquestCompleteMessage::read(json::array(), {{"elo", 3}}).awardGold, 0);

    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);
}

TEST(ConquestMessages, RequestsCarryTerritoryNumbersAndRefuseWhatCannotBeSent) {
    ErrorCapture errors;
    EXPECT_EQ(ConquestRequests::session("s-1"), (json{{"sessionId", "s-1"}}));
    // Callers pass the index from 0 and the request carries the number from 1, so 0 goes out as 1
    // and 17 as 18.
    EXPECT_EQ(ConquestRequests::selectTerritory(0), (json{{"id", 1}}));
    EXPECT_EQ(ConquestRequests::selectTerritory(17), (json{{"id", 18}}));
    // Compared as text on purpose: as JSON values 1987 and 1987.0 are equal, but the latter would
    // be written with ".0". The check thus proves that a whole double is sent as an integer.
    EXPECT_EQ(ConquestRequests::answer(1987)->dump(), R"({"value":1987})");
    EXPECT_EQ(ConquestRequests::answer(2.5), (json{{"value", 2.5}}));
    EXPECT_EQ(ConquestRequests::useBooster("mapFortify"), (json{{"type", "mapFortify"}}));
    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);

    EXPECT_FALSE(ConquestRequests::selectTerritory(18));
    EXPECT_FALSE(ConquestRequests::selectTerritory(-1));
    // JSON has no way of writing NaN or infinity, so such an answer is refused before it becomes a
    // request.
    EXPECT_FALSE(ConquestRequests::answer(std::nan("")));
    EXPECT_FALSE(ConquestRequests::answer(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ConquestRequests::useBooster(""));
    // Each of the five refusals above reports once, and the valid requests before them added
    // nothing.
    EXPECT_EQ(errors.reports.size(), 5u);
}

TEST(ConquestMessages, AnAnswerTravelsAsItsNumberAndAnEmptyOneNotAtAll) {
    Question numeric(Question::DIGITAL_INPUT), choice(Question::MULTIPLE_SELECTION);
    // The id is optional because only the multiple-choice question makes use of it.
    auto answer = [](std::string text, std::string id = {}) {
        Answer a;
        a.text = std::move(text);
        a.id = std::move(id);
        return a;
    };
    ErrorCapture errors;
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("1987")), 1987);
    // Leading zeros are dropped and do not turn the text into an octal number.
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("007")), 7);
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("-2.5")), -2.5);
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("")), std::nullopt);
    // Blanks alone count as no answer, exactly like empty text, and not as 0.
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("  ")), std::nullopt);
    // A multiple-choice answer sends the option's id, not its text.
    EXPECT_EQ(ConquestRequests::answerValue(choice, answer("Paris", "3")), 3);
    // Without an id there is nothing to send; the text "Paris" is not tried in its place.
    EXPECT_EQ(ConquestRequests::answerValue(choice, answer("Paris", "")), std::nullopt);
    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);
    // The whole text has to be a number: "12a" is not cut down to 12. Unlike an empty answer, this
    // one is reported.
    EXPECT_EQ(ConquestRequests::answerValue(numeric, answer("12a")), std::nullopt);
    // The text "3" would convert, but for a multiple-choice question only the id counts, and "x"
    // is no number.
    EXPECT_EQ(ConquestRequests::answerValue(choice, answer("3", "x")), std::nullopt);
    EXPECT_EQ(errors.reports.size(), 2u);
}

TEST(ConquestMessages, ABoosterIsUsableUpToThePlayersGold) {
    BoosterOffer offer{"questionAverage", 30};
    // Having exactly the price is enough; the offer becomes unusable one below it, at 29.
    EXPECT_TRUE(offer.usableWith(30));
    EXPECT_TRUE(offer.usableWith(31));
    EXPECT_FALSE(offer.usableWith(29));
}

TEST(TerritoryStateRecord, FillsFromItsOwnFieldsOnly) {
    ErrorCapture errors;
    // The keys here are the record's own field names, and the id is taken as it stands: 4 stays 4,
    // with no step from a number to an index.
    auto state = TerritoryState::fromObject({{"points", 50},
                                             {"id", 4},
                                             {"castleLevel", 2},
                                             {"isFortify", true},
                                             {"attackWin", true},
                                             {"ownedBy", nullptr}});
    EXPECT_EQ(state->points, 50);
    EXPECT_EQ(state->id, 4);
    EXPECT_EQ(state->castleLevel, 2);
    EXPECT_TRUE(state->isFortify);
    EXPECT_TRUE(state->attackWin);
    EXPECT_FALSE(state->ownedBy);
    EXPECT_TRUE(errors.reports.empty()) << allReports(errors);

    // Together with attackWin, which was filled in from the object, all five flags checked after
    // the reset are true beforehand, so a flag that the reset forgets would show.
    state->wasSelected = state->attackStart = state->attackLoss = state->castleAttack = true;
    state->resetDerivedFlags();
    EXPECT_FALSE(state->wasSelected || state->attackStart || state->attackLoss || state->attackWin ||
                 state->castleAttack);
    EXPECT_TRUE(state->isFortify); // not derived

    // An unknown key throws here, whereas the messages pass over unknown members, so a raw message
    // entry cannot simply be handed to this function.
    EXPECT_THROW(TerritoryState::fromObject({{"owner", 1}}), BaseData::NoSuchProperty);
    EXPECT_EQ(state->toString(), "[object TerritoryState]");
}
