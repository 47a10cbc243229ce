/*
 * Plays the battle flow against the local server, from the lists loaded at sign-in through
 * choosing an opponent and a category to opening, leaving and rematching a battle. Tests send()
 * the events that the views would raise, and battleController answers them with requests, changes
 * to battleModel and screen changes. mark() and pathsSince() bracket the requests of one step.
 * Replies given to signIn() replace the server's defaults for the named paths. idle() is used
 * where the replies are enough, flush() where the screen change must be over as well.
 */
#include "tests/game/session/BattleFixture.hpp"

#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/models/Player.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/windows/AlertWindow.hpp"

using game::BattleEvent;
using game::MainGameEvent;
using session_test::BattleTest;
using session_test::errorReply;
using session_test::json;
using Result = engine::SocialNetwork::DialogResult;

TEST_F(BattleTest, TheSignInLoadsBothListsAndSortsTheBattles) {
    signIn();
    std::vector<std::string> paths = actionPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "GET users/1001/friends"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "GET battles/list"), paths.end());
    // At least one, not exactly one, because the sign-in loads the lists more than once.
    EXPECT_GE(count(MainGameEvent::FRIENDS_LIST_LOADED), 1);
    EXPECT_GE(count(MainGameEvent::ACTIVE_BATTLES_LOADED), 1);
    EXPECT_EQ(battleModel->getFriends("", true)->length(), 5u);

    // The player's turn, the challenge received, the finished battle, the opponent's turn, the
    // challenge sent.
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{501, 502, 504, 503, 505}));
    // The player's turn, the received challenge and the finished battle count; the opponent's turn
    // and the sent challenge do not.
    EXPECT_EQ(battleModel->battleNotificationCnt, 3);
    EXPECT_TRUE(battleModel->hasUserTurnBattle);
    ASSERT_TRUE(battleModel->autoLoadBattle);
    EXPECT_EQ(battleModel->autoLoadBattle->id, 501);
    EXPECT_EQ(listed(501)->opponent->name, "Aldric Vane");
    EXPECT_GT(battleModel->serverTime, 0);

    // A user update reloads both while the server says so.
    std::size_t before = mark();
    comm->updateUserInfo();
    idle();
    // Both lists are asked for at once; they may reach the server in either order.
    std::vector<std::string> sent = pathsSince(before);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent,
              (std::vector<std::string>{"GET battles/list", "GET users/1001/friends", "GET users/info"}));
}

TEST_F(BattleTest, TheSortOrderOfTheBattlesList) {
    // One list as the server sends it, with what the model must make of it. Apart from their ids
    // the entries differ in state and side alone, so nothing else can decide the order.
    struct Case {
        std::vector<std::pair<int, std::string>> entries; // state, side
        std::vector<std::int64_t> order;                  // ids are 1, 2, ... in list order
        std::int64_t autoLoad;                            // 0: none
        int notifications;
    };
    // In the first case entry 3 (state 3, the player's turn) leads, then 5 (state 1 as defender, a
    // received challenge), 4 (state 2), 1 (state 4) and 2 (state 1 as attacker, a sent challenge).
    // The first three count as notifications. In the second case entries 1 and 3 both await the
    // player and keep their list order, yet the later one, 3, is offered for auto-loading.
    std::vector<Case> cases = {
        {{{4, "defender"}, {1, "attacker"}, {3, "attacker"}, {2, "defender"}, {1, "defender"}},
         {3, 5, 4, 1, 2},
         3,
         3},
        {{{3, "attacker"}, {4, "attacker"}, {3, "defender"}}, {1, 3, 2}, 3, 2},
        {{{4, "attacker"}, {1, "attacker"}}, {1, 2}, 0, 0},
    };
    json sequence = json::array();
    for (const Case& c : cases) {
        json battles = json::array();
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            battles.push_back({{"id", i + 1},
                               {"state", c.entries[i].first},
                               {"user_side", c.entries[i].second},
                               {"opponent", {{"id", 3001}, {"name", "Aldric Vane"}}},
                               {"score", 0},
                               {"updated_at", "2024-05-02 10:00:00"},
                               {"expires_at", "2024-05-03 10:00:00"},
                               {"canRematch", false},
                               {"time", 0},
                               {"token", ""},
                               {"canPoke", false}});
        // One reply per case: each load of the list in the loop below takes the next one.
        sequence.push_back({{"reply", {{"time", "2024-05-02 12:00:00"}, {"data", {{"battles", battles}}}}}});
    }
    // The sign-in's two loads get the default list; the table's lists follow.
    signIn({{{"path", "battles/list"}, {"after", "battles/start/random"}, {"sequence", sequence}}});
    // This request arms the sequence, which is set to apply after "battles/start/random". The
    // sign-in's own loads therefore use up none of the cases.
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    idle();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        battleController->loadBattles();
        // The flag drops as soon as the load is asked for and rises again with the reply, so a
        // list from the previous case cannot pass for the new one.
        EXPECT_FALSE(battleModel->battlesLoaded);
        idle();
        EXPECT_TRUE(battleModel->battlesLoaded);
        EXPECT_EQ(listedIds(), cases[i].order);
        EXPECT_EQ(battleModel->autoLoadBattle ? battleModel->autoLoadBattle->id : 0, cases[i].autoLoad);
        // A battle to auto-load exists exactly when one awaits the player's turn.
        EXPECT_EQ(battleModel->hasUserTurnBattle, cases[i].autoLoad != 0);
        EXPECT_EQ(battleModel->battleNotificationCnt, cases[i].notifications);
    }
}

TEST_F(BattleTest, ARandomOpponentThenACategoryStartsANewBattle) {
    signIn();
    std::size_t before = mark();
    toCategories(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    EXPECT_EQ(pathsSince(before),
              (std::vector<std::string>{"GET battles/start/random", "GET users/categories"}));
    ASSERT_TRUE(battleModel->challengedOpponent);
    EXPECT_EQ(battleModel->challengedOpponent->name, "Tamsin Reed");
    EXPECT_EQ(battleModel->nonFriendToken, "random-5001");
    EXPECT_EQ(battleModel->questionCategories()->length(), 12u);
    // The controller now expects one category choice; CATEGORY_SELECTED has an effect only during
    // this wait.
    EXPECT_TRUE(battleController->waitingForCategory());

    chooseCategory(3);
    // The token and time come from the random offer and prove the right to challenge someone who
    // is not a friend.
    EXPECT_EQ(form(lastAction("battles/start")),
              (std::map<std::string, std::string>{{"opponent_id", "5001"},
                                                  {"category_id", "3"},
                                                  {"token", "random-5001"},
                                                  {"time", "1714651200"}}));
    EXPECT_EQ(lastAction("battles/start")["method"], "POST");
    EXPECT_TRUE(battleModel->nonFriendToken.empty()) << "the token was for this start only";

    // The battle screen shows the new battle.
    ASSERT_TRUE(showing<game::BattleScreen>());
    ASSERT_TRUE(battleScreen());
    ASSERT_TRUE(battleModel->currentBattle);
    EXPECT_EQ(battleModel->currentBattle->id, 801);
    EXPECT_EQ(battleModel->currentBattle->state, 0);
    EXPECT_TRUE(battleModel->currentBattle->canPoke);
    // A battle just started has no opponent in its own entry; the battle screen's opponent is kept
    // in battleModel->opponent, which matches the one challenged.
    EXPECT_FALSE(battleModel->currentBattle->opponent);
    EXPECT_TRUE(battleModel->currentBattle->playerIsAttacker);
    EXPECT_TRUE(battleModel->firstBattleQuestion);
    EXPECT_TRUE(battleModel->showStaticTutorial);
    EXPECT_TRUE(battleModel->showDynamicTutorial);
    ASSERT_TRUE(battleModel->opponent);
    EXPECT_EQ(battleModel->opponent->name, "Tamsin Reed");
    EXPECT_EQ(battleModel->opponent->localId, 1);
    EXPECT_EQ(battleModel->opponent->color, 0xC43AECu);
    // Compares the pointers: the battle uses the user model's own player, not a copy.
    EXPECT_EQ(battleModel->localPlayer, userModel->localPlayer);
    EXPECT_EQ(battleModel->localPlayer->color, 0xFF4C16u);
    EXPECT_EQ(battleModel->initialResponse["data"]["screens"][0]["battle_id"], 801);
    EXPECT_TRUE(battleController->battleListenersOn());
    EXPECT_FALSE(battleController->waitingForBattleScreen());

    // The category choice counted once.
    before = mark();
    // The wait ended with the first choice, so a second one must not start another battle.
    chooseCategory(4);
    EXPECT_TRUE(pathsSince(before).empty());
}

TEST_F(BattleTest, AFriendChallengeAfterARandomOfferSendsNoStaleToken) {
    signIn();
    toCategories(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    // The player goes back to the lobby: the choice of that category screen is gone with it.
    navigate<game::BattleLobbyScreen>();
    flush();
    // Leaving the category screen cancels the wait. The random offer's token is still to be dealt
    // with, which the friend challenge below checks.
    EXPECT_FALSE(battleController->waitingForCategory());
    std::size_t before = mark();
    chooseCategory(2);
    EXPECT_TRUE(pathsSince(before).empty());

    toCategories(MainGameEvent::BATTLE_CHALLENGE_REQUEST, friendNamed("Aldric Vane"));
    chooseCategory(1);
    // No token and no time in the form: had the earlier offer's values been kept, "random-5001"
    // would have gone out with opponent 3001.
    EXPECT_EQ(form(lastAction("battles/start")),
              (std::map<std::string, std::string>{{"opponent_id", "3001"}, {"category_id", "1"}}));
    ASSERT_TRUE(showing<game::BattleScreen>());
    EXPECT_EQ(battleModel->opponent->name, "Aldric Vane");
}

TEST_F(BattleTest, ARematchFromTheListSendsTheEntrysTokenAndTime) {
    signIn();
    auto finished = listed(504);
    send(BattleEvent::REQUEST_REMATCH_FROM_GAMELIST, finished);
    flush();
    ASSERT_TRUE(showing<game::CategorySelectScreen>());
    // The opponent is taken from the list entry itself, so no request for an opponent is needed.
    EXPECT_EQ(battleModel->challengedOpponent, finished->opponent);
    chooseCategory(5);
    // The token and time belong to the finished battle's entry, unlike a random start, which uses
    // those of the offer.
    EXPECT_EQ(form(lastAction("battles/start")),
              (std::map<std::string, std::string>{{"opponent_id", "3001"},
                                                  {"category_id", "5"},
                                                  {"token", "rematch-504"},
                                                  {"time", "1714650000"}}));
    ASSERT_TRUE(showing<game::BattleScreen>());
    EXPECT_EQ(battleModel->opponent->name, "Aldric Vane");
}

TEST_F(BattleTest, ARematchFromTheEndWindowByItsState) {
    // The smallest reply that opens a battle: one screen with its battle id and the player's side.
    // The defender's side is what makes playerIsAttacker false below.
    json screen = {
        {"type", "answer_question"}, {"battle_id", 903}, {"user_side", "defender"}, {"data", json::object()}};
    json rematch = {{"path", "battles/903/continue"},
                    {"reply", {{"data", {{"screens", json::array({screen})}}}}}};
    signIn(json::array({rematch}));
    auto finished = listed(504);
    battleModel->currentBattle = finished;

    // "offer": the categories, then a start with the end screen's token.
    battleModel->rematchState = "offer";
    battleModel->nonFriendToken = "end-token";
    battleModel->nonFriendTime = 1714651300;
    toCategories(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME);
    EXPECT_EQ(battleModel->challengedOpponent, finished->opponent);

    // "accept" and "continue": the rematch battle opens as battle 903 in state 1.
    for (const char* state : {"accept", "continue"}) {
        SCOPED_TRACE(state);
        // Set again in each round, because the round before left battle 903 as the current one.
        battleModel->currentBattle = finished;
        battleModel->rematchState = state;
        battleModel->rematchBattleId = 903;
        std::size_t before = mark();
        send(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME);
        flush();
        // An agreed rematch already has an id, so it is continued directly, with no category
        // choice and no start request.
        EXPECT_EQ(pathsSince(before), std::vector<std::string>{"GET battles/903/continue"});
        ASSERT_TRUE(showing<game::BattleScreen>());
        EXPECT_EQ(battleModel->currentBattle->id, 903);
        EXPECT_EQ(battleModel->currentBattle->state, 1);
        EXPECT_FALSE(battleModel->currentBattle->playerIsAttacker);
        // The reply names no opponent; it is carried over from the finished battle.
        EXPECT_EQ(battleModel->opponent->name, "Aldric Vane");
    }

    // No rematch: home.
    battleModel->rematchState.clear();
    std::size_t before = mark();
    send(MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME);
    flush();
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"GET /users/notifications"}) << "only home's own";
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());
}

TEST_F(BattleTest, AcceptingAChallengeOpensIt) {
    // Just battle 505 refuses the accept; 502 keeps the server's usual reply, so both outcomes fit
    // in one test.
    signIn({{{"method", "POST"}, {"path", "battles/505/accept"}, {"reply", errorReply(4001)}}});
    std::size_t before = mark();
    send(BattleEvent::ACCEPT_BATTLE_REQUEST, listed(502));
    flush();
    EXPECT_EQ(pathsSince(before),
              (std::vector<std::string>{"POST battles/502/accept", "GET battles/502/continue"}));
    ASSERT_TRUE(showing<game::BattleScreen>());
    // The opened battle is the list's own entry, not a new object built from the reply.
    EXPECT_EQ(battleModel->currentBattle, listed(502));
    EXPECT_EQ(battleModel->acceptedBattle, listed(502));
    EXPECT_FALSE(battleModel->currentBattle->playerIsAttacker);
    EXPECT_EQ(battleModel->opponent->name, "Brenna Holt");
    EXPECT_FALSE(alert());

    // An accept whose reply carries errors opens nothing: the alert, whose OK leads home.
    before = mark();
    send(BattleEvent::ACCEPT_BATTLE_REQUEST, listed(505));
    flush();
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"POST battles/505/accept"});
    // The listeners switched off here were those of battle 502, opened above: the failed accept of
    // another battle ends it too, though its screen stays up until the alert is answered.
    EXPECT_FALSE(battleController->battleListenersOn()) << "a fatal reply cleans the battle";
    auto window = alert();
    ASSERT_TRUE(window);
    window->dispatchEventWith(engine::KitEvent::TRIGGERED);
    // The way home is delayed: 0.15 s after the OK the battle screen still shows, and by 0.35 s
    // home has replaced it.
    advance(0.15);
    EXPECT_TRUE(showing<game::BattleScreen>());
    advance(0.2);
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());
}

TEST_F(BattleTest, DecliningAChallengeReloadsTheList) {
    signIn();
    std::size_t before = mark();
    // Taken beforehand because the sign-in has already raised this event; one more is expected.
    int loaded = count(MainGameEvent::ACTIVE_BATTLES_LOADED);
    send(BattleEvent::REJECT_BATTLE_REQUEST, listed(502));
    idle();
    // The reload follows the rejection, so the list that comes back no longer holds battle 502.
    EXPECT_EQ(pathsSince(before), (std::vector<std::string>{"POST battles/502/reject", "GET battles/list"}));
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED), loaded + 1);
    EXPECT_EQ(listedIds(), (std::vector<std::int64_t>{501, 504, 503, 505}));
    // Down from 3, since the declined challenge was one of the battles counted.
    EXPECT_EQ(battleModel->battleNotificationCnt, 2);
}

TEST_F(BattleTest, OneContinueRequestAtATimeAndFailuresEndTheLoading) {
    json ok = {
        {"reply", {{"data", {{"screens", json::array({json{{"type", "home"}, {"battle_id", 503}}})}}}}}};
    // Three replies for three requests: an error, a closed connection, then a usable one. Four
    // LOAD_BATTLE_REQUEST events are sent in all, and the second must use up none of them.
    signIn({{{"path", "battles/503/continue"},
             {"sequence", json::array({json{{"reply", errorReply()}}, json{{"close", true}}, ok})}}});
    auto battle = listed(503);

    // Two requests before the reply: one continue.
    std::size_t before = mark();
    send(BattleEvent::LOAD_BATTLE_REQUEST, battle);
    send(BattleEvent::LOAD_BATTLE_REQUEST, battle);
    // The flag is set within the event itself, before any reply, which is how the second request
    // is turned away.
    EXPECT_TRUE(battleModel->loadingBattle);
    idle();
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"GET battles/503/continue"});
    // The error reply ended the loading...
    EXPECT_FALSE(battleModel->loadingBattle);
    EXPECT_TRUE(alert());

    // ... and so does a connection that closes without a reply.
    send(BattleEvent::LOAD_BATTLE_REQUEST, battle);
    idle();
    EXPECT_FALSE(battleModel->loadingBattle);
    // A lost connection brings the no-network window, whereas the error reply above brought the
    // alert.
    EXPECT_EQ(windowsOf(game::CommController::WindowRequest::Kind::NoNet).size(), 1u);

    send(BattleEvent::LOAD_BATTLE_REQUEST, battle);
    flush();
    // Counted from the same mark: each failure cleared the loading flag, so both later requests
    // got through. A flag left set would block battles for good.
    EXPECT_EQ(pathsSince(before),
              (std::vector<std::string>{"GET battles/503/continue", "GET battles/503/continue",
                                        "GET battles/503/continue"}));
    ASSERT_TRUE(showing<game::BattleScreen>());
    EXPECT_EQ(battleModel->currentBattle, battle);
    EXPECT_EQ(battleModel->opponent->name, "Ёлка Жукова");
}

TEST_F(BattleTest, OpeningABattleOnTheBattleScreenBuildsAFreshScreen) {
    signIn();
    // Notes each view that is navigated away from, to tell a screen rebuilt in place from a real
    // navigation.
    std::vector<std::string> left;
    engine::Subscription leaving =
        dispatcher().addEventListener(game::NavigationEvent::NAVIGATE_FROM_VIEW, [&](engine::Event& e) {
            left.push_back(static_cast<game::NavigationEvent&>(e).viewClass().name());
        });
    send(BattleEvent::LOAD_BATTLE_REQUEST, listed(501));
    flush();
    ASSERT_TRUE(showing<game::BattleScreen>());
    auto first = battleScreen();
    ASSERT_TRUE(first);
    // The playback starts half a second after the screen is ready.
    EXPECT_FALSE(battleController->waitingForBattleScreen());
    std::size_t navigations = left.size();

    send(BattleEvent::LOAD_BATTLE_REQUEST, listed(503));
    flush();
    EXPECT_TRUE(showing<game::BattleScreen>());
    ASSERT_TRUE(battleScreen());
    // The second battle gets a new screen object, so nothing shown for the first one carries over.
    EXPECT_NE(battleScreen(), first);
    EXPECT_EQ(left.size(), navigations) << "no navigation away from the battle screen";
    EXPECT_EQ(battleModel->currentBattle, listed(503));
    EXPECT_TRUE(battleController->battleListenersOn());

    // Leaving the battle screen ends the battle's listeners.
    navigate<game::BattleLobbyScreen>();
    flush();
    EXPECT_FALSE(battleController->battleListenersOn());
}

TEST_F(BattleTest, AListThatFailsDuringABattleDoesNotEndIt) {
    // Both failures apply only after battle 501 has been continued. The sign-in therefore still
    // loads good lists, and there is something to keep when the reloads fail.
    signIn({{{"path", "battles/list"}, {"after", "battles/501/continue"}, {"reply", errorReply()}},
            {{"path", "users/1001/friends"}, {"after", "battles/501/continue"}, {"reply", errorReply()}}});
    send(BattleEvent::LOAD_BATTLE_REQUEST, listed(501));
    flush();
    ASSERT_TRUE(showing<game::BattleScreen>());

    comm->updateUserInfo(); // the user's reloadBattles asks for both lists
    idle();
    EXPECT_TRUE(battleController->battleListenersOn());
    EXPECT_FALSE(alert());
    EXPECT_TRUE(showing<game::BattleScreen>());
    // During a battle a failed list is reported in the background, because the usual alert and
    // clean-up would end a battle that has nothing wrong with it.
    EXPECT_TRUE(reported("battles list could not be loaded during a battle"));
    EXPECT_TRUE(reported("friends list could not be loaded during a battle"));
    EXPECT_EQ(listedIds().size(), 5u) << "the list held stays";

    // Away from the battle the same failure is the usual error alert.
    navigate<game::BattleLobbyScreen>();
    flush();
    // The scripted failure still applies; what differs is that no battle is running, so the player
    // is told.
    battleController->loadBattles();
    idle();
    EXPECT_TRUE(alert());
}

TEST_F(BattleTest, TheCategoryChoiceCountsOnceWhateverRebuildsTheScreen) {
    signIn();
    // Two random opponents found before any choice; the screen built again (a language change).
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    // Each offer leads towards the category screen, and reloadView() builds it once more. None of
    // this may add a second wait for a choice.
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    flush();
    ASSERT_TRUE(showing<game::CategorySelectScreen>());
    navigation->reloadView();
    flush();
    ASSERT_TRUE(showing<game::CategorySelectScreen>());

    std::size_t before = mark();
    // Both choices come before any reply, so the second must be ignored on account of the first
    // choice alone, not of its answer.
    send(MainGameEvent::CATEGORY_SELECTED, 2);
    send(MainGameEvent::CATEGORY_SELECTED, 2);
    flush();
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"POST battles/start"});
    EXPECT_TRUE(showing<game::BattleScreen>());
}

TEST_F(BattleTest, AStartThatComesBackWhileTheCategoryScreenIsBuiltStillOpensTheBattle) {
    signIn();
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    idle();
    // The categories are in and the screen change is under way: the choice and its reply come
    // before the category screen is up.
    ASSERT_FALSE(navigation->navigationEnabled());
    send(MainGameEvent::CATEGORY_SELECTED, 6);
    idle();
    ASSERT_TRUE(battleModel->currentBattle);
    // The battle is already current, but its screen has to wait until the running change is over.
    // Opening it is postponed, not dropped.
    EXPECT_TRUE(showing<game::CategorySelectScreen>());
    flush(0.3);
    EXPECT_TRUE(showing<game::BattleScreen>());
    EXPECT_TRUE(battleScreen());
    EXPECT_FALSE(battleController->waitingForBattleScreen());
}

TEST_F(BattleTest, UnlockingACategory) {
    signIn();
    toCategories(MainGameEvent::BATTLE_CHALLENGE_REQUEST, friendNamed("Ёлка Жукова"));
    // Lists the names in the order shown, with a star after a locked category, so that order and
    // lock are checked together.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& item : battleModel->questionCategories()->items()) {
            auto category = item.as<game::QuestionCategoryInfo>();
            out.push_back(category->name + (category->locked ? "*" : ""));
        }
        return out;
    };
    // Open categories come first and locked ones after them, each group in alphabetical order.
    EXPECT_EQ(names(), (std::vector<std::string>{"Arts", "Geography", "History", "Music", "Science", "Sports",
                                                 "Cinema*", "Food*", "Literature*", "Mythology*", "Nature*",
                                                 "Technology*"}));
    std::size_t before = mark();
    send(MainGameEvent::UNLOCK_CATEGORY_REQ, 7);
    idle();
    // The user info brings the new gold (and the lists with it).
    std::vector<std::string> sent = pathsSince(before);
    // The lists follow the user info and may not all be in yet, so just the first two requests are
    // fixed.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "POST /users/categories/unlock");
    EXPECT_EQ(sent[1], "GET users/info");
    EXPECT_EQ(form(lastAction("/users/categories/unlock")),
              (std::map<std::string, std::string>{{"id", "7"}}));
    EXPECT_EQ(count(MainGameEvent::UPDATE_CATEGORY_LIST), 1);
    // Once open, it moves from the locked group to its alphabetical place between History and
    // Music, which is index 3.
    EXPECT_EQ(names()[3], "Literature");

    // A refused unlock changes nothing; the choice still counts after it.
    send(MainGameEvent::UNLOCK_CATEGORY_REQ, 12);
    idle();
    EXPECT_EQ(count(MainGameEvent::UPDATE_CATEGORY_LIST), 1);
    EXPECT_EQ(names()[3], "Literature");
    EXPECT_TRUE(alert());
    EXPECT_TRUE(battleController->waitingForCategory());
}

TEST_F(BattleTest, InvitingAFriendPostsOnlyWhenTheDialogSendsTheRequest) {
    signIn();
    auto corwin = friendNamed("Corwin Ashe");
    send(MainGameEvent::INVITE_FRIEND_REQUEST, corwin);
    // The event opens the social dialog at once; what reaches the game server depends on how that
    // dialog ends.
    ASSERT_EQ(social.dialogs.size(), 1u);
    const auto& dialog = social.dialogs[0];
    EXPECT_EQ(dialog.message, scene->container->get<game::LocaleController>().getString("LOC_InviteText"));
    EXPECT_EQ(dialog.recipients, "local-4001");
    EXPECT_EQ(json::parse(dialog.data), (json{{"type", "invite"}}));
    EXPECT_FALSE(dialog.title.has_value());
    EXPECT_EQ(socialModel->invitedPlayerFbId, "local-4001");

    // This one mark covers both invitations, so the single post found at the end also proves that
    // the cancelled one sent nothing later.
    std::size_t before = mark();
    ASSERT_TRUE(social.finishDialog(Result::Cancelled));
    // Polls for a fixed time, as there is no reply to wait for when nothing should be sent.
    settle();
    EXPECT_TRUE(pathsSince(before).empty());

    send(MainGameEvent::INVITE_FRIEND_REQUEST, friendNamed("Élodie Marchand"));
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    idle();
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"POST /users/invite"});
    EXPECT_EQ(form(lastAction("/users/invite")),
              (std::map<std::string, std::string>{{"facebook_id", "local-4002"}}));
}

TEST_F(BattleTest, LeavingABattleFromItsWindowsAndItsQuitButton) {
    signIn();
    // The end-of-turn window's lobby request passes the turn reminder first.
    auto waiting = listed(503);
    send(BattleEvent::LOAD_BATTLE_REQUEST, waiting);
    flush();
    ASSERT_TRUE(showing<game::BattleScreen>());
    std::size_t before = mark();
    // The reminder dialog opens within the event, and the way to the lobby is held until it ends.
    send(MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ);
    ASSERT_EQ(social.dialogs.size(), 1u);
    EXPECT_EQ(social.dialogs[0].recipients, "local-3003");
    flush();
    EXPECT_TRUE(showing<game::BattleScreen>()) << "nothing before the dialog ends";
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    flush();
    // The server is told about the reminder only after the dialog reports that it was sent.
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"POST battles/notify"});
    EXPECT_EQ(form(lastAction("battles/notify")), (std::map<std::string, std::string>{{"battle_id", "503"}}));
    EXPECT_TRUE(showing<game::BattleLobbyScreen>());

    // The next-battle request opens the battle the list offered; no reminder for a battle that
    // cannot be poked.
    send(BattleEvent::LOAD_BATTLE_REQUEST, listed(501));
    flush();
    // Set by hand so that the next battle differs from the current one, 501, and the request path
    // shows which was opened.
    battleModel->autoLoadBattle = listed(502);
    before = mark();
    send(MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST);
    flush();
    // Still the one dialog from the first part: this battle led straight on to the next.
    EXPECT_EQ(social.dialogs.size(), 1u);
    EXPECT_EQ(pathsSince(before), std::vector<std::string>{"GET battles/502/continue"});
    EXPECT_EQ(battleModel->currentBattle, listed(502));
    EXPECT_TRUE(showing<game::BattleScreen>());

    // Quitting cleans at once and leads to the lobby 1 s later.
    send(MainGameEvent::QUIT_BATTLE_REQUEST);
    EXPECT_FALSE(battleController->battleListenersOn());
    // At 0.95 s the battle screen is still up, and at 1.15 s the lobby is there, which brackets
    // the delay of one second. The listeners were already off before it began.
    advance(0.95);
    EXPECT_TRUE(showing<game::BattleScreen>());
    advance(0.2);
    EXPECT_TRUE(showing<game::BattleLobbyScreen>());

    // The end window's main-menu button leads home.
    send(MainGameEvent::BATTLE_RESULTS_ACCEPTED);
    flush();
    EXPECT_TRUE(showing<game::PhoneHomeScreen>());
}

TEST_F(BattleTest, ABattleReplyWithoutScreensIsAnErrorNotABattle) {
    // A reply that is well formed and carries no error, yet has an empty list of screens: there is
    // no battle id to take from it.
    signIn({{{"method", "POST"},
             {"path", "battles/start"},
             {"reply", {{"data", {{"screens", json::array()}}}}}}});
    toCategories(MainGameEvent::BATTLE_CHALLENGE_REQUEST, friendNamed("Aldric Vane"));
    chooseCategory(1);
    EXPECT_TRUE(reported("a battle reply without screens"));
    EXPECT_TRUE(alert());
    // Nothing of a battle may remain: no current battle, no listeners and no screen change, so the
    // player stays on the category screen behind the alert.
    EXPECT_FALSE(battleModel->currentBattle);
    EXPECT_FALSE(battleController->battleListenersOn());
    EXPECT_TRUE(showing<game::CategorySelectScreen>());
}
