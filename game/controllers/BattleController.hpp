#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Battles.
class BattleController : public BaseController {};

} // namespace game
