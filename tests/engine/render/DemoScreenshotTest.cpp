#include "engine/assets/ImageCodec.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

TEST(EngineDemo, HeadlessScreenshotShowsTheDrawnShapes) {
    TempDir dir;
    auto shot = dir.path() / "demo.png";
    int status = runThanecraft({"--headless", "--demo", "engine", "--frames", "30", "--unpaced", "--size",
                                "960x640", "--screenshot", shot.string(), "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    auto decoded = ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const Bitmap& b = *decoded.bitmap;
    ASSERT_EQ(b.width(), 960);
    ASSERT_EQ(b.height(), 640);

    Rgb background = rgbAtStagePoint(b, 3, 3);
    EXPECT_GT(background.r, 200);
    EXPECT_GT(background.g, 180);

    int ink = 0; // dark pixels of the title's letters
    for (int y = 16; y < 50; ++y)
        for (int x = 220; x < 740; ++x) {
            uint32_t p = b.pixel(x, y);
            ink += (p >> 24) < 110 && ((p >> 16) & 0xFF) < 90;
        }
    EXPECT_GT(ink, 2000);

    Rgb stripe = rgbAtStagePoint(b, 185, 229); // the first multiplied stripe: the local player's orange-red
    EXPECT_GT(stripe.r, 200);
    EXPECT_LT(stripe.g, 150);
    EXPECT_LT(stripe.b, 110);

    Rgb flag = rgbAtStagePoint(b, 180, 45); // the flag's red band near its pole
    EXPECT_GT(flag.r, 150);
    EXPECT_LT(flag.g, 100);

    Rgb sky = rgbAtStagePoint(b, 232, 150); // the portrait inside its mask
    EXPECT_GT(sky.b, sky.r);

    Rgb bar = rgbAtStagePoint(b, 335, 48); // the start of the timer bar's fill, greenish early on
    EXPECT_GT(bar.g, bar.b);
}

} // namespace
