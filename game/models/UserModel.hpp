#pragma once

namespace game {

// The signed-in player, gold and hearts.
class UserModel {};

} // namespace game
