#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The battle lobby: the player's battles and the ways to start one.
class BattleLobbyScreen : public BaseScreen {};

} // namespace game
