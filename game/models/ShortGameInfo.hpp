#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ShortPlayerInfo;

// One entry of the player's battles list, and the record of the battle being played. Shared, so
// that the list, its rows and the battle flow see one record.
class ShortGameInfo {
public:
    std::shared_ptr<ShortPlayerInfo> opponent; // none for a battle the player has just started
    int state = 0;                             // 1 to 4, see BattleModel's battle states
    std::int64_t id = 0;                       // the battle id of every battle action
    std::int64_t score = 0;
    std::string updatedAt;
    bool playerIsAttacker = false; // the local player's side is "attacker"
    std::int64_t expiryTime = 0;   // seconds since the epoch, from the server's date-time
    bool canRematch = false;
    std::int64_t time = 0; // handed back with `token` when a rematch starts from the list
    std::string token;
    bool canPoke = false; // a turn reminder may still be sent for this battle

    // One element of the battles list reply's `battles`. Every key is expected; a missing or
    // unreadable one is reported and its field keeps its default. A missing opponent gives an
    // empty player row, so that list rows always have one.
    static std::shared_ptr<ShortGameInfo> fromObject(const nlohmann::json& initObject);
};

} // namespace game
