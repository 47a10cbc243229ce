#include "game/mediators/BattleScreenMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void BattleScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<BattleScreen>(this, &BattleScreenMediator::viewAdded);
    c.onViewRemoved<BattleScreen>(this, &BattleScreenMediator::viewRemoved);
}

void BattleScreenMediator::viewAdded(const std::shared_ptr<BattleScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void BattleScreenMediator::viewRemoved(const std::shared_ptr<BattleScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
