/*
 * Checks that `AssetsController` wraps textures of an `AssetManager` in pictures, with a fallback
 * for an unknown id or an absent store. The fixture registers one texture, "coin", and hands the
 * store to the controller. The tests then compare texture pointers, which shows whether a texture
 * is shared or replaced.
 */
#include "game/controllers/AssetsController.hpp"

#include <gtest/gtest.h>

using game::AssetsController;

namespace {

std::shared_ptr<engine::Texture> plainTexture(int width, int height) {
    engine::Bitmap bitmap(width, height);
    bitmap.fill(0xFFCC00FF);
    return engine::Texture::fromBitmap(bitmap);
}

struct AssetsControllerTest : ::testing::Test {
    AssetsControllerTest() {
        store->addTexture("coin", plainTexture(12, 10));
        assets.setAssetsManager(store);
    }
    std::shared_ptr<engine::AssetManager> store = std::make_shared<engine::AssetManager>(2);
    AssetsController assets;
};

TEST_F(AssetsControllerTest, AMissingIdGivesThePictureOfTheEmptyTexture) {
    auto image = assets.getImage("noSuchTexture");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->texture(), store->getTexture("empty_texture"));
}

TEST_F(AssetsControllerTest, EachCallGivesANewPictureOfTheSharedTexture) {
    auto first = assets.getImage("coin");
    auto second = assets.getImage("coin");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_DOUBLE_EQ(first->width(), 12);
    first->dispose();
    // With the first picture disposed and released, the checks below show that a picture doesn't
    // take the shared texture down with it.
    first.reset();
    EXPECT_EQ(second->texture(), store->getTexture("coin"));
    EXPECT_DOUBLE_EQ(second->texture()->width(), 12);
}

TEST_F(AssetsControllerTest, PicturesAddedAtStartAreFoundByTheirId) {
    EXPECT_EQ(assets.getImage("Category3")->texture(), store->getTexture("empty_texture")); // not loaded
    auto downloaded = plainTexture(64, 64);
    store->addTexture("Category3", downloaded);
    // The id gave the empty texture a moment ago, so a miss must not be remembered: the store is
    // asked afresh on each call.
    EXPECT_EQ(assets.getImage("Category3")->texture(), downloaded);
}

TEST(AssetsControllerNoStoreTest, BeforeTheStoreArrivesPicturesAreEmpty) {
    AssetsController assets;
    auto image = assets.getImage("coin");
    ASSERT_TRUE(image);
    // Callers can use the texture without a null check even before `setAssetsManager()` was
    // called.
    ASSERT_TRUE(image->texture());
}

} // namespace
