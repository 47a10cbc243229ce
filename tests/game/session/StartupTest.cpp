/*
 * Runs the client's start-up against scripted server replies: status, then configuration, then
 * user info, with a guest account created when no session is stored. The tests compare the exact
 * requests received with the model state, the stored values and the windows shown. A script's
 * sequence answers successive requests to one path in turn, which lets a first attempt fail and a
 * retry succeed. Closing the no-network window is what triggers that retry, or leads home once
 * start-up is done and the assets are loaded.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "engine/display/TextField.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/windows/NoNetWindow.hpp"

using game::MainGameEvent;
using session_test::json;
using session_test::SessionTest;
using Kind = game::CommController::WindowRequest::Kind;

namespace {

// Builds a refusal that still arrives as well-formed JSON: null data and a single error entry.
// That makes it a server's answer, not a transport failure, and the two are handled differently
// during configuration.
json errorsReply(int code = 500) {
    return json{{"data", nullptr}, {"errors", json::array({json{{"code", code}, {"message", "refused"}}})}};
}

} // namespace

TEST_F(SessionTest, FirstRunBecomesAGuest) {
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone() && actions().size() >= 5; }));
    // Gives an unexpected sixth request time to arrive, so that the exact list comparison would
    // catch it.
    settle();

    std::vector<json> sent = actions();
    ASSERT_EQ(actionPaths(),
              (std::vector<std::string>{"GET server/status", "GET server/config", "GET users/info",
                                        "POST users/guest", "GET users/info"}));
    EXPECT_FALSE(sent[1]["query"].contains("lastLoadedLocale"));
    EXPECT_FALSE(sent[2]["query"].contains("session")) << "nothing stored: no session";
    EXPECT_EQ(sent[3]["target"], "/users/guest?session=");
    EXPECT_EQ(sent[3]["form"]["deviceId"], "device-1");
    EXPECT_EQ(sent[4]["query"]["session"], "local-session");

    EXPECT_EQ(saved("sessionId"), "local-session");
    EXPECT_EQ(comm->session(), "local-session");
    EXPECT_TRUE(gameModel->httpConnected);
    EXPECT_TRUE(gameModel->configLoaded);
    EXPECT_TRUE(gameModel->loggedInAsGuest);
    EXPECT_FALSE(gameModel->loggedInFacebook);
    EXPECT_EQ(userModel->localPlayer->id, 1001);
    EXPECT_EQ(userModel->localPlayer->name, "Guest 1001");
    EXPECT_TRUE(windows.empty()) << "a first run shows no logout alert";
    EXPECT_EQ(count(MainGameEvent::SERVER_CONFIG_LOADED), 1);
    // Five requests were sent, but the listeners miss the first: 5 - 1 = 4.
    EXPECT_EQ(count(MainGameEvent::HTTP_COMM_STARTED), 4) << "the status probe starts before anyone listens";
    EXPECT_GE(count(MainGameEvent::HTTP_COMM_COMPLETE), 1);
}

TEST_F(SessionTest, ALanguageChangeIsReportedToTheServerThenLoads) {
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone() && scene->locale().localeLoaded(); }));
    scene->locale().setLocale("de");
    // A guest's first start sends five requests, so the language report is the sixth, at index 5.
    auto sent = waitForActions(6);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[5]["method"], "POST");
    EXPECT_EQ(sent[5]["path"], "users/country");
    EXPECT_EQ(sent[5]["form"]["country"], "de");
    // Indexing a non-const json object with a missing key yields null, so this holds when the form
    // has no session field.
    EXPECT_EQ(sent[5]["form"]["session"], nullptr) << "the session travels in the address";
    // Both conditions are needed: localeLoaded was already true for the first language before the
    // change.
    ASSERT_TRUE(
        until([&] { return scene->locale().currentLocale() == "de" && scene->locale().localeLoaded(); }));
    EXPECT_EQ(saved("lastLoadedLocale"), "de");
}

TEST_F(SessionTest, RestartWithTheStoredSessionGoesStraightToTheUserInfo) {
    // Stored values must be in place before start(), since the first requests already depend on
    // them.
    stored["sessionId"] = "local-session";
    stored["lastLoadedLocale"] = "de";
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    settle();

    std::vector<json> sent = actions();
    ASSERT_EQ(actionPaths(),
              (std::vector<std::string>{"GET server/status", "GET server/config", "GET users/info"}));
    EXPECT_EQ(sent[1]["query"]["lastLoadedLocale"], "de");
    EXPECT_EQ(sent[2]["query"]["session"], "local-session");
    EXPECT_FALSE(gameModel->loggedInAsGuest);
}

TEST_F(SessionTest, ConfigurationIsTriedFourTimesASecondApartThenTheWindowRetries) {
    stored["lastLoadedLocale"] = "de";
    // Four refusals use up the automatic attempts; the fifth entry is kept for the retry made from
    // the window.
    json refused{{"reply", errorsReply()}};
    useServer(
        {{{"path", "server/config"},
          {"sequence", {refused, refused, refused, refused, {{"reply", defaultReply("server/config")}}}}}});
    start();
    std::vector<double> sentAt;
    // Added after start(), when the status probe has already begun, so just the configuration
    // attempts are timed.
    auto configSent = dispatcher().addEventListener(MainGameEvent::HTTP_COMM_STARTED,
                                                    [&](engine::Event&) { sentAt.push_back(now()); });
    // The counter drops by one with each refusal: 3, 2, 1, 0. Each wait lets the refusal arrive
    // before the clock moves, and advance(1) then releases the next attempt. No second is added
    // after the last refusal, which gives one first attempt and three repeats.
    for (int left = 3; left >= 0; --left) {
        ASSERT_TRUE(until([&] { return comm->cfgRetryCount() == left; })) << left;
        if (left > 0) advance(1);
    }
    // Five more seconds would expose a further automatic attempt.
    advanceSettling(5);

    std::vector<json> sent = actions();
    ASSERT_EQ(sent.size(), 5u) << "status and four configuration attempts, no fifth";
    for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i]["query"]["lastLoadedLocale"], "de");
    ASSERT_EQ(sentAt.size(), 4u);
    // Measured from the first attempt on the game's clock, the four are expected at 0, 1, 2 and 3
    // s.
    for (std::size_t i = 0; i < sentAt.size(); ++i) EXPECT_NEAR(sentAt[i] - sentAt[0], double(i), 1e-6);
    EXPECT_FALSE(gameModel->configLoaded);
    EXPECT_EQ(count(MainGameEvent::SERVER_CONFIG_LOADED), 0);

    // The player is not left on a loading screen that waits for ever: Retry asks again.
    auto noNet = windowsOf(Kind::NoNet);
    ASSERT_EQ(noNet.size(), 1u);
    EXPECT_EQ(noNet[0]->request.text, "Connect to internet and play") << "no language is loaded yet";
    EXPECT_FALSE(noNet[0]->request.localize);
    close(noNet[0]);
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    EXPECT_TRUE(gameModel->configLoaded);
    // Index 0 is the status request and 1 to 4 are the refused attempts, so the window's retry is
    // index 5.
    EXPECT_EQ(actionPaths()[5], "GET server/config");
}

TEST_F(SessionTest, AStatusOtherThanOkLeavesARetryingWindow) {
    useServer({{{"path", "server/status"},
                {"sequence",
                 {{{"reply", {{"data", {{"status", "MAINTENANCE"}}}}}},
                  {{"reply", {{"data", {{"status", "OK"}}}}}}}}}});
    start();
    ASSERT_TRUE(until([&] { return windowsOf(Kind::NoNet).size() == 1; }));
    settle();
    // The configuration is not requested until the status is OK.
    EXPECT_EQ(actionPaths(), std::vector<std::string>{"GET server/status"});
    EXPECT_FALSE(gameModel->httpConnected);

    close(windowsOf(Kind::NoNet)[0]);
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    std::vector<std::string> paths = actionPaths();
    // Just the first three requests matter here; how many more follow the configuration is left
    // open.
    ASSERT_GE(paths.size(), 3u);
    EXPECT_EQ(paths[1], "GET server/status");
    EXPECT_EQ(paths[2], "GET server/config");
}

TEST_F(SessionTest, ATransportFailureDuringStartUpIsRetriedFromTheWindow) {
    // The first configuration request loses its connection; the second is answered.
    useServer(
        {{{"path", "server/config"},
          {"sequence",
           {{{"close", true}, {"reply", json::object()}}, {{"reply", defaultReply("server/config")}}}}}});
    start();
    ASSERT_TRUE(until([&] { return windowsOf(Kind::NoNet).size() == 1; }));
    settle();
    EXPECT_FALSE(comm->startupDone());
    // The counter still stands at its starting value, whereas a refusal would have taken it to 3.
    EXPECT_EQ(comm->cfgRetryCount(), 4) << "a transport failure is not a refused configuration";

    close(windowsOf(Kind::NoNet)[0]);
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    EXPECT_EQ(count("NAVIGATE_TO_VIEW"), 0) << "the assets are not loaded: no way home yet";
}

TEST_F(SessionTest, TransportFailuresShowOneWindowThatLeadsHomeOnceLoaded) {
    useServer({{{"path", "users/profile/7"}, {"body", "not json"}}});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone() && scene->locale().localeLoaded(); }));
    // Closing the window leads home only with the assets loaded; the test before this one shows
    // the opposite case.
    gameModel->assetsLoaded = true;
    // Two requests fail in the same way, because a body that is not JSON counts as a transport
    // failure, yet they must share one window.
    comm->api.base.getProfile(7, [](const json&) { FAIL() << "a failed request has no reply"; });
    comm->api.base.getProfile(7, [](const json&) { FAIL() << "a failed request has no reply"; });
    ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    auto noNet = windowsOf(Kind::NoNet);
    ASSERT_EQ(noNet.size(), 1u);
    EXPECT_EQ(noNet[0]->request.text, "No connection to the game server.")
        << "the localised text once a language is loaded";

    close(noNet[0]);
    // Checked with no wait in between: the navigation is dispatched while the window closes.
    EXPECT_EQ(count("NAVIGATE_TO_VIEW"), 1);
    EXPECT_FALSE(comm->noNetWindowShowing());
}

TEST_F(SessionTest, AUserReplyWithoutAUserChangesNothing) {
    stored["sessionId"] = "local-session";
    // The params limit this script to requests that carry the stored session. The first reply sets
    // three hearts, and the second has data but no user object.
    useServer({{{"path", "users/info"},
                {"params", {{"session", "local-session"}}},
                {"sequence",
                 {{{"reply", {{"data", {{"user", user(3)}}}}}},
                  {{"reply", {{"data", {{"reloadBattles", true}}}}}}}}}});
    start();
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    EXPECT_EQ(userModel->getHearts(), 3);
    // Start-up has already dispatched updates, so the later check compares with this count rather
    // than with zero.
    int updates = count(MainGameEvent::USER_MODEL_UPDATED);

    comm->updateUserInfo();
    ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
    EXPECT_EQ(count(MainGameEvent::USER_MODEL_UPDATED), updates);
    EXPECT_EQ(userModel->getHearts(), 3);
    EXPECT_EQ(comm->session(), "local-session");
    EXPECT_EQ(saved("sessionId"), "local-session");
    EXPECT_TRUE(reported("no user object"));
}

TEST_F(SessionTest, TheNoNetworkWindowsRetryAsksAgain) {
    // Shows the actual window in the scene, so the retry goes through a tap on its button instead
    // of the close helper.
    realWindows = true;
    useServer({{{"path", "server/status"},
                {"sequence",
                 {{{"reply", {{"data", {{"status", "MAINTENANCE"}}}}}},
                  {{"reply", {{"data", {{"status", "OK"}}}}}}}}}});
    start();
    std::shared_ptr<game::NoNetWindow> window;
    ASSERT_TRUE(until([&] {
        for (const auto& view : scene->mainView->views())
            if ((window = std::dynamic_pointer_cast<game::NoNetWindow>(view))) return true;
        return false;
    }));
    EXPECT_EQ(window->messageTF->text(), "Connect to internet and play");
    // The button's bounds are read only after the opening time has passed, so the tap lands on its
    // final position.
    advance(0.5); // opened
    engine::Rectangle button = window->retryButton->getBounds(nullptr);
    scene->tap(button.x + button.width / 2, button.y + button.height / 2);
    advance(0.3); // faded out
    EXPECT_FALSE(scene->mainView->holds(window.get()));
    ASSERT_TRUE(until([&] { return comm->startupDone(); }));
    EXPECT_EQ(actionPaths()[1], "GET server/status");
}
