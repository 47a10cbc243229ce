#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Player;

// One row about a player: friends lists, rankings, battle opponents, profile requests. Shared,
// so that a list and the screens that mark it see one record.
class ShortPlayerInfo {
public:
    std::int64_t id = 0;
    std::string name;
    std::string avatar;
    int rank = 0; // set by the rankings: the row's position
    std::int64_t power = 0;
    bool isIngameFriend = false;
    std::string facebookId;
    std::string country;
    std::int64_t gold = 0;
    std::string rankType; // set by the rankings
    bool selected = false;
    bool inBattle = false;
    std::optional<double> battleRank;
    std::optional<double> battleStars;
    std::optional<double> conquestWins;
    std::optional<double> battleWins;
    std::string rankTime; // set by the rankings
    bool canRequestLife = false;
    bool canInvite = false;

    // A friend, a battle opponent or a battle-list opponent; `selected` starts as no.
    static std::shared_ptr<ShortPlayerInfo> fromObject(const nlohmann::json& initObject);
    // A ranking row: fromObject, then id from user_id, gold, conquests and battles.
    static std::shared_ptr<ShortPlayerInfo> fromRankingObject(const nlohmann::json& initObject);
    // The id, name, avatar address and power of a player.
    static std::shared_ptr<ShortPlayerInfo> fromPlayer(const Player& player);
};

} // namespace game
