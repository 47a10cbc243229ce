// The built pictures of the loading screen show whole at every screen size: nothing is cut by the
// edges of the picture that holds it.
#include "AssetPaths.hpp"
#include "engine/assets/ImageCodec.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

engine::Bitmap decoded(const fs::path& file) {
    engine::ImageCodec::Decoded d = engine::ImageCodec::decodeFile(file.string());
    EXPECT_TRUE(d.ok()) << file << ": " << d.error;
    return d.ok() ? std::move(*d.bitmap) : engine::Bitmap();
}

class EmbeddedPictures : public ::testing::TestWithParam<const char*> {
protected:
    fs::path file(const std::string& name) const { return fs::path(GetParam()) / name; }
};

TEST_P(EmbeddedPictures, TheLogoHasAClearMarginOnEverySide) {
    engine::Bitmap logo = decoded(file("Logo.png"));
    ASSERT_FALSE(logo.empty());
    const int w = logo.width(), h = logo.height();
    int drawnOnEdge = 0;
    for (int y = 0; y < h; ++y) drawnOnEdge += (logo.alpha(0, y) > 0) + (logo.alpha(w - 1, y) > 0);
    for (int x = 0; x < w; ++x) drawnOnEdge += (logo.alpha(x, 0) > 0) + (logo.alpha(x, h - 1) > 0);
    EXPECT_EQ(drawnOnEdge, 0) << "pixels of the logo on the picture's edges, where it is cut";
}

TEST_P(EmbeddedPictures, TheFrameOfTheLoadingBarEndsInsideTheBackground) {
    // The bar's slot spans 33.2 % to 67.9 % across and ends at 98.8 % down; below it, on the
    // picture's last row, there is grass, not the frame's wood.
    engine::Bitmap background = decoded(file("LoadingBackground.jpg"));
    ASSERT_FALSE(background.empty());
    const int last = background.height() - 1;
    int notGrass = 0;
    for (int x = static_cast<int>(background.width() * 0.332); x < background.width() * 0.679; ++x) {
        uint32_t p = background.pixel(x, last);
        int red = static_cast<int>(p >> 24), green = static_cast<int>((p >> 16) & 0xFF);
        if (green <= red + 20) ++notGrass;
    }
    EXPECT_EQ(notGrass, 0) << "pixels of the frame on the picture's last row";
}

INSTANTIATE_TEST_SUITE_P(BothSets, EmbeddedPictures,
                         ::testing::Values(asset_paths::embedded, asset_paths::smallEmbedded));

} // namespace
