#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The screen of a battle turn.
class BattleScreen : public BaseScreen {};

} // namespace game
