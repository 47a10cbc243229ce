#pragma once
#include "engine/display/Sprite.hpp"

namespace game {

// The choice of a question category for a battle turn.
class CategorySelectScreen : public engine::Sprite {
public:
    // Builds the screen's children.
    virtual void create() {}
    // Releases the children; safe to call twice.
    virtual void destroy() { removeChildren(true); }
};

} // namespace game
