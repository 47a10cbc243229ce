#pragma once

namespace game {

// One unit of a battle: the army's player slot (0 the local player, 1 the opponent) and the
// unit's local id (0 to 6). The payload of "UPDATE_UNITS", "SHOW_UNITS_DESTROYED" and
// "SHOW_UNIT_DEFENSE".
struct UnitRef {
    int playerId = 0;
    int unitId = 0;
    bool operator==(const UnitRef&) const = default;
};

} // namespace game
