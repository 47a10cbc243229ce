/*
 * Turns a texture id into a new Image, falling back step by step: the texture asked for, then the
 * store's "empty_texture", then the engine's own empty texture. Callers can thus add the result to
 * a view without checking whether the id exists.
 */
#include "game/controllers/AssetsController.hpp"

#include "engine/core/ErrorReport.hpp"

namespace game {

std::shared_ptr<engine::Image> AssetsController::getImage(const std::string& textureId) const {
    std::shared_ptr<engine::Texture> texture;
    if (assetManager) {
        texture = assetManager->getTexture(textureId);
        if (!texture) texture = assetManager->getTexture(EMPTY_TEXTURE);
    } else {
        // Only a missing store is reported; an unknown id falls back silently.
        engine::reportError("assets",
                            "a picture of \"" + textureId + "\" was asked for before the assets arrived");
    }
    // Reached without a store, or when the store lacks even the placeholder.
    if (!texture) texture = engine::Texture::empty();
    return std::make_shared<engine::Image>(texture);
}

} // namespace game
