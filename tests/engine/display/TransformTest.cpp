/*
 * Checks the geometry of display objects: how position, pivot, scale and rotation combine through
 * nested containers, and how bounds follow. One parameterised test runs a table of hand-worked
 * cases through points, their way back and bounds. Others pin down how rotation, width and scale
 * read back, how a clip cuts a sprite's bounds, and how the stage fits a window of another shape.
 */
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "tests/engine/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace engine;
using display_test::RectNear;

namespace {

constexpr double kPi = std::numbers::pi;

// The defaults leave an object untransformed, so a case lists just the leading values it needs and
// {} means no change. Values are given by position, so reordering the fields would silently change
// the cases.
struct Props {
    double x = 0, y = 0, pivotX = 0, pivotY = 0, scaleX = 1, scaleY = 1, rotation = 0;
    void apply(DisplayObject& o) const {
        o.setPosition(x, y);
        o.setPivot(pivotX, pivotY);
        o.setScaleX(scaleX);
        o.setScaleY(scaleY);
        o.setRotation(rotation);
    }
};

struct NestedCase {
    const char* name;
    Props outer;
    Props inner;
    Point local;      // a point of the 20 x 10 quad inside both
    Point global;     // where it lands
    Rectangle bounds; // the quad's bounds in global space
};

class NestedTransforms : public ::testing::TestWithParam<NestedCase> {};

TEST_P(NestedTransforms, MapPointsAndBounds) {
    const NestedCase& c = GetParam();
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(20, 10);
    outer->addChild(inner);
    inner->addChild(quad);
    c.outer.apply(*outer);
    c.inner.apply(*inner);

    Point g = quad->localToGlobal(c.local);
    EXPECT_NEAR(g.x, c.global.x, 1e-9);
    EXPECT_NEAR(g.y, c.global.y, 1e-9);
    // The way back must undo the whole chain, mirrored and rotated cases included.
    Point back = quad->globalToLocal(g);
    EXPECT_NEAR(back.x, c.local.x, 1e-9);
    EXPECT_NEAR(back.y, c.local.y, 1e-9);
    EXPECT_THAT(quad->getBounds(nullptr), RectNear(c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height));
    // The same bounds seen from the outer container equal the global ones minus its transform.
    Rectangle inOuter = quad->getBounds(outer.get());
    // The outer sprite has no parent, so its matrix alone separates the two spaces. Mapping a box
    // back is exact here because each case turns by quarter or half turns; at a slanted angle the
    // box of a box would come out larger.
    Rectangle expected = outer->transformationMatrix().inverted().transformBounds(quad->getBounds(nullptr));
    EXPECT_THAT(inOuter, RectNear(expected.x, expected.y, expected.width, expected.height));
}

// Inner is applied before outer. In "scale then rotate inner" the quarter turn takes (10, 0) to
// (0, 10), doubling x leaves it there, and the offset gives (10, 20). In "pivot rotated" the point
// (0, 0) is (-10, -5) from the pivot; half a turn makes that (10, 5), which lands at (60, 55).
INSTANTIATE_TEST_SUITE_P(
    Cases, NestedTransforms,
    ::testing::Values(
        NestedCase{"translated", {100, 50}, {10, 5}, {2, 3}, {112, 58}, {110, 55, 20, 10}},
        NestedCase{"scaled", {100, 50, 0, 0, 2, 2}, {10, 5}, {2, 3}, {124, 66}, {120, 60, 40, 20}},
        NestedCase{"mirrored", {100, 0, 0, 0, -1, 1}, {}, {5, 0}, {95, 0}, {80, 0, 20, 10}},
        NestedCase{
            "mirrored twice", {100, 0, 0, 0, -1, 1}, {0, 0, 0, 0, -1, 1}, {5, 0}, {105, 0}, {100, 0, 20, 10}},
        NestedCase{"rotated quarter", {0, 0, 0, 0, 1, 1, kPi / 2}, {}, {20, 0}, {0, 20}, {-10, 0, 10, 20}},
        NestedCase{"pivot", {50, 50, 10, 5}, {}, {10, 5}, {50, 50}, {40, 45, 20, 10}},
        NestedCase{"pivot rotated", {50, 50, 10, 5, 1, 1, kPi}, {}, {0, 0}, {60, 55}, {40, 45, 20, 10}},
        NestedCase{"scale then rotate inner",
                   {10, 10, 0, 0, 2, 1},
                   {0, 0, 0, 0, 1, 1, kPi / 2},
                   {10, 0},
                   {10, 20},
                   {-10, 10, 20, 20}},
        NestedCase{"mirrored and rotated",
                   {0, 0, 0, 0, 1, -1},
                   {0, 0, 0, 0, 1, 1, kPi / 2},
                   {20, 0},
                   {0, -20},
                   {-10, -20, 10, 20}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in these names, so "rotated
        // quarter" becomes "rotated_quarter". The results must also differ from each other.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(DisplayObject, RotationReadsBackBetweenMinusPiAndPi) {
    Quad q(1, 1);
    // Whole turns are taken off or added: 3/2 pi less 2 pi reads as -1/2 pi, and -5 pi + 0.1 plus
    // 4 pi as -pi + 0.1.
    const struct {
        double set, read;
    } cases[] = {{0, 0},
                 {kPi / 2, kPi / 2},
                 {3 * kPi / 2, -kPi / 2},
                 {-3 * kPi / 2, kPi / 2},
                 {2 * kPi + 0.25, 0.25},
                 {-5 * kPi + 0.1, -kPi + 0.1}};
    for (const auto& c : cases) {
        q.setRotation(c.set);
        EXPECT_NEAR(q.rotation(), c.read, 1e-9) << c.set;
    }
}

TEST(DisplayObject, WidthAndHeightScaleAndKeepMirror) {
    auto parent = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(20, 10);
    parent->addChild(q);
    q->setScaleX(-2);
    EXPECT_DOUBLE_EQ(q->width(), 40);
    // Width is a positive size whatever the sign of the scale: 10 / 20 gives 0.5, and the mirror's
    // minus is kept.
    q->setWidth(10);
    EXPECT_DOUBLE_EQ(q->scaleX(), -0.5);
    EXPECT_DOUBLE_EQ(q->width(), 10);
    q->setHeight(30);
    EXPECT_DOUBLE_EQ(q->scaleY(), 3);
    q->setScale(1);
    EXPECT_DOUBLE_EQ(q->scaleX(), -1); // a uniform scale keeps the mirror
    // Bad numbers leave the object as it was.
    q->setX(std::nan(""));
    q->setWidth(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(q->x(), 0);
    // The width is 20 * |-1|, so the infinite value left the scale alone.
    EXPECT_DOUBLE_EQ(q->width(), 20);
}

TEST(Sprite, BoundsCoverChildrenAndAreCutByTheClip) {
    Sprite s;
    auto a = std::make_shared<Quad>(10, 10);
    auto b = std::make_shared<Quad>(10, 10);
    b->setPosition(30, 20);
    auto empty = std::make_shared<Sprite>();
    s.addChild(a);
    s.addChild(b);
    EXPECT_THAT(s.getBounds(&s), RectNear(0, 0, 40, 30));
    // The clip cuts the joint box of the children, not each child: x 5 to 15 and y 5 to 30 remain.
    // Cutting child by child would leave a width of 5.
    s.setClipRect(Rectangle{5, 5, 10, 100});
    EXPECT_THAT(s.getBounds(&s), RectNear(5, 5, 10, 25));
    empty->setPosition(7, 8);
    // An empty sprite has no size but keeps its place, and does not fall back to the origin.
    EXPECT_THAT(empty->getBounds(nullptr), RectNear(7, 8, 0, 0));
}

TEST(Stage, NoBorderViewport) {
    // The larger of the two ratios fills the window and crops the other axis evenly. For 512 x 384
    // they are about 1.07 and 1.2, so 512 / 1.2 = 426.67 units stay visible and half of the
    // missing 53.33 is the left offset.
    const struct {
        int w, h;
        Rectangle vis;
        double scale;
    } cases[] = {{960, 640, {0, 0, 480, 320}, 2},
                 {960, 540, {0, 25, 480, 270}, 2},
                 {512, 384, {26.666666666666668, 0, 426.66666666666669, 320}, 1.2},
                 {480, 320, {0, 0, 480, 320}, 1}};
    for (const auto& c : cases) {
        Stage stage;
        stage.setViewport(c.w, c.h);
        EXPECT_DOUBLE_EQ(stage.contentScale(), c.scale);
        EXPECT_THAT(stage.visVP(), RectNear(c.vis.x, c.vis.y, c.vis.width, c.vis.height))
            << c.w << "x" << c.h;
        // The visible part's corners are the window's corners.
        Point tl = stage.stageToPixels(stage.visVP().x, stage.visVP().y);
        Point br = stage.stageToPixels(stage.visVP().right(), stage.visVP().bottom());
        EXPECT_NEAR(tl.x, 0, 1e-9);
        EXPECT_NEAR(tl.y, 0, 1e-9);
        EXPECT_NEAR(br.x, c.w, 1e-9);
        EXPECT_NEAR(br.y, c.h, 1e-9);
    }
}

} // namespace
