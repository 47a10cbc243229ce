#include "game/mediators/HomeScreenMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void HomeScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewAdded);
    c.onViewAdded<WebHomeScreen>(this, &HomeScreenMediator::webViewAdded);
    c.onViewRemoved<PhoneHomeScreen>(this, &HomeScreenMediator::phoneViewRemoved);
    c.onViewRemoved<WebHomeScreen>(this, &HomeScreenMediator::webViewRemoved);
}

void HomeScreenMediator::viewAdded(const std::shared_ptr<HomeScreen>& view) {
    homeScreen_ = view;
    view->create();
    dispatchNavigationComplete();
}

void HomeScreenMediator::viewRemoved(const std::shared_ptr<HomeScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (homeScreen_ == view) homeScreen_.reset();
}

} // namespace game
