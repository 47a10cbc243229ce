#include "game/mediators/CategorySelectMediator.hpp"

#include "engine/wiring/Container.hpp"

namespace game {

void CategorySelectMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<CategorySelectScreen>(this, &CategorySelectMediator::viewAdded);
    c.onViewRemoved<CategorySelectScreen>(this, &CategorySelectMediator::viewRemoved);
}

void CategorySelectMediator::viewAdded(const std::shared_ptr<CategorySelectScreen>& view) {
    view_ = view;
    view->create();
    dispatchNavigationComplete();
}

void CategorySelectMediator::viewRemoved(const std::shared_ptr<CategorySelectScreen>& view) {
    eventMap.removeAllMappedEvents();
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
