#pragma once

namespace game {

// Mediates the main menu bar.
class MainMenuMediator {};

} // namespace game
