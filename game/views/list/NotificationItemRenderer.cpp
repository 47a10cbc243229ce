/*
 * Shows a notification as the sender's name followed by a phrase chosen by its type, with a button
 * that sends READ_NOTIF for it. The row's base supplies the frame, the picture and the text field
 * that this code fills.
 */
#include "game/views/list/NotificationItemRenderer.hpp"

#include "engine/display/TextField.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Notification.hpp"
#include "game/events/SocialEvent.hpp"

namespace game {

std::shared_ptr<Notification> NotificationItemRenderer::record() const {
    return data().as<Notification>();
}

const char* NotificationItemRenderer::textIdOf(const std::string& type) {
    if (type == "life_given") return "LOC_Life_given";
    if (type == "invited_by") return "LOC_NotifInvitedBy";
    if (type == "invitation_successful") return "LOC_NotifInvitedSuccess";
    // An unknown type has no phrase, so commitData() shows the sender's name alone.
    return nullptr;
}

void NotificationItemRenderer::initialize() {
    SocialRowRenderer::initialize();
    if (!frame) return;
    // The record is read at the tap and not captured here, so a reused row reports the
    // notification it shows now.
    closeButton = addButton("LOC_Close", "accordionBarInactive", [this] {
        if (auto notification = record())
            dispatchSocial(SocialEvent(SocialEvent::READ_NOTIF, nullptr, notification));
    });
    placeText();
}

void NotificationItemRenderer::commitData() {
    if (!textTF) return;
    std::shared_ptr<Notification> notification = record();
    showPicture(notification ? notification->avatar : "");
    if (!notification) {
        textTF->setText("");
        return;
    }
    const char* words = textIdOf(notification->type);
    // Joined without a space; any gap must come from the translated phrase.
    textTF->setText(notification->from +
                    (words && localeController ? localeController->getString(words) : ""));
}

} // namespace game
