#include "game/mediators/HomeScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void HomeScreenMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewAdded);
    c.onViewAdded<WebHomeScreen>(this, &HomeScreenMediator::webViewAdded);
    c.onViewRemoved<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewRemoved);
    c.onViewRemoved<WebHomeScreen>(this, &HomeScreenMediator::webViewRemoved);
}

void HomeScreenMediator::viewAdded(const std::shared_ptr<HomeScreen>& view) {
    homeScreen_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void HomeScreenMediator::viewRemoved(const std::shared_ptr<HomeScreen>& view) {
    view->destroy();
    if (homeScreen_ == view) homeScreen_.reset();
}

} // namespace game
