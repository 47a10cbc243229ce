/*
 * Returns one entry; the picture's file name matches the normal set, only the folder differs.
 */
#include "game/SmallMobileEmbeddedAssets.hpp"

#include "AssetPaths.hpp"

namespace game {

std::vector<EmbeddedMember> SmallMobileEmbeddedAssets::members() {
    return {{"SmallMainAtlas", std::string(asset_paths::smallEmbedded) + "/MainAtlas.png"}};
}

} // namespace game
