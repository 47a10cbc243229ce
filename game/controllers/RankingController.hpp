#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Rankings data.
class RankingController : public BaseController {};

} // namespace game
