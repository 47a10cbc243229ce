#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// The built asset sets load without a single complaint, at both scales.
TEST(BuiltAssetSets, LoadCleanlyWithTheirFramesAndTheEmptyTexture) {
    const struct {
        const char* embedded;
        const char* textures;
        double scale;
    } sets[] = {{asset_paths::embedded, asset_paths::textures, 2},
                {asset_paths::smallEmbedded, asset_paths::smallTextures, 1}};
    for (const auto& set : sets) {
        if (!std::filesystem::is_directory(set.embedded)) GTEST_SKIP() << "assets not built";
        AssetManager assets(set.scale);
        std::vector<std::string> errors;
        assets.setErrorHandler([&](const std::string& m) { errors.push_back(m); });
        assets.enqueue(set.embedded);
        assets.enqueue(set.textures);
        assets.enqueue(asset_paths::sound);
        assets.loadQueueNow();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_GT(assets.getTextureNames().size(), 100u);
        EXPECT_FALSE(assets.getSoundNames().empty());
        // The atlas brings its own placeholder (10 x 10 points), not the built-in 1 x 1 one.
        EXPECT_NEAR(assets.getTexture("empty_texture")->width(), 10, 0.5) << set.textures;
        // Frame animations come out in order, every frame of one size.
        auto frames = assets.getTextureNames("pegasus_");
        ASSERT_GT(frames.size(), 1u);
        EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
        auto first = assets.getTexture(frames.front());
        for (const auto& name : frames) {
            EXPECT_DOUBLE_EQ(assets.getTexture(name)->width(), first->width()) << name;
            EXPECT_DOUBLE_EQ(assets.getTexture(name)->height(), first->height()) << name;
        }
    }
}

} // namespace
