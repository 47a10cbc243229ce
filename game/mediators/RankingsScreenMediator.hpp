#pragma once

namespace game {

// Mediates the rankings screen.
class RankingsScreenMediator {};

} // namespace game
