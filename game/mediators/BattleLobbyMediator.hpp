#pragma once

namespace game {

// Mediates the battle lobby.
class BattleLobbyMediator {};

} // namespace game
