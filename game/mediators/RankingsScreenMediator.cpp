#include "game/mediators/RankingsScreenMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void RankingsScreenMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<RankingsScreen>(this, &RankingsScreenMediator::viewAdded);
    c.onViewRemoved<RankingsScreen>(this, &RankingsScreenMediator::viewRemoved);
}

void RankingsScreenMediator::viewAdded(const std::shared_ptr<RankingsScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void RankingsScreenMediator::viewRemoved(const std::shared_ptr<RankingsScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
