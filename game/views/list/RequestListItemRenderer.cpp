/*
 * Fills a social row with a life request and turns its two buttons into SocialEvents. Both go
 * through answer(), which reads the record at the moment of the press, so a reused row answers for
 * the request it shows now.
 */
#include "game/views/list/RequestListItemRenderer.hpp"

#include "engine/display/TextField.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Request.hpp"
#include "game/events/SocialEvent.hpp"

namespace game {

std::shared_ptr<Request> RequestListItemRenderer::record() const {
    return data().as<Request>();
}

void RequestListItemRenderer::initialize() {
    SocialRowRenderer::initialize();
    // The base leaves frame null when its controllers are missing, and addButton() needs them.
    if (!frame) return;
    // Buttons are laid from the right end inwards, so Cancel is outermost; placeText() then takes
    // what is left.
    cancelButton =
        addButton("LOC_Cancel", "accordionBarInactive", [this] { answer(SocialEvent::REQUEST_CANCEL); });
    okButton = addButton("LOC_Ok", "UnlockedCat", [this] { answer(SocialEvent::REQUEST_ACCEPT); });
    placeText();
}

void RequestListItemRenderer::answer(const char* type) {
    if (auto request = record()) dispatchSocial(SocialEvent(type, request));
}

void RequestListItemRenderer::commitData() {
    if (!textTF) return;
    std::shared_ptr<Request> request = record();
    showPicture(request ? request->avatar : "");
    if (!request) {
        textTF->setText("");
        return;
    }
    auto text = [this](const char* id) {
        // Without a locale controller the id itself is shown.
        return localeController ? localeController->getString(id) : std::string(id);
    };
    textTF->setText(request->from + text("LOC_AsksFor") + text("LOC_Life"));
}

} // namespace game
