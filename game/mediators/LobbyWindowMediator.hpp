#pragma once

namespace game {

// Mediates the matchmaking window.
class LobbyWindowMediator {};

} // namespace game
