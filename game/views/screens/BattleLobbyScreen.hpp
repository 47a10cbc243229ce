#pragma once
#include "engine/display/Sprite.hpp"

namespace game {

// The battle lobby: the player's battles and the ways to start one.
class BattleLobbyScreen : public engine::Sprite {
public:
    // Builds the screen's children.
    virtual void create() {}
    // Releases the children; safe to call twice.
    virtual void destroy() { removeChildren(true); }
};

} // namespace game
