/*
 * Stands up a whole game session for a test: a local game server, a container with models,
 * controllers and chosen mediators, and listeners that log dispatched events. A test sets the
 * flags, stored values and server entries first, because start() reads them while it fills the
 * container. After that, network and clock move separately: until() and settle() poll the network,
 * advance() moves the clock. The query methods filter one of three records: the server's request
 * log, the event log in dispatched_, or the lists of windows and error reports.
 */
#include "tests/game/session/SessionFixture.hpp"

#include "game/GameMain.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/BattleLobbyMediator.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/mediators/FriendSelectorMediator.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/NotificationMediator.hpp"
#include "game/mediators/SettingsScreenMediator.hpp"
#include "tests/support/PollUntil.hpp"

#include <filesystem>
#include <fstream>

namespace session_test {

namespace fs = std::filesystem;

SessionTest::SessionTest() = default;

// The token is a static of GameMain, so it is emptied here; otherwise one test's value would still
// be there for the next test in the same process.
SessionTest::~SessionTest() {
    // The recording callbacks read scene->clock, so the subscriptions are dropped before the scene
    // is.
    listeners_.clear();
    scene.reset();
    game::GameMain::PUSH_NOTIF_TOKEN.clear();
}

void SessionTest::useServer(const json& http, const json& socket,
                            const std::vector<std::string>& alsoDefaults) {
    // Call this before start(), which hands the server's address to the controllers as it builds
    // them.
    fs::path folder = dir.path() / "fixtures";
    testing_support::DevServer::writeFixturesInFrontOfDefaults(
        folder, {{"comment", "the test's own entries"}, {"http", http}, {"socket", socket}}, alsoDefaults);
    server = std::make_unique<testing_support::DevServer>(folder.string());
}

// The models and the store are made first, then the controllers, then the optional mediators. The
// flags, stored, statisticsUrl, socialNetwork and moreObjects are read during this call, so
// setting them later does not change which objects exist or what they were given.
void SessionTest::start() {
    // A test that never called useServer() gets the default fixtures alone.
    if (!server) useServer();
    scene = std::make_unique<test_support::UiScene>(
        [this](engine::Container& c) {
            gameModel = c.make<game::GameModel>();
            userModel = c.make<game::UserModel>();
            battleModel = c.make<game::BattleModel>();
            socialModel = c.make<game::SocialModel>();
            navigation = c.make<game::NavigationController>();
            c.make<game::WindowController>();
            c.make<game::ErrorController>();
            localData = c.make<game::LocalDataController>(dir.path() / "storage");
            // Written as soon as the store exists and before the controllers below are made, so
            // they find these values as if an earlier run had saved them.
            for (const auto& [key, value] : stored) localData->saveValue(key, value);
            // With no statisticsUrl the posts go to the local server, which is what lets
            // statistics() find them in its request log.
            analytics = c.make<game::AnalyticsController>(
                &network.http(), &device,
                statisticsUrl.empty() ? "http://127.0.0.1:" + std::to_string(server->httpPort())
                                      : statisticsUrl);
            // Errors of the session controller end up in reports as "where: message", the text
            // that reported() searches.
            comm = c.make<game::CommController>(
                &network, game::CommController::Config{server->baseUrl(), "app-1", "Linux", socialInUse(), 10,
                                                       30, [this](const engine::ErrorReport& r) {
                                                           reports.push_back(r.where + ": " + r.message);
                                                       }});
            game::CommController::Hooks hooks;
            hooks.setBattleBoosterPrices = [this](const json& prices) {
                battleModel->setBattleBoosterPrices(prices);
            };
            // With real windows the makeWindow hook stays unset, so windows remains empty and
            // windowsOf() finds nothing.
            if (realWindows) {
                c.make<game::MiniMediators>();
            } else {
                hooks.makeWindow = [this](const game::CommController::WindowRequest& request) {
                    auto window = std::make_shared<FakeWindow>(request);
                    windows.push_back(window);
                    return window;
                };
            }
            comm->setHooks(hooks);
            userController = c.make<game::UserController>();
            // socialInUse() is evaluated here and in the configuration above, so a replacement for
            // the fake network must be in socialNetwork before start().
            if (withSocial) {
                socialController = c.make<game::SocialController>();
                socialController->setServices({socialInUse(), "life-object"});
                battleController = c.make<game::BattleController>();
                battleController->setServices({socialInUse()});
            }
            // withBattleScreen counts only inside this branch; without withBattle it has no
            // effect.
            if (withBattle) {
                c.make<game::BattleLobbyMediator>();
                c.make<game::CategorySelectMediator>();
                if (withBattleScreen) c.make<game::BattleScreenMediator>();
                tutorialController = c.make<game::TutorialController>();
            }
            if (withHome) {
                rankings = c.make<game::RankingController>();
                homeMediator = c.make<game::HomeScreenMediator>();
            }
            if (withPanels) {
                c.make<game::FriendSelectorMediator>();
                c.make<game::NotificationMediator>();
                c.make<game::SettingsScreenMediator>();
            }
            // Runs after the fixture's models and controllers are made, so the test's own objects
            // can look those up in the container.
            if (moreObjects) moreObjects(c);
            // Its services are given before the start, so the session controller's own wiring
            // (the language report) is what the tests see.
            game::LocaleController::Services locale;
            locale.dispatcher = &c.dispatcher();
            locale.http = &network.http();
            locale.gameModel = gameModel.get();
            locale.saveValue = [this](const std::string& key, const std::string& value) {
                localData->saveValue(key, value);
            };
            locale.reportError = [this](const std::string& message) {
                reports.push_back("locale: " + message);
            };
            c.make<game::LocaleController>()->setServices(locale);
        },
        engine::Rectangle{0, 0, 480, 320}, true);

    // The listeners are added once the scene has been constructed, so events dispatched during its
    // construction are not in dispatched_.
    std::vector<std::string> types;
    for (const auto& constant : game::MainGameEvent::typeConstants()) types.emplace_back(constant.value);
    types.emplace_back(game::NavigationEvent::NAVIGATE_TO_VIEW);
    for (const char* type :
         {game::TutorialEvent::SHOW_STATIC_TUTORIAL, game::TutorialEvent::SHOW_DYNAMIC_TUTORIAL,
          game::TutorialEvent::TUTORIAL_MESSAGE_DISMISSED})
        types.emplace_back(type);
    for (const std::string& type : types) {
        // The time is the scene clock's at the moment of dispatch, which is why tests can compare
        // it with now(). A shared pointer in the payload still refers to the live object, so later
        // changes to that object show through the log.
        listeners_.push_back(dispatcher().addEventListener(type, [this](engine::Event& e) {
            dispatched_.push_back({e.type(), scene->clock.now(), e.data()});
        }));
    }
}

// The condition is evaluated again and again, so it may refill a variable of the caller, as
// waitForActions() does. The result has to be checked, since the wait can end without the
// condition holding.
bool SessionTest::until(const std::function<bool()>& done) {
    return testing_support::pollUntil(done, [&] { network.poll(); });
}

void SessionTest::settle(double seconds) {
    testing_support::pollFor(seconds, [&] { network.poll(); });
}

void SessionTest::advanceSettling(double seconds) {
    // For 2.5 seconds the steps are 1, 1 and 0.5. The small tolerance keeps a rounding remainder
    // from adding one more, nearly empty step.
    for (double passed = 0; passed < seconds - 1e-9; passed += 1) {
        advance(std::min(1.0, seconds - passed));
        // A missing http object counts as settled. The result is not checked, so a request that
        // stays open does not fail the test at this point.
        until([&] { return !comm->api.http() || comm->api.http()->activeRequests() == 0; });
    }
}

std::vector<json> SessionTest::actions() const {
    std::vector<json> out;
    for (const json& r : server->httpRequests())
        if (testing_support::DevServer::isGameAction(r)) out.push_back(r);
    return out;
}

// Gives each action as its method, a space and its path; the path keeps or lacks its leading slash
// just as it was recorded.
std::vector<std::string> SessionTest::actionPaths() const {
    std::vector<std::string> out;
    for (const json& r : actions())
        out.push_back(r["method"].get<std::string>() + " " + r["path"].get<std::string>());
    return out;
}

std::vector<json> SessionTest::statistics() const {
    std::vector<json> out;
    for (const json& r : server->httpRequests())
        if (r.value("path", "") == "event") out.push_back(r);
    return out;
}

// Returns the list seen by the last check. If the wait ends early it is shorter than count, so
// callers should check the size before indexing.
std::vector<json> SessionTest::waitForActions(std::size_t count) {
    std::vector<json> got;
    until([&] {
        got = actions();
        return got.size() >= count;
    });
    return got;
}

// Entries with "params" are passed over because they answer a narrower request. The reply is
// returned by value, so a test can edit it and serve it through useServer(). An unknown path
// throws.
json SessionTest::defaultReply(const std::string& path) {
    std::ifstream in(testing_support::DevServer::fixturesDir("default") / "server.json");
    json set = json::parse(in);
    for (const json& entry : set["http"])
        if (entry["path"] == path && !entry.contains("params")) return entry["reply"];
    throw std::runtime_error("no default reply for " + path);
}

json SessionTest::user(int hearts, int nextLive, const std::string& session) {
    return json{{"id", 1001},
                {"name", "Guest 1001"},
                {"points", 0},
                {"gold", 100},
                {"diamonds", 0},
                {"power", 10},
                {"country", "en"},
                {"hasNotifications", false},
                {"conquestLives", hearts},
                {"nextConquestLive", nextLive},
                {"battleRank", 1},
                {"battleStars", 0},
                {"sessionId", session}};
}

int SessionTest::count(const std::string& type) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& d : dispatched_) n += d.type == type;
    return n;
}

std::vector<double> SessionTest::times(const std::string& type) const {
    std::vector<double> out;
    for (const auto& d : dispatched_)
        if (d.type == type) out.push_back(d.time);
    return out;
}

std::vector<std::any> SessionTest::payloads(const std::string& type) const {
    std::vector<std::any> out;
    for (const auto& d : dispatched_)
        if (d.type == type) out.push_back(d.data);
    return out;
}

std::vector<std::shared_ptr<FakeWindow>>
SessionTest::windowsOf(game::CommController::WindowRequest::Kind kind) const {
    std::vector<std::shared_ptr<FakeWindow>> out;
    for (const auto& w : windows)
        if (w->request.kind == kind) out.push_back(w);
    return out;
}

// Sends the fade-out event first and only then has the window controller hide the window. The
// window stays in windows, so windowsOf() still returns it after it is closed.
void SessionTest::close(const std::shared_ptr<FakeWindow>& window) {
    window->dispatchEventWith("WINDOW_FADEOUT_COMPLETE", true);
    scene->container->get<game::WindowController>().hideWindow(window.get());
}

bool SessionTest::reported(const std::string& part) const {
    // Matches any part of a report, so "locale: " finds whatever the locale controller reported.
    for (const auto& r : reports)
        if (r.find(part) != std::string::npos) return true;
    return false;
}

} // namespace session_test
