#pragma once
#include "engine/display/Sprite.hpp"

namespace game {

// The screen of a running conquest match.
class ConquestScreen : public engine::Sprite {
public:
    // Builds the screen's children.
    virtual void create() {}
    // Releases the children; safe to call twice.
    virtual void destroy() { removeChildren(true); }
};

} // namespace game
