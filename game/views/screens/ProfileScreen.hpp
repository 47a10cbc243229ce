#pragma once
#include "engine/display/Sprite.hpp"

namespace game {

// A player's profile with statistics.
class ProfileScreen : public engine::Sprite {
public:
    // Builds the screen's children.
    virtual void create() {}
    // Releases the children; safe to call twice.
    virtual void destroy() { removeChildren(true); }
};

} // namespace game
