#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Statistics events.
class AnalyticsController : public BaseController {};

} // namespace game
