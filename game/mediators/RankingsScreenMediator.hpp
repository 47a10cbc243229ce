#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/RankingsScreen.hpp"

#include <memory>

namespace engine {
class Event;
}

namespace game {

class RankingController;

// Mediates the rankings screen: gives it the ranking controller's filters, builds it and reports
// it built ("NAVIGATION_COMPLETE"), then loads the first page and the player's own row, and again
// on every "RANKING_FILTER_UPDATE" from the screen. The list pages when it reports an end, is
// inactive while a page loads, and gets the rows of each reply (scrolled to the player's row after
// the first); "PLAYER_RANK_LOADED" shows the own row. Destroys the screen when it goes.
class RankingsScreenMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<RankingsScreen>& view);
    void viewRemoved(const std::shared_ptr<RankingsScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<RankingsScreen>& view() const { return view_; }

private:
    void onRankingFilterChange(engine::Event& e);
    void onRankLoadingStarted(engine::Event& e);
    void onRankingsLoaded(bool initial);
    void onPlayerRankLoaded(engine::Event& e);
    void requestPage(int direction);

    RankingController* rankingController_ = nullptr;
    std::shared_ptr<RankingsScreen> view_;
};

} // namespace game
