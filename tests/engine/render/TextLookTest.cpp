// Text drawn by TextField compared with a reference picture of how it looked when it was drawn
// one texture per field (tests/fixtures/text/look.png). The comparison forgives small
// anti-aliasing differences but not a glyph, a line or a word in another place.
// THANE_WRITE_TEXT_LOOK=1 writes the reference instead of comparing (only when the look is meant
// to change).
#include "engine/assets/ImageCodec.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;
using namespace testing_support;

namespace {

// A field on a paper box, both in a sprite at (x, y).
std::shared_ptr<TextField> add(Stage& stage, double x, double y, double w, double h, const std::string& text,
                               const std::string& font, double size, uint32_t color) {
    auto group = std::make_shared<Sprite>();
    group->setPosition(x, y);
    group->addChild(std::make_shared<Quad>(w, h, 0xE8DCC0));
    auto field = std::make_shared<TextField>(w, h, text, font, size, color);
    group->addChild(field);
    stage.addChild(group);
    return field;
}

// Alignment, wrapping, bold, Cyrillic and accents, shrink-to-fit, a broken long word, text cut
// to its box, and fields drawn scaled and turned.
void buildScene(Stage& stage) {
    add(stage, 10, 6, 460, 30, "Thanecraft: text as it was", "MyriadBold", 24, 0x3A2A18);
    auto left =
        add(stage, 10, 42, 150, 80, "Left and top: a sentence long enough to be wrapped over several lines.",
            "Myriad", 12, 0x523C22);
    left->setHAlign(HAlign::Left);
    left->setVAlign(VAlign::Top);
    auto right = add(stage, 170, 42, 140, 80, "Right and bottom,\nin two lines", "Helvetica", 14, 0xB02020);
    right->setHAlign(HAlign::Right);
    right->setVAlign(VAlign::Bottom);
    add(stage, 320, 42, 150, 80, "Кой е най-високият връх на Балканския полуостров?", "Myriad", 13, 0x1F3F7F);
    auto bold = add(stage, 10, 128, 150, 30, "Bold Helvetica 15", "Helvetica", 15, 0x000000);
    bold->setBold(true);
    auto shrunk = add(stage, 170, 128, 140, 30, "Shrunk until this whole sentence fits its box",
                      "MyriadBoldCond", 20, 0x206020);
    shrunk->setAutoScale(true);
    add(stage, 320, 128, 60, 60, "Supercalifragilisticexpialidocious", "Myriad", 12, 0x602060);
    auto cut =
        add(stage, 390, 128, 80, 24, "A line wider than its box is cut at both ends", "Myriad", 12, 0x000000);
    cut->setWordWrap(false);
    add(stage, 10, 166, 150, 40, "ÀÉÎ Ёлка Йорк ÿ", "Myriad", 16, 0x404040);
    auto digits = add(stage, 170, 166, 140, 40, "12 345 678 / 90%", "MyriadBold", 18, 0x2266CC);
    digits->setHAlign(HAlign::Left);
    auto scaled = add(stage, 10, 214, 110, 40, "Scaled by 1.3", "Myriad", 14, 0x7A4A10);
    scaled->parent()->setScale(1.3);
    auto turned = add(stage, 200, 210, 130, 40, "Turned a little", "MyriadBold", 16, 0x10507A);
    turned->parent()->setRotation(0.15);
    auto spaced = add(stage, 350, 200, 120, 44, "  two  spaces  and   three   ", "Helvetica", 12, 0x000000);
    spaced->setHAlign(HAlign::Left);
    add(stage, 10, 280, 200, 30, "Tiny type, 7 units", "Myriad", 7, 0x000000);
}

TEST(TextLook, MatchesTheReferencePicture) {
    std::string error;
    auto window = RenderWindow::open({"test", 960, 640, true, false}, &error);
    ASSERT_TRUE(window) << error;
    auto stage = std::make_shared<Stage>(480, 320);
    SDL_Point size = window->outputSize();
    stage->setViewport(size.x, size.y);
    stage->setColor(0xFFFFFF);
    buildScene(*stage);
    Painter painter(window->renderer());
    stage->drawFrame(painter);
    Bitmap shot = window->renderer().readPixels();
    window->renderer().present();
    stage->dispose();
    ASSERT_EQ(shot.width(), 960);

    const auto reference = testsDir() / "fixtures" / "text" / "look.png";
    if (const char* write = std::getenv("THANE_WRITE_TEXT_LOOK"); write && *write == '1') {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_EQ(ImageCodec::savePng(shot, reference.string()), "");
        GTEST_SKIP() << "wrote " << reference;
    }
    auto decoded = ImageCodec::decodeFile(reference.string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const Bitmap& want = *decoded.bitmap;
    ASSERT_EQ(want.width(), shot.width());
    ASSERT_EQ(want.height(), shot.height());

    // Ink: pixels darker than the boxes' paper in either picture. A pixel is off when a channel
    // differs by more than a third of the range: anti-aliasing moves edges by a fraction of that,
    // a glyph one pixel away changes most of its edge pixels.
    int ink = 0, off = 0, touched = 0, worst = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            uint32_t a = shot.pixel(x, y), b = want.pixel(x, y);
            auto dark = [](uint32_t p) { return (p >> 24) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) < 600; };
            if (!dark(a) && !dark(b)) continue;
            ++ink;
            int most = 0;
            for (int shift : {8, 16, 24})
                most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
            touched += most > 8;
            worst = std::max(worst, most);
            for (int shift : {8, 16, 24})
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 85) {
                    ++off;
                    break;
                }
        }
    ASSERT_GT(ink, 10000);
    if (off * 1000 > ink) {
        auto actual = std::filesystem::temp_directory_path() / "text-look-actual.png";
        ImageCodec::savePng(shot, actual.string());
        ADD_FAILURE() << off << " of " << ink << " ink pixels differ (" << touched << " by more than 8, by "
                      << worst << " at most); the picture drawn is " << actual;
    }
}

} // namespace
