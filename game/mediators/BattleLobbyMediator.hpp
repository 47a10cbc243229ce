#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"

#include <memory>

namespace game {

// Mediates the battle lobby: builds it when it is attached and reports it built ("NAVIGATION_COMPLETE"),
// destroys it when it goes.
class BattleLobbyMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<BattleLobbyScreen>& view);
    void viewRemoved(const std::shared_ptr<BattleLobbyScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<BattleLobbyScreen>& view() const { return view_; }

private:
    std::shared_ptr<BattleLobbyScreen> view_;
};

} // namespace game
