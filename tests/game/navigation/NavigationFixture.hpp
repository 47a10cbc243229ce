#pragma once
#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/LayoutController.hpp"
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The root view with its three layers, the navigation and window controllers and the screens'
// mediators in a started container, on a manual clock.
class NavigationFixture : public ::testing::Test {
protected:
    explicit NavigationFixture(bool phone = false) {
        previousHandler_ = engine::setErrorHandler([this](std::string_view where, std::string_view message) {
            reports.push_back(std::string(where) + ": " + std::string(message));
        });
        for (auto& layer : {subLayer, mainLayer, tooltipLayer}) root->addChild(layer);
        container.make<game::LayoutController>(engine::Rectangle{0, 0, 480, 320}, phone);
        navigation = container.make<game::NavigationController>();
        windows = container.make<game::WindowController>();
        container.make<game::HomeScreenMediator>();
        container.make<game::ProfileScreenMediator>();
        container.make<game::RankingsScreenMediator>();
        container.make<game::ConquestScreenMediator>();
        container.make<game::BattleLobbyMediator>();
        container.make<game::CategorySelectMediator>();
        container.make<game::BattleScreenMediator>();
        container.add("tooltipView", std::make_shared<engine::ViewManager>(tooltipLayer));
        container.add("mainView", mainView);
        container.add("subView", subView);
        container.addRootView(root);
        container.start();
        fromView = container.dispatcher().addEventListener(
            game::NavigationEvent::NAVIGATE_FROM_VIEW, [this](engine::Event& e) {
                auto& nav = static_cast<game::NavigationEvent&>(e);
                left.push_back(nav.viewClass().name());
                currentWhenLeft.push_back(navigation->currentView().name());
            });
    }
    ~NavigationFixture() override { engine::setErrorHandler(std::move(previousHandler_)); }

    template <class Screen>
    void request() {
        game::NavigationEvent event(game::NavigationEvent::NAVIGATE_TO_VIEW, true,
                                    engine::ViewClass::of<Screen>());
        container.dispatcher().dispatchEvent(event);
    }
    // The screen on the screen layer, or null.
    std::shared_ptr<engine::DisplayObject> screen() const { return subView->screen(); }
    template <class Screen>
    bool shows() const {
        return screen() && dynamic_cast<Screen*>(screen().get()) && subLayer->numChildren() == 1;
    }
    void advance(double seconds) { clock.advance(seconds); }

    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    std::vector<std::string> reports;
    std::shared_ptr<engine::Sprite> root = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> subLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> mainLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> tooltipLayer = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::ViewManager> subView = std::make_shared<engine::ViewManager>(subLayer);
    std::shared_ptr<engine::ViewManager> mainView = std::make_shared<engine::ViewManager>(mainLayer);
    engine::Container container;
    std::shared_ptr<game::NavigationController> navigation;
    std::shared_ptr<game::WindowController> windows;
    std::vector<std::string> left;            // classes of NAVIGATE_FROM_VIEW, in order
    std::vector<std::string> currentWhenLeft; // the current screen as each was sent
    engine::Subscription fromView;

private:
    engine::ErrorHandler previousHandler_;
};
