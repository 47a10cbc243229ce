/*
 * Gives several small window types the same short life cycle: create on attach, destroy on
 * removal. One set of templates serves them all, and a new type needs only its own serve line in
 * inject.
 */
#include "game/mediators/MiniMediators.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/TypeName.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/BattleEndTurnWindow.hpp"
#include "game/views/windows/ConfirmWindow.hpp"
#include "game/views/windows/ConquestPlusWindow.hpp"
#include "game/views/windows/NoNetWindow.hpp"

#include <exception>

namespace game {

void MiniMediators::inject(engine::Container& c) {
    windowController_ = &c.get<WindowController>();
    serve<AlertWindow>(c);
    serve<NoNetWindow>(c);
    serve<ConfirmWindow>(c);
    serve<BattleEndTurnWindow>(c);
    serve<ConquestPlusWindow>(c);
}

// Registers both callbacks for one type together, so that a window built here is also destroyed
// here.
template <class Window>
void MiniMediators::serve(engine::Container& c) {
    c.onViewAdded<Window>(this, &MiniMediators::onAdded<Window>);
    c.onViewRemoved<Window>(this, &MiniMediators::onRemoved<Window>);
}

template <class Window>
void MiniMediators::onAdded(const std::shared_ptr<Window>& window) {
    try {
        window->create();
    } catch (const std::exception& e) {
        engine::reportError("MiniMediators",
                            engine::typeName(typeid(Window)) + " could not be built: " + e.what());
        // The failed window is already attached at this point, so it has to be taken down through
        // the controller that manages windows.
        if (windowController_) windowController_->hideWindow(window.get());
    }
}

template <class Window>
void MiniMediators::onRemoved(const std::shared_ptr<Window>& window) {
    window->destroy();
}

} // namespace game
