#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class ListCollection;
}

namespace game {

// The notification centre's data: the notifications and the incoming requests for lives of the
// last notifications reply, and the flags of their loading.
class SocialModel {
public:
    static constexpr double NOTIF_COOLDOWN = 120; // seconds

    SocialModel();
    ~SocialModel();

    // Notification rows and Request rows of the last reply, in its order; empty before the first.
    // Each reply gives new collections.
    std::shared_ptr<engine::ListCollection> notifications;
    std::shared_ptr<engine::ListCollection> requests;
    // Which list the notification centre shows: true the notifications, false the requests.
    bool notificationsShown = false;
    // On for 120 s after the notification centre was asked to open.
    bool notifCooldown = false;
    // A notifications reply without errors has arrived.
    bool initLoad = false;
    // The social-network id of the friend invited last.
    std::string invitedPlayerFbId;

    // Replace a whole list from a reply's array; an element that is not an object is reported and
    // left out; null gives an empty list, anything else but an array is reported and does too.
    void setNotifications(const nlohmann::json& list);
    void setRequests(const nlohmann::json& list);
    // Forgets a previous account's rows: empty lists, and the next visit home loads them again.
    void clear();
};

} // namespace game
