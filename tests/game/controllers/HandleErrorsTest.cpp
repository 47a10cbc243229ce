/*
 * Checks how a controller turns the errors in a server reply into a result string, a call of its
 * clean hook and an alert, and how it delivers or cancels delayed events. A small subclass opens
 * the protected methods and counts the hooks. The scene's setup hook creates that controller, a
 * local server supplies the texts, and alerts are closed by tapping the real button. Texts must be
 * loaded before a reply is checked for its wording.
 */
#include "game/controllers/BaseController.hpp"

#include "engine/net/Network.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "tests/game/LocaleServer.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A controller that counts its hooks.
class CountingController : public game::BaseController {
public:
    int cleans = 0;
    int dismissals = 0;

    // Passes the reply on unchanged, so the tests see exactly what a derived controller would get
    // back.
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
        game::LocaleController::Services services;
        services.dispatcher = &scene.dispatcher();
        services.http = &network.http();
        services.gameModel = &scene.gameModel();
        scene.locale().setServices(services);
        // Locale files are fetched from this address, so it has to point at the local server
        // before loadTexts() is called.
        scene.gameModel().staticUrl = texts.staticUrl();
    }

    void loadTexts(const std::string& code) {
        // The load finishes only while the network is polled, so the helper is handed a callback
        // that does it.
        ASSERT_TRUE(LocaleServer::load(scene.locale(), code, [this] { network.poll(); }));
    }
    void loaded(bool on) { scene.gameModel().assetsLoaded = on; }

    // The alerts on the window layer, oldest first.
    std::vector<std::shared_ptr<game::AlertWindow>> alerts() const {
        std::vector<std::shared_ptr<game::AlertWindow>> out;
        for (const auto& view : scene.mainView->views())
            if (auto alert = std::dynamic_pointer_cast<game::AlertWindow>(view)) out.push_back(alert);
        return out;
    }
    // Taps the OK button of the alert on top.
    void pressOk() {
        // At least one alert must be open, since back() on an empty list is undefined.
        auto top = alerts().back();
        // The tap goes to the middle of the button's bounds: x = 100 and a width of 40 give 120.
        // The press thus travels through the scene's own input handling.
        engine::Rectangle b = top->okButton->getBounds(nullptr);
        scene.tap(b.x + b.width / 2, b.y + b.height / 2);
    }

    // Must stay above scene: the hook fills this pointer while scene is being built. Declared
    // below it, the pointer would be initialised afterwards and lose the controller.
    std::shared_ptr<CountingController> controller; // made by the scene's hook
    test_support::UiScene scene{[this](engine::Container& c) {
        controller = c.make<CountingController>();
        c.make<game::MiniMediators>();
    }};
    LocaleServer texts{
        {{"en", {{"LOC_Error_301", "Not enough gold"}, {"LOC_BattleErrorMsg", "Something went wrong"}}},
         {"xx", {{"Other", "text"}}}}};
    engine::Network network;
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
    // The text is looked up by the first entry's code: 301 finds LOC_Error_301, while 999 or a
    // missing code falls back to LOC_BattleErrorMsg. During loading the result and the clean-up
    // stay the same and only the alert is left out. An errors member that is not a list counts as
    // no error.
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
        // The controller is shared by the rows, so the count starts again for each one.
        controller->cleans = 0;
        loaded(c.assetsLoaded);
        EXPECT_EQ(controller->check(json::parse(c.reply)), c.result);
        EXPECT_EQ(controller->cleans, c.cleans);
        if (c.alert) {
            ASSERT_EQ(alerts().size(), 1u);
            auto alert = alerts().back();
            EXPECT_FALSE(alert->localize); // the text is shown as it stands
            EXPECT_EQ(alert->messageTF->text(), c.alert);
            EXPECT_TRUE(alert->modal);
            pressOk();
            // Lets the closing fade finish, so the alert is gone before the check below and the
            // next row.
            scene.advance(0.3);
        }
        EXPECT_TRUE(alerts().empty());
    }
}

TEST_F(HandleErrorsTest, PressingOkCallsTheDismissHookOnceAndAlertsStack) {
    loadTexts("xx");
    loaded(true);
    // The "xx" texts hold no entry for these codes and no fallback either, yet each reply must
    // still open its own alert.
    controller->check(json::parse(R"({"errors": [{"code": 50}]})"));
    controller->check(json::parse(R"({"errors": [{"code": 51}]})"));
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(controller->dismissals, 0);
    pressOk();
    // The hook runs on the press itself, before the fade has taken the alert away.
    EXPECT_EQ(controller->dismissals, 1);
    scene.advance(0.1);
    pressOk(); // during the closing fade: nothing more
    EXPECT_EQ(controller->dismissals, 1);
    // Completes 0.3 seconds since the first press. Only the upper alert has gone, and the older
    // one can now be pressed.
    scene.advance(0.2);
    ASSERT_EQ(alerts().size(), 1u);
    pressOk();
    EXPECT_EQ(controller->dismissals, 2);
    scene.advance(0.3);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(HandleErrorsTest, DelayedEventsArriveOnTimeAndCancelTogether) {
    std::vector<std::string> heard;
    auto a = scene.dispatcher().addEventListener("A", [&](engine::Event& e) { heard.push_back(e.type()); });
    auto b = scene.dispatcher().addEventListener("B", [&](engine::Event& e) { heard.push_back(e.type()); });
    controller->later(0.5, "A");
    controller->later(1.0, "B");
    // At 0.6 seconds A, due at 0.5, has arrived and B, due at 1.0, is still waiting.
    scene.advance(0.6);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
    controller->cancelLater();
    // Moves the clock to 1.6 seconds, past the time B was due, so its absence shows that the
    // cancel worked.
    scene.advance(1);
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
}
