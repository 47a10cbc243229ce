/*
 * Delegates to EmbeddedAssets::firstHolder with the small folder and the atlas name
 * Mobile::startWith looks up.
 */
#include "game/SmallEmbeddedAssets.hpp"

#include "AssetPaths.hpp"

namespace game {

std::vector<EmbeddedMember> SmallEmbeddedAssets::members() {
    return EmbeddedAssets::firstHolder(asset_paths::smallEmbedded, "SmallMainAtlasXml");
}

} // namespace game
