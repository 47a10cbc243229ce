/*
 * Sets up a battle unit from its slot number and converts slot numbers to and from the server's
 * single-bit ids.
 */
#include "game/models/UnitModel.hpp"

#include "engine/core/ErrorReport.hpp"

namespace game {

UnitModel::UnitModel(bool alive, int unitId, int ownerId) : unitId(unitId), ownerId(ownerId), alive_(alive) {
    if (unitId < 0 || unitId >= NUM_UNITS) {
        engine::reportError("battle unit", "no unit " + std::to_string(unitId));
        // Leaves canDefend false too, but keeps the given ids and alive state.
        return;
    }
    type = UNIT_MAP[static_cast<std::size_t>(unitId)];
    canDefend = unitId != 0;
}

// For example 16 gives 4, while 0 and 3 give nothing.
std::optional<int> UnitModel::toLocalId(std::int64_t serverId) {
    for (int local = 0; local < NUM_UNITS; ++local)
        if (serverId == (std::int64_t{1} << local)) return local;
    return std::nullopt;
}

std::int64_t UnitModel::toServerId(int localId) {
    if (localId < 0 || localId >= NUM_UNITS) return 0;
    return std::int64_t{1} << localId;
}

} // namespace game
