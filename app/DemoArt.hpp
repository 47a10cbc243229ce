#pragma once
#include "engine/assets/TextureAtlas.hpp"

#include <memory>
#include <string>

namespace app {

// The pictures of the engine demo, drawn in code at twice their point size and packed into one
// atlas (so that the demo also shows batching): "coin", "coin_0".."coin_7" (a turning coin),
// "shield", "panel" and "white" (nine-slice skins), "stripes" (a tile), "flag", "spark", "disc",
// "portrait", "ring" and "plate".
std::shared_ptr<engine::TextureAtlas> makeDemoAtlas();

// A PNG portrait drawn for any address (a head and shoulders on a ground chosen by the address):
// the demos' stand-in for the players' pictures.
std::string portraitPng(const std::string& address);

} // namespace app
