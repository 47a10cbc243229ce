/*
 * Fills Player records from the different shapes in which user data arrives. The JSON constructor
 * matches keys to the names listed in describeFields, while update, setFbData and
 * fromSocketServerObject each read the fixed keys of one message. update and setFbData change an
 * existing player; the two from functions return a new one and leave what their source lacks at
 * its default.
 */
#include "game/models/Player.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/data/RecordFields.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/JsonRead.hpp"

#include <stdexcept>

namespace game {

// These names are the keys the JSON constructor accepts; a member not listed here cannot be set
// through it and its key is reported as unknown.
void Player::describeFields(RecordFields& f) {
    f.add("email", email)
        .add("facebookId", facebookId)
        .add("facebookToken", facebookToken)
        .add("id", id)
        .add("name", name)
        .add("rank", rank)
        .add("color", color)
        .add("inactiveColor", inactiveColor)
        .add("conquestPoints", conquestPoints)
        .add("avatarURL", avatarURL)
        .add("gold", gold)
        .add("diamonds", diamonds)
        .add("localId", localId)
        .add("capitalIndex", capitalIndex)
        .add("power", power)
        .add("conquestHearts", conquestHearts)
        .add("country", country)
        .add("hasNotifications", hasNotifications);
}

// Null quietly gives a default player; another value that is not an object does the same but is
// reported. An unknown key is reported and the remaining keys are still applied.
Player::Player(const nlohmann::json& init) {
    if (init.is_null()) return;
    if (!init.is_object()) {
        engine::reportError("Player", std::string("cannot be made from ") + init.type_name());
        return;
    }
    RecordFields fields("Player");
    describeFields(fields);
    for (const auto& [key, value] : init.items())
        if (!fields.set(key, value)) engine::reportError("Player", "no field \"" + key + "\"");
}

void Player::update(const nlohmann::json& user) {
    // Thrown before the first assignment, so the player is unchanged when the user object is
    // missing.
    if (!user.is_object()) throw std::invalid_argument("the user info has no user object");
    constexpr const char* where = "users/info user";
    id = JsonRead::integer(user, "id", where);
    name = JsonRead::text(user, "name", where);
    conquestPoints = JsonRead::integer(user, "points", where);
    gold = JsonRead::integer(user, "gold", where);
    diamonds = JsonRead::integer(user, "diamonds", where);
    std::string avatar = JsonRead::text(user, "avatar", where);
    // "avatarURL" is read only when "avatar" is empty, so "avatar" wins if both are filled.
    avatarURL = !avatar.empty() ? avatar : JsonRead::text(user, "avatarURL", where);
    email = JsonRead::text(user, "email", where);
    facebookId = JsonRead::text(user, "facebook_id", where);
    facebookToken = JsonRead::text(user, "facebookToken", where);
    power = JsonRead::integer(user, "power", where);
    country = JsonRead::text(user, "country", where);
    hasNotifications = JsonRead::flag(user, "hasNotifications", where);
}

void Player::setFbData(const nlohmann::json& obj) {
    constexpr const char* where = "social login";
    facebookId = JsonRead::text(obj, "facebook_id", where);
    facebookToken = JsonRead::text(obj, "facebook_token", where);
}

std::shared_ptr<Player> Player::fromSocketServerObject(const nlohmann::json& initObj) {
    constexpr const char* where = "socket user";
    auto player = std::make_shared<Player>();
    player->conquestPoints = JsonRead::integer(initObj, "points", where);
    player->name = JsonRead::text(initObj, "name", where);
    player->id = JsonRead::integer(initObj, "id", where);
    // Keeps the low 24 bits, the red, green and blue parts: 0xFFFF4C16 becomes 0xFF4C16, and -1
    // becomes 0xFFFFFF.
    player->color = static_cast<std::uint32_t>(JsonRead::integer(initObj, "color", where)) & 0xFFFFFFu;
    player->avatarURL = JsonRead::text(initObj, "avatar", where);
    return player;
}

std::shared_ptr<Player> Player::fromShortPlayerInfo(const ShortPlayerInfo& info) {
    auto player = std::make_shared<Player>();
    player->avatarURL = info.avatar;
    player->name = info.name;
    player->id = info.id;
    player->rank = info.rank;
    player->power = info.power;
    player->country = info.country;
    player->facebookId = info.facebookId;
    return player;
}

} // namespace game
