/*
 * Stands up the menu for a test, with handles to drive it and two logs to check it by. start()
 * launches the local server if useServer() has not, registers models, controllers and mediators in
 * the scene's container, waits for the guest sign-in and the texts, then sets the zero point of
 * both logs. One log is the server's own request list, read from an index onwards; the other is
 * the copies of events taken by the listeners. advance() moves the clock as well as the network,
 * while until() and idle() poll the network alone.
 */
#include "tests/game/menu/MenuFixture.hpp"

#include "engine/display/Stage.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/mediators/MainMenuMediator.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/ProfileScreenMediator.hpp"
#include "game/mediators/RankingsScreenMediator.hpp"
#include "tests/support/PollUntil.hpp"

namespace menu_test {

MenuTest::MenuTest() = default;

MenuTest::~MenuTest() {
    // The subscriptions sit on the dispatcher and the root view, both reached through the scene,
    // so they go first.
    listeners_.clear();
    scene.reset();
    // setErrorLog() is static and was given a pointer into `network` by start(), so it is reset
    // before the members are destroyed.
    game::ErrorController::setErrorLog("", nullptr);
}

void MenuTest::useServer(const json& http) {
    auto folder = dir.path() / "fixtures";
    testing_support::DevServer::writeFixturesInFrontOfDefaults(
        folder, {{"comment", "the test's own entries"}, {"http", http}}, {"menu.json", "shop.json"});
    server = std::make_unique<testing_support::DevServer>(folder.string());
}

void MenuTest::start(std::function<void(engine::Container&)> before) {
    // The registration below reads the server's port and base URL, so a server must exist by now.
    if (!server) useServer();
    // `scene` is assigned only when make_unique returns, so the registration takes the dispatcher
    // from `c` and not from dispatcher().
    scene = std::make_unique<test_support::UiScene>([this, before](engine::Container& c) {
        gameModel = c.make<game::GameModel>();
        userModel = c.make<game::UserModel>();
        navigation = c.make<game::NavigationController>();
        c.make<game::WindowController>();
        c.make<game::ErrorController>();
        c.make<game::MainGameController>();
        localData = c.make<game::LocalDataController>(dir.path() / "storage");
        c.make<game::AnalyticsController>(&network.http(), &device,
                                          "http://127.0.0.1:" + std::to_string(server->httpPort()));
        comm = c.make<game::CommController>(
            &network, game::CommController::Config{server->baseUrl(), "app-1", "Linux", &social, 10, 30, {}});
        users = c.make<game::UserController>();
        rankings = c.make<game::RankingController>();
        c.make<game::MiniMediators>();
        c.make<game::MainMenuMediator>();
        c.make<game::ProfileScreenMediator>();
        c.make<game::RankingsScreenMediator>();
        if (before) before(c);
        game::LocaleController::Services locale;
        locale.dispatcher = &c.dispatcher();
        locale.http = &network.http();
        locale.gameModel = gameModel.get();
        c.make<game::LocaleController>()->setServices(locale);
    });
    // The volumes go to the real store.
    game::SoundController::Services sound;
    sound.dispatcher = &dispatcher();
    sound.output = &scene->sounds;
    sound.getValue = [this](const std::string& key) { return localData->getValue(key); };
    sound.saveValue = [this](const std::string& key, const std::string& value) {
        localData->saveValue(key, value);
    };
    scene->sound().setServices(sound);
    game::ErrorController::setErrorLog(server->baseUrl(), &network.http());

    std::vector<std::string> types;
    for (const auto& constant : game::MainGameEvent::typeConstants()) types.emplace_back(constant.value);
    types.emplace_back(game::NavigationEvent::NAVIGATE_TO_VIEW);
    // Views' events bubble to the root.
    for (engine::EventDispatcher* source :
         {&dispatcher(), static_cast<engine::EventDispatcher*>(scene->root.get())})
        for (const std::string& type : types)
            listeners_.push_back(source->addEventListener(type, [this](engine::Event& e) {
                // Type and data are copied because the log outlives the event. An event seen on
                // both the dispatcher and the root view is stored twice.
                dispatched_.push_back({e.type(), e.data()});
            }));

    // A failed ASSERT returns from start() only, not from the calling test.
    ASSERT_TRUE(until([&] { return comm->startupDone() && scene->locale().localeLoaded(); }))
        << "the guest sign-in did not end";
    // Requests left over from the sign-in must end first, or they could land behind the index
    // taken next and count as the test's own.
    idle();
    requestsAtStart_ = server->httpRequests().size();
    clearEvents();
}

bool MenuTest::until(const std::function<bool()>& done) {
    return testing_support::pollUntil(done, [&] { network.poll(); });
}

void MenuTest::idle() {
    // Having no http object counts as idle. The result of until() is not passed on.
    until([&] { return !comm->api.http() || comm->api.http()->activeRequests() == 0; });
}

void MenuTest::advance(double seconds) {
    // 60 frames a second; the 0.5 rounds to the nearest frame where the cast alone would cut, so
    // 0.2 s gives 12 frames and less than 1/120 s gives none.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        scene->frames(1);
        network.poll();
    }
}

std::vector<json> MenuTest::actionsSinceStart() const {
    std::vector<json> out;
    auto all = server->httpRequests();
    for (std::size_t i = requestsAtStart_; i < all.size(); ++i)
        if (testing_support::DevServer::isGameAction(all[i])) out.push_back(all[i]);
    return out;
}

std::vector<json> MenuTest::requestsTo(const std::string& path) const {
    std::vector<json> out;
    for (const json& r : actionsSinceStart())
        if (r.value("path", "") == path) out.push_back(r);
    return out;
}

int MenuTest::count(const std::string& type) const {
    int n = 0;
    for (const auto& d : dispatched_) n += d.type == type;
    return n;
}

std::vector<std::any> MenuTest::payloads(const std::string& type) const {
    std::vector<std::any> out;
    for (const auto& d : dispatched_)
        if (d.type == type) out.push_back(d.data);
    return out;
}

void MenuTest::send(const std::string& type, std::any data) {
    game::MainGameEvent event(type, false, std::move(data));
    dispatcher().dispatchEvent(event);
}

void MenuTest::navigate(const engine::ViewClass& viewClass) {
    game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, false, viewClass);
    dispatcher().dispatchEvent(event);
}

void MenuTest::tapOn(const engine::DisplayObject& object) {
    // The bounds are in stage coordinates and read at the moment of the call: x 100 with width 40
    // is tapped at 120.
    engine::Rectangle r = object.getBounds(scene->stage.get());
    scene->tap(r.x + r.width / 2, r.y + r.height / 2);
}

} // namespace menu_test
