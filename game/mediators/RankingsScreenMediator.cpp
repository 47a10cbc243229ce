#include "game/mediators/RankingsScreenMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void RankingsScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<RankingsScreen>(this, &RankingsScreenMediator::viewAdded);
    c.onViewRemoved<RankingsScreen>(this, &RankingsScreenMediator::viewRemoved);
}

void RankingsScreenMediator::viewAdded(const std::shared_ptr<RankingsScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void RankingsScreenMediator::viewRemoved(const std::shared_ptr<RankingsScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
