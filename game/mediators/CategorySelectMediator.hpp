#pragma once

namespace game {

// Mediates the category selection screen.
class CategorySelectMediator {};

} // namespace game
