/*
 * Checks the social side of a session: notifications and requests, asking friends for lives, turn
 * reminders, friend and battle lists, and what a logout clears. signIn() starts the session and
 * plays the social network's part by answering the login and the profile query by hand. Most tests
 * then take a mark(), dispatch an event as a mediator would, and read with since() which game
 * actions it caused. The remaining checks look at the models, the recorded events and the dialogs
 * the fake network was asked to open.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "engine/kit/ListCollection.hpp"
#include "engine/native/LocalSocialNetwork.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "game/data/Notification.hpp"
#include "game/data/Request.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"

#include <set>

using game::MainGameEvent;
using game::SocialEvent;
using session_test::json;
using session_test::SessionTest;
using Result = engine::SocialNetwork::DialogResult;

namespace {

// A player signed in through the (fake) social network against the default fixtures with the
// social set (friends, notifications, requests) behind the test's own entries.
class SocialTest : public SessionTest {
protected:
    // The fake network answers only when told to: finishLogin() ends the login, answerProfile()
    // supplies id and name, and after that the game server's reply leads to LOGGED_IN_FACEBOOK.
    // The last settle() lets the friend and battle requests that follow a login arrive, so a
    // mark() taken afterwards does not count them.
    void signIn(const json& http = json::array()) {
        withSocial = true;
        useServer(http, json::array(), {"social.json"});
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone(); }));
        settle();
        comm->facebookLogin();
        ASSERT_TRUE(social.finishLogin(true));
        ASSERT_TRUE(social.answerProfile({true, {{"local-1001", "Robin Local"}}, ""}));
        ASSERT_TRUE(until([&] { return count(MainGameEvent::LOGGED_IN_FACEBOOK) == 1; }));
        settle();
        social.calls.clear();
    }
    // Asks the server directly, without the social controller. The wait ends only when
    // setFriends() accepts the reply, not merely when a reply comes.
    void loadFriends() {
        bool done = false;
        comm->api.base.getFriendsList(1001,
                                      [&](const json& reply) { done = battleModel->setFriends(reply); });
        ASSERT_TRUE(until([&] { return done; }));
    }
    // The game actions sent from now on.
    std::size_t mark() const { return actions().size(); }
    // Polls first, so that requests just sent have reached the server. With a mark of 6 and 8
    // actions recorded it returns the last two; the min() turns a mark beyond the end into an
    // empty list instead of an invalid iterator.
    std::vector<json> since(std::size_t mark) {
        settle();
        std::vector<json> all = actions();
        return std::vector<json>(all.begin() + static_cast<long>(std::min(mark, all.size())), all.end());
    }
    // Waits for a successful load. A test that expects the load to fail has to navigate by itself,
    // because this wait would fail there.
    void goHome() {
        navigate<game::HomeScreen>();
        ASSERT_TRUE(until([&] { return socialModel->initLoad; }));
    }
    // The payload travels as std::any, which is read back by its exact type. Text must therefore
    // be passed as a std::string, since a bare literal would arrive as a character pointer.
    void send(const std::string& type, std::any data = {}) {
        MainGameEvent event(type, false, std::move(data));
        dispatcher().dispatchEvent(event);
    }
    void send(SocialEvent event) { dispatcher().dispatchEvent(event); }
    // Takes the payload of the newest event of that type, or null if there was none. The list is
    // shared with the receiver of the event, so marking its items changes the same objects.
    std::shared_ptr<engine::ListCollection> lastFriendList(const std::string& type) {
        auto all = payloads(type);
        if (all.empty()) return nullptr;
        return std::any_cast<std::shared_ptr<engine::ListCollection>>(all.back());
    }
    // A null list gives no names, so a missing event shows up as a failed comparison and not as a
    // crash.
    static std::vector<std::string> names(const std::shared_ptr<engine::ListCollection>& list) {
        std::vector<std::string> out;
        if (list)
            for (const auto& item : list->items()) out.push_back(item.as<game::ShortPlayerInfo>()->name);
        return out;
    }
    // Leaves out "platform" and "os", so a test compares just the fields that belong to the
    // action. The remaining values must be JSON strings, or the conversion throws.
    static std::map<std::string, std::string> form(const json& record) {
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : record["form"].items())
            if (k != "platform" && k != "os") out[k] = v.get<std::string>();
        return out;
    }
};

} // namespace

TEST_F(SocialTest, NotificationsLoadOnTheWayHomeAndOfferTheCentreOncePerCooldown) {
    signIn();
    // Taken after signIn(), so the single action expected below is the notification load alone.
    std::size_t before = mark();
    goHome();
    auto sent = since(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/users/notifications");
    ASSERT_EQ(socialModel->notifications->length(), 3u);
    ASSERT_EQ(socialModel->requests->length(), 2u);
    auto first = socialModel->notifications->itemAt(0).as<game::Notification>();
    EXPECT_EQ(first->type, "life_given");
    EXPECT_EQ(first->from, "Aldric Vane");
    EXPECT_EQ(socialModel->notifications->itemAt(2).as<game::Notification>()->type, "invitation_successful");
    EXPECT_EQ(socialModel->requests->itemAt(1).as<game::Request>()->from, "Ёлка Жукова");

    // The centre is offered 0.7 s later, and the cooldown starts at once.
    double asked = now();
    // Waiting for the load did not move the clock, so the time just taken is also the time at
    // which the reply was handled.
    EXPECT_TRUE(socialModel->notifCooldown);
    EXPECT_EQ(count(MainGameEvent::SHOW_NOTIFICATION_WINDOW), 0);
    advance(1.0);
    ASSERT_EQ(times(MainGameEvent::SHOW_NOTIFICATION_WINDOW).size(), 1u);
    EXPECT_NEAR(times(MainGameEvent::SHOW_NOTIFICATION_WINDOW)[0] - asked, 0.7, 0.02);

    // User updates during the cooldown load nothing; the first one after it does.
    before = mark();
    comm->updateUserInfo();
    settle();
    // About 101 seconds after the load, the update that follows must still fall within the
    // cooldown.
    advance(100);
    comm->updateUserInfo();
    auto during = since(before);
    for (const json& r : during) EXPECT_NE(r["path"], "/users/notifications");
    // Brings the clock to about 121 seconds after the load, so the cooldown has to end somewhere
    // between the two checks.
    advance(20);
    EXPECT_FALSE(socialModel->notifCooldown);
    before = mark();
    comm->updateUserInfo();
    // since() polls the network itself, so every evaluation of this condition also gives the
    // request time to arrive.
    ASSERT_TRUE(until([&] {
        for (const json& r : since(before))
            if (r["path"] == "/users/notifications") return true;
        return false;
    }));
    // Longer than the 0.7 second delay, so the second offer has been dispatched when it is
    // counted.
    advance(1.0);
    EXPECT_EQ(count(MainGameEvent::SHOW_NOTIFICATION_WINDOW), 2);

    // A second way home does not load again once a load has succeeded.
    navigate<game::ProfileScreen>();
    advance(0.3);
    before = mark();
    navigate<game::HomeScreen>();
    // initLoad is still set from the first load, so this visit home sends no action at all.
    EXPECT_TRUE(since(before).empty());
}

TEST_F(SocialTest, RepliesWithErrorsOrNothingInThemOpenNothing) {
    // The two replies differ in kind: here data is null and an error is listed, while the next one
    // is a valid answer whose lists are empty.
    json failed{{"reply", {{"data", nullptr}, {"errors", json::array({json{{"code", 500}}})}}}};
    json empty{{"reply", {{"data", {{"notifications", json::array()}, {"requests", json::array()}}}}}};
    // The sequence hands out one reply per request: the first visit home gets the error and the
    // second the empty lists. This relies on signIn() not loading notifications itself, which
    // would use up the first reply.
    signIn({{{"path", "/users/notifications"}, {"sequence", {failed, empty}}}});
    // Navigates directly, because goHome() waits for initLoad, and that stays false after an
    // error.
    navigate<game::HomeScreen>();
    settle();
    EXPECT_FALSE(socialModel->initLoad) << "an error reply is ignored, without an alert";
    EXPECT_TRUE(windowsOf(game::CommController::WindowRequest::Kind::Alert).empty());

    // The next visit home tries again; two empty lists: loaded, but no centre and no cooldown.
    navigate<game::ProfileScreen>();
    advance(0.3);
    goHome();
    EXPECT_TRUE(socialModel->notifications->empty());
    EXPECT_FALSE(socialModel->notifCooldown);
    advance(1.0);
    EXPECT_EQ(count(MainGameEvent::SHOW_NOTIFICATION_WINDOW), 0);
}

TEST_F(SocialTest, AReplyAfterLeavingHomeIsKeptButOpensNothing) {
    signIn({{{"path", "/users/notifications"},
             {"delay", 0.3},
             {"reply",
              {{"data",
                {{"notifications", json::array()},
                 {"requests", json::array({{{"id", "r9"}, {"type", "askfor"}, {"from", "Z"}}})}}}}}}});
    navigate<game::HomeScreen>();
    advance(0.3);
    // Home is left before until() polls the delayed reply in, so the reply is handled while the
    // profile screen is showing.
    navigate<game::ProfileScreen>();
    ASSERT_TRUE(until([&] { return socialModel->initLoad; }));
    EXPECT_EQ(socialModel->requests->length(), 1u);
    // One request did arrive, which on the home screen would have started the cooldown and offered
    // the centre.
    EXPECT_FALSE(socialModel->notifCooldown);
    advance(1.0);
    EXPECT_EQ(count(MainGameEvent::SHOW_NOTIFICATION_WINDOW), 0);
}

TEST_F(SocialTest, AnsweringRequestsAndNotifications) {
    signIn();
    goHome();
    // Both objects are fetched before any event is sent, because an answered row leaves its list
    // and shifts the positions of those behind it.
    auto r1 = socialModel->requests->itemAt(0).as<game::Request>();
    auto n2 = socialModel->notifications->itemAt(1).as<game::Notification>();

    std::size_t before = mark();
    send(SocialEvent(SocialEvent::REQUEST_ACCEPT, r1));
    send(SocialEvent(SocialEvent::READ_NOTIF, nullptr, n2));
    EXPECT_EQ(socialModel->requests->length(), 1u) << "rows leave before the server answers";
    EXPECT_EQ(socialModel->notifications->length(), 2u);
    // The first request is already gone, so position 0 now holds the one with id "r2".
    send(SocialEvent(SocialEvent::REQUEST_CANCEL, socialModel->requests->itemAt(0).as<game::Request>()));
    // The requests are all answered, but two notifications remain, and the window closes only when
    // both lists are empty.
    EXPECT_EQ(count(MainGameEvent::CLOSE_NOTIFICATION_WIN), 0);
    // Only "n1" and "n3" are left to read, so they are numbered 0 and 1 in the post.
    send(SocialEvent(SocialEvent::READ_ALL_NOTIF));
    EXPECT_EQ(count(MainGameEvent::CLOSE_NOTIFICATION_WIN), 1) << "both lists are empty";

    // The four posts travel side by side, so they may arrive in any order.
    std::multiset<std::string> sent;
    // Each post becomes one line of path and form. The form goes through a sorted map, so its text
    // does not depend on the order in which the fields were sent.
    for (const json& r : since(before))
        sent.insert(r["path"].get<std::string>() + " " + json(form(r)).dump());
    EXPECT_EQ(sent,
              (std::multiset<std::string>{R"(/users/requests/accept {"ids[0]":"r1"})",
                                          R"(/users/notifications/read {"ids[0]":"n2"})",
                                          R"(/users/requests/cancel {"ids[0]":"r2"})",
                                          R"(/users/notifications/read {"ids[0]":"n1","ids[1]":"n3"})"}));
}

TEST_F(SocialTest, AcceptingAllRequestsSendsOneAcceptWithEveryId) {
    // The notifications are empty from the start, so accepting the three requests empties both
    // lists and has to close the window as well.
    signIn({{{"path", "/users/notifications"},
             {"reply",
              {{"data",
                {{"notifications", json::array()},
                 {"requests", json::array({{{"id", "r1"}, {"type", "askfor"}, {"from", "A"}},
                                           {{"id", "r2"}, {"type", "askfor"}, {"from", "B"}},
                                           {{"id", "r3"}, {"type", "askfor"}, {"from", "C"}}})}}}}}}});
    goHome();
    std::size_t before = mark();
    send(SocialEvent(SocialEvent::REQUEST_ACCEPT_ALL));
    EXPECT_TRUE(socialModel->requests->empty());
    EXPECT_EQ(count(MainGameEvent::CLOSE_NOTIFICATION_WIN), 1);
    auto sent = since(before);
    // Three accepted requests make one post, with the ids numbered in list order.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/users/requests/accept");
    EXPECT_EQ(form(sent[0]),
              (std::map<std::string, std::string>{{"ids[0]", "r1"}, {"ids[1]", "r2"}, {"ids[2]", "r3"}}));
}

TEST_F(SocialTest, FriendSelectorFilters) {
    signIn();
    // The social login has already loaded the friends, so they are cleared to reach the state
    // where there is nobody to ask.
    battleModel->clearFriends();
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    EXPECT_EQ(count(MainGameEvent::SHOW_FRIEND_SELECTOR), 0) << "no friends loaded";
    loadFriends();

    using Names = std::vector<std::string>;
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    // Everyone who can be asked, friends in a battle too; not the one who cannot.
    EXPECT_EQ(names(lastFriendList(MainGameEvent::SHOW_FRIEND_SELECTOR)),
              (Names{"Aldric Vane", "Brenna Holt", "Corwin Ashe", "Élodie Marchand"}));
    // The payload chooses the tab: false narrows the list to two of the four friends, true brings
    // back all four.
    send(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER, false);
    EXPECT_FALSE(socialController->allFriendsFilter);
    EXPECT_EQ(names(lastFriendList(MainGameEvent::UPDATE_FRIEND_SELECTOR)),
              (Names{"Aldric Vane", "Brenna Holt"}));
    // Upper case still finds "Brenna Holt", so case is ignored; the "éLO" below checks the same
    // for a letter outside ASCII.
    send(MainGameEvent::APPLY_REQUEST_NAME_FILTER, std::string("HOLT"));
    EXPECT_EQ(names(lastFriendList(MainGameEvent::UPDATE_FRIEND_SELECTOR)), (Names{"Brenna Holt"}));
    // Back to the wide tab first, because Élodie is not in the narrow one and no name would find
    // her there.
    send(MainGameEvent::APPLY_REQUEST_FRIEND_FILTER, true);
    send(MainGameEvent::APPLY_REQUEST_NAME_FILTER, std::string("éLO"));
    EXPECT_EQ(names(lastFriendList(MainGameEvent::UPDATE_FRIEND_SELECTOR)), (Names{"Élodie Marchand"}));

    // Select-all after typing a name selects and lists every askable friend of the tab.
    send(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST, true);
    auto all = lastFriendList(MainGameEvent::UPDATE_FRIEND_SELECTOR);
    // The name filter had cut the list to one, so four entries show that selecting all also drops
    // the typed name.
    EXPECT_EQ(names(all).size(), 4u);
    for (const auto& item : all->items()) EXPECT_TRUE(item.as<game::ShortPlayerInfo>()->selected);
    send(MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST, false);
    for (const auto& item : lastFriendList(MainGameEvent::UPDATE_FRIEND_SELECTOR)->items())
        EXPECT_FALSE(item.as<game::ShortPlayerInfo>()->selected);
}

TEST_F(SocialTest, AskingThreeFriendsForLives) {
    signIn();
    loadFriends();
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    auto list = lastFriendList(MainGameEvent::SHOW_FRIEND_SELECTOR);
    ASSERT_EQ(list->length(), 4u);
    // Sets the flags on the shared items, as ticking three rows would; the fourth friend stays
    // unselected on purpose.
    for (size_t i = 0; i < 3; ++i) list->itemAt(i).as<game::ShortPlayerInfo>()->selected = true;

    std::size_t before = mark();
    send(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, list);
    ASSERT_EQ(social.dialogs.size(), 1u);
    const auto& dialog = social.dialogs[0];
    // The ids of the selected friends are joined by commas in list order.
    EXPECT_EQ(dialog.recipients, "local-3001,local-3002,local-4001");
    EXPECT_EQ(dialog.message, scene->locale().getString("LOC_AskforLivesMessage"));
    EXPECT_NE(dialog.message, "LOC_AskforLivesMessage") << "localised when the dialog opens";
    ASSERT_TRUE(dialog.title.has_value());
    EXPECT_EQ(*dialog.title, "");
    EXPECT_EQ(json::parse(dialog.data), (json{{"type", "askfor"}, {"object_id", "life-object"}}));
    // The three who were asked lose the right to be asked again as soon as the dialog opens,
    // before it is answered. Index 3 was not selected and keeps it.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list->itemAt(i).as<game::ShortPlayerInfo>()->canRequestLife, i == 3) << i;
    EXPECT_TRUE(since(before).empty()) << "nothing until the dialog is completed";

    // Only a finished dialog leads to the post, which carries the recipients as numbered fields in
    // the same order.
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    auto sent = since(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/users/requests/life");
    EXPECT_EQ(form(sent[0]), (std::map<std::string, std::string>{{"facebook_ids[0]", "local-3001"},
                                                                 {"facebook_ids[1]", "local-3002"},
                                                                 {"facebook_ids[2]", "local-4001"}}));

    // One friend from a ranking row; a cancelled dialog sends nothing, nor does an empty choice.
    before = mark();
    // This event carries the friend's id as text and not a list, and the friend is the one left
    // out above.
    send(MainGameEvent::SEND_SINGLE_LIVES_REQUEST, std::string("local-4002"));
    ASSERT_EQ(social.dialogs.size(), 2u);
    EXPECT_EQ(social.dialogs[1].recipients, "local-4002");
    ASSERT_TRUE(social.finishDialog(Result::Cancelled));
    // With every flag cleared the same list is an empty choice, so no third dialog may open.
    for (const auto& item : list->items()) item.as<game::ShortPlayerInfo>()->selected = false;
    send(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, list);
    EXPECT_EQ(social.dialogs.size(), 2u);
    EXPECT_TRUE(since(before).empty());
}

TEST_F(SocialTest, TurnReminder) {
    signIn();
    auto battle = std::make_shared<game::ShortGameInfo>();
    battle->id = 5150;
    battle->canPoke = true;
    int called = 0;

    std::size_t before = mark();
    // The callback runs when the reminder is over, whatever its result. Here that is after the
    // dialog is finished, so the count is still 0 while the dialog is open.
    socialController->sendTurnRequest("local-3001", battle, [&] { ++called; });
    EXPECT_FALSE(battle->canPoke) << "cleared as the dialog opens";
    ASSERT_EQ(social.dialogs.size(), 1u);
    EXPECT_EQ(social.dialogs[0].recipients, "local-3001");
    EXPECT_EQ(social.dialogs[0].actionType, "turn");
    EXPECT_TRUE(social.dialogs[0].frictionless);
    EXPECT_FALSE(social.dialogs[0].title.has_value());
    EXPECT_EQ(json::parse(social.dialogs[0].data), (json{{"type", "turn"}}));
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    EXPECT_EQ(called, 1);
    auto sent = since(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "battles/notify");
    EXPECT_EQ(form(sent[0]), (std::map<std::string, std::string>{{"battle_id", "5150"}}));

    // A battle that cannot be poked, or no opponent id: the callback at once, no dialog.
    socialController->sendTurnRequest("local-3001", battle, [&] { ++called; });
    battle->canPoke = true;
    socialController->sendTurnRequest("", battle, [&] { ++called; });
    // One call from the finished dialog, one for the battle that could not be poked and one for
    // the empty id make three.
    EXPECT_EQ(called, 3);
    EXPECT_EQ(social.dialogs.size(), 1u);
    // A reminder turned away for its missing id opens no dialog and so leaves the battle ready to
    // be poked.
    EXPECT_TRUE(battle->canPoke);

    // A cancelled dialog sends nothing but still calls back; a poke from a list row too.
    before = mark();
    battle->opponent = std::make_shared<game::ShortPlayerInfo>();
    // The poke event carries only the battle, so the recipient has to come from the battle's
    // opponent. canPoke is still true from the step above, which lets this dialog open.
    battle->opponent->facebookId = "local-3002";
    send(SocialEvent(SocialEvent::POKE_OPPONENT, nullptr, nullptr, battle));
    ASSERT_EQ(social.dialogs.size(), 2u);
    EXPECT_EQ(social.dialogs[1].recipients, "local-3002");
    ASSERT_TRUE(social.finishDialog(Result::Cancelled));
    // A cancelled dialog also ends the pending reminder, so it does not linger into the next one.
    EXPECT_FALSE(socialController->turnRequestPending());
    EXPECT_TRUE(since(before).empty());
}

TEST_F(SocialTest, ASecondReminderReplacesTheFirstCleanly) {
    signIn();
    auto first = std::make_shared<game::ShortGameInfo>();
    first->id = 1;
    first->canPoke = true;
    auto second = std::make_shared<game::ShortGameInfo>();
    second->id = 2;
    second->canPoke = true;
    int firstCalls = 0, secondCalls = 0;

    std::size_t before = mark();
    socialController->sendTurnRequest("local-3001", first, [&] { ++firstCalls; });
    // Sent while the first dialog is unanswered: both dialogs stay open, but only the second
    // reminder is still wanted.
    socialController->sendTurnRequest("local-3002", second, [&] { ++secondCalls; });
    ASSERT_EQ(social.dialogs.size(), 2u);
    // The first dialog's answer belongs to a replaced reminder: nothing is sent, nobody called.
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 0);
    // The late answer to the first dialog must not end the second reminder, which is still waiting
    // for its own.
    EXPECT_TRUE(socialController->turnRequestPending());
    // Answers the second dialog, since the dialogs are completed in the order they were opened.
    // Only now does a callback run, and only battle 2 is posted.
    ASSERT_TRUE(social.finishDialog(Result::Finished));
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
    auto sent = since(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(form(sent[0]), (std::map<std::string, std::string>{{"battle_id", "2"}}));
}

TEST_F(SocialTest, ANewGuestForgetsTheFriendsAndNotifications) {
    signIn();
    loadFriends();
    goHome();
    // Checks that there is something to forget; otherwise the empty lists below would prove
    // nothing.
    ASSERT_FALSE(socialModel->requests->empty());
    ASSERT_TRUE(battleModel->friendsLoaded);

    dispatcher().dispatchEventWith(MainGameEvent::FACEBOOK_LOGOUT_REQ);
    ASSERT_TRUE(until([&] { return comm->logoutAlertShowing(); }));
    // Takes the newest alert. The logout goes on to a guest session once this alert is closed.
    close(windowsOf(game::CommController::WindowRequest::Kind::Alert).back());
    ASSERT_TRUE(until([&] { return gameModel->loggedInAsGuest; }));
    EXPECT_FALSE(battleModel->friendsLoaded);
    // The empty name and true ask for the whole friend list without a filter, so nobody may be
    // left in it.
    EXPECT_TRUE(battleModel->getFriends("", true)->empty());
    EXPECT_TRUE(socialModel->requests->empty());
    EXPECT_TRUE(socialModel->notifications->empty());
    EXPECT_FALSE(socialModel->initLoad) << "the next social player loads afresh";
    settle();
    // The server gives the new guest another name than the "Guest 1001" of the fixture's default
    // user, so the model must have taken over the new user and not kept the old one.
    EXPECT_EQ(userModel->localPlayer->name, "Guest 1002");
}

// Runs on the plain session fixture, because the battle model and its price hook exist without any
// social sign-in.
TEST_F(SessionTest, TheConfigurationsBoosterPricesReachTheBattleModel) {
    // Starts from the default reply and replaces only the prices, so the start-up still receives
    // the rest of its configuration.
    json config = defaultReply("server/config");
    config["data"]["boosterPrices"] = json::parse(R"({"questionInterval": {"gold": 10, "diamonds": 0},
        "questionAverage": {"gold": 12, "diamonds": 0}, "question5050": {"gold": 15, "diamonds": 0},
        "questionDistribution": {"gold": 8, "diamonds": 0}, "destroy_tower": {"gold": 30, "diamonds": 0},
        "restore_tower": {"gold": 25, "diamonds": 0},
        "recruit": {"1": {"gold": 20, "diamonds": 0}, "2": {"gold": 40, "diamonds": 0}, "3": {"gold": 60, "diamonds": 0}}})");
    useServer({{{"path", "server/config"}, {"reply", config}}});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    // The nested "recruit" prices are looked up by name and level joined together: the entry "1"
    // under "recruit" becomes "recruit1" at 20 gold. A flat entry such as "restore_tower" keeps
    // its name.
    for (auto [name, gold] :
         {std::pair{"recruit1", 20}, {"recruit2", 40}, {"recruit3", 60}, {"restore_tower", 25}}) {
        auto price = battleModel->getBoosterPrice(name);
        ASSERT_TRUE(price) << name;
        EXPECT_EQ(price->goldPrice, gold) << name;
    }
}

TEST_F(SocialTest, TheSocialLoginLoadsTheFriendsAndTheBattles) {
    signIn();
    // signIn() has already settled, so both lists are in; a count of exactly 1 also rules out a
    // double load.
    EXPECT_EQ(count(MainGameEvent::FRIENDS_LIST_LOADED), 1);
    EXPECT_EQ(count(MainGameEvent::ACTIVE_BATTLES_LOADED), 1);
    // Five friends, one more than the friend selector offers, because the one who cannot be asked
    // is still a friend.
    EXPECT_EQ(battleModel->getFriends("", true)->length(), 5u);
    std::vector<std::int64_t> ids;
    for (const auto& item : battleModel->activeBattleGames()->items())
        ids.push_back(item.as<game::ShortGameInfo>()->id);
    // The order matters here: 504 stands before 503, so the list is not simply sorted by id.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{501, 502, 504, 503, 505}));
    EXPECT_EQ(battleModel->battleNotificationCnt, 3);
    EXPECT_TRUE(battleModel->hasUserTurnBattle);
    EXPECT_EQ(battleModel->autoLoadBattle->id, 501);
    EXPECT_TRUE(battleModel->battlesLoaded);

    // A user update that asks for it reloads both lists.
    comm->updateUserInfo();
    // Each list has its own wait, since they come from separate replies and either may be first.
    ASSERT_TRUE(until([&] { return count(MainGameEvent::ACTIVE_BATTLES_LOADED) == 2; }));
    ASSERT_TRUE(until([&] { return count(MainGameEvent::FRIENDS_LIST_LOADED) == 2; }));
}

// The local social network of local play, with its dialogs pressed as headless runs press them.
TEST_F(SocialTest, TheLocalSocialNetworkSignsInAndAsksThroughAlerts) {
    // The alert is declared before the network that uses it, so it also outlives it when the test
    // ends.
    engine::ScriptedNativeAlert alert;
    engine::LocalSocialNetwork local({"local-1001", "Robin Local", "local-token"}, alert);
    // Set before start(), which passes the network in use to the controllers. signIn() is of no
    // use here, as it answers the fake network.
    socialNetwork = &local;
    withSocial = true;
    useServer(json::array(), json::array(), {"social.json"});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    settle();
    std::size_t before = mark();
    comm->facebookLogin();
    // It answers the login, then the profile, each on the next frame.
    advance(1.0 / 60);
    advance(1.0 / 60);
    ASSERT_TRUE(until([&] { return count(MainGameEvent::LOGGED_IN_FACEBOOK) == 1; }));
    auto sent = since(before);
    ASSERT_FALSE(sent.empty());
    // The login must be the first action after the mark, with the id and token given to the local
    // network above.
    EXPECT_EQ(sent[0]["path"], "users/login/facebook");
    EXPECT_EQ(sent[0]["form"]["facebook_id"], "local-1001");
    EXPECT_EQ(sent[0]["form"]["facebook_token"], "local-token");
    ASSERT_TRUE(until([&] { return battleModel->friendsLoaded; }));

    // OK completes the request for lives.
    send(MainGameEvent::REQUEST_CONQUEST_LIVES);
    auto list = lastFriendList(MainGameEvent::SHOW_FRIEND_SELECTOR);
    ASSERT_TRUE(list);
    list->itemAt(0).as<game::ShortPlayerInfo>()->selected = true;
    before = mark();
    send(MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, list);
    ASSERT_TRUE(alert.current());
    EXPECT_NE(alert.current()->message.find("local-3001"), std::string::npos);
    // Button 0 completes the dialog and button 1, used further down, cancels it.
    ASSERT_TRUE(alert.press(0));
    sent = since(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["path"], "/users/requests/life");

    // Cancel sends nothing.
    before = mark();
    send(MainGameEvent::SEND_SINGLE_LIVES_REQUEST, std::string("local-4002"));
    ASSERT_TRUE(alert.press(1));
    EXPECT_TRUE(since(before).empty());
    EXPECT_FALSE(alert.isOpen());
    // The alert and the network are locals of this test, so they are destroyed when its body ends,
    // ahead of the fixture's destructor. The objects in the scene hold a plain pointer to that
    // network and therefore have to go first.
    scene.reset(); // before the social network of this test goes
}
