/*
 * Encodes bitmaps to PNG and JPEG in memory and decodes them again with ImageCodec, so the checks
 * rest on a round trip and not just on the encoder's own result. A picture without pixels gives an
 * empty result, with a message if the caller passed a string for it.
 */
#include "engine/system/ImageEncoder.hpp"
#include "engine/assets/ImageCodec.hpp"

#include <gtest/gtest.h>

using engine::Bitmap;
using engine::ImageCodec;
using engine::ImageEncoder;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

} // namespace

TEST(ImageEncoder, PngKeepsEveryPixelAndItsAlpha) {
    Bitmap picture(16, 8);
    // Pixels are 0xRRGGBBAA: the left half is opaque red, the right half blue with alpha 0x80, so
    // lost or premultiplied alpha would show at (12, 5).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) picture.setPixel(x, y, x < 8 ? 0xFF0000FF : 0x0000FF80);
    auto png = ImageEncoder::encodePng(picture);
    ASSERT_TRUE(png);
    // Skips the signature's first byte, 0x89, which is not text.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    auto back = ImageCodec::decodeMemory(bytesOf(*png));
    ASSERT_TRUE(back.ok()) << back.error;
    ASSERT_EQ(back.bitmap->width(), 16);
    ASSERT_EQ(back.bitmap->height(), 8);
    EXPECT_EQ(back.bitmap->pixel(2, 3), 0xFF0000FFu);
    EXPECT_EQ(back.bitmap->pixel(12, 5), 0x0000FF80u);
}

TEST(ImageEncoder, JpegQualityTradesSizeForFidelity) {
    Bitmap noisy(64, 64);
    // Busy data, so that quality clearly changes the size. For i = 65 this sets pixel (1, 1) to
    // red 101, green 27, blue 77.
    for (int i = 0; i < 64 * 64; ++i)
        noisy.setPixel(i % 64, i / 64,
                       static_cast<uint32_t>(((i * 37) & 255) << 24 | ((i * 91) & 255) << 16 |
                                             ((i * 13) & 255) << 8 | 255));
    auto low = ImageEncoder::encodeJpeg(noisy, 10);
    auto high = ImageEncoder::encodeJpeg(noisy, 95);
    // Quality outside the usual range still encodes.
    auto clamped = ImageEncoder::encodeJpeg(noisy, 500);
    ASSERT_TRUE(low && high && clamped);
    EXPECT_EQ(static_cast<unsigned char>((*low)[0]), 0xFF); // JPEG start of image
    EXPECT_EQ(static_cast<unsigned char>((*low)[1]), 0xD8);
    EXPECT_LT(low->size(), high->size());
    auto back = ImageCodec::decodeMemory(bytesOf(*high));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.bitmap->width(), 64);
    EXPECT_EQ(back.bitmap->height(), 64);
}

TEST(ImageEncoder, AnEmptyBitmapIsAnError) {
    std::string error;
    EXPECT_FALSE(ImageEncoder::encodePng(Bitmap(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageEncoder::encodeJpeg(Bitmap(0, 5), 70));
    EXPECT_FALSE(ImageEncoder::encodePng(static_cast<SDL_Surface*>(nullptr)));
}
