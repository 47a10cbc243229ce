#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Conquest matches.
class ConquestController : public BaseController {};

} // namespace game
