#pragma once
#include "game/controllers/BaseController.hpp"

namespace game {

// Gold purchases.
class PurchaseController : public BaseController {};

} // namespace game
