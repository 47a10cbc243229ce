#pragma once
#include "engine/assets/AssetManager.hpp"
#include "engine/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// The door to the asset store: pictures by texture id, with "empty_texture" standing in for any
// id the store lacks. Views that need more (frames, sounds, the scale factor) use `assetManager`.
class AssetsController {
public:
    static constexpr const char* EMPTY_TEXTURE = "empty_texture";

    // Keeps the store, handed over at the start of loading.
    void setAssetsManager(std::shared_ptr<engine::AssetManager> store) { assetManager = std::move(store); }

    // A new picture of the texture at its natural size; each call gives a new picture, the
    // texture is shared and owned by the store.
    std::shared_ptr<engine::Image> getImage(const std::string& textureId) const;

    std::shared_ptr<engine::AssetManager> assetManager;
};

} // namespace game
