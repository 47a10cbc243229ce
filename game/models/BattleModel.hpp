#pragma once

namespace game {

// The battles and the battle being played.
class BattleModel {};

} // namespace game
