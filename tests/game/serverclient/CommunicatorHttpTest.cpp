/*
 * Tests the HTTP client by itself: how parameters become variables, where the session travels, how
 * replies are sorted into callback, logout or failure, and in which order the notices run. The
 * fixture's client() hooks the notices to one shared log, and logged() adds the reply callbacks to
 * it, so a test can compare the whole sequence of events. A send raises the count of active
 * requests at once, and tests wait for that count to drop to zero. The server's recorded requests
 * show what really went out.
 */
#include "game/serverclient/communicators/CommunicatorHttp.hpp"

#include "tests/engine/net/Ports.hpp"
#include "tests/game/serverclient/ServerClientFixture.hpp"
#include "tests/support/HostileInput.hpp"
#include "tests/support/TestPaths.hpp"

#include <fstream>

#include <optional>
#include <stdexcept>

using game::CommunicatorHttp;
using serverclient_test::json;
using serverclient_test::ServerClientTest;
using Vars = std::map<std::string, std::string>;

namespace {

class CommunicatorHttpTest : public ServerClientTest {
protected:
    // Builds a client with its four notices hooked up before it is returned, so the start of the
    // first send is already logged. An empty base means the fixture's server.
    std::shared_ptr<CommunicatorHttp> client(std::string system = "Linux", double totalTimeout = 30,
                                             std::string base = "") {
        CommunicatorHttp::Options options;
        options.systemName = std::move(system);
        options.totalTimeout = totalTimeout;
        options.report = reporter();
        auto http = CommunicatorHttp::create(network.http(), base.empty() ? server.baseUrl() : base, options);
        http->onStart([this] { log.push_back("start"); });
        http->onFullComplete([this] { log.push_back("complete"); });
        http->onSendFail([this] { log.push_back("sendFail"); });
        http->onLogout([this] { log.push_back("logout"); });
        return http;
    }

    CommunicatorHttp::Callback logged(std::string name) {
        // The name is copied into the lambda, since the reply arrives after logged() has returned.
        return [this, name](const json& reply) {
            log.push_back("callback " + name);
            replies.push_back(reply);
        };
    }

    bool idle(const CommunicatorHttp& http) {
        return until([&] { return http.activeRequests() == 0; });
    }

    // One list for notices and callbacks alike, as the order between the two kinds is what most
    // tests check.
    std::vector<std::string> log;
    std::vector<json> replies;
};

// Decoded variables without the two that every request carries (checked on their own).
Vars withoutPlatform(const json& vars) {
    // Works on a copy. operator[] adds an empty text for a missing variable, so a request without
    // platform or os fails the checks below instead of breaking the test.
    Vars out = ServerClientTest::vars(vars);
    EXPECT_EQ(out["platform"], "mobile");
    EXPECT_TRUE(out["os"] == "iOS" || out["os"] == "Android") << out["os"];
    out.erase("platform");
    out.erase("os");
    return out;
}

struct FlattenCase {
    const char* name;
    // No value and an empty object differ: the first sends doit=true, the second sends nothing of
    // its own.
    std::optional<json> parameters;
    Vars sent;
};

TEST_F(CommunicatorHttpTest, FlattensNestedParametersIntoBracketedKeys) {
    // A path of keys turns into one bracketed name, so {"a":{"b":{"c":1}}} is sent as a[b][c]=1.
    // Null and empty containers vanish, while false, 0 and the empty text are real values and are
    // sent. Of the numbers, 1e15 must not appear in exponent form, and the largest unsigned 64-bit
    // value must keep its last digits, which it would lose as a double.
    const std::vector<FlattenCase> cases = {
        {"no object: doit", std::nullopt, {{"doit", "true"}}},
        {"empty object: nothing", json::object(), {}},
        {"nested objects", json{{"a", {{"b", {{"c", 1}}}}}}, {{"a[b][c]", "1"}}},
        {"arrays from 0", json{{"ids", {4, 9}}}, {{"ids[0]", "4"}, {"ids[1]", "9"}}},
        {"objects in arrays",
         json{{"list", {{{"x", 1}}, {{"y", "t"}}}}},
         {{"list[0][x]", "1"}, {"list[1][y]", "t"}}},
        {"arrays in arrays", json{{"m", {{1, 2}}}}, {{"m[0][0]", "1"}, {"m[0][1]", "2"}}},
        {"null, {} and [] emit nothing",
         json{{"n", nullptr},
              {"o", json::object()},
              {"a", json::array()},
              {"deep", {{"n", nullptr}, {"e", json::array()}}},
              {"keep", "k"}},
         {{"keep", "k"}}},
        {"only a null member", json{{"lastLoadedLocale", nullptr}}, {}},
        {"false, true, 0 and the empty text",
         json{{"f", false}, {"t", true}, {"z", 0}, {"e", ""}},
         {{"f", "false"}, {"t", "true"}, {"z", "0"}, {"e", ""}}},
        {"integral numbers without a fraction",
         json{{"i", 5.0},
              {"neg", -3.0},
              {"big", 1e15},
              {"frac", 2.5},
              {"int", 7},
              {"u", 18446744073709551615u}},
         {{"i", "5"},
          {"neg", "-3"},
          {"big", "1000000000000000"},
          {"frac", "2.5"},
          {"int", "7"},
          {"u", "18446744073709551615"}}},
        {"booster with a unit",
         json{{"type", "restore_tower"}, {"data", {{"army", 3}}}},
         {{"type", "restore_tower"}, {"data[army]", "3"}}},
        {"booster with an empty list",
         json{{"type", "question5050"}, {"data", json::array()}},
         {{"type", "question5050"}}},
        {"names and values that need escaping",
         json{{"a&b=c", "x=y&z"}, {"utf8", "caf\xC3\xA9 \xE2\x82\xAC"}, {"signs", "a b+c%20[]"}},
         {{"a&b=c", "x=y&z"}, {"utf8", "caf\xC3\xA9 \xE2\x82\xAC"}, {"signs", "a b+c%20[]"}}},
        {"platform and os are overwritten",
         json{{"platform", "web"}, {"os", "Linux"}, {"x", "1"}},
         {{"x", "1"}}},
    };
    auto http = client();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        http->send("flatten", logged(c.name), c.parameters, true);
        ASSERT_TRUE(idle(*http));
        auto sent = recordedHttp(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "POST");
        EXPECT_EQ(withoutPlatform(sent[0]["form"]), c.sent);
    }
    // replies is not cleared inside the loop, so it must hold one entry per case by now.
    EXPECT_EQ(replies.size(), cases.size());
}

TEST(CommunicatorHttpFlattening, LeavesKeysUnescapedForTheFormEncoder) {
    // Looks at the fields before they are encoded, which the round trip through the server can't
    // show. The "&" and the space must still be plain here; escaped at this point as well, they
    // would be escaped twice.
    auto fields = CommunicatorHttp::fixParameters(json{{"a&b", {{"c d", {1}}}}});
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].first, "a&b[c d][0]");
    EXPECT_EQ(fields[0].second, "1");
}

struct GetCase {
    const char* name;
    std::string system;
    // No value means setSession is not called, and the GET then has no session variable. An empty
    // text is a session that was set, and is sent as such.
    std::optional<std::string> session;
    Vars query; // platform included
};

TEST_F(CommunicatorHttpTest, GetCarriesPlatformOsAndTheSessionInTheQuery) {
    // The system name is mapped to two values: "iOS" and "Apple iOS 17" both give iOS, while Linux
    // and Android give Android.
    const std::vector<GetCase> cases = {
        {"iOS, no session yet",
         "iOS",
         std::nullopt,
         {{"doit", "true"}, {"platform", "mobile"}, {"os", "iOS"}}},
        {"iOS with a session",
         "iOS",
         "abc123",
         {{"doit", "true"}, {"platform", "mobile"}, {"os", "iOS"}, {"session", "abc123"}}},
        {"an empty session is sent",
         "Linux",
         "",
         {{"doit", "true"}, {"platform", "mobile"}, {"os", "Android"}, {"session", ""}}},
        {"a session that needs escaping",
         "Apple iOS 17",
         "a b&c=d/\xC3\xA9",
         {{"doit", "true"}, {"platform", "mobile"}, {"os", "iOS"}, {"session", "a b&c=d/\xC3\xA9"}}},
        {"any other system is Android",
         "Android",
         "s",
         {{"doit", "true"}, {"platform", "mobile"}, {"os", "Android"}, {"session", "s"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        // A new client for each case, so that a session set in an earlier one can't leak into the
        // next.
        auto http = client(c.system);
        if (c.session) http->setSession(*c.session);
        http->send("users/info", logged("info"));
        ASSERT_TRUE(idle(*http));
        auto sent = recordedHttp(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "GET");
        EXPECT_EQ(sent[0]["path"], "users/info");
        EXPECT_EQ(vars(sent[0]["query"]), c.query);
        EXPECT_TRUE(sent[0]["form"].empty());
    }
}

struct PostCase {
    const char* name;
    std::optional<std::string> session;
    std::string targetStart; // the address as the server saw it
    std::string sessionSent;
};

TEST_F(CommunicatorHttpTest, PostCarriesTheSessionInTheAddressAndTheRestInTheBody) {
    // Unlike a GET, a POST sends the session variable even before one is set, as "?session=". The
    // session is percent-encoded in the address: "a b&c=d" becomes a%20b%26c%3Dd. The double slash
    // comes from joining a base that ends in one with an action that starts with one.
    const std::vector<PostCase> cases = {
        {"with a session", "abc123", "//users/requests/accept?session=abc123", "abc123"},
        {"with an empty session", "", "//users/requests/accept?session=", ""},
        {"before any session", std::nullopt, "//users/requests/accept?session=", ""},
        {"a session that needs escaping", "a b&c=d", "//users/requests/accept?session=a%20b%26c%3Dd",
         "a b&c=d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        auto http = client("iOS");
        if (c.session) http->setSession(*c.session);
        http->send("/users/requests/accept", logged("accept"), json{{"ids", {4, 9}}}, true);
        ASSERT_TRUE(idle(*http));
        auto sent = recordedHttp(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "POST");
        EXPECT_EQ(sent[0]["path"], "/users/requests/accept");
        // Compared in full, not as a prefix, so no parameter from the body may turn up behind the
        // session.
        EXPECT_EQ(sent[0]["target"].get<std::string>(), c.targetStart);
        EXPECT_EQ(vars(sent[0]["query"]), (Vars{{"session", c.sessionSent}}));
        EXPECT_EQ(vars(sent[0]["form"]),
                  (Vars{{"ids[0]", "4"}, {"ids[1]", "9"}, {"platform", "mobile"}, {"os", "iOS"}}));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0]["data"]["action"], "/users/requests/accept");
        replies.clear();
    }
}

struct EnvelopeCase {
    std::string action;
    std::vector<std::string> log; // after the start
    bool reported;
};

TEST_F(CommunicatorHttpTest, ReadsTheEnvelopeAndHandsSessionEndsToTheLogoutHandler) {
    // Four outcomes. A readable envelope goes to the callback, even the 404 one. A logout code
    // calls the logout handler in place of the callback. A body that is no envelope is reported
    // and takes the failure path after "complete", because the transfer itself had ended well. A
    // closed connection fails before "complete" and is not reported.
    const std::vector<EnvelopeCase> cases = {
        {"envelope/ok", {"complete", "callback"}, false},
        {"envelope/empty", {"complete", "callback"}, false},
        {"envelope/other", {"complete", "callback"}, false},
        {"envelope/unscripted", {"complete", "callback"}, false}, // the server's 404 envelope
        {"envelope/logout1", {"complete", "logout"}, false},
        {"envelope/logout2", {"complete", "logout"}, false},
        {"envelope/logoutText", {"complete", "logout"}, false},
        {"envelope/logoutSecond", {"complete", "logout"}, false},
        {"envelope/html", {"complete", "sendFail", "failed"}, true},
        {"envelope/array", {"complete", "sendFail", "failed"}, true},
        {"envelope/badErrors", {"complete", "sendFail", "failed"}, true},
        {"envelope/close", {"sendFail", "failed", "complete"}, false},
    };
    auto http = client();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        log.clear();
        replies.clear();
        reports.clear();
        http->send(
            c.action,
            [this](const json& reply) {
                log.push_back("callback");
                replies.push_back(reply);
            },
            std::nullopt, false, [this] { log.push_back("failed"); });
        ASSERT_TRUE(idle(*http));
        std::vector<std::string> expected = {"start"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(CommunicatorHttpTest, OtherErrorCodesReachTheCallbackUnchanged) {
    auto http = client();
    http->send("envelope/other", logged("other"));
    ASSERT_TRUE(idle(*http));
    ASSERT_EQ(replies.size(), 1u);
    // The envelope is passed on whole, with its null data and both error codes, so the callback
    // can judge the errors for itself.
    EXPECT_EQ(replies[0], (json{{"data", nullptr}, {"errors", {{{"code", 12}}, {{"code", 7}}}}}));
}

TEST_F(CommunicatorHttpTest, CountsRequestsAndReportsAllCompleteBeforeTheLastCallback) {
    auto http = client();
    // With two requests in flight, the end of "ok" leaves the count at 1 and raises no notice. The
    // end of "later" brings it to 0, so "complete" runs before its callback. That callback sends
    // again, which makes the count 1 and leads to a second "complete".
    http->send("envelope/later", [this, http](const json& reply) {
        log.push_back("callback later");
        EXPECT_EQ(reply["data"]["which"], "later");
        http->send("envelope/ok", logged("follow-up")); // raises the count again at once
        log.push_back("active " + std::to_string(http->activeRequests()));
    });
    http->send("envelope/ok", logged("ok"));
    // The count goes up inside send, before anything has been exchanged with the server.
    EXPECT_EQ(http->activeRequests(), 2);
    ASSERT_TRUE(until([&] { return replies.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "callback ok", "complete", "callback later",
                                             "start", "active 1", "complete", "callback follow-up"}));
    EXPECT_EQ(http->activeRequests(), 0);
}

TEST_F(CommunicatorHttpTest, NoticesRegisteredAfterASendHearItsCompletionOnly) {
    CommunicatorHttp::Options options;
    // Built by hand, because client() would hook up the notices before the send.
    auto http = CommunicatorHttp::create(network.http(), server.baseUrl(), options);
    http->send("server/status", logged("status"));
    http->onStart([this] { log.push_back("start"); });
    http->onFullComplete([this] { log.push_back("complete"); });
    ASSERT_TRUE(idle(*http));
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "callback status"}));
}

// The failure ends while the other request is still in flight, so the count stays at 1 and
// "complete" waits for the success.
TEST_F(CommunicatorHttpTest, AFailureAndASuccessInFlightTogetherCompleteOnce) {
    auto http = client();
    http->send("envelope/close", logged("close"));
    http->send("envelope/later", logged("later"));
    ASSERT_TRUE(until([&] { return replies.size() == 1; }));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "sendFail", "complete", "callback later"}));
}

struct FailureCase {
    const char* name;
    std::string base;
    std::string action;
    double totalTimeout;
    bool reported; // a refusal to start is a fault of ours; the network's failures are not
};

TEST_F(CommunicatorHttpTest, TransportFailuresAndTimeoutsTakeTheSendFailPath) {
    // Three of these fail in the network: nobody listens on the port, the connection closes, or
    // the reply takes longer than 0.5. The ftp address is refused before any exchange, but gives
    // the same sequence of notices, so callers need no separate handling for it.
    const std::vector<FailureCase> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(net_test::closedPort()) + "/", "users/info", 30,
         false},
        {"closed without a body", server.baseUrl(), "envelope/close", 30, false},
        {"timed out", server.baseUrl(), "envelope/slow", 0.5, false},
        {"not an http address", "ftp://127.0.0.1/", "users/info", 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        reports.clear();
        auto http = client("Linux", c.totalTimeout, c.base);
        http->send(c.action, logged(c.name), std::nullopt, false, [this] { log.push_back("failed"); });
        ASSERT_TRUE(idle(*http));
        // The failure notices come before "complete" here, the reverse of a reply that arrived but
        // could not be read.
        EXPECT_EQ(log, (std::vector<std::string>{"start", "sendFail", "failed", "complete"}));
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
    }
    EXPECT_TRUE(replies.empty());
}

TEST_F(CommunicatorHttpTest, AThrowingCallbackOrLogoutHandlerIsReportedAndTheClientGoesOn) {
    auto http = client();
    // The two throws come from different places, the logout handler and a reply callback, and both
    // must end up in the report and not in the code that runs the network.
    http->onLogout([] { throw std::runtime_error("logout broke"); });
    http->send("envelope/ok", [](const json&) { throw std::runtime_error("callback broke"); });
    http->send("envelope/logout1", logged("never"));
    ASSERT_TRUE(idle(*http));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reported("callback broke"));
    EXPECT_TRUE(reported("logout broke"));
    // Neither throwing function writes to the log, so "complete" stays last. It also shows that
    // the count still reached zero despite the throws.
    EXPECT_EQ(log.back(), "complete");

    http->send("envelope/ok", logged("after"));
    ASSERT_TRUE(idle(*http));
    EXPECT_EQ(log.back(), "callback after");
}

TEST_F(CommunicatorHttpTest, ReportsNeverHoldTheSessionOrTheBody) {
    auto http = client();
    // Set before the sends, so the session is part of both requests whose reports are searched
    // below.
    http->setSession("secret-session");
    http->send("envelope/html", logged("html"));
    http->send("envelope/ok", [](const json&) { throw std::runtime_error("boom"); });
    ASSERT_TRUE(idle(*http));
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& r : reports) {
        EXPECT_EQ(r.find("secret-session"), std::string::npos) << r;
        EXPECT_EQ(r.find("Internal Server Error"), std::string::npos) << r;
    }
}

TEST_F(CommunicatorHttpTest, AClientDroppedWithRequestsInFlightCallsNothing) {
    auto http = client();
    http->send("envelope/later", logged("later"));
    // Drops the test's reference to the client. The notices and callbacks hold the fixture, not
    // the client, so they don't keep it alive.
    http.reset();
    // Leaves time for the delayed reply to arrive, so that a callback into the dropped client
    // would show in the log.
    settle(0.8);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(network.http().pending(), 0u);
}

} // namespace

namespace {

// Replies nested far beyond the reader's bound (well under the reply cap) take the send-fail
// path with a report, like any reply that is not an envelope, instead of exhausting the stack of
// whoever copies or writes them later.
TEST_F(CommunicatorHttpTest, DeeplyNestedRepliesAreRefusedAsMalformed) {
    testing_support::TempDir dir;
    const std::string deep = testing_support::nestedArrays(100000);
    // The nesting sits in a different place each time: directly in data, within a list beside
    // ordinary members, and in errors. The third is just 70 levels deep, so it tests the bound of
    // 64 itself and not merely a huge input.
    json fixtures = {{"http",
                      {{{"path", "users/info"}, {"body", R"({"data":)" + deep + "}"}},
                       {{"path", "server/config"},
                        {"body", R"({"data": {"languages": ["en"], "categories": [)" + deep + "]}}"}},
                       {{"path", "users/guest"},
                        {"body", R"({"data": {"user": {"sessionId": "s"}}, "errors": )" +
                                     testing_support::nestedArrays(70, "") + "}"}}}}};
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server below is started on its directory.
    std::ofstream(dir.path() / "server.json") << fixtures.dump();
    testing_support::DevServer hostile(dir.path().string());
    auto http = client("Linux", 30, hostile.baseUrl());
    for (const char* action : {"users/info", "server/config", "users/guest"}) {
        SCOPED_TRACE(action);
        log.clear();
        reports.clear();
        http->send(action, logged(action), std::nullopt, false, [this] { log.push_back("failed"); });
        ASSERT_TRUE(idle(*http));
        // As with other unreadable replies, "complete" comes first: the body arrived in full and
        // was refused afterwards.
        EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "sendFail", "failed"}));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("nested deeper than 64 levels"), std::string::npos) << reports[0];
    }
    EXPECT_TRUE(replies.empty());
}

} // namespace
