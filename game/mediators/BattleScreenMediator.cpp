#include "game/mediators/BattleScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/models/BattleModel.hpp"

namespace game {

void BattleScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    c.onViewAdded<BattleScreen>(this, &BattleScreenMediator::viewAdded);
    c.onViewRemoved<BattleScreen>(this, &BattleScreenMediator::viewRemoved);
}

void BattleScreenMediator::viewAdded(const std::shared_ptr<BattleScreen>& view) {
    view_ = view;
    view->create();
    if (battleModel_)
        view->drawAvatars({battleModel_->localPlayer, battleModel_->opponent},
                          battleModel_->firstBattleQuestion);
    view->setUnitsTouchable(false);
    dispatchNavigationComplete();
}

void BattleScreenMediator::viewRemoved(const std::shared_ptr<BattleScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
