#pragma once

namespace game {

// Mediates the phone and tablet home screens.
class HomeScreenMediator {};

} // namespace game
