/*
 * Wires a test scene with the navigation and window controllers, the models and the screens'
 * mediators, and records each departure the controller announces. Tests send requests through
 * request(), move the clock with advance() and read the result through screen() and shows(). The
 * controllers exist only once the scene's wiring callback has run, so the listener is added in the
 * constructor body, after the scene.
 */
#pragma once
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/mediators/BattleLobbyMediator.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/CategorySelectMediator.hpp"
#include "game/mediators/ConquestScreenMediator.hpp"
#include "game/mediators/HomeScreenMediator.hpp"
#include "game/mediators/ProfileScreenMediator.hpp"
#include "game/mediators/RankingsScreenMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/UserModel.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The view wiring with the navigation and window controllers and the screens' mediators.
class NavigationFixture : public ::testing::Test, public testing_support::ErrorCapture {
protected:
    explicit NavigationFixture(bool phone = false)
        : scene(
              [this](engine::Container& c) {
                  navigation = c.make<game::NavigationController>();
                  windows = c.make<game::WindowController>();
                  c.make<game::HomeScreenMediator>();
                  c.make<game::ProfileScreenMediator>();
                  c.make<game::RankingsScreenMediator>();
                  c.make<game::UserModel>();
                  c.make<game::ConquestModel>(); // the conquest screen shows it
                  c.make<game::ConquestScreenMediator>();
                  c.make<game::BattleModel>(); // the lobby and category screens show it
                  c.make<game::BattleLobbyMediator>();
                  c.make<game::CategorySelectMediator>();
                  c.make<game::BattleScreenMediator>();
              },
              {0, 0, 480, 320}, phone) {
        // Both lists grow in the same call, so entry i of each belongs to the same departure. The
        // cast holds only while events of this type are sent as NavigationEvent.
        fromView = scene.dispatcher().addEventListener(
            game::NavigationEvent::NAVIGATE_FROM_VIEW, [this](engine::Event& e) {
                auto& nav = static_cast<game::NavigationEvent&>(e);
                left.push_back(nav.viewClass().name());
                currentWhenLeft.push_back(navigation->currentView().name());
            });
    }

    template <class Screen>
    void request() {
        game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                    engine::ViewClass::of<Screen>());
        scene.dispatcher().dispatchEvent(event);
    }
    // The screen on the screen layer, or null.
    std::shared_ptr<engine::DisplayObject> screen() const { return scene.subView->screen(); }
    template <class Screen>
    bool shows() const {
        // The child count makes this fail while an old screen still lies beside the new one. The
        // cast also accepts subclasses of Screen.
        return screen() && dynamic_cast<Screen*>(screen().get()) && scene.subLayer->numChildren() == 1;
    }
    void advance(double seconds) { scene.advance(seconds); }

    // The wiring callback assigns both controllers, so they are declared before the scene and are
    // already constructed when its constructor receives the callback.
    std::shared_ptr<game::NavigationController> navigation;
    std::shared_ptr<game::WindowController> windows;
    test_support::UiScene scene;
    std::vector<std::string> left;            // classes of NAVIGATE_FROM_VIEW, in order
    std::vector<std::string> currentWhenLeft; // the current screen as each was sent
    // Declared last and so destroyed first, ahead of the lists its listener writes to.
    engine::Subscription fromView;
};
