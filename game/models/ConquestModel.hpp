#pragma once

namespace game {

// The state of a conquest match.
class ConquestModel {};

} // namespace game
