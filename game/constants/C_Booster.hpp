#pragma once
#include <array>

namespace game {

// Booster names as the game server and the booster panel use them, and the two currencies.
struct C_Booster {
    static constexpr const char* INTERVAL = "questionInterval";         // numeric: a range of two values
    static constexpr const char* AVERAGE = "questionAverage";           // numeric: one value
    static constexpr const char* DISTRIBUTION = "questionDistribution"; // choice: a percentage per option
    static constexpr const char* FIFTY_FIFTY = "question5050";          // choice: only the named options stay
    static constexpr const char* AIR_STRIKE = "mapAirStrike";           // conquest map
    static constexpr const char* FORTIFY = "mapFortify";                // conquest map
    static constexpr const char* DESTROY_TOWER = "destroy_tower";       // destroys an opponent's unit
    static constexpr const char* RESTORE_TOWER = "restore_tower";       // restores an own unit
    static constexpr const char* RECRUIT_ARMY = "recruit"; // all own soldiers back; no panel button

    // The boosters with a button on the booster panel, in the panel's order.
    static constexpr std::array<const char*, 8> TYPES = {INTERVAL,   AVERAGE, DISTRIBUTION,  FIFTY_FIFTY,
                                                         AIR_STRIKE, FORTIFY, DESTROY_TOWER, RESTORE_TOWER};

    static constexpr const char* CURRENCY_GOLD = "gold";
    static constexpr const char* CURRENCY_DIAMONDS = "diamonds";
};

} // namespace game
