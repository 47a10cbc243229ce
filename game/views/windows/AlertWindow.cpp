/*
 * Builds a small dialog of two filled rows, a message and an OK button, and closes it when the
 * button is pressed. The press listener is handed to the base class, which drops it on destroy.
 */
#include "game/views/windows/AlertWindow.hpp"

#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {

AlertWindow::AlertWindow(std::string alertTextID, bool modal, bool localize)
    : BaseWindow(modal, "rankingsBackground"), alertText(std::move(alertTextID)), localize(localize) {}

void AlertWindow::create() {
    BaseWindow::create();
    addRow();
    messageTF = uiFactory->getTF(localize ? locale->getString(alertText) : alertText, 4.5, 55, 25, true,
                                 rectangle, "Myriad");
    addElement(messageTF);

    addRow();
    okButton = uiFactory->getDefaultButton(locale->getString("OK"), 22, 10, true, rectangle);
    keep(okButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        // During the fade-out the button's listener still exists; this check keeps a second press
        // from sending the event again.
        if (isClosing()) return;
        dispatchEventWith(engine::KitEvent::TRIGGERED);
        onClose();
    }));
    addElement(okButton);

    // The empty row closes the button's row and leaves one more vertical gap under it.
    addRow();
    finishDrawing();
    fadeIn();
}

} // namespace game
