#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class Player;

// The payload of "CONQUEST_END": the final ranking as the results podium shows it.
struct ConquestEndData {
    // By podium slot: 0 left (second place), 1 centre (first), 2 right (third); null for an
    // empty step.
    std::vector<std::shared_ptr<Player>> players;
    std::int64_t awardGold = 0; // gold won
    std::int64_t awardElo = 0;  // the change of the local player's power, may be negative
    int localPlayerRank = 0;    // 1 to 3, 0 when the ranking does not list the local player
};

} // namespace game
