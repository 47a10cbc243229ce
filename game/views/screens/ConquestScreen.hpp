#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The screen of a running conquest match.
class ConquestScreen : public BaseScreen {};

} // namespace game
