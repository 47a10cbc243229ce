/*
 * Keeps at most one notification panel open, from the event that opens it to the event that closes
 * it. The opening and tab events are mapped once in postConstruct; each opening adds three closing
 * events, which onClose takes off again. inject has to run first, as the handlers use the pointers
 * stored there without a check. Which tab is on show is kept in the social model's
 * notificationsShown flag, and the tab handlers read it to skip a needless refill.
 */
#include "game/mediators/NotificationMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/SocialModel.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"
#include "game/views/windows/NotificationWin.hpp"

#include "engine/kit/ListCollection.hpp"

namespace game {

using M = NotificationMediator;

void NotificationMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    tooltipView_ = &c.get<engine::ViewManager>("tooltipView");
    socialModel_ = &c.get<SocialModel>();
}

void NotificationMediator::postConstruct() {
    if (!dispatcher) return;
    engine::EventDispatcher& d = *dispatcher;
    eventMap.addMap(d, MainGameEvent::SHOW_NOTIFICATION_WINDOW, this, &M::onShowWindow);
    eventMap.addMap(d, MainGameEvent::SHOW_REQUESTS, this, &M::onShowRequests);
    eventMap.addMap(d, MainGameEvent::SHOW_NOTIFICATIONS, this, &M::onShowNotifications);
}

bool NotificationMediator::homeShowing() const {
    if (!navigationController) return false;
    const engine::ViewClass& current = navigationController->currentView();
    return current.is<PhoneHomeScreen>() || current.is<WebHomeScreen>();
}

void NotificationMediator::onShowWindow(engine::Event&) {
    if (window_ || !homeShowing()) return;
    engine::EventDispatcher& d = *dispatcher;
    eventMap.addMap(d, SocialEvent::REQUEST_ACCEPT_ALL, this, &M::onClose);
    eventMap.addMap(d, SocialEvent::READ_ALL_NOTIF, this, &M::onClose);
    eventMap.addMap(d, MainGameEvent::CLOSE_NOTIFICATION_WIN, this, &M::onClose);
    window_ = std::make_shared<NotificationWin>();
    tooltipView_->addView(window_);
    window_->create();
    // The flag is written along with the list because the tab handlers compare against it. With
    // two requests waiting it becomes false, so "SHOW_REQUESTS" then does nothing and
    // "SHOW_NOTIFICATIONS" fills the list.
    if (!socialModel_->requests->empty()) {
        socialModel_->notificationsShown = false;
        window_->setRequests(socialModel_->requests);
    } else {
        socialModel_->notificationsShown = true;
        window_->setNotifications(socialModel_->notifications);
    }
}

void NotificationMediator::onShowRequests(engine::Event&) {
    if (!window_ || !socialModel_->notificationsShown) return;
    window_->setRequests(socialModel_->requests);
    socialModel_->notificationsShown = false;
}

void NotificationMediator::onShowNotifications(engine::Event&) {
    if (!window_ || socialModel_->notificationsShown) return;
    window_->setNotifications(socialModel_->notifications);
    socialModel_->notificationsShown = true;
}

void NotificationMediator::onClose(engine::Event&) {
    engine::EventDispatcher& d = *dispatcher;
    eventMap.removeMap(d, SocialEvent::REQUEST_ACCEPT_ALL, this, &M::onClose);
    eventMap.removeMap(d, SocialEvent::READ_ALL_NOTIF, this, &M::onClose);
    eventMap.removeMap(d, MainGameEvent::CLOSE_NOTIFICATION_WIN, this, &M::onClose);
    if (!window_) return;
    // The member is emptied before destroy(), so window() is already null and another panel can
    // open during the fade. The local pointer keeps the old panel alive through the call.
    std::shared_ptr<NotificationWin> window = std::move(window_);
    window_.reset();
    window->destroy();
}

} // namespace game
