/*
 * Saves the current target as a PNG, returning a message if the frame cannot be read.
 */
#include "engine/render/Renderer.hpp"
#include "engine/assets/ImageCodec.hpp"

namespace engine {

std::string Renderer::screenshot(const std::string& file) {
    Bitmap shot = readPixels();
    if (shot.empty()) return "cannot read the frame for " + file;
    return ImageCodec::savePng(shot, file);
}

} // namespace engine
