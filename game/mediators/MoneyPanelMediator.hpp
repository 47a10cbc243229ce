#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/components/MoneyPanel.hpp"

#include <memory>

namespace game {

class UserModel;

// Builds the gold counter of whichever game screen shows and keeps it equal to the local
// player's gold: create and a count from 0 when the counter is added, a count to the gold on
// every "USER_MODEL_UPDATED" (also an unchanged one), and the counter destroyed with its listener
// when it leaves the display.
class MoneyPanelMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void onMoneyPanelAdded(const std::shared_ptr<MoneyPanel>& panel);
    void onMoneyPanelRemoved(const std::shared_ptr<MoneyPanel>& panel);

    // The attached counter, or null.
    const std::shared_ptr<MoneyPanel>& moneyPanel() const { return moneyPanel_; }

private:
    void onUserModelUpdated(engine::Event& e);
    void showGold();

    UserModel* userModel_ = nullptr;
    std::shared_ptr<MoneyPanel> moneyPanel_;
};

} // namespace game
