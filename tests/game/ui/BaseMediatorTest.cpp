/*
 * Runs a screen mediator through two full rounds of adding and removing a screen, to check that it
 * connects on add and lets go on remove. The container reports the views to the mediator, which
 * creates the screen, maps its events and announces that navigation is complete. One mediator
 * serves both rounds while each round brings a new screen, so its counters add up and a mapping
 * left behind would show as a count that is too high.
 */
#include "game/mediators/BaseMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/screens/BaseScreen.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

namespace {

class PlainScreen : public game::BaseScreen {
public:
    int created = 0;
    void create() override { ++created; }
};

// The handshake of a screen mediator, on the base.
class PlainScreenMediator : public game::BaseMediator {
public:
    std::shared_ptr<PlainScreen> view;
    int heard = 0;
    int shown = 0;

    // The base goes first because the handlers registered here rely on the dispatcher it is given.
    void inject(engine::Container& c) override {
        BaseMediator::inject(c);
        c.onViewAdded<PlainScreen>(this, &PlainScreenMediator::onAdded);
        c.onViewRemoved<PlainScreen>(this, &PlainScreenMediator::onRemoved);
    }
    // The announcement comes last, so whoever hears it finds a screen that is created and already
    // listening.
    void onAdded(const std::shared_ptr<PlainScreen>& screen) {
        view = screen;
        view->create();
        eventMap.addMap(*dispatcher, "SHOW_SOMETHING", this, &PlainScreenMediator::onShow);
        eventMap.addMap(*dispatcher, "SHOW_SOMETHING", this, &PlainScreenMediator::onShow); // held once
        eventMap.addMap(*view, "VIEW_TOUCHED", this, [this](engine::Event&) { ++heard; });
        dispatchNavigationComplete();
    }
    void onRemoved(const std::shared_ptr<PlainScreen>& screen) {
        // The dispatcher outlives the screen, so its mapping has to be removed here; otherwise the
        // second round would call onShow twice for one event.
        eventMap.removeAllMappedEvents();
        screen->destroy();
        view.reset();
    }
    void onShow(engine::Event&) { ++shown; }
};

TEST(BaseMediatorTest, ScreenHandshakeMapsOnAddAndReleasesOnRemove) {
    test_support::UiScene scene([](engine::Container& c) { c.make<PlainScreenMediator>(); });
    auto& mediator = scene.container->get<PlainScreenMediator>();
    EXPECT_EQ(mediator.layout, &scene.layout());
    EXPECT_EQ(mediator.windowController, &scene.windows());
    EXPECT_EQ(mediator.commController, nullptr); // not registered here
    int completes = 0;
    auto sub = scene.dispatcher().addEventListener(game::MainGameEvent::NAVIGATION_COMPLETE,
                                                   [&](engine::Event&) { ++completes; });

    // In round 2 one event must raise shown from 1 to 2. A doubled or leftover mapping would make
    // it 3 or more, while created starts again at 1 with the new screen.
    for (int round = 1; round <= 2; ++round) {
        auto screen = scene.subView->setScreen(engine::ViewClass::of<PlainScreen>());
        auto plain = std::dynamic_pointer_cast<PlainScreen>(screen);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->created, 1);
        EXPECT_EQ(completes, round);
        scene.dispatcher().dispatchEventWith("SHOW_SOMETHING");
        EXPECT_EQ(mediator.shown, round);
        plain->dispatchEventWith("VIEW_TOUCHED");
        EXPECT_EQ(mediator.heard, round);
    }

    // An empty view class takes the screen away without a successor, so the mediator must drop its
    // view and shown must stay at 2.
    scene.subView->setScreen({});
    EXPECT_FALSE(mediator.view);
    scene.dispatcher().dispatchEventWith("SHOW_SOMETHING");
    EXPECT_EQ(mediator.shown, 2);
}

} // namespace
