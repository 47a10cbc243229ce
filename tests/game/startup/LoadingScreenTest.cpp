/*
 * Follows the loading screen from its layout through the asset queue to the hand-over to the home
 * screen. The helpers play the outside world: localise() completes a language load, configure()
 * delivers the configuration, loadAll() runs the queue to its end and tapStage() touches the
 * stage. loadAndListen() chains these and returns with `heard` empty once the assets are loaded,
 * so the times in the later tests count from that moment. Listeners must be in place before the
 * queue runs, or its closing event is missed.
 */
#include "tests/game/startup/StartupFixture.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "tests/game/LocaleServer.hpp"

using game::GameModel;
using game::MainGameEvent;

namespace {

class LoadingScreenTest : public StartupFixture {
protected:
    GameModel& model() { return root->container().get<GameModel>(); }
    game::LocaleController& locale() { return root->container().get<game::LocaleController>(); }

    // A completed language load (it announces itself with "LOCALIZATION_CHANGE_COMPLETE").
    void localise(const std::string& code) {
        // The text server's address must be in the model before the load asks for a file. The
        // callback runs frames while the load waits.
        model().staticUrl = texts.staticUrl();
        ASSERT_TRUE(LocaleServer::load(locale(), code, [this] { frame(); }));
    }

    LocaleServer texts{{{"en",
                         {{"LOC_Caption", "Loading"},
                          {"LOC_Answer", "Answer:"},
                          {"LOC_UpdateAppTitle", "Update"},
                          {"LOC_UpdateAppMsg", "A new version is out"}}},
                        {"sr", {{"LOC_Caption", "Učitavanje"}, {"LOC_Answer", "Odgovor:"}}}}};

    std::string text(const std::string& name) const { return part<engine::TextField>(name)->text(); }

    // The configuration arrives with no external pictures to load.
    void configure() {
        // The flag is set ahead of the event, so a listener already finds the model configured.
        model().configLoaded = true;
        root->container().dispatcher().dispatchEventWith(MainGameEvent::SERVER_CONFIG_LOADED);
    }

    // Runs the asset queue to its end.
    void loadAll() {
        // Needs a test that has called listen() for ASSETS_LOADED beforehand; without it the last
        // condition stays false and the wait fails.
        ASSERT_TRUE(
            framesUntil([&] { return model().configLoaded && !assets->isLoading() && assetsLoadedHeard(); }));
    }
    bool assetsLoadedHeard() const {
        return std::find(heard.begin(), heard.end(), MainGameEvent::ASSETS_LOADED) != heard.end();
    }

    // Loads everything and listens to what the hand-over sends; `before` runs on the new root first.
    void loadAndListen(const std::function<void()>& before = {}) {
        makeRoot();
        // Runs before anything is recorded, so events caused by the preparation do not show up in
        // `heard`.
        if (before) before();
        listen({MainGameEvent::ASSETS_LOADED, MainGameEvent::LOAD_GAME_CONFIG, MainGameEvent::ADD_MAIN_MENU,
                game::NavigationEvent::NAVIGATE_TO_VIEW});
        // `heard` holds event names; this second listener keeps which screen was asked for, and
        // its size tells how many requests were sent.
        subscriptions.push_back(root->container().dispatcher().on<game::NavigationEvent>(
            game::NavigationEvent::NAVIGATE_TO_VIEW,
            [this](game::NavigationEvent& e) { requested.push_back(e.viewClass()); }));
        startLoading();
        configure();
        loadAll();
        // Forgets the loading's own ASSETS_LOADED, so later comparisons list the hand-over events
        // alone.
        heard.clear();
    }

    std::vector<engine::ViewClass> requested;

    // Dispatches a finished touch straight to the stage with no hit test. Listeners run within the
    // call, so a test can check the result before the next frame.
    void tapStage() {
        engine::Touch touch;
        touch.phase = engine::TouchPhase::Ended;
        touch.target = stage;
        engine::TouchEvent event({touch});
        stage->dispatchEvent(event);
    }
};

} // namespace

TEST_F(LoadingScreenTest, PartsArePlacedAndStackedAsDesigned) {
    startLoading();
    // The background (704 x 320 points) fills the visible height, centred across.
    auto background = part("background");
    // The stage is 480 x 320 points. The picture is wider, so its left edge lies at (480 - 704) /
    // 2 = -112 and both sides are cut equally.
    EXPECT_DOUBLE_EQ(background->height(), 320);
    EXPECT_DOUBLE_EQ(background->width(), 704);
    EXPECT_DOUBLE_EQ(background->x(), -112);
    EXPECT_DOUBLE_EQ(background->y(), 0);

    // Positions are fractions of the background, not of the stage. The bar starts at -112 +
    // 233.728 = 121.728 points, is 244.288 wide and has its top at 291.52.
    engine::Rectangle bar = part("progressBar")->getBounds(root.get());
    EXPECT_NEAR(bar.x, -112 + 0.332 * 704, 1e-9);
    EXPECT_NEAR(bar.y, 0.911 * 320, 1e-9);
    EXPECT_NEAR(bar.width, 0.347 * 704, 1e-9);
    EXPECT_NEAR(bar.height, 0.077 * 320, 1e-9);

    // The logo is placed by its centre, at 240 across and 230.4 down, with a height of 46.4
    // points.
    engine::Rectangle logo = part("logo")->getBounds(root.get());
    EXPECT_NEAR(logo.y + logo.height / 2, 0.72 * 320, 1e-9);
    EXPECT_NEAR(logo.x + logo.width / 2, 240, 1e-9);
    EXPECT_NEAR(logo.height, 0.145 * 320, 1e-9);
    EXPECT_FALSE(part("logo")->touchable());
    // The root hands out the very object on display, which the home screen later takes over.
    EXPECT_EQ(root->getLogoText(), part("logo"));

    auto caption = part<engine::TextField>("caption");
    EXPECT_EQ(caption->boxWidth(), 192);
    EXPECT_EQ(caption->boxHeight(), 24);
    EXPECT_EQ(caption->y(), 0);
    EXPECT_DOUBLE_EQ(caption->fontSize(), 0.06 * 320);
    EXPECT_EQ(caption->color(), 0xFFFFFFu);
    auto question = part<engine::TextField>("question");
    EXPECT_NEAR(question->y() + question->height(), 0.88 * 320, 0.5);

    // Bottom to top; the bar lies over the answer it uncovers.
    std::vector<std::string> order;
    for (const auto& child : root->children()) order.push_back(child->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"background", "subView", "mainView", "tooltipView", "caption",
                                        "answerValue", "answerLabel", "question", "progressBar", "logo"}));
}

TEST_F(LoadingScreenTest, TextsFollowEveryCompletedLanguageLoad) {
    startLoading();
    // Set after the screen was built: the texts are read from the model when a language load
    // completes, not on construction.
    model().loadingQuestion = "How many territories?";
    model().loadingAnswer = "18";
    EXPECT_EQ(text("caption"), "");
    localise("en");
    EXPECT_EQ(text("caption"), "Loading");
    EXPECT_EQ(text("answerLabel"), "Answer:");
    EXPECT_EQ(text("answerValue"), "18");
    EXPECT_EQ(text("question"), "How many territories?");
    localise("sr");
    EXPECT_EQ(text("caption"), "Učitavanje");
    EXPECT_EQ(text("answerLabel"), "Odgovor:");
}

TEST_F(LoadingScreenTest, WithoutALoadingQuestionTheAnswerStaysEmptyAndTheBarStillShrinks) {
    startLoading();
    localise("en");
    EXPECT_EQ(text("caption"), "Loading");
    // The language does have a text for this label, but without a question there is no answer to
    // introduce.
    EXPECT_EQ(text("answerLabel"), "");
    EXPECT_EQ(text("question"), "");
    listen({MainGameEvent::ASSETS_LOADED});
    configure();
    loadAll();
    // Gives the bar time to glide to its end after the queue has finished.
    seconds(0.6);
    auto bar = part<engine::Sprite>("progressBar");
    ASSERT_TRUE(bar->clipRect());
    EXPECT_NEAR(bar->clipRect()->width, 0, 1e-6);
}

TEST_F(LoadingScreenTest, NothingLoadsBeforeTheConfiguration) {
    makeRoot();
    listen({MainGameEvent::ASSETS_LOADED});
    startLoading();
    // Two seconds of frames without a configuration must neither start the queue nor announce its
    // end.
    seconds(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(assets->isLoading());
    EXPECT_EQ(assets->getTexture("queued0"), nullptr);
    configure();
    loadAll();
    EXPECT_NE(assets->getTexture("queued0"), nullptr);
}

TEST_F(LoadingScreenTest, AConfigurationThatCameFirstStartsTheLoadingAtOnce) {
    makeRoot();
    listen({MainGameEvent::ASSETS_LOADED});
    // No event is sent here; the flag alone has to be enough when the configuration arrived before
    // the screen.
    model().configLoaded = true;
    startLoading();
    loadAll();
}

TEST_F(LoadingScreenTest, ProgressUncoversTheAnswerFromTheLeft) {
    makeRoot();
    listen({MainGameEvent::ASSETS_LOADED});
    startLoading(smallQueue(4));
    auto bar = part<engine::Sprite>("progressBar");
    // The full width, read before any progress. As files finish, the left edge of the clip moves
    // right and its width shrinks, so the right edge must not pass this value.
    const double width = bar->clipRect()->width;
    configure();
    // One file a frame: the bar's uncovered part only grows.
    double previous = 0;
    while (!assetsLoadedHeard()) {
        frame();
        EXPECT_GE(bar->clipRect()->x, previous);
        EXPECT_LE(bar->clipRect()->x + bar->clipRect()->width, width + 1e-9);
        previous = bar->clipRect()->x;
    }
    // When the queue ends, the bar is under way but not yet at its end; the half second below
    // covers the rest of its movement.
    EXPECT_GT(previous, 0);
    EXPECT_LT(previous, width);
    seconds(0.5);
    EXPECT_NEAR(bar->clipRect()->x, width, 1e-6);
    EXPECT_NEAR(bar->clipRect()->width, 0, 1e-6);
    EXPECT_EQ(root->container().get<game::LocalDataController>().getValue("FILE_CACHE_VER_KEY"), "1");
}

TEST_F(LoadingScreenTest, HandOverByTimer) {
    loadAndListen();
    // The timed hand-over falls between 1.25 s and 1.35 s after the assets are loaded, so this
    // checks just before it and the next step just after. The menu request has followed by 1.45 s,
    // and by 1.55 s the loading parts are removed.
    seconds(1.25);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(model().assetsLoaded);
    seconds(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"LOAD_GAME_CONFIG", "NAVIGATE_TO_VIEW"}));
    ASSERT_EQ(requested.size(), 1u);
    EXPECT_TRUE(requested[0].is<game::HomeScreen>());
    EXPECT_TRUE(model().assetsLoaded);
    EXPECT_TRUE(root->handedOver());
    seconds(0.1);
    EXPECT_EQ(heard.back(), "ADD_MAIN_MENU");
    // 0.2 s after the home request the loading parts are gone; the logo stays for the home screen,
    // which has taken it.
    seconds(0.1);
    for (const char* name :
         {"background", "caption", "answerValue", "answerLabel", "question", "progressBar"})
        EXPECT_EQ(root->childByName(name), nullptr) << name;
    ASSERT_TRUE(root->getLogoText());
    EXPECT_NE(dynamic_cast<game::HomeScreen*>(root->getLogoText()->parent()), nullptr);
    seconds(2); // nothing is sent twice
    EXPECT_EQ(heard, (std::vector<std::string>{"LOAD_GAME_CONFIG", "NAVIGATE_TO_VIEW", "ADD_MAIN_MENU"}));
}

TEST_F(LoadingScreenTest, TextsFadeFromOnePointTwoSeconds) {
    loadAndListen();
    // The three checks fall at 1.15, 1.25 and 1.32 s: not yet begun, half way, finished. The parts
    // are still children of the root at the last one, because removal comes 0.2 s after the
    // hand-over.
    seconds(1.15);
    EXPECT_EQ(part("caption")->alpha(), 1);
    seconds(0.1);
    EXPECT_GT(part("caption")->alpha(), 0);
    EXPECT_LT(part("caption")->alpha(), 1);
    seconds(0.07);
    for (const char* name : {"caption", "answerValue", "answerLabel", "question", "progressBar"})
        EXPECT_FALSE(part(name)->visible()) << name;
    EXPECT_TRUE(part("background")->visible());
    EXPECT_TRUE(part("logo")->visible());
}

TEST_F(LoadingScreenTest, ATapHandsOverAtOnce) {
    loadAndListen();
    seconds(0.2);
    tapStage();
    // Both events are sent during the tap itself, without waiting for a frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"LOAD_GAME_CONFIG", "NAVIGATE_TO_VIEW"}));
    EXPECT_TRUE(part("caption")->visible()); // not faded yet
    seconds(0.2);
    EXPECT_EQ(root->childByName("caption"), nullptr);
    tapStage();
    // Brings the total to 1.9 s, well past the moment at which the timer would have handed over.
    seconds(1.5); // neither a second tap nor the scheduled call hands over again
    EXPECT_EQ(requested.size(), 1u);
}

TEST_F(LoadingScreenTest, ATapBeforeTheAssetsAreLoadedDoesNothing) {
    makeRoot();
    listen({game::NavigationEvent::NAVIGATE_TO_VIEW});
    // No configuration follows, so the queue stays idle and the assets remain unloaded throughout.
    startLoading();
    tapStage();
    seconds(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(LoadingScreenTest, AnOldAppStopsAtTheUpdateAlert) {
    loadAndListen([this] {
        // The version is compared at the hand-over, and the language is loaded first so that the
        // alert has its texts.
        model().apiVersion = "1.0.1"; // the app is 1.0.0
        localise("en");
    });
    seconds(1.4);
    ASSERT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.current()->title, "Update");
    EXPECT_EQ(alert.current()->message, "A new version is out");
    EXPECT_EQ(alert.current()->buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(model().assetsLoaded);
    tapStage(); // the gate is tried again, but one alert is enough
    EXPECT_EQ(alert.history().size(), 1u);
    EXPECT_NE(root->childByName("background"), nullptr); // the loading screen stays
    // The single button has index 0; pressing it asks the platform to quit, which the fixture
    // counts.
    EXPECT_TRUE(alert.press(0));
    EXPECT_EQ(quits, 1);
}

TEST_F(LoadingScreenTest, WhereTheAppCannotEndTheUpdateAlertComesBack) {
    loadAndListen();
    model().apiVersion = "2.0.0";
    // With no way to quit, pressing the button must not let an outdated app continue, so a second
    // alert follows the first.
    platform.quit = nullptr;
    seconds(1.4);
    ASSERT_TRUE(alert.press(0));
    EXPECT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.history().size(), 2u);
}

TEST_F(LoadingScreenTest, AThrowingListenerDoesNotStopTheStartUp) {
    loadAndListen();
    auto thrower = root->container().dispatcher().addEventListener(
        game::NavigationEvent::NAVIGATE_TO_VIEW,
        [](engine::Event&) { throw std::runtime_error("screen failed"); });
    // The exception is thrown while the request for the home screen is being sent. The steps after
    // it, the menu request and the removal of the parts, must still take place.
    seconds(1.7);
    EXPECT_EQ(heard.back(), "ADD_MAIN_MENU");
    EXPECT_EQ(root->childByName("caption"), nullptr);
}

TEST_F(LoadingScreenTest, TheHandOverOpensTheHomeScreenAndALanguageLoadBuildsItAnew) {
    loadAndListen();
    seconds(1.5);
    engine::Sprite& screens = root->layer("subView");
    ASSERT_EQ(screens.numChildren(), 1u);
    // Holding the old screen keeps its address in use, so the comparison below cannot mistake a
    // new screen for it.
    auto home = screens.childAt(0);
    EXPECT_NE(std::dynamic_pointer_cast<game::HomeScreen>(home), nullptr);
    localise("en");
    seconds(0.2);
    ASSERT_EQ(screens.numChildren(), 1u);
    EXPECT_NE(screens.childAt(0), home);
    EXPECT_NE(std::dynamic_pointer_cast<game::HomeScreen>(screens.childAt(0)), nullptr);
}

TEST_F(LoadingScreenTest, HomeBorrowsTheLogoAndGivesItBackAsItWas) {
    loadAndListen();
    // Long enough for the hand-over and for the logo's move on the home screen to finish, so the
    // position read below is its resting place.
    seconds(2.5);
    const std::shared_ptr<engine::Image> logo = root->getLogoText();
    engine::Sprite& screens = root->layer("subView");
    ASSERT_EQ(screens.numChildren(), 1u);
    auto home = std::dynamic_pointer_cast<game::HomeScreen>(screens.childAt(0));
    ASSERT_TRUE(home);
    EXPECT_EQ(logo->parent(), home.get());
    // Its move into the title's place: 0.225 times the asset scale factor, at 48 % of the height.
    EXPECT_NEAR(logo->scaleX(), 0.225 * assets->scaleFactor(), 1e-9);
    const double y = logo->y();

    // Home built anew takes the same picture where the last one left it.
    localise("en");
    seconds(0.2);
    auto again = std::dynamic_pointer_cast<game::HomeScreen>(screens.childAt(0));
    ASSERT_TRUE(again);
    ASSERT_NE(again, home);
    EXPECT_EQ(root->getLogoText(), logo);
    EXPECT_EQ(logo->parent(), again.get());
    EXPECT_FALSE(logo->isDisposed());
    // An unchanged position shows that the new screen takes the logo over as it stands instead of
    // playing the move again.
    EXPECT_NEAR(logo->y(), y, 1e-9);

    // Another screen: the logo waits off the display, kept by the root.
    game::NavigationEvent away(game::NavigationEvent::NAVIGATE_TO_VIEW, false,
                               engine::ViewClass::of<game::ProfileScreen>());
    root->container().dispatcher().dispatchEvent(away);
    seconds(0.5);
    // Home has let go of the logo without disposing of it and has removed its filter, so a later
    // screen can show the same picture again.
    EXPECT_EQ(logo->parent(), nullptr);
    EXPECT_FALSE(logo->isDisposed());
    EXPECT_EQ(logo->filter(), nullptr);
}
