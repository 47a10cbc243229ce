// Text drawn from the shared glyph pages: how it batches and what it costs the GPU.
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A hidden 480 x 320 window at scale 1.
class TextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = RenderWindow::open({"test", 480, 320, true, false}, &error);
        ASSERT_TRUE(window) << error;
        SDL_Point size = window->outputSize();
        stage->setViewport(size.x, size.y);
        stage->setColor(0xFFFFFF);
    }
    void TearDown() override { stage->dispose(); }

    Bitmap frame() {
        Painter painter(window->renderer());
        stage->drawFrame(painter);
        drawCalls = window->renderer().drawCalls();
        Bitmap shot = window->renderer().readPixels();
        window->renderer().present();
        return shot;
    }
    // Pixels darker than mid-grey in a rectangle.
    static int ink(const Bitmap& b, int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                uint32_t p = b.pixel(i, j);
                n += (p >> 24) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) < 3 * 128;
            }
        return n;
    }

    std::unique_ptr<RenderWindow> window;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 320);
    int drawCalls = 0;
};

TEST_F(TextDrawTest, RowsOfBandsAndTextsTakeTwoDrawCalls) {
    // A list's rows: a band, then three texts on it; the bands batch apart from the texts.
    for (int row = 0; row < 12; ++row) {
        auto r = std::make_shared<Sprite>();
        r->setY(row * 24);
        r->addChild(std::make_shared<Quad>(300, 24, row % 2 ? 0xF3E2BC : 0xE0C890));
        for (int col = 0; col < 3; ++col) {
            auto t =
                std::make_shared<TextField>(100, 24, "Row " + std::to_string(row * 3 + col), "Myriad", 14);
            t->setX(col * 100);
            r->addChild(t);
        }
        stage->addChild(r);
    }
    Bitmap shot = frame();
    EXPECT_EQ(drawCalls, 2);
    // Every text shows over its band.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_GT(ink(shot, col * 100, row * 24, 100, 24), 20) << row << col;
    EXPECT_NE(shot.pixel(2, 2) >> 8, 0xFFFFFFu); // the band under the text
}

TEST_F(TextDrawTest, LabelsChangingEveryFrameMakeNoTextures) {
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 14; ++i) {
        auto label = std::make_shared<TextField>(60, 20, "0", "MyriadBold", 14, 0x000000);
        label->setPosition((i % 7) * 65, i / 7 * 40);
        stage->addChild(label);
        labels.push_back(label);
    }
    auto show = [&](int n) {
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(std::to_string(n * 7 + i * 13));
    };
    show(0);
    frame();
    const size_t textures = window->renderer().textureCount();
    for (int n = 1; n < 60; ++n) {
        show(n);
        frame();
        EXPECT_EQ(drawCalls, 1);
    }
    EXPECT_EQ(window->renderer().textureCount(), textures);
    // Glyphs met after the page reached the GPU are sent on and show.
    labels[0]->setText("%&@#");
    Bitmap shot = frame();
    EXPECT_GT(ink(shot, 0, 0, 60, 20), 40);
    EXPECT_EQ(window->renderer().textureCount(), textures);
}

TEST_F(TextDrawTest, TextUnderAndOverOtherPicturesKeepsItsPlaceInTheOrder) {
    // Band, text, band over the text: the second band hides the text, so it cannot join the first.
    auto under = std::make_shared<Quad>(200, 40, 0xC0C0C0);
    auto text = std::make_shared<TextField>(200, 40, "Hidden words", "MyriadBold", 20, 0x000000);
    auto over = std::make_shared<Quad>(200, 40, 0x3060C0);
    for (auto& o : std::initializer_list<std::shared_ptr<DisplayObject>>{under, text, over})
        stage->addChild(o);
    Bitmap shot = frame();
    EXPECT_EQ(drawCalls, 3);
    EXPECT_EQ(ink(shot, 0, 0, 200, 40), 200 * 40); // all the blue band (dark), no text on it
    for (int y = 0; y < 40; y += 5)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(shot.pixel(x, y) >> 8, 0x3060C0u) << x << "," << y;
}

} // namespace
