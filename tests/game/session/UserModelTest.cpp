/*
 * Checks how the user model takes in server data, hearts and money, and how its once-a-second
 * countdown decides when to ask the server for the user again. The first group calls the model
 * directly or through events and never needs a reply. The second lets a scripted server finish the
 * start-up, then moves the clock by hand and counts ticks and requests. Counters are read before
 * each measured step, because start-up and set-up raise the same events.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;

namespace {

// The user model on its own: the container is started, the network never polled.
class UserModelTest : public SessionTest {
protected:
    void SetUp() override { start(); }
    std::vector<std::string> sequence() const {
        std::vector<std::string> out;
        for (const char* type : {MainGameEvent::CONQUEST_HEARTS_UPDATED, MainGameEvent::USER_MODEL_UPDATED})
            for (double t : times(type)) out.push_back(type + std::string("@") + std::to_string(t));
        return out;
    }
};

} // namespace

TEST_F(UserModelTest, UpdateReadsTheUserInfo) {
    // Each row holds the data given to update() and the values expected afterwards. Hearts are
    // capped at five, so 7 becomes 5, and a user without the fields gives 0 hearts and a fill time
    // of 0.
    struct Case {
        const char* name;
        json data;
        int hearts;
        bool reloadBattles;
        int fillTime;
    } cases[] = {
        {"seven lives hold five", {{"user", user(7, 90)}}, 5, true, 90},
        {"no lives count as none", {{"user", json{{"id", 4}}}}, 0, true, 0},
        {"reloadBattles false", {{"user", user(2, 12)}, {"reloadBattles", false}}, 2, false, 12},
        {"reloadBattles present but null", {{"user", user(2, 12)}, {"reloadBattles", nullptr}}, 2, false, 12},
        {"a fraction of a second is cut off", {{"user", user(3, 0)}}, 3, true, 0},
    };
    // Index 4 is the last row, so a row inserted before it must move this index as well. The
    // fraction is dropped, not rounded: 41.9 gives 41, not 42.
    cases[4].data["user"]["nextConquestLive"] = 41.9;
    cases[4].fillTime = 41;
    // The rows run on one model in sequence, so they also show that nothing is carried over. The
    // fill time goes from 90 back to 0 in the second row, and reloadBattles returns to true in the
    // last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userModel->update(c.data);
        EXPECT_EQ(userModel->getHearts(), c.hearts);
        EXPECT_EQ(userModel->reloadBattles, c.reloadBattles);
        EXPECT_EQ(userModel->conqHeartFillTime, c.fillTime);
    }
    EXPECT_EQ(userModel->battleRank, 1);
    EXPECT_EQ(userModel->battleStars, 0);
    EXPECT_TRUE(userModel->pollingStarted());
}

TEST_F(UserModelTest, HeartsAreAnnouncedBeforeTheUserAndMoneyReplacesBoth) {
    // Kept to compare after the update. The model must fill the same object, so that code already
    // holding this pointer sees the new values.
    auto player = userModel->localPlayer;
    userModel->update({{"user", user(3)}});
    EXPECT_EQ(userModel->localPlayer, player) << "updated in place";
    std::vector<std::string> events = sequence();
    ASSERT_EQ(count(MainGameEvent::CONQUEST_HEARTS_UPDATED), 1);
    ASSERT_EQ(count(MainGameEvent::USER_MODEL_UPDATED), 1);

    // Both listeners write to one list, which makes the order between the two event types visible;
    // two separate counts would not show it.
    std::vector<std::string> order;
    auto a = dispatcher().addEventListener(MainGameEvent::CONQUEST_HEARTS_UPDATED,
                                           [&](engine::Event&) { order.push_back("hearts"); });
    auto b = dispatcher().addEventListener(MainGameEvent::USER_MODEL_UPDATED,
                                           [&](engine::Event&) { order.push_back("user"); });
    userModel->update({{"user", user(4)}});
    EXPECT_EQ(order, (std::vector<std::string>{"hearts", "user"}));

    // The amounts are read through the pointer taken at the top, which still works because the
    // update kept the object.
    userModel->setMoney(250, 3);
    EXPECT_EQ(player->gold, 250);
    EXPECT_EQ(player->diamonds, 3);
    EXPECT_EQ(order.back(), "user");
    // Data without a user is rejected with an exception, and the four hearts from the last good
    // update stay.
    EXPECT_THROW(userModel->update({{"reloadBattles", true}}), std::invalid_argument);
    EXPECT_EQ(userModel->getHearts(), 4);
}

TEST_F(UserModelTest, SetHeartsAndRefunds) {
    // Every row sets the hearts to holding, runs act, then compares the count and whether the
    // change was announced. A failed connection or a cancelled conquest gives one heart back. At 5
    // hearts, a request for 6 ends at 5 and is still announced, but a request for 5 is not; -2
    // ends at 0.
    struct Case {
        int holding;
        std::function<void(UserModelTest&)> act;
        int hearts;
        bool announced;
    } cases[] = {
        {5, [](UserModelTest& t) { t.dispatcher().dispatchEventWith(MainGameEvent::SOCKET_CONNECT_FAIL); }, 5,
         true},
        {4, [](UserModelTest& t) { t.dispatcher().dispatchEventWith(MainGameEvent::SOCKET_CONNECT_FAIL); }, 5,
         true},
        {2, [](UserModelTest& t) { t.dispatcher().dispatchEventWith(MainGameEvent::CANCEL_CONQUEST); }, 3,
         true},
        {5, [](UserModelTest& t) { t.userModel->setHearts(6); }, 5, true},
        {5, [](UserModelTest& t) { t.userModel->setHearts(5); }, 5, false},
        {1, [](UserModelTest& t) { t.userModel->setHearts(-2); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holding);
        userModel->setHearts(c.holding);
        // Read after setHearts(holding), since that call may announce a change of its own.
        int before = count(MainGameEvent::CONQUEST_HEARTS_UPDATED);
        c.act(*this);
        EXPECT_EQ(userModel->getHearts(), c.hearts);
        EXPECT_EQ(count(MainGameEvent::CONQUEST_HEARTS_UPDATED) - before, c.announced ? 1 : 0);
    }

    // A screen's listener hears the failure with the heart given back already.
    userModel->setHearts(3);
    // Hearts never go below 0, so -1 left here would mean that the listener did not run.
    int heard = -1;
    auto screen = dispatcher().addEventListener(MainGameEvent::SOCKET_CONNECT_FAIL,
                                                [&](engine::Event&) { heard = userModel->getHearts(); });
    dispatcher().dispatchEventWith(MainGameEvent::SOCKET_CONNECT_FAIL);
    EXPECT_EQ(heard, 4);
}

namespace {

// After a first start, the user info that the polling asks for.
class PollingBase : public SessionTest {
protected:
    // Scripts the reply for the user info and sets the refresh period. The listener must be added
    // after start(), when there is a dispatcher, and before until() lets the configuration arrive.
    // The period is then written at the moment that event is heard.
    void startWith(const json& pollingUser, int pollingTime = 30) {
        useServer({{{"path", "users/info"},
                    {"params", {{"session", "local-session"}}},
                    {"reply", {{"data", {{"user", pollingUser}}}}}}});
        start();
        auto configured =
            dispatcher().addEventListener(MainGameEvent::SERVER_CONFIG_LOADED, [=, this](engine::Event&) {
                gameModel->pollingTime = pollingTime;
            });
        ASSERT_TRUE(until([&] { return comm->startupDone() && actions().size() >= 5; }));
        settle();
    }
    // Counts the requests in the recorded actions; each comparison adds 0 or 1.
    int userInfoRequests() const {
        int n = 0;
        for (const auto& path : actionPaths()) n += path == "GET users/info";
        return n;
    }
    // Returns the seconds left that each tick carried, oldest first. The cast throws if a payload
    // is not an int, so it checks the type too.
    std::vector<int> tickPayloads() const {
        std::vector<int> out;
        for (const std::any& data : payloads(MainGameEvent::CONQUEST_HEART_TIMER_TICK))
            out.push_back(std::any_cast<int>(data));
        return out;
    }
};

enum class Showing { Home, BattleLobby, Battle };

struct PollingCase {
    const char* name;
    Showing screen;
    int pollingTime;
    int refreshes; // in 61 seconds, with five hearts
};

class PollingTest : public PollingBase, public ::testing::WithParamInterface<PollingCase> {};

} // namespace

TEST_P(PollingTest, RefreshesEveryPeriodOnlyWhereTheUserIsShown) {
    const PollingCase& c = GetParam();
    startWith(user(5, 0), c.pollingTime);
    switch (c.screen) {
    case Showing::Home:
        navigate<game::HomeScreen>();
        break;
    case Showing::BattleLobby:
        navigate<game::BattleLobbyScreen>();
        break;
    case Showing::Battle:
        navigate<game::BattleScreen>();
        break;
    }
    // Read after the navigation, so that whatever opening the screen sends is not counted.
    int before = userInfoRequests();
    std::size_t ticks = tickPayloads().size();
    // With a period of 30 seconds, refreshes fall at 30 and 60, so 61 seconds hold two. The battle
    // screen keeps ticking but asks for nothing, and a period of 0 turns the refresh off.
    advanceSettling(61);
    EXPECT_EQ(tickPayloads().size() - ticks, 61u) << "one tick a second";
    EXPECT_EQ(userInfoRequests() - before, c.refreshes);
}

INSTANTIATE_TEST_SUITE_P(Screens, PollingTest,
                         ::testing::Values(PollingCase{"Home", Showing::Home, 30, 2},
                                           PollingCase{"BattleLobby", Showing::BattleLobby, 30, 2},
                                           PollingCase{"Battle", Showing::Battle, 30, 0},
                                           PollingCase{"HomeWithoutPeriod", Showing::Home, 0, 0}),
                         [](const ::testing::TestParamInfo<PollingCase>& info) { return info.param.name; });

TEST_F(PollingBase, TheCountdownAtZeroWithFewHeartsAsksEverySecondUntilAReply) {
    startWith(user(3, 2));
    ASSERT_EQ(userModel->getHearts(), 3);
    ASSERT_EQ(userModel->conqHeartFillTime, 2);
    navigate<game::HomeScreen>();
    std::size_t ticks = tickPayloads().size();
    // Counts requests as they are started, because the server cannot have seen them while the
    // network is not polled.
    int sent = count(MainGameEvent::HTTP_COMM_STARTED);
    std::vector<int> asked;
    for (int i = 0; i < 4; ++i) {
        advance(1); // the network is not polled: no reply arrives meanwhile
        asked.push_back(count(MainGameEvent::HTTP_COMM_STARTED) - sent);
    }
    std::vector<int> all = tickPayloads();
    // Leaves out the ticks from before the measured seconds. The countdown of 2 then reads 1, 0,
    // 0, 0: nothing is asked at 1, and each second spent at 0 sends one more request.
    std::vector<int> carried(all.begin() + static_cast<long>(ticks), all.end());
    EXPECT_EQ(carried, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));

    // The replies bring the countdown back: no more asking.
    ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    EXPECT_EQ(userModel->conqHeartFillTime, 2);
    // One second takes the restored countdown from 2 to 1, so the total stays at the three
    // requests sent before.
    advance(1);
    EXPECT_EQ(tickPayloads().back(), 1);
    EXPECT_EQ(count(MainGameEvent::HTTP_COMM_STARTED) - sent, 3);
}

// A countdown of 0 does not matter when the hearts are full. With a period of 5, four seconds send
// nothing and the fifth sends one request.
TEST_F(PollingBase, FiveHeartsAtZeroAskOnlyEveryPeriod) {
    startWith(user(5, 0), 5);
    navigate<game::HomeScreen>();
    int sent = count(MainGameEvent::HTTP_COMM_STARTED);
    advance(4);
    EXPECT_EQ(count(MainGameEvent::HTTP_COMM_STARTED) - sent, 0);
    advance(1);
    EXPECT_EQ(count(MainGameEvent::HTTP_COMM_STARTED) - sent, 1);
}
