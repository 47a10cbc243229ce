#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The choice of a question category for a battle turn.
class CategorySelectScreen : public BaseScreen {};

} // namespace game
