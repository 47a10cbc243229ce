#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/RankingsScreen.hpp"

#include <memory>

namespace game {

// Mediates the rankings screen: builds it when it is attached and reports it built ("NAVIGATION_COMPLETE"),
// destroys it when it goes.
class RankingsScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<RankingsScreen>& view);
    void viewRemoved(const std::shared_ptr<RankingsScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<RankingsScreen>& view() const { return view_; }

private:
    std::shared_ptr<RankingsScreen> view_;
};

} // namespace game
