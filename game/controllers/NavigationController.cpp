/*
 * Takes a request to a new screen in two steps: the request closes the lock and records the
 * target, then a delayed call hands it to the screen layer. onNavigationComplete opens the lock
 * while the screen is being attached; if that answer does not come, changeScreen opens it.
 * reloadView joins at the second step with the target unchanged.
 */
#include "game/controllers/NavigationController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include <exception>

namespace game {
namespace {

constexpr const char* kChangeTag = "changeScreen";

} // namespace

void NavigationController::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    subViewManager_ = &c.get<engine::ViewManager>("subView");
    layout_ = &c.get<LayoutController>();
    c.handle(this, NavigationEvent::NAVIGATE_TO_VIEW, &NavigationController::onNavigateToView);
    c.handle(this, MainGameEvent::NAVIGATION_COMPLETE, &NavigationController::onNavigationComplete);
}

void NavigationController::onNavigateToView(NavigationEvent& event) {
    navigateToView(event.viewClass());
}

void NavigationController::navigateToView(const engine::ViewClass& requested) {
    if (!requested) {
        engine::reportError("navigation", "a request to navigate names no screen");
        return;
    }
    engine::ViewClass viewClass = requested;
    // Resolved before the comparison below, so asking for HomeScreen while PhoneHomeScreen shows
    // on a phone is dropped. Without a layout the web screen is taken.
    if (requested.is<HomeScreen>()) {
        bool phone = layout_ && layout_->isPhone();
        viewClass = phone ? engine::ViewClass::of<PhoneHomeScreen>() : engine::ViewClass::of<WebHomeScreen>();
    }
    if (viewClass == currentView_ || !navigationEnabled_) return;

    navigationEnabled_ = false;
    // Sent while currentView_ still names the old screen. The lock is already closed, so a
    // listener that navigates from here is ignored.
    if (currentView_ && dispatcher_) {
        NavigationEvent leaving(NavigationEvent::NAVIGATE_FROM_VIEW, false, currentView_);
        dispatcher_->dispatchEvent(leaving);
    }
    currentView_ = viewClass;
    scheduleScreenChange();
}

void NavigationController::reloadView() {
    if (!currentView_ || !navigationEnabled_) return;
    navigationEnabled_ = false;
    scheduleScreenChange();
}

// Two flags, because a listener may navigate on at once: the lock is then closed for that next
// change, and completedDuringChange_ makes changeScreen leave it closed.
void NavigationController::onNavigationComplete(engine::Event&) {
    navigationEnabled_ = true;
    completedDuringChange_ = true;
}

void NavigationController::scheduleScreenChange() {
    engine::Juggler::main().delayedCall(
        owner_, SCREEN_CHANGE_DELAY, [this] { changeScreen(); }, kChangeTag);
}

void NavigationController::changeScreen() {
    if (!subViewManager_) {
        engine::reportError("navigation", "no screen layer for " + currentView_.name());
        navigationEnabled_ = true;
        return;
    }
    // Cleared before setScreen, since the answer can arrive inside that call.
    completedDuringChange_ = false;
    try {
        subViewManager_->setScreen(currentView_);
    } catch (const std::exception& e) {
        engine::reportError("navigation", "cannot show " + currentView_.name() + ": " + e.what());
    }
    // Mediators answer while the screen is attached; a screen whose set-up failed must not keep
    // navigation locked.
    if (!completedDuringChange_ && !navigationEnabled_) {
        engine::reportError("navigation",
                            currentView_.name() + " was not reported built; navigation goes on");
        navigationEnabled_ = true;
    }
}

} // namespace game
