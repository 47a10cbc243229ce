#include "game/mediators/ConquestScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void ConquestScreenMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<ConquestScreen>(this, &ConquestScreenMediator::viewAdded);
    c.onViewRemoved<ConquestScreen>(this, &ConquestScreenMediator::viewRemoved);
}

void ConquestScreenMediator::viewAdded(const std::shared_ptr<ConquestScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void ConquestScreenMediator::viewRemoved(const std::shared_ptr<ConquestScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
