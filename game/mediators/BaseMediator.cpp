#include "game/mediators/BaseMediator.hpp"

#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

void BaseMediator::inject(engine::Container& c) {
    dispatcher = &c.dispatcher();
    assetsController = &c.get<AssetsController>();
    layout = &c.get<LayoutController>();
    uiFactory = &c.get<UserInterfaceFactory>();
    locale = &c.get<LocaleController>();
}

void BaseMediator::dispatchNavigationComplete() {
    MainGameEvent e(MainGameEvent::NAVIGATION_COMPLETE);
    if (dispatcher) dispatcher->dispatchEvent(e);
}

} // namespace game
