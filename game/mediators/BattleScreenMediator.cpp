#include "game/mediators/BattleScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void BattleScreenMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<BattleScreen>(this, &BattleScreenMediator::viewAdded);
    c.onViewRemoved<BattleScreen>(this, &BattleScreenMediator::viewRemoved);
}

void BattleScreenMediator::viewAdded(const std::shared_ptr<BattleScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void BattleScreenMediator::viewRemoved(const std::shared_ptr<BattleScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
