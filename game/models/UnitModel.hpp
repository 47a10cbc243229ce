#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One unit of one battle army. The client numbers an army's seven slots 0 to 6 (the local unit
// id: 0 the king, 1 to 3 the towers, 4 to 6 the soldiers); the game server names a unit by the
// bit 2 to the power of that number (the server unit id, 1 to 64). Only the battle model
// converts between the two.
class UnitModel {
public:
    static constexpr const char* KING = "KING";
    static constexpr const char* TOWER = "TOWER";
    static constexpr const char* SOLDIER = "SOLDIER";
    static constexpr int NUM_UNITS = 7;
    // The kind of each local id.
    static constexpr std::array<const char*, NUM_UNITS> UNIT_MAP = {KING,    TOWER,   TOWER,  TOWER,
                                                                    SOLDIER, SOLDIER, SOLDIER};

    // A unit of a kind taken from the table; it cannot attack, and it can be targeted unless it is
    // the king. A local id outside the table is reported and gives a unit without a kind.
    UnitModel(bool alive, int unitId, int ownerId);

    std::string type;
    int unitId = 0;
    int ownerId = 0; // 0 the local player, 1 the opponent
    bool canAttack = false;
    bool canDefend = false;
    bool wasInStartingArmy = false;

    bool alive() const { return alive_; }
    void setAlive(bool alive) { alive_ = alive; }

    // The local id of a server id; nothing for a value that is not one of the seven bits.
    static std::optional<int> toLocalId(std::int64_t serverId);
    // The server id of a local id; 0 for an id outside 0 to 6.
    static std::int64_t toServerId(int localId);

private:
    bool alive_ = false;
};

} // namespace game
