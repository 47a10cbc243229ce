#pragma once

namespace game {

// The battle tutorial.
class TutorialController {};

} // namespace game
