#pragma once
#include "game/views/screens/HomeScreen.hpp"

namespace game {

// The home screen on tablets.
class WebHomeScreen : public HomeScreen {};

} // namespace game
