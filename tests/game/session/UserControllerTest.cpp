/*
 * Drives a started session with dispatched events and a scripted server, and reads the results
 * from the user model, the navigation and the recorded events. A profile request passes through
 * the dispatcher and ends as a remembered player plus an open view, while a statistics load ends
 * as one event carrying the server's data.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;

TEST_F(SessionTest, AProfileRequestRemembersThePlayerAndOpensTheProfile) {
    start();
    auto row = std::make_shared<game::ShortPlayerInfo>();
    row->id = 41;
    dispatcher().dispatchEventWith(MainGameEvent::VIEW_PROFILE_REQ, false, row);
    EXPECT_EQ(userModel->requestedPlayerProfile, row);
    EXPECT_TRUE(navigation->currentView().is<game::ProfileScreen>());

    // Another payload opens the local player's profile.
    advance(0.5);
    navigate<game::HomeScreen>();
    advance(0.5);
    // The text matches the earlier id 41, but its type is not a player row, so the remembered
    // player must be cleared.
    dispatcher().dispatchEventWith(MainGameEvent::VIEW_PROFILE_REQ, false, std::string("41"));
    EXPECT_FALSE(userModel->requestedPlayerProfile);
    EXPECT_TRUE(navigation->currentView().is<game::ProfileScreen>());
}

TEST_F(SessionTest, ProfileStatisticsArriveOnlyFromAGoodReply) {
    json stats{{"strongestCategoryId", 3}, {"battlesWon", 12}, {"power", 80}, {"country", "de"}};
    useServer({{{"path", "users/profile/42"}, {"reply", {{"data", stats}}}},
               {{"path", "users/profile/43"}, {"reply", {{"data", nullptr}, {"errors", {{{"code", 404}}}}}}},
               {{"path", "users/profile/44"}, {"reply", {{"data", nullptr}}}}});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    for (int id : {43, 44, 42}) userController->loadProfile(id);
    ASSERT_TRUE(until([&] { return count(MainGameEvent::PROFILE_UPDATED) == 1; }));
    // Gives the other two replies time to raise a wrong second event.
    settle();
    ASSERT_EQ(count(MainGameEvent::PROFILE_UPDATED), 1);
    EXPECT_EQ(std::any_cast<json>(payloads(MainGameEvent::PROFILE_UPDATED)[0]), stats);
}
