/*
 * Runs real sockets against the local test server and checks what reaches the listeners, the
 * server and the error reports. Some tests hold a CommunicatorSocket directly through connected(),
 * others go through Api, which also owns the connect and disconnect callbacks. Listeners write
 * into got and callbacks into log, while faults land in the inherited reports. Connections and
 * deliveries move on while the network is polled, so a test acts, waits with until() for a count,
 * and then compares; settle() gives surplus events time to show up.
 */
#include "game/serverclient/communicators/CommunicatorSocket.hpp"
#include "game/serverclient/Api.hpp"

#include "tests/engine/net/Ports.hpp"
#include "tests/game/serverclient/ServerClientFixture.hpp"
#include "tests/support/HostileInput.hpp"

#include <stdexcept>

using game::Api;
using game::CommunicatorSocket;
using game::JSONSocket;
using serverclient_test::json;
using serverclient_test::ServerClientTest;

namespace {

class CommunicatorSocketTest : public ServerClientTest {
protected:
    // The client may see itself connected before the server has counted the connection, so both
    // sides are awaited. Without the second wait, a test that pushes a message from the server
    // straight away could do so before the server has the socket. The checks are EXPECT because
    // gtest's ASSERT macros need a function that returns void.
    std::shared_ptr<CommunicatorSocket> connected() {
        int before = server.openSocketConnections();
        auto socket = CommunicatorSocket::create(network, server.socketAddress(), reporter());
        EXPECT_TRUE(until([&] { return socket->isConnected(); }));
        EXPECT_TRUE(until([&] { return server.openSocketConnections() > before; }));
        return socket;
    }

    // A listener that notes the key and the data it got.
    CommunicatorSocket::KeyListener noting(std::string name) {
        // The name is captured by value because the listener outlives this call; the data is
        // copied into got, in order of delivery.
        return [this, name](const json& data) { got.push_back({name, data}); };
    }

    // Shares the fixture's network and reporter, so the same polling drives sockets opened through
    // Api and their faults land in the same reports.
    Api api{network, {"Linux", 10, 30, reporter()}};
    std::vector<std::pair<std::string, json>> got;
    std::vector<std::string> log;
};

using Got = std::vector<std::pair<std::string, json>>;

TEST_F(CommunicatorSocketTest, DeliversLinesInOrderWhetherTheyShareAReadOrAreSplit) {
    auto socket = connected();
    for (const char* key : {"first", "second", "split", "utf8"}) socket->when(key, noting(key));
    // One request brings two deliveries. Each wait below ends before the next request goes out,
    // which keeps the expected order free of races.
    socket->say("twoLines");
    ASSERT_TRUE(until([&] { return got.size() == 2; }));
    socket->say("split");
    ASSERT_TRUE(until([&] { return got.size() == 3; }));
    socket->say("utf8Split");
    ASSERT_TRUE(until([&] { return got.size() == 4; }));
    // Keeps polling after the fourth delivery, so that a line delivered twice would make the
    // comparison fail.
    settle();
    // The last value ends in the bytes C3 A9, which together encode one accented letter; a split
    // between them must not damage the text.
    EXPECT_EQ(got, (Got{{"first", 1}, {"second", 2}, {"split", "whole"}, {"utf8", "caf\xC3\xA9"}}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(CommunicatorSocketTest, SkipsLinesWithoutAKeyOrListenerAndReportsMalformedOnes) {
    auto socket = connected();
    socket->when("after", noting("after"));
    socket->say("noKey");
    // The "after" line serves as a marker: lines are handled in order, so once it has arrived the
    // ones before it have been dealt with and the report count is final.
    ASSERT_TRUE(until([&] { return got.size() == 1; }));
    EXPECT_EQ(got, (Got{{"after", 3}}));
    EXPECT_EQ(reports.size(), 1u); // the line without a key; a key nobody hears is no fault

    // Emptied so that the count of one below belongs to the malformed line alone.
    reports.clear();
    socket->say("malformed");
    ASSERT_TRUE(until([&] { return got.size() == 2; }));
    EXPECT_EQ(got.back(), (std::pair<std::string, json>{"after", 4}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reported("not valid JSON"));
}

TEST_F(CommunicatorSocketTest, ListenersOfOneKeyRunInRegistrationOrderAndAFailingOneIsReported) {
    auto socket = connected();
    socket->when("k", noting("one"));
    // The exception must stop neither the listeners after it nor the next message. Two messages
    // reach this listener, hence two reports.
    socket->when("k", [](const json&) { throw std::runtime_error("listener broke"); });
    socket->when("k", noting("three"));
    socket->when("other", noting("other"));
    server.sendSocketMessage({{"key", "k"}, {"data", {{"v", 1}}}});
    // A message without data reaches its listeners as null, not as a skipped line.
    server.sendSocketMessage({{"key", "k"}});
    // Two messages times the two noting listeners of "k" make four entries; the listener of
    // "other" must add none.
    ASSERT_TRUE(until([&] { return got.size() == 4; }));
    EXPECT_EQ(got, (Got{{"one", {{"v", 1}}}, {"three", {{"v", 1}}}, {"one", nullptr}, {"three", nullptr}}));
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reported("listener broke"));
}

TEST_F(CommunicatorSocketTest, ClearCallbacksEmptiesTheRegistryEvenDuringADelivery) {
    auto socket = connected();
    // Clears the registry while the message is still being handed out. The next listener of the
    // same key was already registered for this message and must still not run.
    socket->when("k", [&](const json&) {
        got.push_back({"clearing", nullptr});
        socket->clearCallbacks();
    });
    socket->when("k", noting("cleared before it ran"));
    server.sendSocketMessage({{"key", "k"}});
    ASSERT_TRUE(until([&] { return !got.empty(); }));
    // The socket stays usable after clearing. The clearing listener removed itself too, so the
    // second message reaches just this new one.
    socket->when("k", noting("new"));
    server.sendSocketMessage({{"key", "k"}, {"data", 2}});
    ASSERT_TRUE(until([&] { return got.size() == 2; }));
    settle();
    EXPECT_EQ(got, (Got{{"clearing", nullptr}, {"new", 2}}));
}

TEST_F(CommunicatorSocketTest, CallsMadeBeforeTheConnectionOpensAreReplayedInOrder) {
    bool seenWhenConnected = false;
    // No poll has run when this returns, so the calls made on the socket below are held until the
    // connection opens.
    api.socketConnect(server.socketAddress(), [&] {
        seenWhenConnected = true;
        EXPECT_TRUE(api.socket()->isConnected());
        EXPECT_EQ(api.socket()->heldCalls(), 0u); // replayed before the connect callbacks
        log.push_back("connected");
    });
    auto socket = api.socket();
    socket->say("a", 1);
    socket->when("reply", noting("reply"));
    socket->say("b", {{"x", 2}});
    socket->say("c");
    // Three say() calls and one when(): listeners are held in the same queue as outgoing messages.
    EXPECT_EQ(socket->heldCalls(), 4u);
    // This wait polls the network, so it is what carries the connection, the replay and the
    // sending forward.
    auto lines = recordedLines(3);
    EXPECT_TRUE(seenWhenConnected);
    // The call without data is sent with an explicit null, not with the field left out.
    EXPECT_EQ(lines, (std::vector<json>{{{"key", "a"}, {"data", 1}},
                                        {{"key", "b"}, {"data", {{"x", 2}}}},
                                        {{"key", "c"}, {"data", nullptr}}}));
    // Shows that the held when() was replayed as well, since its listener hears a message sent
    // after the connection opened.
    server.sendSocketMessage({{"key", "reply"}, {"data", "held listener"}});
    ASSERT_TRUE(until([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].second, "held listener");
}

TEST_F(CommunicatorSocketTest, DisconnectListenersRunOncePerSocket) {
    int disconnects = 0;
    api.socketConnect(
        server.socketAddress(), [] {}, [&] { ++disconnects; });
    auto socket = api.socket();
    ASSERT_TRUE(until([&] { return socket->isConnected(); }));
    socket->say("closeMe");
    ASSERT_TRUE(until([&] { return disconnects == 1; }));
    EXPECT_FALSE(socket->isConnected());
    api.socketDisconnect(); // the server's close already told them
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(api.socket(), nullptr);
    api.socketDisconnect(); // no socket: nothing
    EXPECT_EQ(disconnects, 1);
}

TEST_F(CommunicatorSocketTest, DisconnectingASocketThatNeverConnectedRunsItsListenersOnce) {
    // The connect callback never fires against this listener, so the socket is still pending when
    // it is dropped.
    net_test::SilentListener silent;
    int disconnects = 0;
    api.socketConnect(
        "127.0.0.1:" + std::to_string(silent.port()), [&] { log.push_back("connected"); },
        [&] { ++disconnects; });
    settle(0.1);
    // The disconnect listener runs inside this call, before any further poll, even though no
    // connect callback came first.
    api.socketDisconnect();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(api.socket(), nullptr);
    // Gives a late connect callback the chance to appear; a disposed socket must not run one.
    settle(0.1);
    EXPECT_TRUE(log.empty());
}

TEST_F(CommunicatorSocketTest, ANewConnectionDisposesOfTheOldSocketFirst) {
    api.socketConnect(
        server.socketAddress(), [&] { log.push_back("old connected"); },
        [&] { log.push_back("old disconnected"); });
    auto old = api.socket();
    ASSERT_TRUE(until([&] { return old->isConnected(); }));
    // The old socket is closed and its disconnect listener run within this call, before the new
    // connection can open. That is why the log reads old disconnected, then new connected.
    api.socketConnect(
        server.socketAddress(), [&] { log.push_back("new connected"); },
        [&] { log.push_back("new disconnected"); });
    EXPECT_NE(api.socket(), old);
    EXPECT_FALSE(old->isOpen());
    ASSERT_TRUE(until([&] { return log.size() == 3; }));
    EXPECT_EQ(log, (std::vector<std::string>{"old connected", "old disconnected", "new connected"}));
}

TEST_F(CommunicatorSocketTest, AListenerMayDropTheSocketWhileLinesAreBeingDelivered) {
    api.socketConnect(
        server.socketAddress(), [] {}, [&] { log.push_back("disconnected"); });
    ASSERT_TRUE(until([&] { return api.socket() && api.socket()->isConnected(); }));
    // Drops the socket from inside its own delivery, while the line for "second" is still to come.
    // That line must be discarded, and the socket must survive until the running listener returns.
    api.socket()->when("first", [&](const json&) { api.socketDisconnect(); });
    api.socket()->when("second", noting("second"));
    api.socket()->say("twoLines");
    ASSERT_TRUE(until([&] { return api.socket() == nullptr; }));
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"disconnected"}));
    EXPECT_TRUE(got.empty());
}

TEST_F(CommunicatorSocketTest, AnOverlongLineClosesTheConnectionWithAReport) {
    // The fault may be reported by the network or by the socket. Both are collected, and the sum
    // checked below must be exactly one, so that it is not reported twice.
    std::vector<std::string> networkReports;
    network.setErrorReporter([&](const std::string& m) { networkReports.push_back(m); });
    int disconnects = 0;
    api.socketConnect(
        server.socketAddress(), [] {}, [&] { ++disconnects; });
    ASSERT_TRUE(until([&] { return api.socket()->isConnected(); }));
    // Ten bytes over the limit before the newline arrives.
    server.sendSocket(std::string(engine::LineFramer::kDefaultMaxLineBytes + 10, 'y') + "\n");
    ASSERT_TRUE(until([&] { return disconnects == 1; }));
    // After a close from the other side Api still holds the socket object, merely unconnected;
    // socketDisconnect() is what resets it to null.
    EXPECT_FALSE(api.socket()->isConnected());
    EXPECT_EQ(networkReports.size() + reports.size(), 1u);
}

// A line nested 400,000 deep (under the line cap) and a number too large for a double are
// reported as unreadable lines where the line is read; the lines after them still arrive.
TEST_F(CommunicatorSocketTest, DeeplyNestedLinesAndHugeNumbersAreSkippedWithAReport) {
    std::vector<std::string> networkReports;
    network.setErrorReporter([&](const std::string& m) { networkReports.push_back(m); });
    auto socket = connected();
    socket->when("after", noting("after"));
    const std::string deep = R"({"key":"after","data":)" + testing_support::nestedArrays(400000) + "}";
    // Keeps the test honest: over the cap, the line would close the connection instead of being
    // skipped.
    ASSERT_LT(deep.size(), engine::LineFramer::kDefaultMaxLineBytes);
    server.sendSocket(deep + "\n" +
                      R"({"key":"after","data":1e999})"
                      "\n"
                      R"({"key":"after","data":5})"
                      "\n");
    ASSERT_TRUE(until([&] { return got.size() == 1; }));
    EXPECT_EQ(got, (Got{{"after", 5}}));
    // The reports follow line order: first the nesting, then 1e999, which lies beyond the largest
    // double of about 1.8e308.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("nested deeper than 64 levels"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("a number is out of range"), std::string::npos) << reports[1];
    EXPECT_TRUE(networkReports.empty());
    EXPECT_TRUE(socket->isConnected());
}

TEST_F(CommunicatorSocketTest, AnUnreachableAddressIsReported) {
    api.socketConnect("127.0.0.1:" + std::to_string(net_test::closedPort()),
                      [&] { log.push_back("connected"); });
    ASSERT_TRUE(until([&] { return !reports.empty(); }));
    EXPECT_TRUE(reported("failed"));
    // A failed attempt leaves the socket object in place, so it can still be asked for its state.
    EXPECT_FALSE(api.socket()->isConnected());
    EXPECT_TRUE(log.empty());
}

struct AddressCase {
    const char* text;
    std::string host;
    int port;
};

TEST(JSONSocketAddress, HostBeforeTheFirstColonPortAfterTheLast) {
    // In "h:x:9000" the host ends at the first colon and the port starts after the last, so "x" is
    // dropped. "80abc" gives its leading digits, 80. A missing port, 99999 (above 65535) and -1
    // all give port 0 without an error.
    const std::vector<AddressCase> cases = {
        {"h:x:9000", "h", 9000},
        {"127.0.0.1:8471", "127.0.0.1", 8471},
        {"game.example:443", "game.example", 443},
        {"host:80abc", "host", 80},
        {"host", "host", 0},
        {"host:", "host", 0},
        {":9000", "", 9000},
        {"host:99999", "host", 0},
        {"host:-1", "host", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto address = JSONSocket::parseAddress(c.text);
        EXPECT_EQ(address.host, c.host);
        EXPECT_EQ(address.port, c.port);
    }
}

TEST_F(CommunicatorSocketTest, AnAddressWithTwoColonsConnectsToTheLastPort) {
    // The same rule through a real connection: the middle part is ignored and the port after the
    // last colon is dialled.
    api.socketConnect("127.0.0.1:ignored:" + std::to_string(server.socketPort()),
                      [&] { log.push_back("connected"); });
    ASSERT_TRUE(until([&] { return !log.empty(); }));
    EXPECT_TRUE(api.socket()->isConnected());
}

} // namespace

namespace {

// A flood of unreadable lines is reported three times and then once more as a count.
TEST_F(CommunicatorSocketTest, AFloodOfUnreadableLinesIsSummarised) {
    auto socket = connected();
    socket->when("after", noting("after"));
    std::string flood;
    for (int i = 0; i < 2000; ++i) flood += "garbage " + std::to_string(i) + "\n";
    server.sendSocket(flood + R"({"key":"after","data":1})" "\n");
    ASSERT_TRUE(until([&] { return got.size() == 1; }));
    // Three single reports and one summary for the remaining 2000 - 3 = 1997 lines. The summary is
    // already there when the valid line after the flood has been delivered.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3], "and 1997 more unreadable socket lines; skipped");
}

} // namespace
