#pragma once
#include "game/data/BaseData.hpp"

#include <cstdint>
#include <memory>

namespace game {

class Player;

// One territory of the conquest map as the model keeps it: owner, value, capital towers, the
// fortification shield and the flags derived from the latest map state. Shared: the model
// updates its 18 states in place and the map views read them.
class TerritoryState : public BaseData {
public:
    std::shared_ptr<Player> ownedBy; // one of the model's player slots; none while free
    std::int64_t points = 0;         // the territory's value
    int id = 0;                      // the index, 0 to 17 (territory number − 1)
    int castleLevel = 0;             // towers of the capital on it; 0 for none or a fallen one

    // Derived from the latest map state.
    bool wasSelected = false;  // chosen, or got its first owner
    bool attackStart = false;  // an attack on it starts
    bool attackLoss = false;   // an attack on it failed
    bool attackWin = false;    // it changed hands
    bool castleAttack = false; // its tower count changed

    bool isFortify = false; // copied from the map state, not derived

    // A state filled from `initObj` by BaseData's strict copy (a member the record lacks throws
    // NoSuchProperty). `ownedBy` takes only null: owners are the model's player slots.
    static std::shared_ptr<TerritoryState> fromObject(const nlohmann::json& initObj);

    // Sets the derived flags (not isFortify) back to false.
    void resetDerivedFlags();

protected:
    void describeFields(RecordFields& fields) override;
};

} // namespace game
