#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// A booster's price, or one booster use of the opponent that is to be replayed.
class BoosterInfo {
public:
    BoosterInfo(std::string type, int unitId, std::int64_t goldPrice = 0, std::int64_t diamondsPrice = 0)
        : type(std::move(type)), unitId(unitId), goldPrice(goldPrice), diamondsPrice(diamondsPrice) {}

    std::string type; // a C_Booster name; in the price table also "recruit1" to "recruit3"
    int unitId = 0;   // a replayed booster's unit (local id); 0 in the price table
    std::int64_t goldPrice = 0;
    std::int64_t diamondsPrice = 0;
};

} // namespace game
