/*
 * Checks what the Api's methods send over HTTP and the socket, and how replies and server messages
 * come back to their callbacks. Tables pair a call with the request, line or arguments it must
 * produce, and one loop per table runs the rows against the fixture's server, which records what
 * it receives. HTTP calls need httpConnect first and quiz calls need socketConnect; one test
 * leaves both out to see the calls reported and dropped. Since delivery is asynchronous, tests
 * wait on a condition before they compare.
 */
#include "game/serverclient/Api.hpp"

#include "tests/game/serverclient/ServerClientFixture.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <cmath>
#include <functional>

using game::Api;
using game::HandlerAbstract;
using serverclient_test::json;
using serverclient_test::ServerClientTest;
using Vars = std::map<std::string, std::string>;

namespace {

class ActionsTest : public ServerClientTest {
protected:
    // The base fixture is built before this member and destroyed after it, so network and the
    // reporter are there for the Api's whole life. The "iOS" given here is where the os=iOS
    // expected below comes from.
    Api api{network, {"iOS", 10, 30, reporter()}};
};

// One row of the HTTP table: call is run on the connected Api, and the request the server recorded
// must match the other members.
struct ActionCase {
    std::string method;
    std::string path; // as the server saw it: a leading "/" here is the doubled slash
    // Takes the Api as an argument instead of capturing it, so the table can be built by a free
    // function outside the fixture.
    std::function<void(Api&, HandlerAbstract::Callback)> call;
    Vars vars; // decoded variables besides platform, os and session
};

// What an action without parameters of its own sends. A row with {} in this place is stricter:
// there not even doit may appear beside the shared variables.
const Vars kDoit = {{"doit", "true"}};

std::vector<ActionCase> actionTable() {
    using CB = HandlerAbstract::Callback;
    // Some actions have two rows because an input changes what is sent. A missing locale or token
    // leaves its variable out altogether, while a time of 0 is still sent as "0". Likewise an
    // answer of 1250 goes out as "1250" and 2.5 as "2.5".
    return {
        {"GET",
         "server/config",
         [](Api& a, CB cb) { a.base.getConfig(cb, "de"); },
         {{"lastLoadedLocale", "de"}}},
        {"GET", "server/config", [](Api& a, CB cb) { a.base.getConfig(cb, std::nullopt); }, {}},
        {"GET", "users/info", [](Api& a, CB cb) { a.base.info(cb); }, kDoit},
        {"POST",
         "users/guest",
         [](Api& a, CB cb) {
             a.base.createGuest(cb, {{"deviceId", "dev-1"}});
         },
         {{"deviceId", "dev-1"}}},
        {"POST",
         "users/login/facebook",
         [](Api& a, CB cb) {
             // Parameters come before the callback here, while createGuest above takes the
             // callback first.
             a.base.facebookLogin({{"facebook_id", "fb1"},
                                   {"facebook_token", "tok"},
                                   {"notification_token", "push"},
                                   {"deviceId", "dev-1"}},
                                  cb);
         },
         {{"facebook_id", "fb1"},
          {"facebook_token", "tok"},
          {"notification_token", "push"},
          {"deviceId", "dev-1"}}},
        {"GET", "users/logout", [](Api& a, CB cb) { a.base.facebookLogout(cb); }, kDoit},
        {"GET", "users/42/friends", [](Api& a, CB cb) { a.base.getFriendsList(42, cb); }, kDoit},
        {"GET", "users/profile/42", [](Api& a, CB cb) { a.base.getProfile(42, cb); }, kDoit},
        {"POST", "users/country", [](Api& a, CB cb) { a.base.setCountry("fr", cb); }, {{"country", "fr"}}},
        {"GET",
         "user/rankings",
         [](Api& a, CB cb) { a.base.getPlayerRankings("power", "desc", "all", "weekly", 1, cb); },
         {{"type", "power"},
          {"sortDir", "desc"},
          {"friendFilter", "all"},
          {"timeFilter", "weekly"},
          {"numItems", "1"}}},
        {"GET",
         "rankings",
         [](Api& a, CB cb) { a.base.getRankings("gold", "asc", "friends", "today", 0, 100, true, cb); },
         {{"type", "gold"},
          {"sortDir", "asc"},
          {"friendFilter", "friends"},
          {"timeFilter", "today"},
          {"startIndex", "0"},
          {"endIndex", "100"},
          {"includeRequestsInfo", "true"}}},
        {"GET",
         "rankings",
         [](Api& a, CB cb) { a.base.getRankings("battles", "desc", "all", "alltime", 100, 200, false, cb); },
         {{"type", "battles"},
          {"sortDir", "desc"},
          {"friendFilter", "all"},
          {"timeFilter", "alltime"},
          {"startIndex", "100"},
          {"endIndex", "200"},
          {"includeRequestsInfo", "false"}}},
        {"GET", "/users/notifications", [](Api& a, CB cb) { a.base.getNotifications(cb); }, kDoit},
        {"POST",
         "/users/requests/cancel",
         [](Api& a, CB cb) {
             // A list becomes one variable per element, numbered from 0: r1 and r2 travel as
             // ids[0]=r1 and ids[1]=r2.
             a.base.cancelRequests({"r1", "r2"}, cb);
         },
         {{"ids[0]", "r1"}, {"ids[1]", "r2"}}},
        {"POST",
         "/users/requests/accept",
         [](Api& a, CB cb) {
             a.base.acceptRequests({"4", "9"}, cb);
         },
         {{"ids[0]", "4"}, {"ids[1]", "9"}}},
        {"POST",
         "/users/notifications/read",
         [](Api& a, CB cb) { a.base.readNotifications({"n7"}, cb); },
         {{"ids[0]", "n7"}}},
        {"POST",
         "/users/categories/unlock",
         [](Api& a, CB cb) { a.base.unlockCategory(5, cb); },
         {{"id", "5"}}},
        {"POST", "/users/conquests/lives/add", [](Api& a, CB cb) { a.base.buyConquestLife(cb); }, kDoit},
        {"POST",
         "/payments/ios/validate",
         [](Api& a, CB cb) { a.base.validateIosPurchase("gold1", "t-9", "receipt+/=", cb); },
         {{"productId", "gold1"}, {"transactionId", "t-9"}, {"receipt", "receipt+/="}}},
        {"POST",
         "/payments/google-play/validate",
         [](Api& a, CB cb) { a.base.validateAndroidPurchase("gold2", "o-1", "{\"a\":1}", "sig==", cb); },
         {{"productId", "gold2"}, {"orderId", "o-1"}, {"data", "{\"a\":1}"}, {"signature", "sig=="}}},
        {"POST",
         "/users/requests/life",
         [](Api& a, CB cb) {
             // This list goes out under facebook_ids, not ids as in the request actions above, so
             // f3 arrives as facebook_ids[2].
             a.base.logLivesRequest({"f1", "f2", "f3"}, cb);
         },
         {{"facebook_ids[0]", "f1"}, {"facebook_ids[1]", "f2"}, {"facebook_ids[2]", "f3"}}},
        {"POST", "/users/invite", [](Api& a, CB cb) { a.base.logInvite("f9", cb); }, {{"facebook_id", "f9"}}},
        {"GET", "battles/list", [](Api& a, CB cb) { a.battle.getBattlesList(cb); }, kDoit},
        {"GET", "battles/17/continue", [](Api& a, CB cb) { a.battle.continueBattle(17, cb); }, kDoit},
        {"POST",
         "battles/start",
         [](Api& a, CB cb) { a.battle.battleStart(8, "tk", 1700000000, 3, cb); },
         {{"opponent_id", "8"}, {"category_id", "3"}, {"token", "tk"}, {"time", "1700000000"}}},
        {"POST",
         "battles/start",
         [](Api& a, CB cb) { a.battle.battleStart(8, std::nullopt, 0, 3, cb); },
         {{"opponent_id", "8"}, {"category_id", "3"}, {"time", "0"}}},
        {"POST", "battles/17/accept", [](Api& a, CB cb) { a.battle.battleAccept(17, cb); }, kDoit},
        {"POST", "battles/17/reject", [](Api& a, CB cb) { a.battle.battleReject(17, cb); }, kDoit},
        {"POST",
         "battles/17/answer",
         [](Api& a, CB cb) { a.battle.battleAnswer(17, 1250, cb); },
         {{"answer", "1250"}}},
        {"POST",
         "battles/17/answer",
         [](Api& a, CB cb) { a.battle.battleAnswer(17, 2.5, cb); },
         {{"answer", "2.5"}}},
        {"POST", "battles/17/answer/start", [](Api& a, CB cb) { a.battle.battleAnswerStart(17, cb); }, kDoit},
        {"POST",
         "battles/17/armies",
         [](Api& a, CB cb) { a.battle.battleSetTargets(17, 4, 32, cb); },
         {{"target", "4"}, {"army", "32"}}},
        {"POST",
         "battles/17/booster",
         [](Api& a, CB cb) {
             // The extra object is flattened under data, so army 5 arrives as data[army]=5. The
             // next row passes an empty array instead, and then no data variable is sent at all.
             a.battle.useBooster(17, "restore_tower", {{"army", 5}}, cb);
         },
         {{"type", "restore_tower"}, {"data[army]", "5"}}},
        {"POST",
         "battles/17/booster",
         [](Api& a, CB cb) { a.battle.useBooster(17, "question5050", json::array(), cb); },
         {{"type", "question5050"}}},
        {"GET", "battles/start/random", [](Api& a, CB cb) { a.battle.startRandomBattle(cb); }, {}},
        {"GET", "users/categories", [](Api& a, CB cb) { a.battle.listCategories(cb); }, kDoit},
        {"POST",
         "questions/rate",
         [](Api& a, CB cb) { a.battle.rateQuestion(301, "up", cb); },
         {{"id", "301"}, {"rate", "up"}}},
        {"POST", "battles/notify", [](Api& a, CB cb) { a.battle.pokeNotify(17, cb); }, {{"battle_id", "17"}}},
    };
}

TEST_F(ActionsTest, EveryActionGoesOutWithItsMethodPathAndVariables) {
    bool statusOk = false;
    // The connect sends a status probe of its own. Waiting for its callback keeps that request out
    // of the first row's record, which the loop clears with server.reset().
    api.httpConnect(server.baseUrl(), [&] { statusOk = true; });
    ASSERT_TRUE(until([&] { return statusOk; }));
    // Set once for the whole table: the rows don't pass a session, yet each request must carry
    // sess-1.
    api.base.setSession("sess-1");

    auto table = actionTable();
    for (const auto& c : table) {
        SCOPED_TRACE(c.method + " " + c.path);
        server.reset();
        std::vector<json> replies;
        c.call(api, [&](const json& reply) { replies.push_back(reply); });
        // Waits for the client to fall idle, not for a reply, so a reply that gets lost shows up
        // in the size check on replies below and not as a timeout here.
        ASSERT_TRUE(until([&] { return api.http()->activeRequests() == 0; }));
        auto sent = recordedHttp(1);
        ASSERT_EQ(sent.size(), 1u);
        const json& r = sent[0];
        EXPECT_EQ(r["method"], c.method);
        EXPECT_EQ(r["path"], c.path);
        // rfind with position 0 can match at the start only, so this is a prefix test. For the
        // path "/users/notifications" the raw target must begin with "//users/notifications",
        // which shows that the doubled slash is kept on the wire.
        EXPECT_EQ(r["target"].get<std::string>().rfind("/" + c.path, 0), 0u) << r["target"];
        Vars expected = c.vars;
        expected["platform"] = "mobile";
        expected["os"] = "iOS";
        // A GET carries everything in the query and has no form. A POST has the session alone in
        // the query and the rest in the form. The maps are compared whole, so an extra variable
        // fails just as a missing one does.
        if (c.method == "GET") {
            expected["session"] = "sess-1";
            EXPECT_EQ(vars(r["query"]), expected);
            EXPECT_TRUE(r["form"].empty());
        } else {
            EXPECT_EQ(vars(r["query"]), (Vars{{"session", "sess-1"}}));
            EXPECT_EQ(vars(r["form"]), expected);
        }
        ASSERT_EQ(replies.size(), 1u);
        // The server's reply names the action it answered, so this ties the callback's reply to
        // this row's request.
        EXPECT_EQ(replies[0]["data"]["action"], c.path);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ActionsTest, TheStatusProbeGoesOnOnlyWhenTheServerSaysOk) {
    struct Case {
        std::string base;
        bool goesOn;
    };
    // The four addresses lead to the same server, which is why one GET is recorded in each round.
    // What differs is the reply found under the base, and that alone decides whether the callback
    // runs.
    const std::vector<Case> cases = {
        {server.baseUrl(), true},
        {server.baseUrl() + "down/", false},
        {server.baseUrl() + "html/", false},
        {server.baseUrl() + "unscripted/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        server.reset();
        bool goesOn = false;
        api.httpConnect(c.base, [&] { goesOn = true; });
        // The request must be over before goesOn is judged; earlier, false could just mean that
        // the reply had not come yet.
        ASSERT_TRUE(until([&] { return api.http()->activeRequests() == 0; }));
        EXPECT_EQ(goesOn, c.goesOn);
        auto sent = recordedHttp(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "GET");
        // The probe passes no parameters, hence doit. No session has been set on this Api, and a
        // GET then leaves the variable out.
        EXPECT_EQ(vars(sent[0]["query"]), (Vars{{"doit", "true"}, {"platform", "mobile"}, {"os", "iOS"}}));
    }
}

// Neither httpConnect nor socketConnect has run here, so info has no client and the two quiz calls
// have no socket. Registering a listener counts as such a call too, which makes three reports for
// three calls.
TEST_F(ActionsTest, CallsWithoutAClientOrSocketAreReportedAndDropped) {
    bool called = false;
    api.base.info([&](const json&) { called = true; });
    api.quiz.sendMeQuestion();
    api.quiz.whenMessageComes([&](const json&, const json&) { called = true; });
    // Gives a late callback or a stray request time to show itself before the checks that nothing
    // happened.
    settle(0.1);
    EXPECT_FALSE(called);
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_TRUE(server.httpRequests().empty());
}

// Nothing is waited for between the calls and the check, so the failure notice, the last argument,
// has to run before the ranking methods return. A caller may therefore not count on it arriving
// later.
TEST_F(ActionsTest, ARankingsRequestThatCannotGoOutRunsItsFailureNotice) {
    int failed = 0;
    api.base.getRankings(
        "power", "desc", "all", "weekly", 0, 100, false, [](const json&) {}, [&] { ++failed; });
    api.base.getPlayerRankings(
        "power", "desc", "all", "weekly", 1, [](const json&) {}, [&] { ++failed; });
    EXPECT_EQ(failed, 2);
}

// The conquest vocabulary, over a connected socket.
class SocketVocabularyTest : public ActionsTest {
protected:
    // Waits for both ends. The client can see itself connected before the server has counted the
    // connection, and the tests send from the server straight away. A failed ASSERT in SetUp keeps
    // the test body from running.
    void SetUp() override {
        api.socketConnect(server.socketAddress(), [] {});
        ASSERT_TRUE(until([&] { return api.socket()->isConnected(); }));
        ASSERT_TRUE(until([&] { return server.openSocketConnections() == 1; }));
    }
};

// One row for a quiz sender: the call to make and the JSON line the server must receive for it.
struct SayCase {
    std::function<void(game::HandlerQuiz&)> call;
    json line;
};

TEST_F(SocketVocabularyTest, EverySenderWritesItsKeyAndData) {
    // Senders without arguments still write a data member, set to null. The order of the rows
    // matters: the lines are compared by index, and the raw text check at the end refers to row 5.
    const std::vector<SayCase> cases = {
        {[](auto& q) { q.setSession("sess-1", [](const json&) {}); },
         {{"key", "session_set"}, {"data", {{"sessionId", "sess-1"}}}}},
        {[](auto& q) { q.subscribeMeForConquest(); }, {{"key", "conquest_subscribe"}, {"data", nullptr}}},
        {[](auto& q) { q.sendMeConquestData(); }, {{"key", "conquest_sendMeData"}, {"data", nullptr}}},
        {[](auto& q) { q.selectTerritory(18); },
         {{"key", "conquest_selectTerritory"}, {"data", {{"id", 18}}}}},
        {[](auto& q) { q.sendMeQuestion(); }, {{"key", "questions_sendMeQuestion"}, {"data", nullptr}}},
        {[](auto& q) { q.setAnswer(1987); }, {{"key", "questions_setAnswer"}, {"data", {{"value", 1987}}}}},
        {[](auto& q) { q.setAnswer(0.25); }, {{"key", "questions_setAnswer"}, {"data", {{"value", 0.25}}}}},
        {[](auto& q) { q.useBooster("question5050"); },
         {{"key", "boosters_use"}, {"data", {{"type", "question5050"}}}}},
    };
    // What cannot be sent is reported and writes nothing (else the lines below would shift).
    {
        // Gathers the reports made inside this block. With 18 accepted in the table and 19 refused
        // here, the highest territory is 18, and 0 lies below the range. NaN has no form in JSON,
        // and a booster needs a type.
        testing_support::ErrorCapture errors;
        api.quiz.selectTerritory(0);
        api.quiz.selectTerritory(19);
        api.quiz.setAnswer(std::nan(""));
        api.quiz.useBooster("");
        EXPECT_EQ(errors.reports.size(), 4u);
    }
    // The senders run in table order over one connection, so line i belongs to row i.
    for (const auto& c : cases) c.call(api.quiz);
    auto lines = recordedLines(cases.size());
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << i;
    // Whole numbers travel without a fraction.
    auto raw = server.socketLinesReceived();
    // Row 5 is setAnswer(1987). The raw text is searched because the JSON comparison above treats
    // 1987 and 1987.0 as equal. The closing brace is part of the pattern, so "1987.0}" would not
    // match.
    EXPECT_NE(raw[5].find("\"value\":1987}"), std::string::npos) << raw[5];
}

// One row for a quiz listener: the key the server sends, the data fields the handler takes, and
// how to register it.
struct ListenCase {
    std::string key;
    std::vector<std::string> fields; // in the handler's order; empty: the handler takes nothing
    // Registers the listener with an adapter that packs its arguments into one list, so that
    // handlers taking from none to nine arguments can be checked by the same loop.
    std::function<void(game::HandlerQuiz&, std::function<void(std::vector<json>)>)> listen;
};

// The inner lambdas capture out by value, because the listener is called long after the function
// that registered it has returned.
std::vector<ListenCase> listenTable() {
    using Q = game::HandlerQuiz;
    using Out = std::function<void(std::vector<json>)>;
    using J = const json&;
    // The last row uses the method that sends conquest_subscribe when called without arguments;
    // given a callback, it also listens for the answer under conquest_subscribe_out.
    return {
        {"observer_message",
         {"text", "type"},
         [](Q& q, Out out) { q.whenMessageComes([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_moneyInfo",
         {"gold", "diamonds"},
         [](Q& q, Out out) { q.whenMoneyInfoComes([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_noMoney", {}, [](Q& q, Out out) { q.whenUserHasNoMoney([out] { out({}); }); }},
        {"observer_set_waiting_player",
         {"conquestPlayers", "users"},
         [](Q& q, Out out) { q.whenConquestPlayersComes([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_conquestData",
         {"users", "map", "selectable", "usersPoints", "askQuestion", "attacksOrder", "activeUser",
          "tiebreakUsers", "isComplete"},
         [](Q& q, Out out) {
             // Nine arguments of one type: the compiler can't notice two of them changing places,
             // so the order of the fields above is the one guard.
             q.whenConquestDataComes([out](J a, J b, J c, J d, J e, J f, J g, J h, J i) {
                 out({a, b, c, d, e, f, g, h, i});
             });
         }},
        {"observer_conquestComplete",
         {"ranking", "award"},
         [](Q& q, Out out) { q.whenFinalComes([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_question",
         {"question", "isActive", "users", "time"},
         [](Q& q, Out out) { q.whenQuestionComes([out](J a, J b, J c, J d) {
                                 out({a, b, c, d});
                             }); }},
        {"observer_questionAnswer",
         {"user", "time"},
         [](Q& q, Out out) { q.whenSomeoneAnswers([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_questionResults",
         {"usersAnswers", "question"},
         [](Q& q, Out out) { q.whenQuestionResultsComes([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"observer_showBoosters",
         {"boosters"},
         [](Q& q, Out out) { q.whenBoostersComes([out](J a) { out({a}); }); }},
        {"booster_questionAverage",
         {"average"},
         [](Q& q, Out out) { q.applyBoosterAverage([out](J a) { out({a}); }); }},
        {"booster_questionInterval",
         {"startValue", "endValue"},
         [](Q& q, Out out) { q.applyBoosterInterval([out](J a, J b) {
                                 out({a, b});
                             }); }},
        {"booster_question5050",
         {"answers"},
         [](Q& q, Out out) { q.applyBooster5050([out](J a) { out({a}); }); }},
        {"booster_questionDistribution",
         {"results"},
         [](Q& q, Out out) { q.applyBoosterDistribution([out](J a) { out({a}); }); }},
        {"conquest_subscribe_out", {}, [](Q& q, Out out) { q.subscribeMeForConquest([out] { out({}); }); }},
    };
}

TEST_F(SocketVocabularyTest, EveryListenerHandsOnItsFieldsInOrder) {
    auto table = listenTable();
    std::vector<std::pair<std::string, std::vector<json>>> got;
    // Every listener is registered before the first message is sent, so a handler that reacted to
    // a foreign key would add an entry and spoil the comparison.
    for (const auto& c : table)
        c.listen(api.quiz, [&got, key = c.key](std::vector<json> args) {
            got.push_back({key, std::move(args)});
        });
    std::vector<std::pair<std::string, std::vector<json>>> expected;
    for (const auto& c : table) {
        // Each field gets a value of its own, out of order, beside one the client does not read.
        json data = {{"unread", true}};
        std::vector<json> args;
        for (auto it = c.fields.rbegin(); it != c.fields.rend(); ++it) data[*it] = {{"field", *it}};
        // Each value names its own field. For observer_message the arguments must be
        // {"field":"text"} and then {"field":"type"}; a handler that swapped them would fail.
        for (const auto& f : c.fields) args.push_back({{"field", f}});
        server.sendSocketMessage({{"key", c.key}, {"data", data}});
        expected.push_back({c.key, args});
    }
    // One message per row should give one call per row. The messages share a connection, so got
    // fills in table order and can be compared with expected as a whole.
    ASSERT_TRUE(until([&] { return got.size() == table.size(); }));
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SocketVocabularyTest, MissingFieldsArriveAsNullAndDataThatIsNoObjectIsReported) {
    std::vector<std::vector<json>> got;
    api.quiz.whenQuestionComes([&](const json& a, const json& b, const json& c, const json& d) {
        got.push_back({a, b, c, d});
    });
    // question and users are left out, so the handler still runs, with null in their places: null,
    // false, null, 20.
    server.sendSocketMessage({{"key", "observer_question"}, {"data", {{"isActive", false}, {"time", 20}}}});
    server.sendSocketMessage({{"key", "observer_question"}, {"data", "not an object"}});
    server.sendSocketMessage({{"key", "observer_question"}});
    // The message without data comes last and causes the second report, so once it is in, the
    // first message has been handled too and got can be counted.
    ASSERT_TRUE(until([&] { return reports.size() == 2; }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::vector<json>{nullptr, false, nullptr, 20}));
}

TEST_F(SocketVocabularyTest, WholeDataOfTheStartMessageAndRepeatedListeners) {
    std::vector<json> starts;
    int messages = 0;
    // Unlike the field listeners, this one is handed the data object whole, including members the
    // client has no name for, such as other.
    api.quiz.whenConquestStart([&](const json& data) { starts.push_back(data); });
    api.quiz.whenMessageComes([&](const json&, const json&) { ++messages; });
    // A second listener for a key is added beside the first and doesn't replace it, so the single
    // message below raises the count to 2.
    api.quiz.whenMessageComes([&](const json&, const json&) { ++messages; });
    json start = {{"territoryPoints", 50}, {"other", {1, 2}}};
    server.sendSocketMessage({{"key", "observer_start_conquest"}, {"data", start}});
    server.sendSocketMessage({{"key", "observer_message"}, {"data", {{"text", "hi"}}}});
    ASSERT_TRUE(until([&] { return messages == 2 && starts.size() == 1; }));
    EXPECT_EQ(starts[0], start);
}

TEST_F(SocketVocabularyTest, TheSessionErrorCallbackRunsOnlyForASetError) {
    struct Case {
        json data;
        bool calls;
    };
    // An error counts as set when it is neither null, false, 0 nor the empty text. Data that is
    // missing the member, or is null itself, counts as no error.
    const std::vector<Case> cases = {
        {json::object(), false},           {{{"error", nullptr}}, false}, {{{"error", false}}, false},
        {{{"error", 0}}, false},           {{{"error", ""}}, false},      {nullptr, false},
        {{{"error", "no session"}}, true}, {{{"error", 3}}, true},        {{{"error", true}}, true},
        {{{"error", {{"why", 1}}}}, true},
    };
    std::vector<json> errors;
    // Registered once, yet it serves each session_set_out that follows: the four rows with a set
    // error must give four calls.
    api.quiz.setSession("sess-1", [&](const json& error) { errors.push_back(error); });
    std::vector<json> expected;
    for (const auto& c : cases) {
        server.sendSocketMessage({{"key", "session_set_out"}, {"data", c.data}});
        // Read under c.calls only, because operator[] on a const json requires the key to exist,
        // and some rows have none.
        if (c.calls) expected.push_back(c.data["error"]);
    }
    // Marks the end of the stream. Most rows cause no call that could be waited for, but this
    // message travels behind them on the same connection, so its arrival shows they have been
    // handled.
    server.sendSocketMessage({{"key", "end"}});
    bool ended = false;
    api.socket()->when("end", [&](const json&) { ended = true; });
    ASSERT_TRUE(until([&] { return ended; }));
    EXPECT_EQ(errors, expected);
}

} // namespace
