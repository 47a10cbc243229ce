#pragma once
#include "engine/display/Sprite.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/net/Network.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/controllers/SocialController.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/controllers/UserController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/mediators/HomeScreenMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace session_test {

using nlohmann::json;

// A window the session controller asked for; the test closes it as the player would.
class FakeWindow : public engine::Sprite {
public:
    explicit FakeWindow(game::CommController::WindowRequest request) : request(std::move(request)) {}
    game::CommController::WindowRequest request;
};

// The session's objects in a started container (the view test scene) against the local game
// server: the session, statistics and profile controllers, the user and game models, navigation
// and windows. Local storage is a real store in a temporary folder, windows are FakeWindows, the
// social network a fake.
//
//     useServer({{{"path", "server/config"}, {"reply", ...}}});   // in front of the default set
//     start();                                                    // "server/status" goes out
//     ASSERT_TRUE(until([&] { return comm->startupDone(); }));
class SessionTest : public ::testing::Test, public testing_support::ErrorCapture {
public:
    SessionTest();
    ~SessionTest() override;

    // The local game server with the default fixtures, `http` entries and `socket` scripts in
    // front of them (they answer first where they name as many parameters). `alsoDefaults` names
    // further default fixture files to take ("social.json").
    void useServer(const json& http = json::array(), const json& socket = json::array(),
                   const std::vector<std::string>& alsoDefaults = {});
    // Builds and starts the container: the session controller asks "server/status" at once.
    void start();

    // Polls the network until `done` holds; the clock stands still.
    bool until(const std::function<bool()>& done);
    // Polls for a while so that what is on its way arrives; the clock stands still.
    void settle(double seconds = 0.3);
    // Moves the clock on in one-second steps, letting the network settle after each.
    void advanceSettling(double seconds);
    void advance(double seconds) { scene->advance(seconds); }
    double now() const { return scene->clock.now(); }

    // The game actions that reached the server, in order (static files, statistics and error
    // reports left out).
    std::vector<json> actions() const;
    std::vector<std::string> actionPaths() const;
    std::vector<json> statistics() const; // the "event" posts
    // Waits until the server has recorded `count` game actions.
    std::vector<json> waitForActions(std::size_t count);

    // The reply of the default fixture set for a path (its first entry without parameters).
    static json defaultReply(const std::string& path);
    // A user object as the local game server sends it.
    static json user(int hearts = 5, int nextLive = 0, const std::string& session = "local-session");

    template <class Screen>
    void navigate() {
        game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                    engine::ViewClass::of<Screen>());
        dispatcher().dispatchEvent(event);
    }
    // How many times an event type was dispatched, and when (clock seconds).
    int count(const std::string& type) const;
    std::vector<double> times(const std::string& type) const;
    std::vector<std::any> payloads(const std::string& type) const;

    // Windows asked for, newest last; close() fades one out as its button would.
    std::vector<std::shared_ptr<FakeWindow>> windowsOf(game::CommController::WindowRequest::Kind kind) const;
    void close(const std::shared_ptr<FakeWindow>& window);
    bool reported(const std::string& part) const;
    // What local storage holds now.
    std::optional<std::string> saved(const std::string& key) const { return localData->getValue(key); }

    engine::EventDispatcher& dispatcher() { return scene->dispatcher(); }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::DevServer> server;
    engine::Network network;
    engine::FakeSocialNetwork social;
    engine::FakeDeviceIdentity device{"device-1"};
    std::map<std::string, std::string> stored; // local storage before the start
    std::shared_ptr<game::LocalDataController> localData;
    std::string statisticsUrl; // empty: the local game server
    bool realWindows = false;  // the game's own windows instead of FakeWindows
    bool withSocial = false;   // the social and battle controllers too
    bool withBattle = false;   // also the tutorial and the battle mediators
    bool withHome = false;     // the ranking controller and home's mediator too
    bool withPanels = false;   // the friend selector's, notification centre's and settings' mediators
    engine::SocialNetwork* socialNetwork = nullptr; // in place of the fake `social`
    // With withBattle: the battle screen's mediator (false: the test stands in for it).
    bool withBattleScreen = true;
    // Registers the test's own objects in the container.
    std::function<void(engine::Container&)> moreObjects;
    engine::SocialNetwork* socialInUse() { return socialNetwork ? socialNetwork : &social; }
    std::vector<std::shared_ptr<FakeWindow>> windows;

    std::unique_ptr<test_support::UiScene> scene;
    std::shared_ptr<game::CommController> comm;
    std::shared_ptr<game::UserModel> userModel;
    std::shared_ptr<game::GameModel> gameModel;
    std::shared_ptr<game::AnalyticsController> analytics;
    std::shared_ptr<game::UserController> userController;
    std::shared_ptr<game::NavigationController> navigation;
    std::shared_ptr<game::BattleModel> battleModel; // given the configuration's booster prices
    std::shared_ptr<game::SocialModel> socialModel;
    std::shared_ptr<game::SocialController> socialController;     // when withSocial
    std::shared_ptr<game::BattleController> battleController;     // when withSocial
    std::shared_ptr<game::TutorialController> tutorialController; // when withBattle
    std::shared_ptr<game::RankingController> rankings;            // when withHome
    std::shared_ptr<game::HomeScreenMediator> homeMediator;       // when withHome

    // Every event of the recorded types dispatched so far, in order.
    struct Dispatched {
        std::string type;
        double time;
        std::any data;
    };
    const std::vector<Dispatched>& dispatched() const { return dispatched_; }

private:
    std::vector<Dispatched> dispatched_;
    std::vector<engine::Subscription> listeners_;
};

} // namespace session_test
