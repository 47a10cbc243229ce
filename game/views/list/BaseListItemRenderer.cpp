/*
 * Gives list rows their common start: inject() fills the service pointers that subclasses use
 * while building in initialize(), which by default makes a row select on tap.
 */
#include "game/views/list/BaseListItemRenderer.hpp"

#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {

void BaseListItemRenderer::inject(engine::Container& c) {
    // Only addresses are kept, so the services must outlive the row.
    dispatcher = &c.dispatcher();
    assetsController = &c.get<AssetsController>();
    userInterfaceFactory = &c.get<UserInterfaceFactory>();
    layout = &c.get<LayoutController>();
    localeController = &c.get<LocaleController>();
}

void BaseListItemRenderer::initialize() {
    setSelectsOnTap(true);
}

} // namespace game
