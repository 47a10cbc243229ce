#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Profiles of players.
class UserController : public BaseController {};

} // namespace game
