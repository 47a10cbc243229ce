/*
 * Tests the line-based sockets made by Network against a local development server. Connecting and
 * sending return at once, and what happens on the connection is told through callbacks while
 * Network::poll() runs. The fixture collects the callbacks of a socket in an Events record and
 * polls until the expected entries are there. Many tests begin with greeted(), which connects and
 * removes the server's first line, and then send a key that makes the server behave in a certain
 * way.
 */
#include "engine/net/Network.hpp"

#include "tests/engine/net/Ports.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"

#include <gtest/gtest.h>

using engine::Network;
using engine::Socket;
using engine::SocketError;
using engine::SocketErrorKind;
using engine::SocketOptions;
using nlohmann::json;
using testing_support::DevServer;
using testing_support::pollUntil;

namespace {

// What one socket reported, and whether anything came outside a poll.
struct Events {
    int connects = 0;
    std::vector<std::string> lines;
    // An attempt that never became a connection is reported here, the end of an open connection in
    // closes. Tests check both lists, so that a failure on the wrong path is noticed.
    std::vector<SocketError> connectFails;
    std::vector<SocketError> closes;
    bool outsidePoll = false;
};

class SocketTest : public ::testing::Test {
protected:
    // The callbacks hold a reference to the Events, so the record must outlive the socket; the
    // tests declare it first for that reason.
    std::shared_ptr<Socket> open(Events& events, SocketOptions options = {}) {
        auto socket = network.createSocket(options);
        socket->onConnect([&] {
            ++events.connects;
            events.outsidePoll |= !polling;
        });
        socket->onLine([&](const std::string& line) {
            events.lines.push_back(line);
            events.outsidePoll |= !polling;
        });
        socket->onConnectFail([&](const SocketError& e) {
            events.connectFails.push_back(e);
            events.outsidePoll |= !polling;
        });
        socket->onClose([&](const SocketError& e) {
            events.closes.push_back(e);
            events.outsidePoll |= !polling;
        });
        return socket;
    }

    void pollOnce() {
        // The callbacks compare against this flag, so one that came straight out of connect() or
        // send() would set outsidePoll.
        polling = true;
        network.poll();
        polling = false;
    }

    bool until(const std::function<bool()>& done) {
        return pollUntil(done, [&] { pollOnce(); });
    }

    // Connected, greeted by the server's "hello" line, and that line taken away.
    std::shared_ptr<Socket> greeted(Events& events, SocketOptions options = {}) {
        auto socket = open(events, options);
        socket->connect("127.0.0.1", server.socketPort());
        EXPECT_TRUE(until([&] { return !events.lines.empty(); }));
        // The lines counted by a test then start at zero, while connects stays at 1.
        events.lines.clear();
        return socket;
    }

    static std::string say(const std::string& key) {
        // The line end is part of the text, because send() passes on the bytes it is given and
        // adds none.
        return json({{"key", key}, {"data", nullptr}}).dump() + "\n";
    }

    // Declared before the network, so the network is destroyed first, while the server is still
    // there.
    DevServer server{"wire"};
    Network network;
    bool polling = false;
};

} // namespace

TEST_F(SocketTest, ConnectsReceivesLinesAndSendsThemExactly) {
    Events events;
    auto socket = open(events);
    socket->connect("127.0.0.1", server.socketPort());
    ASSERT_TRUE(until([&] { return !events.lines.empty(); }));
    EXPECT_EQ(events.connects, 1);
    EXPECT_EQ(json::parse(events.lines[0]),
              json({{"key", "hello"}, {"data", {{"socket", server.socketAddress()}}}}));

    // Mixes an escaped and a plain "é" with escaped quotes. The server must record exactly this
    // text, so parsing and writing it again on the way would show as a difference.
    const std::string line = R"({"data":{"text":"caf\u00e9 \"quoted\"","utf8":"é"},"key":"ping"})";
    socket->send(line + "\n");
    ASSERT_TRUE(until([&] { return events.lines.size() == 2; }));
    EXPECT_EQ(json::parse(events.lines[1])["key"], "pong");
    EXPECT_EQ(server.socketLinesReceived(), std::vector<std::string>{line});
    EXPECT_FALSE(events.outsidePoll);
}

TEST_F(SocketTest, TwoLinesInOneReadAreDeliveredInOrder) {
    Events events;
    auto socket = greeted(events);
    socket->send(say("twoLines"));
    ASSERT_TRUE(until([&] { return events.lines.size() == 2; }));
    EXPECT_EQ(events.lines, (std::vector<std::string>{R"({"key":"first"})", R"({"key":"second"})"}));
}

TEST_F(SocketTest, LineSplitInsideAUtf8CharacterArrivesOnceWhole) {
    Events events;
    auto socket = greeted(events);
    socket->send(say("split"));
    ASSERT_TRUE(until([&] { return !events.lines.empty(); }));
    EXPECT_EQ(events.lines, std::vector<std::string>{"{\"key\":\"split\",\"data\":\"caf\xC3\xA9\"}"});
    // The server sends nothing more; a second delivery would show up by the greeting's ping reply.
    socket->send(say("ping"));
    // The reply to the ping marks the end: had the split line been delivered twice, the second
    // entry would be that copy and not "pong".
    ASSERT_TRUE(until([&] { return events.lines.size() == 2; }));
    EXPECT_EQ(json::parse(events.lines[1])["key"], "pong");
}

TEST_F(SocketTest, MalformedLineIsPassedOnAndLaterLinesStillArrive) {
    Events events;
    auto socket = greeted(events);
    socket->send(say("malformed"));
    ASSERT_TRUE(until([&] { return events.lines.size() == 2; }));
    // The socket passes on text without checking that it is JSON, so a bad line is left to the
    // listener and does not close the connection.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"this is not JSON", R"({"key":"after"})"}));
    EXPECT_EQ(socket->state(), Socket::State::Open);
}

TEST_F(SocketTest, ServerClosingDeliversTheLastLinesThenOneClose) {
    Events events;
    auto socket = greeted(events);
    socket->send(say("closeMe"));
    ASSERT_TRUE(until([&] { return !events.closes.empty(); }));
    // The line sent just before the server closed must not be lost, even though the close is
    // already known by now.
    EXPECT_EQ(events.lines, std::vector<std::string>{R"({"key":"bye"})"});
    EXPECT_EQ(events.closes[0].kind, SocketErrorKind::PeerClosed);
    EXPECT_EQ(socket->state(), Socket::State::Closed);
    EXPECT_FALSE(socket->send(say("ping")));
    // The further polls give a repeated close notification the chance to appear.
    for (int i = 0; i < 10; ++i) pollOnce();
    EXPECT_EQ(events.closes.size(), 1u);
    EXPECT_TRUE(events.connectFails.empty());
}

TEST_F(SocketTest, ConnectFailuresAreReportedOnceAndNeverAsAConnection) {
    net_test::SilentListener silent;
    struct Case {
        std::string name;
        std::string host;
        int port;
        SocketErrorKind kind;
        Events events;
    };
    std::vector<Case> cases;
    cases.push_back({"refused", "127.0.0.1", net_test::closedPort(), SocketErrorKind::ConnectFailed, {}});
    cases.push_back({"never answered", "127.0.0.1", silent.port(), SocketErrorKind::Timeout, {}});
    cases.push_back({"port 0", "127.0.0.1", 0, SocketErrorKind::BadAddress, {}});
    // Port numbers end at 65535, so 70000 has to be refused instead of being cut down to 16 bits.
    cases.push_back({"port too high", "127.0.0.1", 70000, SocketErrorKind::BadAddress, {}});
    cases.push_back({"no host", "", server.socketPort(), SocketErrorKind::BadAddress, {}});
    std::vector<std::shared_ptr<Socket>> sockets;
    // All cases are in the vector before the first socket is opened, because the callbacks refer
    // to the Events inside it and a later push_back could move them.
    for (auto& c : cases) {
        SocketOptions options;
        // Keeps the unanswered connect short; the other cases are expected to fail for reasons of
        // their own.
        options.connectTimeout = 0.3;
        sockets.push_back(open(c.events, options));
        sockets.back()->connect(c.host, c.port);
        EXPECT_TRUE(c.events.connectFails.empty()) << c.name << ": reported from inside connect()";
    }
    ASSERT_TRUE(until([&] {
        return std::all_of(cases.begin(), cases.end(),
                           [](const Case& c) { return !c.events.connectFails.empty(); });
    }));
    // Every case has failed once by now, so a second report would come in these polls and break
    // the size check.
    for (int i = 0; i < 5; ++i) pollOnce();
    for (const auto& c : cases) {
        ASSERT_EQ(c.events.connectFails.size(), 1u) << c.name;
        EXPECT_EQ(c.events.connectFails[0].kind, c.kind)
            << c.name << ": " << c.events.connectFails[0].message;
        EXPECT_EQ(c.events.connects, 0) << c.name;
        EXPECT_TRUE(c.events.closes.empty()) << c.name;
        EXPECT_FALSE(c.events.outsidePoll) << c.name;
    }
}

TEST_F(SocketTest, ResolvesHostNames) {
    Events events;
    auto socket = open(events);
    socket->connect("localhost", server.socketPort());
    // A connect failure ends the wait as well. The checks below then fail without first using up
    // the time allowed for polling.
    ASSERT_TRUE(until([&] { return !events.lines.empty() || !events.connectFails.empty(); }));
    EXPECT_EQ(events.connects, 1);
    EXPECT_EQ(json::parse(events.lines.at(0))["key"], "hello");
}

TEST_F(SocketTest, OverlongLineClosesTheConnectionWithAReport) {
    std::vector<std::string> reports;
    network.setErrorReporter([&](const std::string& m) { reports.push_back(m); });
    Events events;
    SocketOptions options;
    // Still large enough for the greeting, which greeted() has to receive before the long line is
    // asked for.
    options.maxLineBytes = 64;
    auto socket = greeted(events, options);
    socket->send(say("longLine"));
    ASSERT_TRUE(until([&] { return !events.closes.empty(); }));
    // No part of the overlong line is handed out, neither its beginning nor a shortened form.
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(events.closes[0].kind, SocketErrorKind::LineTooLong);
    EXPECT_EQ(socket->state(), Socket::State::Closed);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("longer than 64 bytes"), std::string::npos);
}

TEST_F(SocketTest, WritesMadeBeforeTheConnectionOpensGoOutInOrder) {
    Events events;
    auto socket = open(events);
    // Sent before connect() was even called, and the next one while the connection is still
    // opening. Both have to be kept and written in this order once it is open.
    socket->send(R"({"key":"one"})"
                 "\n");
    socket->connect("127.0.0.1", server.socketPort());
    socket->send(R"({"key":"two"})"
                 "\n");
    // Waits on the server's record, because none of the callbacks used here tells when the bytes
    // have gone out.
    ASSERT_TRUE(until([&] { return server.socketLinesReceived().size() == 2; }));
    EXPECT_EQ(server.socketLinesReceived(),
              (std::vector<std::string>{R"({"key":"one"})", R"({"key":"two"})"}));
    EXPECT_EQ(socket->unsentBytes(), 0u);
}

TEST_F(SocketTest, CloseInsideALineCallbackStopsDelivery) {
    Events events;
    auto socket = greeted(events);
    // Replaces the listener set by open(), so each line is recorded once. Both lines come from a
    // single request, and the close in the first callback must hold back the second line.
    socket->onLine([&](const std::string& line) {
        events.lines.push_back(line);
        socket->close();
    });
    socket->send(say("twoLines"));
    ASSERT_TRUE(until([&] { return !events.lines.empty(); }));
    for (int i = 0; i < 10; ++i) pollOnce();
    EXPECT_EQ(events.lines, std::vector<std::string>{R"({"key":"first"})"});
    EXPECT_TRUE(events.closes.empty()) << "closing oneself is no close notification";
    // The server sees the connection end.
    ASSERT_TRUE(until([&] {
        auto records = server.socketRecords();
        // value() gives an empty string for a record without an "event" entry, so such a record
        // just keeps the loop waiting.
        return !records.empty() && records.back().value("event", "") == "close";
    }));
}

TEST_F(SocketTest, SocketDroppedByItsOwnerIsNoLongerPolled) {
    int lines = 0;
    // Created directly, so this variable is the one owner in the test; the single line awaited
    // below is the greeting.
    auto socket = network.createSocket();
    socket->onLine([&](const std::string&) { ++lines; });
    socket->connect("127.0.0.1", server.socketPort());
    std::weak_ptr<Socket> watch = socket;
    ASSERT_TRUE(until([&] { return lines == 1; }));
    // Asks for two more lines, which would raise the count to 3 if the socket were still polled.
    socket->send(say("twoLines"));
    socket.reset();
    // Shows that Network holds no owning pointer to its sockets: dropping the last outside one
    // destroys the socket at once.
    EXPECT_TRUE(watch.expired());
    for (int i = 0; i < 20; ++i) pollOnce();
    EXPECT_EQ(lines, 1);
}

TEST_F(SocketTest, ThrowingListenerIsReportedAndTheNextLineStillArrives) {
    std::vector<std::string> reports;
    network.setErrorReporter([&](const std::string& m) { reports.push_back(m); });
    Events events;
    auto socket = greeted(events);
    socket->onLine([&](const std::string& line) {
        events.lines.push_back(line);
        // Throws for the first line only. The line is recorded before that, so the test can see
        // that it was delivered and that the second one followed.
        if (events.lines.size() == 1) throw std::runtime_error("listener failed");
    });
    socket->send(say("twoLines"));
    ASSERT_TRUE(until([&] { return events.lines.size() == 2; }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("listener failed"), std::string::npos);
}
