#include "game/controllers/BaseController.hpp"

#include "engine/core/Clock.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "tests/game/LocaleServer.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A controller that counts its hooks.
class CountingController : public game::BaseController {
public:
    int cleans = 0;
    int dismissals = 0;

    std::string check(const json& reply) { return handleErrors(reply); }
    void later(double seconds, const std::string& type) {
        dispatchLater(seconds, std::make_shared<game::MainGameEvent>(type));
    }
    void cancelLater() { cancelDelayedEvents(); }

protected:
    void clean() override { ++cleans; }
    void onErrorDismissed(engine::Event*) override { ++dismissals; }
};

class HandleErrorsTest : public ::testing::Test {
protected:
    HandleErrorsTest() {
        container.make<game::GameModel>();
        container.make<game::AssetsController>();
        container.make<game::MainGameController>();
        container.make<game::NavigationController>();
        container.make<game::LayoutController>(engine::Rectangle{0, 0, 480, 320}, true);
        container.make<game::LocalDataController>(dir.path());
        locale = container.make<game::LocaleController>();
        container.make<game::WindowController>();
        container.make<game::ErrorController>();
        controller = container.make<CountingController>();
        container.add("mainView", std::make_shared<engine::ViewManager>(std::make_shared<engine::Sprite>()));
        container.add("subView", std::make_shared<engine::ViewManager>(std::make_shared<engine::Sprite>()));
        container.start();
        game::BaseController::useNativeAlert(&alert);
        game::LocaleController::Services services;
        services.dispatcher = &container.dispatcher();
        services.http = &network.http();
        services.gameModel = &container.get<game::GameModel>();
        locale->setServices(services);
        container.get<game::GameModel>().staticUrl = texts.staticUrl();
    }

    void loadTexts(const std::string& code) {
        ASSERT_TRUE(LocaleServer::load(*locale, code, [this] { network.poll(); }));
    }
    ~HandleErrorsTest() override { game::BaseController::useNativeAlert(nullptr); }

    void loaded(bool on) { container.get<game::GameModel>().assetsLoaded = on; }

    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    testing_support::TempDir dir;
    LocaleServer texts{
        {{"en", {{"LOC_Error_301", "Not enough gold"}, {"LOC_BattleErrorMsg", "Something went wrong"}}},
         {"xx", {{"Other", "text"}}}}};
    engine::Network network;
    engine::ScriptedNativeAlert alert;
    engine::Container container;
    std::shared_ptr<game::LocaleController> locale;
    std::shared_ptr<CountingController> controller;
};

} // namespace

TEST_F(HandleErrorsTest, ResultsHooksAndAlertTexts) {
    loadTexts("en");
    struct Case {
        const char* name;
        const char* reply;
        bool assetsLoaded;
        const char* result;
        int cleans;
        const char* alert; // nullptr: none
    };
    const Case cases[] = {
        {"no errors member", R"({"data": {}})", true, "NONE", 0, nullptr},
        {"empty errors", R"({"data": {}, "errors": []})", true, "NONE", 0, nullptr},
        {"one known error", R"({"errors": [{"code": 301}]})", true, "FATAL", 1, "Not enough gold"},
        {"two errors, first decides", R"({"errors": [{"code": 999}, {"code": 301}]})", true, "FATAL", 1,
         "Something went wrong"},
        {"during loading", R"({"errors": [{"code": 301}]})", false, "FATAL", 1, nullptr},
        {"errors not a list", R"({"errors": "bad"})", true, "NONE", 0, nullptr},
        {"entry without code", R"({"errors": [{}]})", true, "FATAL", 1, "Something went wrong"},
        {"not an object", R"([1])", true, "NONE", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->cleans = 0;
        size_t alertsBefore = alert.history().size();
        loaded(c.assetsLoaded);
        EXPECT_EQ(controller->check(json::parse(c.reply)), c.result);
        EXPECT_EQ(controller->cleans, c.cleans);
        if (c.alert) {
            ASSERT_EQ(alert.history().size(), alertsBefore + 1);
            EXPECT_EQ(alert.history().back().message, c.alert);
            EXPECT_TRUE(alert.press(0));
        } else {
            EXPECT_EQ(alert.history().size(), alertsBefore);
        }
    }
}

TEST_F(HandleErrorsTest, ClosingTheAlertCallsTheDismissHookOnceAndAlertsStack) {
    loadTexts("xx");
    loaded(true);
    controller->check(json::parse(R"({"errors": [{"code": 50}]})"));
    controller->check(json::parse(R"({"errors": [{"code": 51}]})"));
    EXPECT_EQ(controller->dismissals, 0);
    EXPECT_TRUE(alert.press(0));
    EXPECT_EQ(controller->dismissals, 1);
    EXPECT_TRUE(alert.press(0));
    EXPECT_EQ(controller->dismissals, 2);
    EXPECT_FALSE(alert.isOpen());
}

TEST_F(HandleErrorsTest, DelayedEventsArriveOnTimeAndCancelTogether) {
    std::vector<std::string> heard;
    auto a =
        container.dispatcher().addEventListener("A", [&](engine::Event& e) { heard.push_back(e.type()); });
    auto b =
        container.dispatcher().addEventListener("B", [&](engine::Event& e) { heard.push_back(e.type()); });
    controller->later(0.5, "A");
    controller->later(1.0, "B");
    clock.advance(0.6);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
    controller->cancelLater();
    clock.advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
}
