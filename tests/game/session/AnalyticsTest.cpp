/*
 * Checks that a session posts one clientStart event at start-up and one loadingFinished event once
 * it is under way, and that an unreachable statistics endpoint disturbs nothing the player sees.
 * The requests are read back from the local server after polling.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"

#include "tests/engine/net/Ports.hpp"

using session_test::json;
using session_test::SessionTest;

TEST_F(SessionTest, TheTwoStartUpEventsReachTheStatisticsEndpoint) {
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone() && statistics().size() == 1; }));
    json clientStart = statistics()[0];
    EXPECT_EQ(clientStart["method"], "POST");
    EXPECT_EQ(clientStart["form"], (json{{"type", "clientStart"}, {"timing", "0"}}));

    // The session clock moves 2.5 s, which the second event reports as a timing of 2500
    // milliseconds.
    advance(2.5);
    navigate<game::HomeScreen>();
    navigate<game::BattleScreen>();
    ASSERT_TRUE(until([&] { return statistics().size() == 2; }));
    settle();
    ASSERT_EQ(statistics().size(), 2u) << "one loadingFinished however many navigations";
    EXPECT_EQ(statistics()[1]["form"], (json{{"type", "loadingFinished"},
                                             {"timing", "2500"},
                                             {"user_id", "1001"},
                                             {"session", "local-session"},
                                             {"data", R"({"deviceId":"device-1"})"}}));
}

TEST_F(SessionTest, AnUnreachableStatisticsEndpointChangesNothing) {
    // Set before start(), so that the start-up event already goes to the closed port.
    statisticsUrl = "http://127.0.0.1:" + std::to_string(net_test::closedPort());
    start();
    navigate<game::HomeScreen>();
    ASSERT_TRUE(until([&] { return comm->startupDone() && actions().size() >= 5; }));
    settle();
    EXPECT_TRUE(windows.empty()) << "no no-network window for the statistics";
    EXPECT_EQ(analytics->deviceId(), "device-1");
    EXPECT_TRUE(statistics().empty());
}
