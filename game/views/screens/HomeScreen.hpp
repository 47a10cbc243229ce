#pragma once
#include "engine/display/Sprite.hpp"

namespace game {

// The home screen that every request for home names. It is never shown itself: navigation shows
// PhoneHomeScreen on a phone layout and WebHomeScreen otherwise.
class HomeScreen : public engine::Sprite {
public:
    // Builds the screen's children.
    virtual void create() {}
    // Releases the children; safe to call twice.
    virtual void destroy() { removeChildren(true); }
};

} // namespace game
