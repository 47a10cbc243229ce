/*
 * Checks the geometry and layering that DecorativePaperBackground gives its parts, for one panel
 * with a title and one with a flag. Each case builds its own scene, puts the panel in it, calls
 * create() with a fixed rectangle and compares positions with fractions of that rectangle or of
 * the header. The optional parts must be absent when not asked for, and destroy() must leave the
 * panel empty.
 */
#include "game/views/components/DecorativePaperBackground.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/WaveFilter.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::DecorativePaperBackground;

namespace {

TEST(DecorativePaperBackground, BuildsTheHeaderOverThePaperWithItsTitleOrItsFlag) {
    struct Case {
        const char* name;
        bool drawTitle, addFlag;
    };
    const Case cases[] = {{"rankings: titled, no flag", true, false},
                          {"login panel: flag, no title", false, true}};
    const engine::Rectangle area(0, 48, 480, 272);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::UiScene scene;
        scene.addTexture("logoBgFlag", 400, 60);
        auto panel = std::make_shared<DecorativePaperBackground>(c.drawTitle);
        scene.subLayer->addChild(panel);
        panel->create(50, 60, area, "Rankings", c.addFlag);

        EXPECT_FALSE(panel->touchable());
        const auto& header = *panel->header();
        const auto& paper = *panel->paper();
        EXPECT_DOUBLE_EQ(header.width(), 240); // 50 % of the rectangle's width, in proportion
        EXPECT_DOUBLE_EQ(header.height(), 96);
        EXPECT_LT(panel->childIndex(&paper), panel->childIndex(&header)); // beneath the header
        EXPECT_DOUBLE_EQ(paper.y(), 32);
        // With a header 240 wide the paper is 225.6 wide, which puts its left edge at 7.2 when
        // centred; its height is 163.2, taken from the rectangle and not from the header.
        EXPECT_DOUBLE_EQ(paper.width(), 0.94 * 240);
        EXPECT_DOUBLE_EQ(paper.height(), 0.6 * 272);
        EXPECT_DOUBLE_EQ(paper.x() + paper.width() / 2, 120); // centred on the panel

        EXPECT_EQ(panel->titleTF != nullptr, c.drawTitle);
        if (c.drawTitle) {
            const auto& plate = *panel->plate();
            EXPECT_DOUBLE_EQ(plate.x() + plate.width() / 2, 120);
            // The plate sticks out above the panel's top edge by 30 % of its height, and the
            // title, 15 % down the plate, therefore also starts at a negative y.
            EXPECT_DOUBLE_EQ(plate.y(), -0.3 * plate.height());
            EXPECT_EQ(panel->titleTF->text(), "Rankings");
            EXPECT_EQ(panel->titleTF->color(), 0xB61509u);
            EXPECT_EQ(panel->titleTF->fontName(), "MyriadBold");
            EXPECT_DOUBLE_EQ(panel->titleTF->y(), plate.y() + 0.15 * plate.height());
        }
        EXPECT_EQ(panel->flag() != nullptr, c.addFlag);
        if (c.addFlag) {
            const auto& flag = *panel->flag();
            EXPECT_EQ(panel->childIndex(&flag), panel->numChildren() - 1); // drawn last
            EXPECT_TRUE(std::dynamic_pointer_cast<engine::WaveFilter>(flag.filter()));
            // Half the flag lies above the panel's origin and half below.
            EXPECT_DOUBLE_EQ(flag.y(), -flag.height() / 2);
            // The limit is 403.2 units; the small allowance absorbs rounding in the scaled width.
            EXPECT_LE(flag.width(), 0.84 * 480 + 1e-9);
        }
        panel->destroy();
        EXPECT_EQ(panel->numChildren(), 0u);
    }
}

} // namespace
