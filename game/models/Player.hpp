#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class RecordFields;
class ShortPlayerInfo;

// A player as the game screens draw it: the local user, a battle opponent, a conquest player.
// Shared: the user model's local player is updated in place and other models hold it too.
// Texts are empty when there is nothing (an empty avatarURL means the default avatar).
class Player {
public:
    std::string email;
    std::string facebookId;
    std::string facebookToken;
    std::int64_t id = 0;
    std::string name;
    int rank = 0;
    std::uint32_t color = 0;         // 24-bit colour in a match
    std::uint32_t inactiveColor = 0; // dimmed colour of a conquest player
    std::int64_t conquestPoints = 0;
    std::string avatarURL;
    std::int64_t gold = 0;
    std::int64_t diamonds = 0;
    int localId = 0;      // slot in a match
    int capitalIndex = 0; // the conquest capital's territory
    std::int64_t power = 0;
    int conquestHearts = 0; // the local player only
    std::string country;
    bool hasNotifications = false;

    Player() = default;
    // Copies each member of `init` to the field of the same name; a member that names no field
    // is reported and skipped.
    explicit Player(const nlohmann::json& init);

    // Fills the fields from the `user` object of a user-info reply (rank, colours, slot, capital
    // and hearts stay as they are). Throws std::invalid_argument when `user` is not an object,
    // before changing anything.
    void update(const nlohmann::json& user);
    // The social login parameters: facebookId from facebook_id, facebookToken from facebook_token.
    void setFbData(const nlohmann::json& obj);

    // A player of a socket user object: points, name, id, color, avatar.
    static std::shared_ptr<Player> fromSocketServerObject(const nlohmann::json& initObj);
    static std::shared_ptr<Player> fromShortPlayerInfo(const ShortPlayerInfo& info);

private:
    void describeFields(RecordFields& fields);
};

} // namespace game
