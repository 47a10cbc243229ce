#pragma once

namespace game {

// Mediates the small windows.
class MiniMediators {};

} // namespace game
