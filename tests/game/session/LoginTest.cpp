/*
 * Checks how the session changes hands: a forced logout, a social login and its logout, refused
 * logins, and a guest account that never works. The server's replies are scripted, several of them
 * as sequences that give a different answer to each request for the user info, so the number and
 * order of requests matter. The tests then compare the recorded requests, the alert windows and
 * the calls made to the social extension. A logout always passes through an alert, and the new
 * guest is requested once that alert is closed.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/GameMain.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"

#include <algorithm>

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;
using Kind = game::CommController::WindowRequest::Kind;

namespace {

// An error reply without data whose code ends the session. It serves for users/info in the logout
// tests and for users/guest in the retry tests.
json logoutReply() {
    return json{{"data", nullptr},
                {"errors", json::array({json{{"code", 50002}, {"message", "logged in elsewhere"}}})}};
}

json userReply(const json& user) {
    return json{{"data", {{"user", user}}}};
}

// Turns a form into a sorted map so that it can be compared as a whole: an extra field fails the
// test just as a missing one does. Each value must be a JSON string, since get throws for other
// types.
std::map<std::string, std::string> vars(const json& object) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : object.items()) out[k] = v.get<std::string>();
    return out;
}

long countOf(const std::vector<std::string>& paths, const std::string& path) {
    return std::count(paths.begin(), paths.end(), path);
}

} // namespace

namespace {

// After a first start with the assets loaded, users/info answers two logout codes, then the user.
class LogoutTest : public SessionTest {
protected:
    // The sequence is used up one reply per request: the first goes to the start itself, so the
    // logout codes are met by the first and second user info requested after it. Waiting for five
    // requests and settling keeps late start-up traffic out of a test's own counts.
    void SetUp() override {
        json theUser{{"reply", userReply(user())}}, loggedOut{{"reply", logoutReply()}};
        useServer({{{"path", "users/info"},
                    {"params", {{"session", "local-session"}}},
                    {"sequence", {theUser, loggedOut, loggedOut, theUser}}}});
        start();
        ASSERT_TRUE(until([&] { return comm->startupDone() && actions().size() >= 5; }));
        settle();
        gameModel->assetsLoaded = true;
    }
    // A forced logout; returns the logout alert.
    std::shared_ptr<session_test::FakeWindow> forcedLogout() {
        comm->updateUserInfo();
        // The wait is not asserted because a fatal assertion cannot be used in a function that
        // returns a value. If no alert has opened, the result is null.
        until([&] { return comm->logoutAlertShowing(); });
        auto alerts = windowsOf(Kind::Alert);
        return alerts.empty() ? nullptr : alerts.back();
    }
    // The total includes the guest made at the first start, so the guest after a logout brings it
    // to 2.
    long guests() const { return countOf(actionPaths(), "POST users/guest"); }
};

} // namespace

// Two user info requests are answered with the logout code, the second while the alert is already
// open. That must neither open another alert nor lead to another guest once the first is closed.
TEST_F(LogoutTest, TwoLogoutCodesWhileTheAlertShowsGiveOneAlertAndOneGuest) {
    auto alert = forcedLogout();
    ASSERT_TRUE(alert);
    comm->updateUserInfo();
    // The second logout code must have arrived before the alerts are counted; otherwise the count
    // of 1 could simply be too early.
    ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    ASSERT_EQ(windowsOf(Kind::Alert).size(), 1u);
    EXPECT_EQ(alert->request.text, "LOC_Logout");
    EXPECT_TRUE(alert->request.localize);
    EXPECT_EQ(guests(), 1) << "only the first start's guest so far";

    close(alert);
    ASSERT_TRUE(until([&] { return guests() == 2; }));
    settle();
    // Counted again after settling, so that a second guest requested a little later would be
    // noticed.
    EXPECT_EQ(guests(), 2);
    // Closed windows stay in this list, so 1 means that no alert was opened after the first.
    EXPECT_EQ(windowsOf(Kind::Alert).size(), 1u);
    EXPECT_EQ(actions().back()["path"], "users/info");
    EXPECT_EQ(actions().back()["query"]["session"], "local-session");
    EXPECT_TRUE(gameModel->loggedInAsGuest);
}

TEST_F(LogoutTest, ANewGuestRebuildsTheHomeScreenShowing) {
    navigate<game::HomeScreen>();
    advance(0.2);
    // Keeping the old screen alive means its address cannot be given to the new one, so the two
    // pointers differ only if home was really built again.
    auto before = scene->subView->screen();
    ASSERT_TRUE(std::dynamic_pointer_cast<game::PhoneHomeScreen>(before));

    close(forcedLogout());
    ASSERT_TRUE(until([&] { return guests() == 2; }));
    settle();
    advance(0.5);
    auto after = scene->subView->screen();
    EXPECT_TRUE(std::dynamic_pointer_cast<game::PhoneHomeScreen>(after));
    EXPECT_NE(after, before) << "rebuilt";
    EXPECT_EQ(count("NAVIGATE_TO_VIEW"), 2) << "the home request of the test and the one after the guest";
}

// The player may be anywhere when the session ends. Here it is the battle screen, and the new
// guest must be brought home from it.
TEST_F(LogoutTest, ANewGuestReturnsHomeFromAnotherScreen) {
    navigate<game::BattleScreen>();
    advance(0.2);
    ASSERT_TRUE(navigation->currentView().is<game::BattleScreen>());

    close(forcedLogout());
    ASSERT_TRUE(until([&] { return guests() == 2; }));
    settle();
    advance(0.5);
    EXPECT_TRUE(navigation->currentView().is<game::PhoneHomeScreen>());
}

// The four user replies are used in order: the guest at the start, the social player after the
// login, the same player once more, and the guest after the logout. The middle repeat is there to
// show that an unchanged player does not sign in again.
TEST_F(SessionTest, SocialLoginSignsInOnceAndItsLogoutMakesANewGuest) {
    json socialUser = user();
    socialUser["facebook_id"] = "fb-1";
    socialUser["country"] = "de";
    // After the social login, users/info names the social id.
    useServer({{{"path", "users/info"},
                {"params", {{"session", "local-session"}}},
                {"sequence",
                 {{{"reply", userReply(user())}},
                  {{"reply", userReply(socialUser)}},
                  {{"reply", userReply(socialUser)}},
                  {{"reply", userReply(user())}}}}},
               {{"method", "POST"}, {"path", "users/login/facebook"}, {"reply", {{"data", json::object()}}}},
               {{"path", "users/logout"}, {"reply", {{"data", json::object()}}}}});
    // Set ahead of the login, whose form has to carry it as notification_token.
    game::GameMain::PUSH_NOTIF_TOKEN = "push-1";
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone() && actions().size() >= 5; }));
    settle();

    EXPECT_EQ(social.calls, std::vector<std::string>{"logout"}) << "the guest's device is logged out";
    // Cleared so that the next comparison sees only the calls made by the login.
    social.calls.clear();
    comm->facebookLogin();
    EXPECT_EQ(social.calls, (std::vector<std::string>{"init app-1", "login public_profile,user_friends"}));
    ASSERT_TRUE(social.finishLogin(true));
    ASSERT_TRUE(social.answerProfile({true, {{"fb-1", "Ann"}}, ""}));
    // Id and token are checked without waiting for the game server: they are stored as soon as the
    // profile answer is in, and the login request is built with them.
    EXPECT_EQ(userModel->localPlayer->facebookId, "fb-1");
    EXPECT_EQ(userModel->localPlayer->facebookToken, "fake-token");
    ASSERT_TRUE(until([&] { return count(MainGameEvent::LOGGED_IN_FACEBOOK) == 1; }));

    std::vector<json> sent = actions();
    // Requests 0 to 4 belong to the start, so index 5 is the login and index 6 the user info that
    // follows it. A change in the number of start-up requests moves both.
    const json& login = sent[5];
    EXPECT_EQ(login["path"], "users/login/facebook");
    EXPECT_EQ(vars(login["form"]), (std::map<std::string, std::string>{{"facebook_id", "fb-1"},
                                                                       {"facebook_token", "fake-token"},
                                                                       {"notification_token", "push-1"},
                                                                       {"deviceId", "device-1"},
                                                                       {"platform", "mobile"},
                                                                       {"os", "Android"}}));
    EXPECT_EQ(sent[6]["path"], "users/info");
    EXPECT_TRUE(gameModel->loggedInFacebook);
    EXPECT_FALSE(gameModel->loggedInAsGuest);
    // The language follows the user's country, "de", and falls back to "en" when the guest takes
    // over below.
    EXPECT_EQ(scene->locale().currentLocale(), "de") << "the social player's language";

    // A later user info of the same player signs nobody in again.
    comm->updateUserInfo();
    ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    EXPECT_EQ(count(MainGameEvent::LOGGED_IN_FACEBOOK), 1);

    // Logging out: "users/logout", the logout notice, then a new guest and the device logged out.
    dispatcher().dispatchEventWith(MainGameEvent::FACEBOOK_LOGOUT_REQ);
    ASSERT_TRUE(until([&] { return comm->logoutAlertShowing(); }));
    EXPECT_EQ(actions().back()["path"], "users/logout");
    close(windowsOf(Kind::Alert).back());
    ASSERT_TRUE(until([&] { return gameModel->loggedInAsGuest; }));
    EXPECT_FALSE(gameModel->loggedInFacebook);
    EXPECT_EQ(social.calls.back(), "logout");
    EXPECT_EQ(scene->locale().currentLocale(), "en") << "the guest's language";

    // No longer listening: a second request does nothing.
    settle();
    // Settling first lets the new guest's remaining requests in, so that they are not mistaken for
    // an effect of the second logout event.
    std::size_t before = actions().size();
    dispatcher().dispatchEventWith(MainGameEvent::FACEBOOK_LOGOUT_REQ);
    settle();
    EXPECT_EQ(actions().size(), before);
}

// Goes through the places where a login can stop, one after another in a single session. The
// alerts are not closed and add up, so each new failure is found at the next index.
TEST_F(SessionTest, SocialLoginFailures) {
    useServer({{{"method", "POST"},
                {"path", "users/login/facebook"},
                {"reply", {{"data", nullptr}, {"errors", json::array({json{{"code", 40100}}})}}}}});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    settle();

    // The extension's login fails.
    comm->facebookLogin();
    ASSERT_TRUE(social.finishLogin(false));
    ASSERT_EQ(windowsOf(Kind::Alert).size(), 1u);
    EXPECT_EQ(windowsOf(Kind::Alert)[0]->request.text, "LOC_FacebookLoginFail");

    // The game server refuses it: the player stays a guest.
    comm->facebookLogin();
    ASSERT_TRUE(social.finishLogin(true));
    ASSERT_TRUE(social.answerProfile({true, {{"fb-2", "Bo"}}, ""}));
    ASSERT_TRUE(until([&] { return windowsOf(Kind::Alert).size() == 2; }));
    EXPECT_EQ(windowsOf(Kind::Alert)[1]->request.text, "LOC_FBLoginErr");
    EXPECT_FALSE(actions().back()["form"].contains("notification_token")) << "no push token, none sent";
    settle();
    // After a successful login a user info request would follow. Settling first gives it time to
    // appear, so the refusal must still be the last request.
    EXPECT_EQ(actions().back()["path"], "users/login/facebook") << "no user info after a refusal";
    EXPECT_TRUE(gameModel->loggedInAsGuest);

    // A profile answer without an entry cannot sign in.
    social.authenticated = false;
    comm->facebookLogin();
    ASSERT_TRUE(social.finishLogin(true));
    // The answer itself reports success, but its list of profiles is empty, so there is no id to
    // sign in with.
    ASSERT_TRUE(social.answerProfile({true, {}, ""}));
    ASSERT_EQ(windowsOf(Kind::Alert).size(), 3u);
    EXPECT_EQ(windowsOf(Kind::Alert)[2]->request.text, "LOC_FacebookLoginFail");

    // With a user on the device already, a login goes no further.
    social.calls.clear();
    comm->facebookLogin();
    // The device has a user again from the attempt above, so "init" is called but no "login"
    // follows.
    EXPECT_EQ(social.calls, std::vector<std::string>{"init app-1"});

    // Where the social network is not supported nothing happens.
    social.supported = false;
    social.calls.clear();
    comm->facebookLogin();
    // Not even "init" may be called here.
    EXPECT_TRUE(social.calls.empty());
}

namespace {

// A guest account that never gives a working session is asked for again after 1 s, 2 s, 4 s and
// 8 s, and then no more: the no-network window shows, and its Retry starts over.
class GuestLoopTest : public SessionTest {
protected:
    long guests() const { return countOf(actionPaths(), "POST users/guest"); }

    // The same run fits any guest reply that gives no working session; the tests below differ only
    // in that reply.
    void runWith(const json& guestReply) {
        useServer({{{"method", "POST"}, {"path", "users/guest"}, {"reply", guestReply}}});
        start();
        ASSERT_TRUE(until([&] { return guests() == 1; }));
        const double first = now();
        for (double pause : {1.0, 2.0, 4.0, 8.0}) {
            const long before = guests();
            settle(0.2);
            // Each pause is tested from both sides. For the pause of 2 s nothing may be sent after
            // 1.95 s, and the extra 0.1 s, reaching 2.05 s, must bring the request.
            advance(pause - 0.05);
            settle(0.2);
            EXPECT_EQ(guests(), before) << "not before " << pause << " s";
            advance(0.1);
            ASSERT_TRUE(until([&] { return guests() == before + 1; })) << pause;
        }
        ASSERT_TRUE(until([&] { return comm->noNetWindowShowing(); }));
        advanceSettling(60);
        // One first request and four repeats make 5, and a further minute must not add to them.
        EXPECT_EQ(guests(), 5) << "no more once the window shows";
        // The pauses add up to 1 + 2 + 4 + 8 = 15 s, followed by the 60 s of waiting. The
        // tolerance takes in the 0.05 s by which each step overshoots its pause.
        EXPECT_NEAR(now() - first, 15 + 60, 1.5);
        EXPECT_TRUE(reported("no guest account gave a working session after 5 attempts"));

        close(windowsOf(Kind::NoNet).back());
        ASSERT_TRUE(until([&] { return guests() == 6; })) << "Retry asks again at once";
    }
};

// The guest request itself is answered with the logout code, which here has to count as a failed
// attempt.
TEST_F(GuestLoopTest, AGuestReplyThatEndsTheSession) {
    runWith(logoutReply());
}

// The reply carries a user and no error, but without a session id it must be treated like a
// failure, with the same pauses and the same end.
TEST_F(GuestLoopTest, AGuestReplyWithoutASessionId) {
    runWith(userReply(json{{"id", 5}, {"name", "Guest 5"}}));
}

} // namespace
