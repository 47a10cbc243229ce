#pragma once
#include "game/views/screens/BaseScreen.hpp"

namespace game {

// The settings: sound, music and language.
class SettingsScreen : public BaseScreen {};

} // namespace game
