/*
 * Checks the layout arithmetic against numbers worked out by hand. A scale and a screen size in
 * pixels become a visible viewport on a 480 x 320 stage; percentages of that viewport, or of a
 * rectangle passed in, then become stage units that place and size quads. Most tests share one
 * setup, scale 2 on 960 x 540, whose viewport is (0, 25, 480, 270). The last test reaches the same
 * viewport from a stage and a device description.
 */
#include "game/controllers/LayoutController.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/system/PlatformInfo.hpp"

#include <gtest/gtest.h>

using engine::Rectangle;
using game::LayoutController;

namespace {

void expectRect(const Rectangle& r, double x, double y, double w, double h, double eps = 1e-9) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}

// The pixels are divided by the scale and the result is centred on the stage. For scale 2 and 960
// x 540 the visible part is 480 x 270, with its top at (320 - 270) / 2 = 25.
LayoutController layoutFor(double scale, double w, double h) {
    return LayoutController(LayoutController::visibleViewport(scale, w, h), true);
}

} // namespace

TEST(LayoutController, VisibleViewportAndBandsOfAWideScreen) {
    LayoutController layout = layoutFor(2, 960, 540);
    expectRect(layout.visVP, 0, 25, 480, 270);
    // The two bands share the viewport without a gap: the menu takes 15 % of 270, which is 40.5,
    // and the main area starts at 25 + 40.5.
    expectRect(layout.menuRect, 0, 25, 480, 40.5);
    expectRect(layout.mainRect, 0, 65.5, 480, 229.5);
    expectRect(layout.viewPort, 0, 0, 480, 320);
    EXPECT_DOUBLE_EQ(layout.relX(50), 240);
    EXPECT_DOUBLE_EQ(layout.relY(50), 160);
    EXPECT_DOUBLE_EQ(layout.mainMenuButtonSize, 10);
    EXPECT_DOUBLE_EQ(LayoutController::TOOLTIP_TEXT_SIZE, 5.4);
}

TEST(LayoutController, VisibleViewportOfANarrowScreen) {
    LayoutController layout = layoutFor(1.2, 512, 384);
    expectRect(layout.visVP, 26.667, 0, 426.667, 320, 1e-3);
    EXPECT_NEAR(layout.relWidth(100), 426.667, 1e-3);
}

TEST(LayoutController, ConversionsTakeAnyPercentAndAnyRectangle) {
    LayoutController layout = layoutFor(2, 960, 540);
    Rectangle r{10, 20, 200, 100};
    struct Case {
        double val;
        double x, y, w, h;
    };
    // Positions add the rectangle's corner, sizes do not, and nothing is clamped: -10 gives x = 10
    // - 20 = -10 and a width of -20.
    const Case cases[] = {
        {0, 10, 20, 0, 0}, {50, 110, 70, 100, 50}, {-10, -10, 10, -20, -10}, {150, 310, 170, 300, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.val);
        EXPECT_DOUBLE_EQ(layout.relX(c.val, r), c.x);
        EXPECT_DOUBLE_EQ(layout.relY(c.val, r), c.y);
        EXPECT_DOUBLE_EQ(layout.relWidth(c.val, r), c.w);
        EXPECT_DOUBLE_EQ(layout.relHeight(c.val, r), c.h);
    }
}

TEST(LayoutController, PutInRectScalesAndCentresAlongTheRoomyAxis) {
    LayoutController layout = layoutFor(2, 960, 540); // visVP (0, 25, 480, 270)
    auto wide = std::make_shared<engine::Quad>(100, 50);
    layout.putInRect(*wide, Rectangle{10, 10, 20, 20}); // 96 x 54 units at (48, 52)
    // The smaller factor wins, 96 / 100 = 0.96 against 54 / 50 = 1.08, so the width fills the box
    // and the spare 6 units of height are split: y = 52 + 3.
    EXPECT_DOUBLE_EQ(wide->width(), 96);
    EXPECT_DOUBLE_EQ(wide->height(), 48);
    EXPECT_DOUBLE_EQ(wide->x(), 48);
    EXPECT_DOUBLE_EQ(wide->y(), 55);

    auto tall = std::make_shared<engine::Quad>(10, 40);
    layout.putInRect(*tall, Rectangle{100, 100, 30, 60}, {}, false); // stage units
    EXPECT_DOUBLE_EQ(tall->height(), 60);
    EXPECT_DOUBLE_EQ(tall->width(), 15);
    EXPECT_DOUBLE_EQ(tall->y(), 100);
    EXPECT_DOUBLE_EQ(tall->x(), 107.5);
}

TEST(LayoutController, PutInRectMarginsChangeTheCallersBox) {
    LayoutController layout = layoutFor(2, 960, 540);
    auto quad = std::make_shared<engine::Quad>(10, 10);
    Rectangle box{100, 100, 50, 50};
    // The box is taken by reference and shrunk in place, so a caller that uses it again gets the
    // reduced one.
    layout.putInRect(*quad, box, {}, false, 2, 3);
    expectRect(box, 102, 103, 46, 44);
    EXPECT_DOUBLE_EQ(quad->height(), 44);
    EXPECT_DOUBLE_EQ(quad->x(), 103); // 102 + (46 - 44) / 2
}

TEST(LayoutController, AlignmentsAddThePivot) {
    LayoutController layout = layoutFor(2, 960, 540);
    Rectangle r{100, 50, 200, 100};
    auto quad = std::make_shared<engine::Quad>(20, 10);

    layout.horizontalAlignRight(*quad, r);
    EXPECT_DOUBLE_EQ(quad->x(), 280);
    quad->setScaleX(-1); // mirrored: its x is its right edge
    layout.horizontalAlignRight(*quad, r);
    EXPECT_DOUBLE_EQ(quad->x(), 300);
    quad->setScaleX(1);

    // From here on x and y name the pivot, so each result adds 4 or 2 to the aligned edge. The
    // extra argument is a percentage of r: 10 % of 200 puts the left edge at 120 and x at 124.
    quad->setPivot(4, 2);
    layout.horizontalAlignLeft(*quad, r, 10);
    EXPECT_DOUBLE_EQ(quad->x(), 124);
    layout.horizontalAlignCenter(*quad, r, 10);
    EXPECT_DOUBLE_EQ(quad->x(), 100 + 120 - 10 + 4);
    layout.verticalAlignTop(*quad, r, 10);
    EXPECT_DOUBLE_EQ(quad->y(), 62);
    layout.verticalAlignMiddle(*quad, r);
    EXPECT_DOUBLE_EQ(quad->y(), 100 - 5 + 2);
    layout.verticalAlignBottom(*quad, r, 10);
    EXPECT_DOUBLE_EQ(quad->y(), 150 - 10 - 10 + 2);
}

TEST(LayoutController, ProportionalScalingKeepsTheAspect) {
    LayoutController layout = layoutFor(2, 960, 540);
    auto quad = std::make_shared<engine::Quad>(40, 20);
    layout.proportionHeightScale(*quad, {}, 10); // 27 units high
    EXPECT_DOUBLE_EQ(quad->height(), 27);
    EXPECT_DOUBLE_EQ(quad->width(), 54);
    layout.proportionWidthScale(*quad, Rectangle{0, 0, 100, 100}, 20);
    EXPECT_DOUBLE_EQ(quad->width(), 20);
    EXPECT_DOUBLE_EQ(quad->height(), 10);
    layout.absPropHeightScale(*quad, 5);
    EXPECT_DOUBLE_EQ(quad->width(), 10);
    layout.absPropWidthScale(*quad, 30);
    EXPECT_DOUBLE_EQ(quad->height(), 15);
    // Unlike the calls above, this one sets both sides independently, so the 2 to 1 aspect is
    // lost.
    layout.setToRelativeRectangle(*quad, Rectangle{10, 10, 50, 50});
    expectRect(quad->getBounds(nullptr), 48, 52, 240, 135);
}

TEST(LayoutController, Quadrants) {
    LayoutController layout = layoutFor(2, 960, 540);
    struct Case {
        double x, y;
        int quadrant;
    };
    // The centre is (240, 160). Reaching it in x adds 2 and reaching it in y adds 1, so a point
    // exactly on a centre line counts as right or lower.
    const Case cases[] = {{240, 100, 2}, {100, 160, 1}, {10, 10, 0}, {300, 300, 3}, {239.9, 159.9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(layout.getQuadrant({c.x, c.y}), c.quadrant);
    }
}

TEST(LayoutController, FromTheStageAndTheDevice) {
    engine::Stage stage(480, 320);
    stage.setViewport(960, 540);
    // The two devices differ in dpi alone, so the pixel count cannot be what tells a phone from a
    // tablet.
    engine::PlatformInfo phone(
        {.appVersion = "1.0.0", .osText = "Linux", .screenWidth = 960, .screenHeight = 540, .dpi = 326});
    engine::PlatformInfo tablet(
        {.appVersion = "1.0.0", .osText = "Linux", .screenWidth = 960, .screenHeight = 540, .dpi = 96});
    LayoutController onPhone(stage, phone);
    expectRect(onPhone.visVP, 0, 25, 480, 270);
    EXPECT_TRUE(onPhone.isPhone());
    EXPECT_FALSE(LayoutController(stage, tablet).isPhone());
}
