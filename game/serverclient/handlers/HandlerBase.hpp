#pragma once
#include "game/serverclient/handlers/HandlerAbstract.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The game server's actions of the account, session, profiles, rankings, social data,
// categories, purchases, lives and invites. Each sends one request; the callback receives the
// whole reply envelope.
class HandlerBase : public HandlerAbstract {
public:
    using HandlerAbstract::HandlerAbstract;

    // The session id of every request from now on.
    void setSession(const std::string& session);

    void getConfig(Callback callback, const std::optional<std::string>& lastLoadedLocale);
    void info(Callback callback);
    // `params`: {"deviceId": ...}.
    void createGuest(Callback callback, const nlohmann::json& params);
    // `parameters`: facebook_id, facebook_token, notification_token (when there is one), deviceId.
    void facebookLogin(const nlohmann::json& parameters, Callback callback);
    void facebookLogout(Callback callback);
    void getFriendsList(std::int64_t userId, Callback callback);
    void getProfile(std::int64_t userId, Callback callback);
    void setCountry(const std::string& country, Callback callback);
    // `failed` (optional) runs when the request ends on the send-fail path instead of the callback.
    void getPlayerRankings(const std::string& type, const std::string& sortDir,
                           const std::string& friendFilter, const std::string& timeFilter, int numItems,
                           Callback callback, Notice failed = {});
    void getRankings(const std::string& type, const std::string& sortDir, const std::string& friendFilter,
                     const std::string& timeFilter, std::int64_t startIndex, std::int64_t endIndex,
                     bool includeRequestsInfo, Callback callback, Notice failed = {});
    void getNotifications(Callback callback);
    void cancelRequests(const std::vector<std::string>& ids, Callback callback);
    void acceptRequests(const std::vector<std::string>& ids, Callback callback);
    void readNotifications(const std::vector<std::string>& ids, Callback callback);
    void unlockCategory(std::int64_t catId, Callback callback);
    void buyConquestLife(Callback callback);
    void validateIosPurchase(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt, Callback callback);
    void validateAndroidPurchase(const std::string& itemId, const std::string& orderId,
                                 const std::string& jsonData, const std::string& signature,
                                 Callback callback);
    void logLivesRequest(const std::vector<std::string>& userIds, Callback callback);
    void logInvite(const std::string& facebookId, Callback callback);
};

} // namespace game
