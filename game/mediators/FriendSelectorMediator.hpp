#pragma once

namespace game {

// Mediates the friend selector.
class FriendSelectorMediator {};

} // namespace game
