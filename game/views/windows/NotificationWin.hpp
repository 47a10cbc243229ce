#pragma once
#include "game/views/windows/FacebookAbstractWin.hpp"

#include <memory>

namespace engine {
class ListCollection;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class TabPair;

// The notification centre: what friends did for or with the player (notifications) and who asks
// the player for a conquest life (requests), on two tabs of one list, with "CLOSE ALL" (the
// notifications tab) or "ACCEPT ALL" (the requests tab), "CONTINUE" and a close button. It shows
// the social model's own collections, so a row answered leaves the list at once.
//
// Sends on the shared dispatcher: "SHOW_NOTIFICATIONS" and "SHOW_REQUESTS" (the tabs), the
// SocialEvents "READ_ALL_NOTIF" and "REQUEST_ACCEPT_ALL", and "CLOSE_NOTIFICATION_WIN" (continue,
// close); its rows send "READ_NOTIF", "REQUEST_ACCEPT" and "REQUEST_CANCEL".
class NotificationWin : public FacebookAbstractWin {
public:
    static constexpr double CLOSE_TIME = 0.5;
    static constexpr double CAPTION_FADE_TIME = 0.2;
    enum Tab { NOTIFICATIONS = 0, REQUESTS = 1 };

    NotificationWin();
    ~NotificationWin() override;

    void create();
    void setRequests(std::shared_ptr<engine::ListCollection> requests);
    void setNotifications(std::shared_ptr<engine::ListCollection> notifications);

    // Fades the whole panel out in 0.5 s (no touches meanwhile), then releases it and takes it
    // out of its layer. Idempotent.
    void destroy() override;

    Tab shownTab() const { return shown_; }
    const std::shared_ptr<engine::List>& list() const { return list_; }
    const std::shared_ptr<BaseButton>& notificationsTab() const;
    const std::shared_ptr<BaseButton>& requestsTab() const;
    const std::shared_ptr<BaseButton>& closeAllButton() const { return closeAll_; }
    const std::shared_ptr<BaseButton>& acceptAllButton() const { return acceptAll_; }
    const std::shared_ptr<BaseButton>& continueButton() const { return continue_; }
    const std::shared_ptr<engine::TextField>& noRequestsCaption() const { return noRequests_; }
    const std::shared_ptr<engine::TextField>& noNotificationsCaption() const { return noNotifications_; }

protected:
    void onClosePressed() override;
    void releaseParts() override;

private:
    void setTabState(Tab tab);
    void onTabPressed(Tab tab);
    void showList(Tab tab, std::shared_ptr<engine::ListCollection> items);
    void showCaption(const std::shared_ptr<engine::TextField>& caption,
                     const std::shared_ptr<engine::TextField>& shadow, bool shown);
    void sendSocial(const char* type);

    std::shared_ptr<engine::List> list_;
    std::unique_ptr<TabPair> tabs_;
    std::shared_ptr<BaseButton> closeAll_, acceptAll_, continue_;
    std::shared_ptr<engine::TextField> noRequests_, noRequestsShadow_, noNotifications_,
        noNotificationsShadow_;
    Tab shown_ = NOTIFICATIONS;
};

} // namespace game
