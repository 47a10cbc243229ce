#include "game/mediators/CategorySelectMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void CategorySelectMediator::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    c.onViewAdded<CategorySelectScreen>(this, &CategorySelectMediator::viewAdded);
    c.onViewRemoved<CategorySelectScreen>(this, &CategorySelectMediator::viewRemoved);
}

void CategorySelectMediator::viewAdded(const std::shared_ptr<CategorySelectScreen>& view) {
    view_ = view;
    view->create();
    dispatcher_->dispatchEventWith(MainGameEvent::NAVIGATION_COMPLETE);
}

void CategorySelectMediator::viewRemoved(const std::shared_ptr<CategorySelectScreen>& view) {
    view->destroy();
    if (view_ == view) view_.reset();
}

} // namespace game
