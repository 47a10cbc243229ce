#pragma once
#include "game/views/screens/HomeScreen.hpp"

namespace game {

// The home screen on phones.
class PhoneHomeScreen : public HomeScreen {};

} // namespace game
