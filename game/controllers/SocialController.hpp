#pragma once
#include "engine/native/SocialNetwork.hpp"
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ListCollection;
}

namespace game {

class BattleModel;
class CommController;
class ShortGameInfo;
class SocialModel;
class UserModel;

// The player's social traffic: the notification centre's notifications and requests for lives
// (loaded while a home screen shows, answered one by one or all at once, offered at most once
// per 120 s), requests for lives sent to friends through the social network's request dialog,
// the friend selector's filtering, and the turn reminder that tells a battle opponent it is
// their turn. Nothing loads or is sent without a social-network login.
//
// Heard on the shared dispatcher: "NAVIGATE_TO_VIEW", "USER_MODEL_UPDATED", the SocialEvents
// "REQUEST_ACCEPT", "REQUEST_CANCEL", "REQUEST_ACCEPT_ALL", "READ_NOTIF", "READ_ALL_NOTIF" and
// "POKE_OPPONENT", and "REQUEST_CONQUEST_LIVES", "APPLY_REQUEST_FRIEND_FILTER" (bool),
// "APPLY_REQUEST_NAME_FILTER" (std::string), "SELECT_ALL_FRIENDS_FOR_REQUEST" (bool),
// "SEND_MULTIPLE_LIVES_REQUEST" (a ListCollection of ShortPlayerInfo), "SEND_SINGLE_LIVES_REQUEST"
// (a social-network id, std::string). Sent: "SHOW_NOTIFICATION_WINDOW", "CLOSE_NOTIFICATION_WIN",
// "SHOW_FRIEND_SELECTOR" and "UPDATE_FRIEND_SELECTOR" (a ListCollection of ShortPlayerInfo).
class SocialController : public BaseController {
public:
    static constexpr double SHOW_NOTIFICATIONS_DELAY = 0.7;

    // What the controller uses of the platform, handed over before the container starts.
    struct Services {
        engine::SocialNetwork* social = nullptr; // null: no dialogs, nothing sent
        std::string livesObjectId;               // sent with requests for lives
    };
    void setServices(Services services);

    void inject(engine::Container& container) override;

    // The friend selector lists all friends (true, at start) or those who play the game.
    bool allFriendsFilter = true;

    // Reminds the opponent `facebookId` that it is their turn in `battle`, then calls
    // `endturnReqCallback` once the reminder is sent, refused or impossible. A battle that cannot
    // be poked, or no id, completes at once without a dialog. A second reminder before the first
    // completes replaces it: the first one's dialog then neither sends nor calls back.
    void sendTurnRequest(const std::string& facebookId, const std::shared_ptr<ShortGameInfo>& battle,
                         std::function<void()> endturnReqCallback);
    // Asks these friends for a life through the request dialog; nothing without ids.
    void sendLivesRequest(const std::vector<std::string>& facebookIds);

    // The askable friends of the current tab (friends in a battle included) whose names contain
    // `name`, ignoring case; a new list.
    std::shared_ptr<engine::ListCollection> getCurrentFilterFriends(const std::string& name) const;

    // A turn reminder's dialog is open.
    bool turnRequestPending() const { return turnRequest_.has_value(); }

    void onNavigation(engine::Event& e);
    void onUserModelUpdated(engine::Event& e);
    void onRequestCancelOrAccept(engine::Event& e);
    void onNotificationRead(engine::Event& e);
    void onLivesRequested(engine::Event& e);
    void onRequestFriendFilter(engine::Event& e);
    void onRequestNameFilter(engine::Event& e);
    void onSelectAllFriends(engine::Event& e);
    void onSendLivesRequest(engine::Event& e);
    void onSendSingleLivesReq(engine::Event& e);
    void onPokeRequest(engine::Event& e);

private:
    struct TurnRequest {
        std::uint64_t serial = 0;
        std::int64_t battleId = 0;
        std::function<void()> callback;
    };

    bool signedIn() const;
    bool homeShowing() const;
    void loadNotifications();
    void onNotificationsReceived(const nlohmann::json& reply);
    void checkIfAllDone();
    void onTurnDialog(std::uint64_t serial, engine::SocialNetwork::DialogResult result);
    void dispatchFriends(const char* type, std::shared_ptr<engine::ListCollection> friends);
    std::string localized(const std::string& id) const;

    Services services_;
    CommController* commController_ = nullptr;
    UserModel* userModel_ = nullptr;
    BattleModel* battleModel_ = nullptr;
    SocialModel* socialModel_ = nullptr;

    std::optional<TurnRequest> turnRequest_;
    std::uint64_t turnSerial_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // checked by the dialogs' callbacks
};

} // namespace game
