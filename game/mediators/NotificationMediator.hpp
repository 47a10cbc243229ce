#pragma once
#include "game/mediators/BaseMediator.hpp"

#include <memory>

namespace engine {
class ViewManager;
}

namespace game {

class NotificationWin;
class SocialModel;

// Opens the notification centre over home, swaps its tabs and closes it.
// "SHOW_NOTIFICATION_WINDOW" opens one panel on the "tooltipView" layer, on the requests tab when
// there are requests, else on the notifications tab; it is ignored while a panel is open and
// whenever home is not the screen shown (the social controller sends it 0.7 s after a reply, by
// which time the player may have left home). "SHOW_REQUESTS" and "SHOW_NOTIFICATIONS" fill the
// list when the other tab was shown; "REQUEST_ACCEPT_ALL", "READ_ALL_NOTIF" and
// "CLOSE_NOTIFICATION_WIN" close the panel (a fade of 0.5 s).
class NotificationMediator : public BaseMediator {
public:
    void inject(engine::Container& container) override;
    void postConstruct() override;

    // The open panel, or null (also while a closed one fades out).
    const std::shared_ptr<NotificationWin>& window() const { return window_; }

private:
    void onShowWindow(engine::Event& e);
    void onShowRequests(engine::Event& e);
    void onShowNotifications(engine::Event& e);
    void onClose(engine::Event& e);
    bool homeShowing() const;

    engine::ViewManager* tooltipView_ = nullptr;
    SocialModel* socialModel_ = nullptr;
    std::shared_ptr<NotificationWin> window_;
};

} // namespace game
