/*
 * Builds a list of exactly one entry, which Mobile::startEngine reads with front().
 */
#include "game/MobileEmbeddedAssets.hpp"

#include "AssetPaths.hpp"

namespace game {

std::vector<EmbeddedMember> MobileEmbeddedAssets::members() {
    return {{"MainAtlas", std::string(asset_paths::embedded) + "/MainAtlas.png"}};
}

} // namespace game
