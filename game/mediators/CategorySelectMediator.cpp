/*
 * Ties one category screen at a time to the battle model. inject looks up the models and
 * subscribes to the screen's coming and going; viewAdded fills the screen and only at its end maps
 * the update event, which viewRemoved unmaps. view_ is set before the first step that could lead
 * to a removal, so the later steps can tell whether their screen is still attached.
 */
#include "game/mediators/CategorySelectMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/RankNumber.hpp"

#include <exception>
#include <string>

namespace game {

void CategorySelectMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    battleModel_ = &c.get<BattleModel>();
    userModel_ = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
    c.onViewAdded<CategorySelectScreen>(this, &CategorySelectMediator::viewAdded);
    c.onViewRemoved<CategorySelectScreen>(this, &CategorySelectMediator::viewRemoved);
}

void CategorySelectMediator::viewAdded(const std::shared_ptr<CategorySelectScreen>& view) {
    view_ = view;
    // A failed build is reported and the rest still runs, so navigation is completed even then.
    try {
        view->create();
        if (userModel_)
            view->setPlayerRanks(RankNumber::of(userModel_->battleRank),
                                 RankNumber::of(userModel_->battleStars));
    } catch (const std::exception& e) {
        engine::reportError("CategorySelectMediator",
                            std::string("the category screen could not be built: ") + e.what());
    }
    dispatchNavigationComplete();
    // viewRemoved has then already reset view_; going on would fill a destroyed screen and map a
    // listener with no screen attached.
    if (view_ != view) return; // the screen went during the navigation's end
    view->setCategories(battleModel_->questionCategories());
    view->showOpponent(battleModel_->challengedOpponent);
    eventMap.addMap(*dispatcher, MainGameEvent::UPDATE_CATEGORY_LIST, this,
                    &CategorySelectMediator::onUpdateCategoryList);
}

void CategorySelectMediator::viewRemoved(const std::shared_ptr<CategorySelectScreen>& view) {
    // The late removal of an earlier screen leaves the current one's listeners alone.
    if (view_ == view) {
        eventMap.removeAllMappedEvents();
        view_.reset();
    }
    view->destroy();
}

void CategorySelectMediator::onUpdateCategoryList(engine::Event&) {
    if (view_) view_->setCategories(battleModel_->questionCategories());
}

} // namespace game
