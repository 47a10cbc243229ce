#pragma once

namespace game {

// Mediates the battle screen.
class BattleScreenMediator {};

} // namespace game
