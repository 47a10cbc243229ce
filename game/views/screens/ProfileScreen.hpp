#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// A player's profile with statistics.
class ProfileScreen : public BaseScreen {};

} // namespace game
