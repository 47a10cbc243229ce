/*
 * Builds the shop tests' client: real controllers in a test scene, talking to a local development
 * server through a polled network. useServer() prepares the server's entries, start() wires the
 * controllers and waits for the guest sign-in, and the remaining methods wait, send events or look
 * at what happened. Requests are read back from the server's own record, while event types and
 * error reports are collected on the client. start() marks where sign-in traffic ends, so tests
 * see just what they caused.
 */
#include "tests/game/shop/ShopFixture.hpp"

#include "engine/native/FakeDeviceIdentity.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "tests/support/PollUntil.hpp"

#include <filesystem>

namespace shop_test {

namespace fs = std::filesystem;

ShopTest::ShopTest() = default;

// The listeners go first, while the dispatcher still exists, then the scene with its controllers.
// The error log is static and holds a pointer to this fixture's HTTP client, so it is cleared
// before the members are destroyed; otherwise it would dangle into the next test.
ShopTest::~ShopTest() {
    listeners_.clear();
    scene.reset();
    game::ErrorController::setErrorLog("", nullptr);
}

void ShopTest::useServer(const json& http) {
    // The counter gives each server a new folder, fixtures1, fixtures2 and so on. Entries of an
    // earlier server cannot mix in, and copy_file, which fails on an existing target, finds the
    // names free.
    fs::path folder = dir.path() / ("fixtures" + std::to_string(++serverCount_));
    testing_support::DevServer::writeFixturesInFrontOfDefaults(
        folder, {{"comment", "the test's own entries"}, {"http", http}});
    for (const auto& entry : fs::directory_iterator(testing_support::DevServer::fixturesDir("shop")))
        if (entry.path().extension() == ".json")
            fs::copy_file(entry.path(), folder / ("10-" + entry.path().filename().string()));
    server = std::make_unique<testing_support::DevServer>(folder.string());
}

void ShopTest::start() {
    // A test with its own entries calls useServer() beforehand, because the server's address is
    // handed to the controllers below.
    if (!server) useServer();
    // The callback fills the container while the scene is being built. Switches such as useIos,
    // useAndroid and billingKey are read here, so a test must set them before start().
    scene = std::make_unique<test_support::UiScene>([this](engine::Container& c) {
        gameModel = c.make<game::GameModel>();
        userModel = c.make<game::UserModel>();
        c.make<game::NavigationController>();
        c.make<game::WindowController>();
        c.make<game::ErrorController>();
        c.make<game::MainGameController>();
        c.make<game::LocalDataController>(dir.path() / "storage");
        c.make<game::AnalyticsController>(&network.http(), &device,
                                          "http://127.0.0.1:" + std::to_string(server->httpPort()));
        comm = c.make<game::CommController>(
            &network, game::CommController::Config{server->baseUrl(), "app-1", "Linux", &social, 10, 30,
                                                   [this](const engine::ErrorReport& r) {
                                                       // Keeps reports as "where: message" text, which
                                                       // reported() searches.
                                                       reports.push_back(r.where + ": " + r.message);
                                                   }});
        rankings = c.make<game::RankingController>();
        purchases = c.make<game::PurchaseController>();
        game::PurchaseController::Services services;
        // A null pointer stands for a store that this platform does not have.
        services.iosStore = useIos ? &ios : nullptr;
        services.androidBilling = useAndroid ? &android : nullptr;
        services.social = &social;
        services.productIdPrefix = "com.thanecraft.gold";
        services.billingPublicKey = billingKey;
        purchases->setServices(services);
    });
    game::LocaleController::Services locale;
    locale.dispatcher = &dispatcher();
    locale.http = &network.http();
    locale.gameModel = gameModel.get();
    scene->locale().setServices(locale);
    // Errors logged through the static log are posted to the test server, where reported() can
    // find them.
    game::ErrorController::setErrorLog(server->baseUrl(), &network.http());

    // Subscribes to the whole list of event types, so events() and count() also reveal events that
    // a test did not expect.
    for (const auto& constant : game::MainGameEvent::typeConstants()) {
        listeners_.push_back(dispatcher().addEventListener(
            std::string(constant.value), [this](engine::Event& e) { dispatched_.push_back(e.type()); }));
    }
    ASSERT_TRUE(until([&] { return comm->startupDone(); })) << "the guest sign-in did not end";
    // Startup requests still in flight must end before the mark is taken, or they would count as
    // the test's own.
    idle();
    requestsAtStart_ = server->httpRequests().size();
    clearEvents();
}

bool ShopTest::until(const std::function<bool()>& done) {
    // Replies are handled during poll(), so waiting without it would never see a result.
    return testing_support::pollUntil(done, [&] { network.poll(); });
}

void ShopTest::settle(double seconds) {
    // Runs for the full time instead of stopping at a condition, which suits checks that nothing
    // more happens.
    testing_support::pollFor(seconds, [&] { network.poll(); });
}

void ShopTest::idle() {
    // A missing HTTP client counts as idle. This does not touch the scene's clock, so pauses and
    // fades stay where they are.
    until([&] { return !comm->api.http() || comm->api.http()->activeRequests() == 0; });
}

std::vector<json> ShopTest::actionsSinceStart() const {
    std::vector<json> out;
    auto all = server->httpRequests();
    // Skips the sign-in requests by index, then drops traffic that is not a game action, such as
    // error log posts.
    for (std::size_t i = requestsAtStart_; i < all.size(); ++i)
        if (testing_support::DevServer::isGameAction(all[i])) out.push_back(all[i]);
    return out;
}

std::vector<json> ShopTest::requestsTo(const std::string& path) const {
    std::vector<json> out;
    for (const json& r : actionsSinceStart())
        if (r.value("path", "") == path) out.push_back(r);
    return out;
}

void ShopTest::send(const std::string& type, std::any data) {
    game::MainGameEvent event(type, false, std::move(data));
    dispatcher().dispatchEvent(event);
}

int ShopTest::count(const std::string& type) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& t : dispatched_) n += t == type;
    return n;
}

std::vector<std::string> ShopTest::events() const {
    std::vector<std::string> out;
    // These two accompany the network traffic itself; leaving them out lets tests compare the
    // exact order of the other events.
    for (const auto& type : dispatched_)
        if (type != game::MainGameEvent::HTTP_COMM_STARTED && type != game::MainGameEvent::HTTP_COMM_COMPLETE)
            out.push_back(type);
    return out;
}

bool ShopTest::reported(const std::string& part) {
    // Reports handed to the communication callback are already here, so they are searched first
    // without waiting.
    for (const auto& r : reports)
        if (r.find(part) != std::string::npos) return true;
    auto posted = [&] {
        // Other errors reach the server as posts and may still be under way, hence the polling.
        // The path is tested before "form" is read, because other requests need not have that
        // field.
        for (const json& r : server->httpRequests())
            if (r.value("path", "") == "log/error" &&
                r["form"].value("message", "").find(part) != std::string::npos)
                return true;
        return false;
    };
    return testing_support::pollUntil(
        posted, [&] { network.poll(); }, 5);
}

} // namespace shop_test

namespace shop_test {

std::vector<std::shared_ptr<game::AlertWindow>> ShopTest::alertWindows() const {
    std::vector<std::shared_ptr<game::AlertWindow>> out;
    // The layer also holds other kinds of views; the cast gives null for them and they are
    // skipped.
    for (const auto& child : scene->mainLayer->children())
        if (auto alert = std::dynamic_pointer_cast<game::AlertWindow>(child)) out.push_back(alert);
    return out;
}

void ShopTest::closeWindows() {
    // Loops over a separate list of shared pointers, so hiding a window may change the layer's
    // children without disturbing the loop, and each alert stays alive during its call.
    for (const auto& alert : alertWindows())
        scene->container->get<game::WindowController>().hideWindow(alert.get());
}

} // namespace shop_test
