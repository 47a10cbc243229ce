#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// The server client and the session.
class CommController : public BaseController {};

} // namespace game
