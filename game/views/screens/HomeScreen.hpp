#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The home screen that every request for home names. It is never shown itself: navigation shows
// PhoneHomeScreen on a phone layout and WebHomeScreen otherwise.
class HomeScreen : public BaseScreen {};

} // namespace game
