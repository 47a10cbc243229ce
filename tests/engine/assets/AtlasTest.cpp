/*
 * Drives the atlas parser with inline XML and blank bitmaps, so the expected numbers come from
 * region geometry and not from pixel content. A parse yields an atlas, the image path and a list
 * of problems. A broken document gives no atlas at all, while a bad entry costs only itself and
 * adds one problem. The name order that treats digits as numbers is checked through prefix lookup
 * and then through the comparator alone.
 */
#include "engine/assets/NaturalOrder.hpp"
#include "engine/assets/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Width and height are in pixels and scale is pixels per point, so 128 x 64 at scale 2 covers 64 x
// 32 points.
std::shared_ptr<Texture> picture(int w, int h, double scale) {
    return Texture::fromBitmap(Bitmap(w, h), scale);
}

TEST(TextureAtlas, ReadsRegionsFramesAndRotationInPoints) {
    const char* xml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="plain" x="0" y="0" width="40" height="20"/>
  <SubTexture name="trimmed" x="40" y="0" width="20" height="10" frameX="-4" frameY="-6" frameWidth="30" frameHeight="24"/>
  <SubTexture name="turned" x="60" y="0" width="10" height="30" rotated="true"/>
</TextureAtlas>)";
    auto parsed = TextureAtlas::parse(xml, picture(128, 64, 2));
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.problems.empty());
    EXPECT_EQ(parsed.imagePath, "atlas.png");

    auto plain = parsed.atlas->getTexture("plain");
    EXPECT_DOUBLE_EQ(plain->width(), 20); // 40 pixels at scale 2
    EXPECT_DOUBLE_EQ(plain->height(), 10);
    EXPECT_FALSE(plain->frame());

    auto trimmed = parsed.atlas->getTexture("trimmed");
    EXPECT_DOUBLE_EQ(trimmed->width(), 15); // the untrimmed frame
    EXPECT_DOUBLE_EQ(trimmed->height(), 12);
    EXPECT_DOUBLE_EQ(trimmed->storedWidth(), 10);
    // Offsets are divided by the scale just like sizes: frameX -4 becomes -2, so the stored part
    // begins 2 points in from the frame's left edge.
    EXPECT_DOUBLE_EQ(trimmed->frame()->x, -2);
    // A point of the full picture maps into the stored pixels, or nowhere in the cut margin.
    EXPECT_FALSE(trimmed->sourcePixelAt({1, 1}));
    // The stored part starts at (2, 3) points, so (2.5, 3.5) is half a point inside it on both
    // axes, while (1, 1) above falls in the margin.
    auto px = trimmed->sourcePixelAt({2.5, 3.5});
    ASSERT_TRUE(px);
    EXPECT_DOUBLE_EQ(px->x, 41); // region x 40 plus half a point (1 pixel)
    EXPECT_DOUBLE_EQ(px->y, 1);

    auto turned = parsed.atlas->getTexture("turned");
    EXPECT_TRUE(turned->rotated());
    EXPECT_DOUBLE_EQ(turned->width(), 15); // stored 10 x 30 pixels, shown 30 x 10
    EXPECT_DOUBLE_EQ(turned->height(), 5);
    float u, v;
    turned->sourceUV(0, 0, u, v); // the picture's top left is the region's top right
    // The region covers x 60 to 70 of a 128 pixel wide image, hence 70/128 for its right edge.
    EXPECT_FLOAT_EQ(u, 70.f / 128);
    EXPECT_FLOAT_EQ(v, 0);
}

TEST(TextureAtlas, MalformedDescriptionsGiveAClearErrorAndNoAtlas) {
    const char* cases[] = {
        "<TextureAtlas imagePath='a.png'><SubTexture name='x'",                   // cut off
        "<Atlas><SubTexture name='x' x='0' y='0' width='1' height='1'/></Atlas>", // wrong root
        "",                                                                       // empty
    };
    for (const char* xml : cases) {
        auto parsed = TextureAtlas::parse(xml, picture(8, 8, 1));
        EXPECT_FALSE(parsed.ok()) << xml;
        // Must be an ASSERT: front() on an empty vector is undefined.
        ASSERT_FALSE(parsed.problems.empty()) << xml;
        EXPECT_NE(parsed.problems.front().find("bad atlas description"), std::string::npos);
    }
}

TEST(TextureAtlas, BadEntriesAreSkippedAndListed) {
    const char* xml = R"(<TextureAtlas imagePath="a.png">
  <SubTexture name="good" x="0" y="0" width="4" height="4"/>
  <SubTexture x="0" y="0" width="4" height="4"/>
  <SubTexture name="noSize" x="0" y="0"/>
  <SubTexture name="letters" x="zero" y="0" width="4" height="4"/>
  <SubTexture name="outside" x="6" y="6" width="4" height="4"/>
  <SubTexture name="negative" x="0" y="0" width="-4" height="4"/>
</TextureAtlas>)";
    auto parsed = TextureAtlas::parse(xml, picture(8, 8, 1));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.atlas->getNames(), std::vector<std::string>{"good"});
    // One problem each for the missing name, the missing size, the x that is no number, the region
    // reaching 6 + 4 = 10 in an 8 pixel image, and the negative width.
    EXPECT_EQ(parsed.problems.size(), 5u);
}

TEST(TextureAtlas, PrefixLookupIsInNaturalOrder) {
    auto atlas = std::make_shared<TextureAtlas>(picture(64, 8, 1));
    for (const char* n : {"x_10", "x_2", "x_1", "xy_3", "w_1", "x_02"}) atlas->addRegion(n, {0, 0, 1, 1});
    // x_2 and x_02 are equal by value, and the one without the leading zero goes first. xy_3 is
    // left out because the prefix includes the underscore.
    EXPECT_EQ(atlas->getNames("x_"), (std::vector<std::string>{"x_1", "x_2", "x_02", "x_10"}));
    EXPECT_EQ(atlas->getTextures("x_").size(), 4u);
    EXPECT_TRUE(atlas->getNames("nothing").empty());
}

TEST(NaturalOrder, NumbersCompareByValue) {
    std::vector<std::string> names = {"pegasus_10", "pegasus_9", "pegasus_0010a", "a",
                                      "pegasus_1",  "b2",        "b10",           "b"};
    // Plain text order would put b10 before b2. The digits 0010 count as 10, so only the trailing
    // letter places that name after pegasus_10.
    std::sort(names.begin(), names.end(), NaturalOrder());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "b2", "b10", "pegasus_1", "pegasus_9", "pegasus_10",
                                               "pegasus_0010a"}));
}

} // namespace
