/*
 * Builds a yes/no question window and turns its answer into at most one event. The constructor
 * stores the text id and the two event types, inject() picks up the shared dispatcher, and
 * create() lays out the rows and starts the fade-in. Both buttons end in answer(), which queues
 * the event before closing, so inject() has to run before create() and before an answer.
 */
#include "game/views/windows/ConfirmWindow.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {

ConfirmWindow::ConfirmWindow(std::string alertTextID, bool modal, std::string confirmEvent,
                             std::string cancelEvent)
    : BaseWindow(modal, "rankingsBackground"), alertTextID(std::move(alertTextID)),
      confirmEvent(std::move(confirmEvent)), cancelEvent(std::move(cancelEvent)) {}

void ConfirmWindow::inject(engine::Container& c) {
    BaseWindow::inject(c);
    // Held weakly, so a queued event never prolongs the dispatcher's life.
    sharedDispatcher_ = c.sharedDispatcher();
}

void ConfirmWindow::create() {
    BaseWindow::create();
    addRow();
    questionTF = uiFactory->getTF(locale->getString(alertTextID), 4, 55, 25, true, rectangle, "Myriad");
    addElement(questionTF);

    addRow(0, 0, 2);
    yesButton = uiFactory->getDefaultButton(locale->getString("Yes"), 22, 10, true, rectangle, "YesButton",
                                            "BaseButtonDisabled", "MyriadBold");
    yesButton->setLabelColor(YES_LABEL_COLOR);
    // The subscription goes to keep(), since the handler captures a bare this.
    keep(yesButton->addEventListener(engine::KitEvent::TRIGGERED,
                                     [this](engine::Event&) { answer(confirmEvent); }));
    addElement(yesButton, true);
    noButton = uiFactory->getDefaultButton(locale->getString("No"), 22, 10, true, rectangle, "NoButton",
                                           "BaseButtonDisabled", "MyriadBold");
    noButton->setLabelColor(NO_LABEL_COLOR);
    keep(noButton->addEventListener(engine::KitEvent::TRIGGERED,
                                    [this](engine::Event&) { answer(cancelEvent); }));
    addElement(noButton, true);

    addRow();
    finishDrawing();
    fadeIn();
}

void ConfirmWindow::answer(const std::string& eventType) {
    // Once closing has begun, a second press neither queues another event nor closes again.
    if (isClosing()) return;
    // An empty type means that this answer only closes the window.
    if (!eventType.empty()) {
        // Owned by nobody: the event goes out after the window has gone.
        engine::Juggler::main().delayedCall({}, EVENT_DELAY, [target = sharedDispatcher_, eventType] {
            // The lambda holds copies of the type and the weak pointer, not this, as the window
            // may be gone after 0.2 s. If the dispatcher has gone too, the event is dropped.
            if (auto dispatcher = target.lock()) {
                MainGameEvent e(eventType);
                dispatcher->dispatchEvent(e);
            }
        });
    }
    onClose();
}

} // namespace game
