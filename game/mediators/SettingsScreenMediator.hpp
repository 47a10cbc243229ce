#pragma once

namespace game {

// Mediates the settings screen.
class SettingsScreenMediator {};

} // namespace game
