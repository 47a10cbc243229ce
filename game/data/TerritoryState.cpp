/*
 * Creates territory states from JSON and tells the base class which members may be filled.
 * fromObject starts from a default state and runs initFrom on it, while describeFields supplies
 * the names and the references to write through.
 */
#include "game/data/TerritoryState.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/data/RecordFields.hpp"
#include "game/models/Player.hpp"

namespace game {

std::shared_ptr<TerritoryState> TerritoryState::fromObject(const nlohmann::json& initObj) {
    auto state = std::make_shared<TerritoryState>();
    state->initFrom(initObj);
    return state;
}

// Owner, points, id and tower count are left as they are.
void TerritoryState::resetDerivedFlags() {
    wasSelected = false;
    attackStart = false;
    attackLoss = false;
    attackWin = false;
    castleAttack = false;
}

void TerritoryState::describeFields(RecordFields& f) {
    // The owner has a setter of its own because it is a shared player and not a plain value.
    // Whatever arrives, ownedBy ends up empty; a value other than null is also reported. The
    // closures capture this object, so the table must not outlive it.
    f.add("ownedBy",
          [this](const nlohmann::json& value, std::string_view where) {
              if (!value.is_null()) engine::reportError(where, "an owner is set by the model; ignored");
              ownedBy.reset();
          })
        .add("points", points)
        .add("id", id)
        .add("castleLevel", castleLevel)
        .add("wasSelected", wasSelected)
        .add("attackStart", attackStart)
        .add("attackLoss", attackLoss)
        .add("attackWin", attackWin)
        .add("castleAttack", castleAttack)
        .add("isFortify", isFortify);
}

} // namespace game
