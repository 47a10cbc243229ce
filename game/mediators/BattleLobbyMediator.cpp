#include "game/mediators/BattleLobbyMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void BattleLobbyMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<BattleLobbyScreen>(this, &BattleLobbyMediator::viewAdded);
    c.onViewRemoved<BattleLobbyScreen>(this, &BattleLobbyMediator::viewRemoved);
}

void BattleLobbyMediator::viewAdded(const std::shared_ptr<BattleLobbyScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void BattleLobbyMediator::viewRemoved(const std::shared_ptr<BattleLobbyScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
