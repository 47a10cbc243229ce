#pragma once

namespace game {

// Mediates the profile screen.
class ProfileScreenMediator {};

} // namespace game
