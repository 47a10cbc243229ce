/*
 * Gives mediators their common services by looking each one up in the container and keeping a
 * plain pointer to it. inject has to run before the services are used, as the pointers start out
 * null. The mediator does not own them, so the services must outlive its use of them.
 */
#include "game/mediators/BaseMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void BaseMediator::inject(engine::Container& c) {
    dispatcher = &c.dispatcher();
    assetsController = &c.get<AssetsController>();
    layout = &c.get<LayoutController>();
    navigationController = &c.get<NavigationController>();
    uiFactory = &c.get<UserInterfaceFactory>();
    locale = &c.get<LocaleController>();
    localDataController = &c.get<LocalDataController>();
    windowController = &c.get<WindowController>();
    // These two are looked up only when registered and are null otherwise, so code that uses them
    // must allow for that.
    battleController = c.has<BattleController>() ? &c.get<BattleController>() : nullptr;
    commController = c.has<CommController>() ? &c.get<CommController>() : nullptr;
}

void BaseMediator::dispatchNavigationComplete() {
    MainGameEvent e(MainGameEvent::NAVIGATION_COMPLETE);
    // Before inject has run there is no dispatcher, and the call does nothing.
    if (dispatcher) dispatcher->dispatchEvent(e);
}

} // namespace game
