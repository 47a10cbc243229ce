#include "game/mediators/ProfileScreenMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void ProfileScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<ProfileScreen>(this, &ProfileScreenMediator::viewAdded);
    c.onViewRemoved<ProfileScreen>(this, &ProfileScreenMediator::viewRemoved);
}

void ProfileScreenMediator::viewAdded(const std::shared_ptr<ProfileScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void ProfileScreenMediator::viewRemoved(const std::shared_ptr<ProfileScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
