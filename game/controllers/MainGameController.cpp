/*
 * Ties the end of a localisation load to navigation, so the screen is rebuilt with the new texts.
 */
#include "game/controllers/MainGameController.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/events/MainGameEvent.hpp"

namespace game {

// dispatcher must be set before this runs, and navigationController before the first event
// arrives.
void MainGameController::postConstruct() {
    localizationChange_ =
        dispatcher->addEventListener(MainGameEvent::LOCALIZATION_CHANGE_COMPLETE,
                                     [this](engine::Event& e) { onLocalizationChangeComplete(e); });
}

void MainGameController::onLocalizationChangeComplete(engine::Event&) {
    navigationController->reloadView();
}

} // namespace game
