#include "game/mediators/ProfileScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void ProfileScreenMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<ProfileScreen>(this, &ProfileScreenMediator::viewAdded);
    c.onViewRemoved<ProfileScreen>(this, &ProfileScreenMediator::viewRemoved);
}

void ProfileScreenMediator::viewAdded(const std::shared_ptr<ProfileScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void ProfileScreenMediator::viewRemoved(const std::shared_ptr<ProfileScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
