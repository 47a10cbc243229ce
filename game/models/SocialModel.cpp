/*
 * Keeps the notification centre's two lists. Both setters pass their array through one template
 * that makes a row per object, and then swap in the new collection.
 */
#include "game/models/SocialModel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/data/Notification.hpp"
#include "game/data/Request.hpp"

namespace game {
namespace {

// Row needs a static fromObj whose result can construct a ListItem. Rows keep the array's order,
// and a bad element does not stop those after it.
template <class Row>
std::shared_ptr<engine::ListCollection> rowsOf(const nlohmann::json& list, const char* what) {
    std::vector<engine::ListItem> items;
    if (!list.is_array()) {
        if (!list.is_null())
            engine::reportError("social model", std::string("the ") + what + " are not a list");
    } else {
        for (const nlohmann::json& entry : list) {
            if (entry.is_object())
                items.emplace_back(Row::fromObj(entry));
            else
                engine::reportError("social model", std::string("one of the ") + what + " is not an object");
        }
    }
    return std::make_shared<engine::ListCollection>(std::move(items));
}

} // namespace

SocialModel::SocialModel()
    : notifications(std::make_shared<engine::ListCollection>()),
      requests(std::make_shared<engine::ListCollection>()) {}

SocialModel::~SocialModel() = default;

void SocialModel::setNotifications(const nlohmann::json& list) {
    notifications = rowsOf<Notification>(list, "notifications");
}

void SocialModel::setRequests(const nlohmann::json& list) {
    requests = rowsOf<Request>(list, "requests");
}

// Puts new collections in place instead of emptying the old ones, so a holder of an old collection
// still sees its rows. notificationsShown and notifCooldown stay as they are.
void SocialModel::clear() {
    notifications = std::make_shared<engine::ListCollection>();
    requests = std::make_shared<engine::ListCollection>();
    initLoad = false;
    invitedPlayerFbId.clear();
}

} // namespace game
