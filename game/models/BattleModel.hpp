#pragma once

namespace game {

// The battles and the battle being played.
class BattleModel {
public:
    // Results of the end screen: the local player won the battle.
    bool isGameWinner = false;
};

} // namespace game
