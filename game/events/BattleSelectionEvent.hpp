#pragma once
#include "engine/core/Event.hpp"

#include <memory>
#include <string>
#include <utility>

namespace game {

class UnitModel;

// A unit chosen on the battle screen, sent on the shared dispatcher. It carries no data payload.
class BattleSelectionEvent : public engine::Event {
public:
    // An eligible opponent unit was picked as the target of the selected own attacker.
    static constexpr const char* ATTACKER_AND_DEFENDER_SELECTED = "UNIT_SELECTED";
    // A restorable own unit was tapped while restoring (the unit in `attacker`).
    static constexpr const char* UNIT_RESTORE = "UNIT_RESTORE";
    // A destructible opponent unit was tapped while destroying (the unit in `attacker`).
    static constexpr const char* UNIT_DESTROY = "UNIT_DESTROY";

    BattleSelectionEvent(std::string type, std::shared_ptr<UnitModel> attacker,
                         std::shared_ptr<UnitModel> defender = nullptr, bool bubbles = false)
        : engine::Event(std::move(type), bubbles), attacker(std::move(attacker)),
          defender(std::move(defender)) {}

    // The own attacker, the unit to restore, or the opponent unit to destroy.
    std::shared_ptr<UnitModel> attacker;
    // The opponent unit attacked; null for a restore or a destroy.
    std::shared_ptr<UnitModel> defender;
};

} // namespace game
