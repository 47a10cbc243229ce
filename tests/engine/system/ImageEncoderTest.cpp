#include "engine/system/ImageEncoder.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

using engine::ImageEncoder;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 16x8 picture: left half opaque red, right half half-transparent blue.
SurfacePtr makePicture() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            px[y * (s->pitch / 4) + x] =
                x < 8 ? SDL_MapRGBA(s->format, 255, 0, 0, 255) : SDL_MapRGBA(s->format, 0, 0, 255, 128);
    return s;
}

SurfacePtr decode(const std::string& bytes) {
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!raw) return SurfacePtr(nullptr, SDL_FreeSurface);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(raw);
    return converted;
}

SDL_Color pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace

TEST(ImageEncoder, PngKeepsEveryPixelAndItsAlpha) {
    auto picture = makePicture();
    auto png = ImageEncoder::encodePng(picture.get());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->substr(1, 3), "PNG");
    auto back = decode(*png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->w, 16);
    ASSERT_EQ(back->h, 8);
    SDL_Color left = pixel(back.get(), 2, 3), right = pixel(back.get(), 12, 5);
    EXPECT_EQ((std::array<int, 4>{left.r, left.g, left.b, left.a}), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ((std::array<int, 4>{right.r, right.g, right.b, right.a}), (std::array<int, 4>{0, 0, 255, 128}));
}

TEST(ImageEncoder, JpegQualityTradesSizeForFidelity) {
    SurfacePtr noisy(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(noisy->pixels);
    for (int i = 0; i < 64 * 64; ++i)
        px[i] = SDL_MapRGBA(noisy->format, (i * 37) & 255, (i * 91) & 255, (i * 13) & 255, 255);
    auto low = ImageEncoder::encodeJpeg(noisy.get(), 10);
    auto high = ImageEncoder::encodeJpeg(noisy.get(), 95);
    auto clamped = ImageEncoder::encodeJpeg(noisy.get(), 500);
    ASSERT_TRUE(low && high && clamped);
    EXPECT_EQ(static_cast<unsigned char>((*low)[0]), 0xFF); // JPEG start of image
    EXPECT_EQ(static_cast<unsigned char>((*low)[1]), 0xD8);
    EXPECT_LT(low->size(), high->size());
    auto back = decode(*high);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 64);
}

TEST(ImageEncoder, NoBitmapIsAnError) {
    std::string error;
    EXPECT_FALSE(ImageEncoder::encodePng(nullptr, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageEncoder::encodeJpeg(nullptr, 70));
}
