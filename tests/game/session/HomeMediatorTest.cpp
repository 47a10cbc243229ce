/*
 * Drives the phone home screen through its mediator against the local game server and checks what
 * a guest and a signed-in player get to see. The tests act by sending events, on the shared
 * dispatcher or on the rankings list itself, then read back the screen, the models and the
 * recorded requests. The steps come in a fixed order: startGame, goHome, then signIn where a
 * social player is needed. Replies and animations move separately, so a check usually waits for an
 * event first and then lets the views run on for a while.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/TimeUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattlePanel.hpp"
#include "game/views/components/ConquestPanel.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/list/rankings/RankingListItemRenderer.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/windows/LobbyWindow.hpp"

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;

namespace {

// Both conditions matter because a view can be taken away by its visible flag or by fading to
// alpha 0. EXPECT_FALSE(shown(...)) accepts either way; tests that need the flag itself ask
// visible() directly. Only the object's own state is read, not that of its parents.
bool shown(const engine::DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

// Everything in a row follows from its index. Power is 10000 - index, so rising indices are
// already in the descending order the ranking asks for. Index 7, for instance, gives user 5007,
// "friend 8", power 9993 and no life request, since 7 is odd.
json rankingRow(int index) {
    return {{"user_id", index == 5 ? 1001 : 5000 + index},
            {"name", index == 5 ? "Robin Local" : "friend " + std::to_string(index + 1)},
            {"avatar", ""},
            {"power", 10000 - index},
            {"facebook_id", "fb-" + std::to_string(index)},
            {"canRequestLife", index % 2 == 0},
            {"canInvite", false}};
}

// A page of the friends' all-time power ranking of 300 rows, the player at index 5.
json page(int start, int end, int loadedStart, int loadedEnd) {
    // The first two arguments only have to match the request's query; the other two decide which
    // rows are sent back, both ends included. page(0, 100, 0, 99) thus answers a request for 0 to
    // 100 with the 100 rows 0 to 99.
    json rows = json::array();
    for (int i = loadedStart; i <= loadedEnd; ++i) rows.push_back(rankingRow(i));
    // The player's place comes only with the window that starts at row 0: index 5 in the array,
    // position 6 counted from one. Later windows send null for both because row 5 is not among
    // their rows.
    json data = {{"rankings", rows},
                 {"loadedStartIndex", loadedStart},
                 {"loadedEndIndex", loadedEnd},
                 {"count", 300},
                 {"userArrayIndex", loadedStart == 0 ? json(5) : json(nullptr)},
                 {"userRealPosition", loadedStart == 0 ? json(6) : json(nullptr)}};
    return {{"path", "rankings"},
            {"params",
             {{"type", "power"},
              {"sortDir", "desc"},
              {"friendFilter", "friends"},
              {"timeFilter", "alltime"},
              {"startIndex", std::to_string(start)},
              {"endIndex", std::to_string(end)},
              {"includeRequestsInfo", "true"}}},
            {"reply", {{"data", data}}}};
}

// Home on the phone layout, driven by its mediator, with the session, the social and battle
// controllers and the rankings against the local game server (the default, social and home
// fixtures behind the test's own entries).
class HomeMediatorTest : public SessionTest {
protected:
    // The flags and the server entries have to be in place before start(). Entries passed in http
    // come before the fixture files, so a test replaces a single reply and keeps the rest.
    void startGame(const json& http = json::array()) {
        withSocial = true;
        withHome = true;
        useServer(http, json::array(), {"social.json", "home.json"});
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone(); }));
        settle();
        gameModel->assetsLoaded = true; // as once the loading screen has handed over
    }
    // Signing in takes three steps in this order: the device login ends, the profile answer names
    // the player, and the game server's reply leads to the logged-in event. The wait is for a
    // count of exactly 1, so this helper serves the first sign-in of a test.
    void signIn() {
        comm->facebookLogin();
        ASSERT_TRUE(social.finishLogin(true));
        ASSERT_TRUE(social.answerProfile({true, {{"local-1001", "Robin Local"}}, ""}));
        ASSERT_TRUE(until([&] { return count(MainGameEvent::LOGGED_IN_FACEBOOK) == 1; }));
    }
    void goHome() {
        navigate<game::HomeScreen>();
        advance(0.2);
        ASSERT_TRUE(homeMediator->homeScreen());
    }
    game::PhoneHomeScreen& screen() {
        // The cast is unchecked and the pointer is followed at once, so goHome must have succeeded
        // before. Home can be built again during a test; calling screen() each time gives the
        // current one, where a kept reference would still mean the old one.
        return static_cast<game::PhoneHomeScreen&>(*homeMediator->homeScreen());
    }
    // Lets replies arrive and the views move on, `seconds` of clock in small steps.
    void run(double seconds) {
        // The small margin keeps rounding from adding a step. Ten additions of 0.1 give slightly
        // less than 1, so run(1) would take eleven steps without it instead of ten.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            // Replies are let in before each clock step, so whatever they start on the screen is
            // animated by the steps that follow.
            settle(0.02);
            advance(0.1);
        }
        settle();
    }
    std::vector<json> requests(const std::string& path) const {
        std::vector<json> out;
        // Paths are compared whole, so "rankings" does not also collect "user/rankings". The order
        // of sending is kept, which lets tests speak of the first and the second page.
        for (const json& r : actions())
            if (r["path"] == path) out.push_back(r);
        return out;
    }
    void send(const std::string& type) {
        MainGameEvent event(type);
        dispatcher().dispatchEvent(event);
    }
    // The edge events are sent from the list, not the shared dispatcher, as they would be by
    // scrolling it.
    void sendOnList(const char* type) { screen().rankingsList->dispatchEventWith(type); }
    std::shared_ptr<engine::ListCollection> listData() { return screen().rankingsList->dataProvider(); }
};

// For a guest the prompt stands where the rankings would be. No ranking is requested and the list
// gets no data provider at all, which is different from an empty one. The battle tile is locked
// but still active, since a tap on it has to lead to the login.
TEST_F(HomeMediatorTest, AGuestGetsTheLoginPromptAndALockedBattleTile) {
    startGame();
    goHome();
    EXPECT_EQ(count(MainGameEvent::NAVIGATION_COMPLETE), 1);
    run(1);
    EXPECT_TRUE(shown(*screen().loginPrompt()));
    EXPECT_FALSE(shown(*screen().rolledScroll()));
    EXPECT_FALSE(screen().logout()->visible());
    EXPECT_FALSE(screen().battlePanel->isUnlocked());
    EXPECT_TRUE(screen().battlePanel->active());
    EXPECT_TRUE(screen().conquestPanel->active());
    EXPECT_EQ(screen().conquestPanel->heartsShown(), 5);
    EXPECT_TRUE(requests("rankings").empty());
    EXPECT_FALSE(listData());
    // The locked tile (and the prompt's button) ask the session for the social login.
    send(MainGameEvent::FACEBOOK_LOGIN_REQUEST);
    // Only the start of the call is compared because the permissions follow the word "login" in
    // it. A recorded "logout" does not match.
    EXPECT_TRUE(std::any_of(social.calls.begin(), social.calls.end(),
                            [](const std::string& call) { return call.rfind("login", 0) == 0; }));
}

// Follows the whole path from prompt to ranking: the sign-in unlocks the tile, the friends list
// leads to one request for the top rows and one for the player's own rank, and the replies fill
// the list and the row of the local player.
TEST_F(HomeMediatorTest, ASocialPlayerWithFriendsSeesTheirAllTimePowerRanking) {
    startGame();
    goHome();
    run(0.6);
    ASSERT_TRUE(shown(*screen().loginPrompt()));
    signIn();
    // Signed in: the tile unlocks and the prompt goes at once, before the friends list is in.
    EXPECT_TRUE(screen().battlePanel->isUnlocked());
    // The prompt fades out, so its visible flag is checked only after the clock has moved on.
    advance(0.6);
    EXPECT_FALSE(screen().loginPrompt()->visible());
    // The player's own rank is waited for here, and the size checks below then make sure that
    // neither request was sent twice.
    ASSERT_TRUE(until([&] { return count(MainGameEvent::PLAYER_RANK_LOADED) == 1; }));
    run(1);

    std::vector<json> top = requests("rankings"), own = requests("user/rankings");
    ASSERT_EQ(top.size(), 1u);
    // Query values are recorded as strings, so the numbers are compared as "0" and "100".
    EXPECT_EQ(top[0]["query"]["type"], "power");
    EXPECT_EQ(top[0]["query"]["sortDir"], "desc");
    EXPECT_EQ(top[0]["query"]["friendFilter"], "friends");
    EXPECT_EQ(top[0]["query"]["timeFilter"], "alltime");
    EXPECT_EQ(top[0]["query"]["startIndex"], "0");
    EXPECT_EQ(top[0]["query"]["endIndex"], "100");
    EXPECT_EQ(top[0]["query"]["includeRequestsInfo"], "true");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["query"]["friendFilter"], "friends");
    EXPECT_EQ(own[0]["query"]["timeFilter"], "alltime");

    ASSERT_TRUE(listData());
    // This compares pointers: the list must show the very collection held by the rankings, so that
    // later pages added to it reach the list too.
    EXPECT_EQ(listData(), rankings->rankings);
    EXPECT_EQ(listData()->length(), 4u);
    EXPECT_TRUE(screen().rankingsList->isActive());
    EXPECT_TRUE(shown(*screen().rolledScroll()));
    auto ownRow = screen().localPlayerRanking->record();
    ASSERT_TRUE(ownRow);
    EXPECT_EQ(ownRow->rank, 4);
    EXPECT_EQ(ownRow->rankTime, "alltime");
    EXPECT_EQ(screen().localPlayerRanking->rankingTF->text(), "4");
    EXPECT_FALSE(shown(*screen().localPlayerRanking->livesButton)); // no life asked of oneself
    EXPECT_EQ(screen().rankingsBut->labelTF()->text(), "Rankings");
    EXPECT_TRUE(shown(*screen().logout()));
    // The battles waiting for the player, on the unlocked tile.
    EXPECT_EQ(screen().battlePanel->notifications(), battleModel->battleNotificationCnt);
    // Without this the comparison above would also pass with 0 on both sides and prove nothing.
    EXPECT_GT(battleModel->battleNotificationCnt, 0);
    // A second friends list changes nothing here.
    const std::size_t asked = actions().size();
    // The count taken before covers requests of every path, so a repeated friends list may not
    // cause any request, not just no ranking.
    send(MainGameEvent::FRIENDS_LIST_LOADED);
    settle();
    EXPECT_EQ(actions().size(), asked);
    // The unlocked tile leads to the battle lobby.
    send(MainGameEvent::GOTO_BATTLE_LOBBY_REQUEST);
    advance(0.2);
    EXPECT_TRUE(navigation->currentView().is<game::BattleLobbyScreen>());
    // The mediator must let go of the screen once another view has replaced it.
    EXPECT_FALSE(homeMediator->homeScreen());
}

// Both friends have isIngameFriend false, so there is nobody to rank. The list then holds the two
// friends to invite, no ranking is requested, and the player's own row shows the name without a
// rank.
TEST_F(HomeMediatorTest, ASocialPlayerWithoutFriendsInTheGameGetsThemToInvite) {
    startGame({{{"path", "users/1001/friends"},
                {"reply",
                 {{"data",
                   {{"friends",
                     {{{"id", 0},
                       {"name", "Corwin Ashe"},
                       {"avatar", ""},
                       {"facebook_id", "local-4001"},
                       {"isIngameFriend", false},
                       {"canInvite", true}},
                      {{"id", 0},
                       {"name", "Élodie Marchand"},
                       {"avatar", ""},
                       {"facebook_id", "local-4002"},
                       {"isIngameFriend", false},
                       {"canInvite", true}}}}}}}}}});
    goHome();
    signIn();
    ASSERT_TRUE(until([&] { return count(MainGameEvent::FRIENDS_LIST_LOADED) == 1; }));
    run(1);
    EXPECT_TRUE(requests("rankings").empty());
    EXPECT_TRUE(requests("user/rankings").empty());
    ASSERT_TRUE(listData());
    EXPECT_EQ(listData()->length(), 2u);
    EXPECT_EQ(screen().rankingsBut->labelTF()->text(), "Invite");
    auto ownRow = screen().localPlayerRanking->record();
    ASSERT_TRUE(ownRow);
    EXPECT_EQ(ownRow->name, userModel->localPlayer->name);
    EXPECT_EQ(ownRow->rankType, "");
    EXPECT_FALSE(screen().localPlayerRanking->rankingTF->visible());
    // The ranking's events are not listened to.
    send(MainGameEvent::RANK_LOADING_STARTED);
    // An active list after this event shows it was ignored; in the paging test the list goes
    // inactive while rows are loading.
    EXPECT_TRUE(screen().rankingsList->isActive());
}

// The server holds two windows of a ranking with 300 rows, of which 100 are loaded at first. The
// test checks that each edge of the list asks only for rows that exist beyond it and are not
// already on their way.
TEST_F(HomeMediatorTest, ListEdgesPageTheRankingThroughTheController) {
    startGame({page(0, 100, 0, 99), page(100, 199, 100, 199)});
    goHome();
    signIn();
    ASSERT_TRUE(until([&] { return count(MainGameEvent::INITIAL_RANKINGS_LOADED) == 1; }));
    run(0.5);
    ASSERT_EQ(listData()->length(), 100u);
    // The start of a window that begins at row 0: nothing to ask, the list stays active.
    sendOnList(game::DynamicList::SCROLLED_TO_START);
    settle();
    EXPECT_EQ(requests("rankings").size(), 1u);
    EXPECT_TRUE(screen().rankingsList->isActive());
    // Its end: the next 100 rows; a second edge event while loading asks for nothing more.
    sendOnList(game::DynamicList::SCROLLED_TO_END);
    // The list is inactive from the moment of the request until the rows are in, which is also the
    // state in which the second edge event must be ignored.
    EXPECT_FALSE(screen().rankingsList->isActive());
    sendOnList(game::DynamicList::SCROLLED_TO_END);
    ASSERT_TRUE(until([&] { return count(MainGameEvent::RANKINGS_UPDATED) >= 1; }));
    run(0.5);
    std::vector<json> pages = requests("rankings");
    ASSERT_EQ(pages.size(), 2u);
    // The next window starts one past the last loaded row: 99 + 1 = 100, and runs to 199. The new
    // rows join the old ones, giving 200.
    EXPECT_EQ(pages[1]["query"]["startIndex"], "100");
    EXPECT_EQ(pages[1]["query"]["endIndex"], "199");
    EXPECT_EQ(pages[1]["query"]["includeRequestsInfo"], "true");
    EXPECT_EQ(listData()->length(), 200u);
    EXPECT_TRUE(screen().rankingsList->isActive());
}

TEST_F(HomeMediatorTest, TheConquestTileShowsTheHeartsAndTheirCountdown) {
    // The user starts with 3 hearts and a refill countdown of ten minutes, so a few seconds later
    // the text must lie between 0:09:50 and 0:09:59. The search for "0:09:5" accepts that whole
    // range and does not depend on the exact tick.
    startGame({{{"path", "users/info"},
                {"params", {{"session", "local-session"}}},
                {"reply", {{"data", {{"user", user(3, 600)}, {"reloadBattles", false}}}}}}});
    goHome();
    run(2);
    game::ConquestPanel& panel = *screen().conquestPanel;
    EXPECT_EQ(panel.heartsShown(), 3);
    const std::string first = panel.refillText->text();
    EXPECT_NE(first.find("0:09:5"), std::string::npos) << first;
    advance(1);
    EXPECT_NE(panel.refillText->text(), first);
    // The countdown is the last 7 characters of the text, as in "0:09:57". It is compared with the
    // model's remaining time, so the panel and the model must count down together.
    EXPECT_EQ(panel.refillText->text().substr(panel.refillText->text().size() - 7),
              game::TimeUtil::secondsToHMS(userModel->conqHeartFillTime));

    // A match is being joined: both tiles go, and a heart spent meanwhile does not show.
    send(MainGameEvent::DISABLE_CONQUEST_PANEL);
    // The model drops to 2 while the panel is disabled, and the panel has to keep showing 3.
    userModel->setHearts(2);
    run(2);
    EXPECT_FALSE(panel.active());
    EXPECT_FALSE(screen().battlePanel->active());
    EXPECT_EQ(panel.heartsShown(), 3);
    // The connection fails: the tiles come back with the user's hearts, the refunded one included.
    send(MainGameEvent::SOCKET_CONNECT_FAIL);
    run(1);
    EXPECT_TRUE(panel.active());
    EXPECT_TRUE(screen().battlePanel->active());
    EXPECT_EQ(panel.heartsShown(), userModel->getHearts());
    // The line above would also pass with 2 on both sides. This one proves that the failed
    // connection gave the heart back, from 2 to 3.
    EXPECT_EQ(userModel->getHearts(), 3);
}

// Both endings run one after the other on the same home screen, so the second round also shows
// that the first one restored everything. The ending's name is added to each message to tell the
// rounds apart.
TEST_F(HomeMediatorTest, TheMatchmakingWindowTakesTheRankingsPlaceUntilItIsOff) {
    startGame();
    goHome();
    signIn();
    ASSERT_TRUE(until([&] { return count(MainGameEvent::PLAYER_RANK_LOADED) == 1; }));
    run(1);
    ASSERT_TRUE(shown(*screen().rolledScroll()));
    for (const char* ending : {MainGameEvent::CANCEL_CONQUEST, MainGameEvent::SOCKET_SERVER_DISCONNECTED}) {
        send(MainGameEvent::DISABLE_CONQUEST_PANEL);
        send(MainGameEvent::CONQUEST_ENTER_MATCHMAKING);
        run(1.5);
        // The check for children has to stop the test, because the next line takes the last child
        // at numChildren() - 1, which has no meaning for an empty container.
        ASSERT_GT(screen().lobbyContainer()->numChildren(), 0u) << ending;
        EXPECT_TRUE(std::dynamic_pointer_cast<game::LobbyWindow>(
            screen().lobbyContainer()->childAt(screen().lobbyContainer()->numChildren() - 1)))
            << ending;
        EXPECT_FALSE(screen().rolledScroll()->visible()) << ending;
        EXPECT_FALSE(screen().localPlayerRanking->visible()) << ending;
        EXPECT_TRUE(shown(*screen().backdrop())) << ending;
        send(ending);
        run(1);
        EXPECT_TRUE(shown(*screen().rolledScroll())) << ending;
        EXPECT_FALSE(shown(*screen().backdrop())) << ending;
        EXPECT_TRUE(screen().conquestPanel->active()) << ending;
        EXPECT_TRUE(screen().battlePanel->active()) << ending;
        EXPECT_EQ(screen().conquestPanel->heartsShown(), userModel->getHearts()) << ending;
    }
}

// The place taken by the matchmaking window goes back to whatever belongs to the player: the login
// prompt for a guest, not the rankings.
TEST_F(HomeMediatorTest, AGuestCancellingMatchmakingGetsThePromptBack) {
    startGame();
    goHome();
    run(1);
    send(MainGameEvent::CONQUEST_ENTER_MATCHMAKING);
    run(1);
    EXPECT_FALSE(screen().loginPrompt()->visible());
    send(MainGameEvent::CANCEL_CONQUEST);
    run(1);
    EXPECT_TRUE(shown(*screen().loginPrompt()));
    EXPECT_FALSE(shown(*screen().rolledScroll()));
}

// Logging out must clear what the social player left behind in the models and on the screen. The
// new guest gets a new home with no list data, a locked tile and the prompt.
TEST_F(HomeMediatorTest, AGuestMadeAfterASocialPlayerSeesNoneOfTheOldFriends) {
    startGame();
    goHome();
    signIn();
    ASSERT_TRUE(until([&] { return count(MainGameEvent::PLAYER_RANK_LOADED) == 1; }));
    run(1);
    ASSERT_TRUE(listData());
    const game::HomeScreen* before = homeMediator->homeScreen().get();

    screen().logout()->dispatchEventWith(engine::KitEvent::TRIGGERED);
    ASSERT_TRUE(until([&] { return !windowsOf(game::CommController::WindowRequest::Kind::Alert).empty(); }));
    // The new guest is made only after the logout alert has been closed, so the wait for the guest
    // comes after this.
    close(windowsOf(game::CommController::WindowRequest::Kind::Alert).back());
    ASSERT_TRUE(until([&] { return !gameModel->loggedInFacebook && gameModel->loggedInAsGuest; }));
    run(1);
    ASSERT_TRUE(homeMediator->homeScreen());
    EXPECT_NE(homeMediator->homeScreen().get(), before); // home built again, as a guest
    EXPECT_FALSE(battleModel->friendsLoaded);
    EXPECT_FALSE(listData());
    EXPECT_TRUE(shown(*screen().loginPrompt()));
    EXPECT_FALSE(screen().battlePanel->isUnlocked());
    EXPECT_FALSE(screen().logout()->visible());
    // Its ranking events are not listened to any more.
    const std::size_t asked = requests("rankings").size();
    // With listeners left over from the social player, this event would give the list its data
    // again or ask for more rows.
    send(MainGameEvent::INITIAL_RANKINGS_LOADED);
    EXPECT_FALSE(listData());
    EXPECT_EQ(requests("rankings").size(), asked);
}

} // namespace
