/*
 * Builds a battles-list record from one JSON entry: the opponent first, then the plain members,
 * with the side and the expiry converted on the way.
 */
#include "game/models/ShortGameInfo.hpp"

#include "game/data/RecordReader.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/TimeUtil.hpp"

namespace game {

std::shared_ptr<ShortGameInfo> ShortGameInfo::fromObject(const nlohmann::json& o) {
    auto info = std::make_shared<ShortGameInfo>();
    RecordReader in(o, "battles list entry");
    // Settled before the object check below, so even an entry that is no object comes back with an
    // opponent row.
    if (const nlohmann::json* opponent = in.value("opponent"); opponent && opponent->is_object())
        info->opponent = ShortPlayerInfo::fromObject(*opponent);
    else
        info->opponent = std::make_shared<ShortPlayerInfo>();
    if (!in.isObject()) return info;
    in.read("state", info->state);
    in.read("id", info->id);
    in.read("score", info->score);
    in.read("updated_at", info->updatedAt);
    std::string side;
    // Exact match: "defender", or a side that cannot be read, leaves the flag false.
    if (in.read("user_side", side)) info->playerIsAttacker = side == "attacker";
    std::string expires;
    // A date-time that does not convert leaves expiryTime at 0.
    if (in.read("expires_at", expires))
        if (std::optional<std::int64_t> seconds = TimeUtil::serverTimeToSeconds(expires))
            info->expiryTime = *seconds;
    in.read("canRematch", info->canRematch);
    in.read("time", info->time);
    in.read("token", info->token);
    in.read("canPoke", info->canPoke);
    return info;
}

} // namespace game
