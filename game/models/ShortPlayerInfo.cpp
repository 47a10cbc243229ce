/*
 * Makes player rows from three sources: a general player object, a ranking entry and a full
 * Player. The ranking path builds on the general one and then overwrites or adds fields, while the
 * Player path copies fields directly.
 */
#include "game/models/ShortPlayerInfo.hpp"

#include "game/models/Player.hpp"
#include "game/utils/JsonRead.hpp"

namespace game {

std::shared_ptr<ShortPlayerInfo> ShortPlayerInfo::fromObject(const nlohmann::json& o) {
    // Passed to each read, so that this source can be told from the ranking rows below.
    constexpr const char* where = "player row";
    auto info = std::make_shared<ShortPlayerInfo>();
    info->id = JsonRead::integer(o, "id", where);
    info->name = JsonRead::text(o, "name", where);
    info->avatar = JsonRead::text(o, "avatar", where);
    info->power = JsonRead::integer(o, "power", where);
    info->isIngameFriend = JsonRead::flag(o, "isIngameFriend", where);
    info->facebookId = JsonRead::text(o, "facebook_id", where);
    info->battleRank = JsonRead::number(o, "battleRank", where);
    info->country = JsonRead::text(o, "country", where);
    info->inBattle = JsonRead::flag(o, "inBattle", where);
    info->battleStars = JsonRead::number(o, "battleStars", where);
    info->canRequestLife = JsonRead::flag(o, "canRequestLife", where);
    info->canInvite = JsonRead::flag(o, "canInvite", where);
    info->selected = false;
    return info;
}

// The general read has to come first, since it creates the row that is refined here. `user_id`
// then replaces whatever was read from `id`: an entry with id 7 and user_id 42 gives a row with id
// 42.
std::shared_ptr<ShortPlayerInfo> ShortPlayerInfo::fromRankingObject(const nlohmann::json& o) {
    constexpr const char* where = "ranking row";
    auto info = fromObject(o);
    info->id = JsonRead::integer(o, "user_id", where);
    info->country = JsonRead::text(o, "country", where);
    info->gold = JsonRead::integer(o, "gold", where);
    info->conquestWins = JsonRead::number(o, "conquests", where);
    info->battleWins = JsonRead::number(o, "battles", where);
    info->canRequestLife = JsonRead::flag(o, "canRequestLife", where);
    return info;
}

// The values are copied, so a later update of the player does not reach the row. Fields not
// copied, such as country and gold, keep their defaults.
std::shared_ptr<ShortPlayerInfo> ShortPlayerInfo::fromPlayer(const Player& player) {
    auto info = std::make_shared<ShortPlayerInfo>();
    info->id = player.id;
    info->name = player.name;
    info->avatar = player.avatarURL;
    info->power = player.power;
    return info;
}

} // namespace game
