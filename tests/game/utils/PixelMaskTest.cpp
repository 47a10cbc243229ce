/*
 * Draws a masked quad in a real window for ten frames while it moves, then reads pixels back. The
 * renderer's frame counts show whether the mask was drawn again, and the last picture shows which
 * part of the button is visible. Without masking support in the renderer the test is skipped.
 */
#include "game/utils/PixelMask.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "tests/support/Pixels.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PixelMask, TheMaskIsDrawnOnceAndTheMaskedObjectMovesWithoutRedrawing) {
    std::string error;
    auto window = engine::RenderWindow::open({"mask", 480, 320, true, false}, &error);
    ASSERT_TRUE(window) << error;
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    auto stage = std::make_shared<engine::Stage>(480, 320);
    stage->setViewport(window->outputSize().x, window->outputSize().y);
    engine::Painter painter(window->renderer());
    // A red pattern over a 60 x 30 button, shown only over the button's left half.
    auto masked = game::PixelMask::setMask(std::make_shared<engine::Quad>(60, 30, 0xFF0000),
                                           std::make_shared<engine::Quad>(30, 30, 0xFFFFFF));
    ASSERT_EQ(masked->numChildren(), 1u);
    stage->addChild(masked);
    engine::Bitmap shot;
    for (int frame = 0; frame < 10; ++frame) {
        masked->setPosition(10 + frame, 20);
        stage->drawFrame(painter);
        const auto counts = window->renderer().frameCounts();
        // Frame 0 is left out because the masked picture may still be made there; from frame 1 on,
        // moving must cost no new texture or target switch.
        if (frame > 0) {
            EXPECT_EQ(counts.targetSwitches, 0) << "frame " << frame;
            EXPECT_EQ(counts.texturesMade, 0) << "frame " << frame;
        }
        shot = window->renderer().readPixels();
        window->renderer().present();
    }
    // The visible half spans x 19 to 49, so 30 is red, while 60 is still on the 60 wide button but
    // masked away.
    EXPECT_GT(testing_support::rgbAt(shot, 30, 35).r, 240); // inside the mask (the button is at x 19)
    EXPECT_EQ(testing_support::rgbAt(shot, 60, 35).r, 0);   // outside it
    stage->dispose();
}

} // namespace
