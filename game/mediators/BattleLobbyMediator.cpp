#include "game/mediators/BattleLobbyMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void BattleLobbyMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<BattleLobbyScreen>(this, &BattleLobbyMediator::viewAdded);
    c.onViewRemoved<BattleLobbyScreen>(this, &BattleLobbyMediator::viewRemoved);
}

void BattleLobbyMediator::viewAdded(const std::shared_ptr<BattleLobbyScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void BattleLobbyMediator::viewRemoved(const std::shared_ptr<BattleLobbyScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
