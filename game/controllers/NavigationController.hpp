#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/wiring/Injectable.hpp"
#include "engine/wiring/ViewClass.hpp"

namespace engine {
class ViewManager;
}

namespace game {

class LayoutController;
class NavigationEvent;

// Shows one screen at a time in the screen layer. Requests ("NAVIGATE_TO_VIEW") are taken one at
// a time under a lock that the new screen's mediator releases with "NAVIGATION_COMPLETE"; a request
// for the screen already shown, or one made while a change is pending, is dropped. HomeScreen
// stands for home and becomes PhoneHomeScreen on a phone layout, WebHomeScreen otherwise.
class NavigationController : public engine::Injectable {
public:
    static constexpr double SCREEN_CHANGE_DELAY = 0.1;

    void inject(engine::Container& container) override;

    void navigateToView(const engine::ViewClass& viewClass);
    void onNavigationComplete(engine::Event& event);
    // Builds the current screen anew; nothing while no screen is current or a change is pending.
    void reloadView();

    // The screen shown or being set up, after the home remap; empty until the first navigation.
    const engine::ViewClass& currentView() const { return currentView_; }
    bool navigationEnabled() const { return navigationEnabled_; }

private:
    void onNavigateToView(NavigationEvent& event);
    void scheduleScreenChange();
    void changeScreen();

    engine::EventDispatcher* dispatcher_ = nullptr;
    engine::ViewManager* subViewManager_ = nullptr;
    const LayoutController* layout_ = nullptr;
    engine::ViewClass currentView_;
    bool navigationEnabled_ = true;
    bool completedDuringChange_ = false;
    engine::OwnerToken owner_;
};

} // namespace game
