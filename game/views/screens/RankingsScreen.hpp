#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The rankings with their filters.
class RankingsScreen : public BaseScreen {};

} // namespace game
