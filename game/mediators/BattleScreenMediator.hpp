#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/BattleScreen.hpp"

#include <memory>

namespace game {

class BattleModel;

// Mediates the battle screen: builds it when it is attached, hands it the two players (the intro
// waits when the battle's first question is still to come), keeps its units from touches and
// reports it built ("NAVIGATION_COMPLETE"); destroys it when it goes.
class BattleScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<BattleScreen>& view);
    void viewRemoved(const std::shared_ptr<BattleScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<BattleScreen>& view() const { return view_; }

private:
    BattleModel* battleModel_ = nullptr;
    std::shared_ptr<BattleScreen> view_;
};

} // namespace game
