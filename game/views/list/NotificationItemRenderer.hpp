#pragma once
#include "game/views/list/SocialRowRenderer.hpp"

namespace game {

class Notification;

// A notification row of the notification centre: the friend's picture, the name followed by the
// words of the notification's type ("life_given", "invited_by", "invitation_successful"; any
// other type shows the name alone) and a "LOC_Close" button that sends the SocialEvent
// "READ_NOTIF" with the row's Notification.
class NotificationItemRenderer : public SocialRowRenderer {
public:
    std::shared_ptr<Notification> record() const;
    // The localisation id of a type's words, or null.
    static const char* textIdOf(const std::string& type);

    std::shared_ptr<BaseButton> closeButton;

protected:
    void initialize() override;
    void commitData() override;
};

} // namespace game
