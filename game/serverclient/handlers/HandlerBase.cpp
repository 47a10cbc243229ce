/*
 * Maps account, social and purchase actions to HTTP requests. Apart from setSession(), which acts
 * on the HTTP client itself, a method picks a path, packs its arguments into a JSON object where
 * it has any, and hands both to get() or post() of the base. The class keeps no state of its own,
 * so a reply reaches the game only through the callback given with the call. Only the two ranking
 * methods accept a failure notice; for the others, a request that cannot be sent shows up just as
 * a report.
 */
#include "game/serverclient/handlers/HandlerBase.hpp"

#include "game/serverclient/Api.hpp"

#include <utility>

namespace game {

using nlohmann::json;

// Needs the HTTP client to exist already. The id is not remembered here, so a call made too early
// has to be repeated.
void HandlerBase::setSession(const std::string& session) {
    if (!api.http()) return report("no HTTP client yet; the session is not set");
    api.http()->setSession(session);
}

void HandlerBase::getConfig(Callback callback, const std::optional<std::string>& lastLoadedLocale) {
    json params = json::object();
    // The key is present even without a locale, with null as its value. Both branches are wrapped
    // in json because the conditional operator needs one common type.
    params["lastLoadedLocale"] = lastLoadedLocale ? json(*lastLoadedLocale) : json(nullptr);
    get("server/config", std::move(callback), std::move(params));
}

void HandlerBase::info(Callback callback) {
    get("users/info", std::move(callback));
}

// `params` is passed on unchanged as the body; its keys are the caller's responsibility.
void HandlerBase::createGuest(Callback callback, const json& params) {
    post("users/guest", std::move(callback), params);
}

void HandlerBase::facebookLogin(const json& parameters, Callback callback) {
    post("users/login/facebook", std::move(callback), parameters);
}

void HandlerBase::facebookLogout(Callback callback) {
    get("users/logout", std::move(callback));
}

// The id becomes part of the path: 42 gives "users/42/friends".
void HandlerBase::getFriendsList(std::int64_t userId, Callback callback) {
    get("users/" + std::to_string(userId) + "/friends", std::move(callback));
}

void HandlerBase::getProfile(std::int64_t userId, Callback callback) {
    get("users/profile/" + std::to_string(userId), std::move(callback));
}

void HandlerBase::setCountry(const std::string& country, Callback callback) {
    post("users/country", std::move(callback), json{{"country", country}});
}

// The count is turned into text, so 10 is passed as "10" and all the parameters of this query are
// strings.
void HandlerBase::getPlayerRankings(const std::string& type, const std::string& sortDir,
                                    const std::string& friendFilter, const std::string& timeFilter,
                                    int numItems, Callback callback, Notice failed) {
    get("user/rankings", std::move(callback),
        json{{"type", type},
             {"timeFilter", timeFilter},
             {"friendFilter", friendFilter},
             {"sortDir", sortDir},
             {"numItems", std::to_string(numItems)}},
        std::move(failed));
}

// Numbers and the flag travel as text here too: 0, 20 and true become "0", "20" and "true". The
// index pair is forwarded as given, so its order and range are up to the caller.
void HandlerBase::getRankings(const std::string& type, const std::string& sortDir,
                              const std::string& friendFilter, const std::string& timeFilter,
                              std::int64_t startIndex, std::int64_t endIndex, bool includeRequestsInfo,
                              Callback callback, Notice failed) {
    get("rankings", std::move(callback),
        json{{"type", type},
             {"timeFilter", timeFilter},
             {"friendFilter", friendFilter},
             {"sortDir", sortDir},
             {"startIndex", std::to_string(startIndex)},
             {"endIndex", std::to_string(endIndex)},
             {"includeRequestsInfo", includeRequestsInfo ? "true" : "false"}},
        std::move(failed));
}

void HandlerBase::getNotifications(Callback callback) {
    get("/users/notifications", std::move(callback));
}

// The ids form a JSON array under one key: {"ids": ["5", "8"]}. An empty vector still sends a
// request, with an empty array. The accept and read calls below build the same shape.
void HandlerBase::cancelRequests(const std::vector<std::string>& ids, Callback callback) {
    post("/users/requests/cancel", std::move(callback), json{{"ids", ids}});
}

void HandlerBase::acceptRequests(const std::vector<std::string>& ids, Callback callback) {
    post("/users/requests/accept", std::move(callback), json{{"ids", ids}});
}

void HandlerBase::readNotifications(const std::vector<std::string>& ids, Callback callback) {
    post("/users/notifications/read", std::move(callback), json{{"ids", ids}});
}

// Unlike the ranking numbers, the id stays a JSON number in the parameters.
void HandlerBase::unlockCategory(std::int64_t catId, Callback callback) {
    post("/users/categories/unlock", std::move(callback), json{{"id", catId}});
}

void HandlerBase::buyConquestLife(Callback callback) {
    post("/users/conquests/lives/add", std::move(callback));
}

void HandlerBase::validateIosPurchase(const std::string& productId, const std::string& transactionId,
                                      const std::string& receipt, Callback callback) {
    post("/payments/ios/validate", std::move(callback),
         json{{"productId", productId}, {"transactionId", transactionId}, {"receipt", receipt}});
}

// `itemId` is sent under the key "productId", the same key the iOS call uses. `jsonData` is passed
// as a string and not parsed, which keeps its exact text; a Google Play signature is made over
// that text, so rebuilding the JSON would break the match.
void HandlerBase::validateAndroidPurchase(const std::string& itemId, const std::string& orderId,
                                          const std::string& jsonData, const std::string& signature,
                                          Callback callback) {
    post("/payments/google-play/validate", std::move(callback),
         json{{"productId", itemId}, {"orderId", orderId}, {"data", jsonData}, {"signature", signature}});
}

// The values go out under "facebook_ids", so the server reads them as Facebook ids, whatever the
// parameter name suggests.
void HandlerBase::logLivesRequest(const std::vector<std::string>& userIds, Callback callback) {
    post("/users/requests/life", std::move(callback), json{{"facebook_ids", userIds}});
}

void HandlerBase::logInvite(const std::string& facebookId, Callback callback) {
    post("/users/invite", std::move(callback), json{{"facebook_id", facebookId}});
}

} // namespace game
