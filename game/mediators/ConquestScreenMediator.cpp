#include "game/mediators/ConquestScreenMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void ConquestScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<ConquestScreen>(this, &ConquestScreenMediator::viewAdded);
    c.onViewRemoved<ConquestScreen>(this, &ConquestScreenMediator::viewRemoved);
}

void ConquestScreenMediator::viewAdded(const std::shared_ptr<ConquestScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void ConquestScreenMediator::viewRemoved(const std::shared_ptr<ConquestScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
