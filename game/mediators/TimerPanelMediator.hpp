#pragma once

namespace game {

// Mediates the question timer.
class TimerPanelMediator {};

} // namespace game
