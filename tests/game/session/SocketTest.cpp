/*
 * Drives the conquest socket through the communication controller against the local test server,
 * checking what the client sends, which events it dispatches and which alerts it raises. Two kinds
 * of progress are kept apart: until and settle let network traffic through, while advance moves
 * the game's clock and so fires its delayed steps. Their order in a test therefore decides whether
 * a connection, a close or a timer comes first.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/events/MainGameEvent.hpp"

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;
using Kind = game::CommController::WindowRequest::Kind;

namespace {

class ConquestSocketTest : public SessionTest {
protected:
    // A first start against the default set with these socket scripts in front.
    void startWith(const json& socket = json::array()) {
        useServer(json::array(), socket);
        start();
        // The locale is awaited too, because a test compares an alert with its translated text.
        ASSERT_TRUE(until([&] { return comm->startupDone() && scene->locale().localeLoaded(); }));
        settle();
    }
    std::vector<json> linesReceived() const {
        std::vector<json> out;
        for (const auto& line : server->socketLinesReceived()) out.push_back(json::parse(line));
        return out;
    }
};

} // namespace

TEST_F(ConquestSocketTest, ConnectsSaysTheSessionAndAnnouncesItHalfASecondLater) {
    startWith();
    comm->connectSocket();
    ASSERT_TRUE(until([&] { return gameModel->socketServerConnected; }));
    // The connected flag is the client's view; the server may not have read the first line yet, so
    // its arrival needs a wait of its own.
    ASSERT_TRUE(until([&] { return !linesReceived().empty(); }));
    EXPECT_EQ(linesReceived()[0], (json{{"key", "session_set"}, {"data", {{"sessionId", "local-session"}}}}));

    // 0.4 s is still short of the half second and 0.4 + 0.15 = 0.55 s is past it. The further 6 s
    // go beyond the five-second limit, so a give-up step left pending would show itself.
    advance(0.4);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 0);
    advance(0.15);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 1);
    advance(6);
    EXPECT_EQ(count(MainGameEvent::SOCKET_CONNECT_FAIL), 0) << "the connect-fail step was cancelled";
    EXPECT_TRUE(windows.empty());

    comm->disconnectSocket();
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_DISCONNECTED), 1) << "before disconnectSocket returns";
    EXPECT_FALSE(gameModel->socketServerConnected);
    EXPECT_FALSE(comm->api.socket());
}

TEST_F(ConquestSocketTest, ASocketThatHasNotConnectedInFiveSecondsIsGivenUp) {
    startWith();
    // With hearts already at five the refund cannot show in the number, so the count of heart
    // events below is what proves it ran.
    ASSERT_EQ(userModel->getHearts(), 5);
    comm->connectSocket();
    // The network is not polled: the connection cannot complete before the step runs.
    advance(4.9);
    EXPECT_EQ(count(MainGameEvent::SOCKET_CONNECT_FAIL), 0);
    advance(0.2);
    EXPECT_EQ(count(MainGameEvent::SOCKET_CONNECT_FAIL), 1);
    ASSERT_EQ(windowsOf(Kind::Alert).size(), 1u);
    EXPECT_EQ(windowsOf(Kind::Alert)[0]->request.text, "Connection fail");
    EXPECT_TRUE(windowsOf(Kind::Alert)[0]->request.localize);
    EXPECT_EQ(userModel->getHearts(), 5) << "never above five";
    EXPECT_EQ(count(MainGameEvent::CONQUEST_HEARTS_UPDATED), 2) << "the guest's hearts, then the refund";

    // A connection that would come now is not used.
    settle(0.5);
    // The first settle lets a late connection arrive, the second gives one more chance for a line
    // to reach the server, and the second of game time between them would fire a pending
    // announcement.
    advance(1);
    settle(0.2);
    EXPECT_TRUE(linesReceived().empty()) << "no session_set";
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 0);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_DISCONNECTED), 0);
    EXPECT_FALSE(gameModel->socketServerConnected);
    EXPECT_FALSE(comm->api.socket());

    // The next attempt works as usual.
    comm->connectSocket();
    ASSERT_TRUE(until([&] { return gameModel->socketServerConnected; }));
    advance(0.6);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 1);
}

TEST_F(ConquestSocketTest, ASocketClosedBeforeTheHalfSecondIsNeverAnnounced) {
    // The server closes on receiving session_set, and no game time passes until the disconnect has
    // been seen, so the announcement is still pending when the socket goes.
    startWith({{{"on", "session_set"}, {"steps", {{{"close", true}}}}}});
    comm->connectSocket();
    ASSERT_TRUE(until([&] { return count(MainGameEvent::SOCKET_SERVER_DISCONNECTED) == 1; }));
    advance(1);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 0);
    EXPECT_FALSE(gameModel->socketServerConnected);
}

TEST_F(ConquestSocketTest, ARefusedSessionShowsItsAlertInsteadOfTheAnnouncement) {
    json refusal = {{"key", "session_set_out"}, {"data", {{"error", "bad session"}}}};
    json step = {{"send", refusal}};
    json script = {{"on", "session_set"}, {"steps", json::array({step})}};
    startWith(json::array({script}));
    comm->connectSocket();
    ASSERT_TRUE(until([&] { return !windowsOf(Kind::Alert).empty(); }));
    advance(1);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 0);
    const auto& alert = windowsOf(Kind::Alert)[0]->request;
    EXPECT_FALSE(alert.localize);
    EXPECT_EQ(alert.text, scene->locale().getString("LOC_SetSessErr"));
    // Rules out the equality above passing merely because both sides hold the untranslated key.
    EXPECT_NE(alert.text, "LOC_SetSessErr");
}

TEST_F(ConquestSocketTest, DisconnectLeavesNoSocketOrAConnectingOneAlone) {
    startWith();
    comm->disconnectSocket();
    comm->connectSocket();
    comm->disconnectSocket(); // still connecting
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_DISCONNECTED), 0);
    // No new connectSocket call is made, so reaching the connected state shows that the earlier
    // attempt survived the disconnect.
    ASSERT_TRUE(until([&] { return gameModel->socketServerConnected; }));
    ASSERT_TRUE(until([&] { return !linesReceived().empty(); }));
}

TEST_F(ConquestSocketTest, ANewSocketDiscardsTheOldOne) {
    startWith();
    comm->connectSocket();
    ASSERT_TRUE(until([&] { return gameModel->socketServerConnected; }));
    comm->connectSocket();
    // Counted without letting the network run: the old socket's disconnect is dispatched inside
    // the second connectSocket call.
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_DISCONNECTED), 1);
    ASSERT_TRUE(until([&] { return gameModel->socketServerConnected; }));
    // Six seconds cover both the half-second and the five-second steps, so one left over from the
    // first socket would add an event here.
    advance(6);
    EXPECT_EQ(count(MainGameEvent::SOCKET_CONNECT_FAIL), 0);
    EXPECT_EQ(count(MainGameEvent::SOCKET_SERVER_CONNECTED), 1)
        << "the first was replaced before its half second";
}
