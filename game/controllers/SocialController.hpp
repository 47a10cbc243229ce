#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Requests for lives and notifications.
class SocialController : public BaseController {};

} // namespace game
