/*
 * Ties the rankings screen to the ranking controller: filters go from the screen to the
 * controller, and rows come back through events on the shared dispatcher. A filter change starts
 * two loads, one for the top rows and one for the player's position; the loading event puts the
 * list to sleep, and the loaded event hands it the rows and wakes it. Without a controller the
 * screen is still built and announced but nothing is mapped, which is why the handlers use the
 * controller unchecked.
 */
#include "game/mediators/RankingsScreenMediator.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/DynamicList.hpp"

namespace game {

void RankingsScreenMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    // Taken when registered: tests of navigation build the screen without the server behind it.
    rankingController_ = c.has<RankingController>() ? &c.get<RankingController>() : nullptr;
    c.onViewAdded<RankingsScreen>(this, &RankingsScreenMediator::viewAdded);
    c.onViewRemoved<RankingsScreen>(this, &RankingsScreenMediator::viewRemoved);
}

void RankingsScreenMediator::viewAdded(const std::shared_ptr<RankingsScreen>& view) {
    view_ = view;
    // The filters of the last rankings request, whichever screen made it.
    if (rankingController_) {
        // Copied before create(), so that the screen is built with its filters already set.
        view->rankType = rankingController_->rankType;
        view->friendFilter = rankingController_->friendFilter;
        view->timeFilter = rankingController_->timeFilter;
    }
    view->create();
    dispatchNavigationComplete();
    if (!rankingController_) return;

    eventMap.addMap(*view, MainGameEvent::RANKING_FILTER_UPDATE, this,
                    &RankingsScreenMediator::onRankingFilterChange);
    eventMap.addMap(*dispatcher, MainGameEvent::RANK_LOADING_STARTED, this,
                    &RankingsScreenMediator::onRankLoadingStarted);
    eventMap.addMap(*dispatcher, MainGameEvent::INITIAL_RANKINGS_LOADED, this,
                    [this](engine::Event&) { onRankingsLoaded(true); });
    eventMap.addMap(*dispatcher, MainGameEvent::RANKINGS_UPDATED, this,
                    [this](engine::Event&) { onRankingsLoaded(false); });
    eventMap.addMap(*dispatcher, MainGameEvent::PLAYER_RANK_LOADED, this,
                    &RankingsScreenMediator::onPlayerRankLoaded);
    // The start of the list asks for LOAD_DIR_DOWN and its end for LOAD_DIR_UP. A screen without a
    // list gets no paging.
    if (view->rankingsList) {
        eventMap.addMap(*view->rankingsList, DynamicList::SCROLLED_TO_START, this,
                        [this](engine::Event&) { requestPage(RankingController::LOAD_DIR_DOWN); });
        eventMap.addMap(*view->rankingsList, DynamicList::SCROLLED_TO_END, this,
                        [this](engine::Event&) { requestPage(RankingController::LOAD_DIR_UP); });
    }
    // The filter handler is run by hand, so the first load takes the same path as a later filter
    // change. It comes after the mappings, so that an event sent during the call is heard.
    engine::Event opening(MainGameEvent::RANKING_FILTER_UPDATE);
    onRankingFilterChange(opening);
}

void RankingsScreenMediator::viewRemoved(const std::shared_ptr<RankingsScreen>& view) {
    // The removal of another screen must not unmap the events of the attached one.
    if (view != view_) return;
    eventMap.removeAllMappedEvents();
    view->destroy();
    view_.reset();
}

void RankingsScreenMediator::onRankingFilterChange(engine::Event&) {
    if (!view_) return;
    // The own row belongs to the previous filters, so it is hidden until the new position arrives.
    view_->hideLocalPlayerRanking();
    rankingController_->loadTopRanked(view_->rankType, RankingController::SORT_DIR_DESCEND,
                                      view_->friendFilter, view_->timeFilter, false);
    rankingController_->loadPlayerPosition(view_->rankType, RankingController::SORT_DIR_DESCEND,
                                           view_->friendFilter, view_->timeFilter);
}

void RankingsScreenMediator::onRankLoadingStarted(engine::Event&) {
    if (view_ && view_->rankingsList) view_->rankingsList->deactivate();
}

void RankingsScreenMediator::onRankingsLoaded(bool initial) {
    if (!view_ || !view_->rankingsList) return;
    DynamicList& list = *view_->rankingsList;
    list.setDataProvider(rankingController_->rankings);
    // The provider is set before the update is announced, and the list is activated last:
    // requestPage turns down scroll events while the list is inactive, so the jump to the player's
    // row asks for no page.
    list.onProviderUpdated(rankingController_->itemsLoaded);
    if (initial) list.scrollToIndex(static_cast<int>(rankingController_->playerPosition));
    list.activate();
}

void RankingsScreenMediator::onPlayerRankLoaded(engine::Event&) {
    if (view_) view_->setLocalPlayerInfo(rankingController_->localPlayerRankInfo);
}

void RankingsScreenMediator::requestPage(int direction) {
    // No page is asked for while one loads (the list is inactive from the request to the reply
    // handed to it, the controller pauses a moment after).
    if (!view_ || !view_->rankingsList || !view_->rankingsList->isActive() ||
        rankingController_->loadingRankings)
        return;
    rankingController_->requestRangeLoad(direction, false);
}

} // namespace game
