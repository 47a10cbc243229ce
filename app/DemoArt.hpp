#pragma once
#include "engine/assets/TextureAtlas.hpp"

#include <memory>

namespace app {

// The pictures of the engine demo, drawn in code at twice their point size and packed into one
// atlas (so that the demo also shows batching): "coin", "coin_0".."coin_7" (a turning coin),
// "shield", "panel" and "white" (nine-slice skins), "stripes" (a tile), "flag", "spark", "disc",
// "portrait", "ring" and "plate".
std::shared_ptr<engine::TextureAtlas> makeDemoAtlas();

} // namespace app
