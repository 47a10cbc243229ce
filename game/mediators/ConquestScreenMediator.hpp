#pragma once

namespace game {

// Mediates the conquest screen.
class ConquestScreenMediator {};

} // namespace game
