#pragma once

namespace game {

// The state of a conquest match.
class ConquestModel {
public:
    // Set by the first territory selection of a match whose action is "attack"; cleared when the
    // territories of a new match are set up.
    bool attackPhase = false;
};

} // namespace game
