#pragma once

namespace game {

// Mediates the gold counter.
class MoneyPanelMediator {};

} // namespace game
