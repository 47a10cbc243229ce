/*
 * Keeps the attached gold counter in step with the local player's gold, through one listener that
 * lives as long as the counter is attached.
 */
#include "game/mediators/MoneyPanelMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"

namespace game {

void MoneyPanelMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    userModel_ = &c.get<UserModel>();
    c.onViewAdded<MoneyPanel>(this, &MoneyPanelMediator::onMoneyPanelAdded);
    c.onViewRemoved<MoneyPanel>(this, &MoneyPanelMediator::onMoneyPanelRemoved);
}

void MoneyPanelMediator::onMoneyPanelAdded(const std::shared_ptr<MoneyPanel>& panel) {
    // A new counter may arrive before the old one has left; clearing first keeps a single update
    // listener.
    eventMap.removeAllMappedEvents();
    moneyPanel_ = panel;
    panel->create();
    eventMap.addMap(*dispatcher, MainGameEvent::USER_MODEL_UPDATED, this,
                    &MoneyPanelMediator::onUserModelUpdated);
    showGold();
}

void MoneyPanelMediator::onUserModelUpdated(engine::Event&) {
    showGold();
}

void MoneyPanelMediator::showGold() {
    // Before a local player exists the counter is left as it is, and the next USER_MODEL_UPDATED
    // tries again.
    if (!moneyPanel_ || !userModel_ || !userModel_->localPlayer) return;
    moneyPanel_->setGold(userModel_->localPlayer->gold);
}

void MoneyPanelMediator::onMoneyPanelRemoved(const std::shared_ptr<MoneyPanel>& panel) {
    panel->destroy();
    if (moneyPanel_ != panel) return; // a counter that came and went while another was attached
    eventMap.removeAllMappedEvents();
    moneyPanel_.reset();
}

} // namespace game
