/*
 * Checks the factory that builds the common interface pieces: text fields and shadows, nine-slice
 * images, paper and title boards, patterns and a wave filter. Sizes are mostly given in percent of
 * the viewport, which is 480 x 320 in this scene, and the tests work out the expected units from
 * that. Nine-slice images draw on two sources, a fixed table of grids and the texture store, and
 * the tests separate their failures: an id the table lacks throws, while a texture the store lacks
 * is reported and replaced.
 */
#include "game/controllers/UserInterfaceFactory.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TiledImage.hpp"
#include "engine/display/WaveFilter.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using engine::Rectangle;
using game::UserInterfaceFactory;

namespace {

class UserInterfaceFactoryTest : public ::testing::Test {
protected:
    // The order of these members matters, since they are built from top to bottom: the factory is
    // a reference into the scene, and errors begins to capture only once the scene is complete.
    test_support::UiScene scene;
    UserInterfaceFactory& factory = scene.uiFactory();
    testing_support::ErrorCapture errors; // what the tests do, not the scene's set-up
};

TEST_F(UserInterfaceFactoryTest, TextFieldBoxAndFontSize) {
    struct Case {
        const char* what;
        double textSize, relWidth, relHeight;
        bool relSize;
        std::optional<Rectangle> rect;
        double width, height, fontSize;
    };
    // By default the box is 40 % of 480 by 40 % of 320, thus 192 x 128, and the font is 70 % of
    // that height, 89.6. A size given in percent counts from the viewport's height and not from
    // the box: 5 % of 320 is 16. In the last case 33.3 % of 480 is 159.84, which becomes 160. The
    // position of another rectangle has no effect on the size.
    const Case cases[] = {
        {"defaults on the viewport", 0, 40, 40, true, {}, 192, 128, 89.6},
        {"stage units, size 0 is 70 % of the height", 0, 50, 20, false, {}, 50, 20, 14},
        {"stage units, a given size", 9, 50, 20, false, {}, 50, 20, 9},
        {"a size in percent of the height", 5, 40, 40, true, {}, 192, 128, 16},
        {"percent of another rectangle", 0, 50, 50, true, Rectangle{10, 10, 200, 100}, 100, 50, 35},
        {"the box is rounded to whole units", 0, 33.3, 10, true, {}, 160, 32, 22.4},
    };
    for (const Case& c : cases) {
        auto tf = factory.getTF("text", c.textSize, c.relWidth, c.relHeight, c.relSize, c.rect);
        EXPECT_DOUBLE_EQ(tf->boxWidth(), c.width) << c.what;
        EXPECT_DOUBLE_EQ(tf->boxHeight(), c.height) << c.what;
        EXPECT_NEAR(tf->fontSize(), c.fontSize, 1e-9) << c.what;
    }
}

TEST_F(UserInterfaceFactoryTest, TextFieldsShareTheSystemStyle) {
    auto tf = factory.getTF("Hello", 0, 40, 40, true, {}, "MyriadBold");
    EXPECT_EQ(tf->text(), "Hello");
    EXPECT_EQ(tf->fontName(), "MyriadBold");
    EXPECT_EQ(tf->color(), 0x523C22u);
    EXPECT_EQ(tf->hAlign(), engine::HAlign::Center);
    EXPECT_TRUE(tf->autoScale());
    // A caption must not take the touches meant for what lies under it.
    EXPECT_FALSE(tf->touchable());
}

TEST_F(UserInterfaceFactoryTest, ShadowLiesJustBelowTheSourceOffsetByAShareOfTheWidth) {
    engine::Sprite parent;
    // A sibling below the source tells "just under the source" apart from "at the very bottom":
    // the shadow must come in at 1 and push the source to 2.
    auto before = factory.getTF("before");
    auto source = factory.getTF("Caption", 5, 50, 10, true, {}, "MyriadBold");
    source->setVAlign(engine::VAlign::Top);
    source->setPosition(20, 30);
    parent.addChild(before);
    parent.addChild(source);

    auto shadow = factory.addShadow(*source, 1);
    EXPECT_EQ(parent.childIndex(shadow.get()), 1);
    EXPECT_EQ(parent.childIndex(source.get()), 2);
    // Both offsets come from the width, 1 % of 480; a share of the height would give 3.2 for y.
    EXPECT_DOUBLE_EQ(shadow->x(), 20 + 4.8); // 1 % of the viewport's width, both ways
    EXPECT_DOUBLE_EQ(shadow->y(), 30 + 4.8);
    EXPECT_EQ(shadow->text(), "Caption");
    EXPECT_DOUBLE_EQ(shadow->fontSize(), source->fontSize());
    EXPECT_DOUBLE_EQ(shadow->boxWidth(), source->boxWidth());
    EXPECT_DOUBLE_EQ(shadow->boxHeight(), source->boxHeight());
    EXPECT_EQ(shadow->fontName(), "MyriadBold");
    EXPECT_EQ(shadow->vAlign(), engine::VAlign::Top);
    EXPECT_EQ(shadow->color(), 0u);
    EXPECT_DOUBLE_EQ(shadow->alpha(), 0.7);
    EXPECT_FALSE(shadow->touchable());
}

TEST_F(UserInterfaceFactoryTest, ShadowOfAFieldWithoutParentIsReportedAndNotInserted) {
    auto source = factory.getTF("alone");
    // The shadow is still made and returned, so a caller never gets null here. Only the insertion
    // is left out, and exactly one report tells of it.
    auto shadow = factory.addShadow(*source);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->parent(), nullptr);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("no parent"), std::string::npos);
}

TEST(UserInterfaceFactoryGridTest, GridsComeFromTheTableWithoutAnyAsset) {
    struct Case {
        const char* id;
        Rectangle grid;
    };
    // Each grid gives x, y, width and height of the stretchable middle; what lies outside keeps
    // its proportions. Where x or y is 0, as in the first value of "MultipleChoicePercentage",
    // there is no fixed strip on that side.
    const Case cases[] = {
        {"NoNetButton", {8.5, 8.5, 21.5, 21.5}},
        {"BaseButtonBlue", {8.5, 8.5, 21.5, 21.5}},
        {"YesButton", {8.5, 8.5, 21.5, 21.5}},
        {"MultipleChoicePercentage", {0, 8.5, 21.5, 21.5}},
        {"empty_texture", {0.5, 0.5, 9, 9}},
        {"text_input_bg", {10, 6, 111, 10}},
        {"textInputBg", {11, 11, 78.5, 5}},
        {"profileBg", {35, 35, 442, 273.5}},
        {"vScrollBarBg", {6, 6, 2, 4.5}},
        {"BaseButtonOrange", {2, 5, 96.5, 17.5}},
        {"SquareButtonActive", {0, 0, 97.5, 38}},
        {"rankingRowBg", {4, 4, 26, 26}},
        {"rankingsBackground", {24.5, 5.5, 58, 193}},
        {"scroll0", {60, 24, 44, 91}},
        {"phoneRankingsButton", {41, 0, 20, 70}},
        {"PlayerProfileBg", {4, 3, 186.5, 94.5}},
        {"battleEndButton2", {20, 2, 41.5, 24.5}},
        {"questionBg", {58, 0, 361.5, 122.5}},
        {"questAuthorBg", {9.5, 8.5, 43, 16}},
        {"questionScroll", {18.5, 0, 23, 42.5}},
    };
    // The lookup is static, so it runs here without a scene, store or factory.
    for (const Case& c : cases) EXPECT_EQ(UserInterfaceFactory::getScale9Rect(c.id), c.grid) << c.id;
}

TEST(UserInterfaceFactoryGridTest, AnIdOutsideTheTableThrowsTheInCodeError) {
    // The lookup is exact: an empty id and one that differs from a table entry only in case fail
    // like an unknown one.
    for (const char* id : {"noSuchSkin", "", "basebuttonblue"}) {
        try {
            UserInterfaceFactory::getScale9Rect(id);
            // Reached only if the call returned, so a missing exception fails the test instead of
            // passing unnoticed.
            ADD_FAILURE() << "no error for \"" << id << "\"";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "[IN-CODE ERROR] Scale9Texture error");
        }
    }
}

TEST_F(UserInterfaceFactoryTest, NineSliceImagesUseTheGridAtThreeQuarterScale) {
    auto image = factory.getScale9Image("BaseButtonGreen");
    EXPECT_EQ(image->textures().texture, scene.store->getTexture("BaseButtonGreen"));
    EXPECT_EQ(image->textures().grid, Rectangle(8.5, 8.5, 21.5, 21.5));
    EXPECT_DOUBLE_EQ(image->textureScale(), 0.75);
    // A texture that is found must leave no report; this is the counterpart to the fallback test
    // below.
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(UserInterfaceFactoryTest, ATextureTheStoreLacksIsReportedAndLeftEmpty) {
    auto image = factory.getScale9Image("BaseButtonSepia"); // in the table, not in the store
    // The caller still gets a usable image. It carries the empty texture, and the single report
    // names the id that was asked for.
    ASSERT_TRUE(image->textures().texture);
    EXPECT_EQ(image->textures().texture, scene.store->getTexture("empty_texture"));
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("BaseButtonSepia"), std::string::npos);
}

TEST_F(UserInterfaceFactoryTest, PaperOrnamentsStayInTheirCornersWhateverTheSize) {
    // Two different proportions are tried, the second with an offset, to show that the ornaments
    // depend on neither: their height stays 40 % of 320, which is 128.
    for (Rectangle rect : {Rectangle{0, 0, 80, 80}, Rectangle{50, 50, 60, 95}}) {
        auto paper = factory.getPaperOrnamentBg(rect);
        ASSERT_EQ(paper->numChildren(), 5u);
        double w = scene.layout().relWidth(rect.width), h = scene.layout().relHeight(rect.height);
        Rectangle bg = paper->childAt(0)->getBounds(paper.get());
        EXPECT_DOUBLE_EQ(bg.width, w);
        EXPECT_DOUBLE_EQ(bg.height, h);
        // Bottom right, bottom left, top left, top right.
        const bool right[] = {true, false, false, true};
        const bool bottom[] = {true, true, false, false};
        for (size_t i = 0; i < 4; ++i) {
            auto ornament = paper->childAt(i + 1);
            Rectangle b = ornament->getBounds(paper.get());
            EXPECT_NEAR(b.height, 128, 1e-9); // 40 % of the viewport's height
            // The gap is measured from the corner the ornament belongs to: from the far edge for
            // right and bottom, from 0 for left and top.
            EXPECT_NEAR(right[i] ? w - b.right() : b.left(), 7.5, 1e-9) << i;
            EXPECT_NEAR(bottom[i] ? h - b.bottom() : b.top(), 7.5, 1e-9) << i;
            // One picture serves the four corners. It is unflipped at the bottom right, mirrored
            // across for the left side and mirrored down for the top, so the top left has both
            // scales negative. A negative scale also moves the drawn area to the other side, which
            // is why the gaps are taken from the bounds and not from the position.
            EXPECT_EQ(ornament->scaleX() < 0, !right[i]) << i;
            EXPECT_EQ(ornament->scaleY() < 0, !bottom[i]) << i;
            EXPECT_DOUBLE_EQ(ornament->alpha(), 0.4);
        }
    }
}

TEST_F(UserInterfaceFactoryTest, TitleBoardHasItsPlateAcrossTheTopEdge) {
    auto board = factory.getTitle(50, 0, {}, "Rankings");
    ASSERT_EQ(board->numChildren(), 3u);
    // The order is fixed: wood at the bottom, the plate on it and the text on top.
    auto wood = board->childAt(0), plate = board->childAt(1);
    auto text = std::dynamic_pointer_cast<engine::TextField>(board->childAt(2));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Rankings");
    EXPECT_EQ(text->color(), 0xB61509u);
    EXPECT_EQ(text->fontName(), "MyriadBold");
    EXPECT_NEAR(board->width(), 240, 1e-9); // 50 % of the viewport's width
    Rectangle w = wood->getBounds(board.get()), p = plate->getBounds(board.get());
    // Half of the plate stands above the wood, so its middle line runs along the wood's top edge.
    EXPECT_NEAR(p.top(), w.top() - p.height / 2, 1e-9);
    EXPECT_NEAR(p.x + p.width / 2, w.x + w.width / 2, 1e-9);
    // The text hangs on the plate and not on the wood: its y is 48 % of the plate's height below
    // the plate's top.
    EXPECT_NEAR(text->y(), p.top() + 0.48 * p.height, 1e-9);
}

TEST_F(UserInterfaceFactoryTest, PatternHasTheImageSizeAndIsMaskedByTheSkin) {
    // A bare quad will do, because the pattern takes nothing but the size from it.
    engine::Quad image(120, 30);
    auto pattern = factory.getPattern(image, "buttonStripes", "accordionContentBg");
    ASSERT_EQ(pattern->numChildren(), 1u);
    auto tiles = std::dynamic_pointer_cast<engine::TiledImage>(pattern->childAt(0));
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->texture(), scene.store->getTexture("buttonStripes"));
    EXPECT_DOUBLE_EQ(tiles->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(tiles->boxHeight(), 30);
    // The mask is held apart from the children, hence the single child above. It has the same 120
    // x 30, so the tiles show only within the skin's shape.
    auto mask = std::dynamic_pointer_cast<engine::Scale9Image>(pattern->mask());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->textures().texture, scene.store->getTexture("accordionContentBg"));
    EXPECT_DOUBLE_EQ(mask->width(), 120);
    EXPECT_DOUBLE_EQ(mask->height(), 30);
}

TEST_F(UserInterfaceFactoryTest, WaveFilterHasTwoGentleWavesAndMovesWithTheClock) {
    auto filter = factory.getWaveFilter();
    ASSERT_EQ(filter->sources().size(), 2u);
    const auto& a = filter->sources()[0];
    const auto& b = filter->sources()[1];
    // The values are in the order origin, amplitude, frequency, speed, gain. The extra parentheses
    // keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ((std::vector<double>{a.origin, a.amplitude, a.frequency, a.speed, a.gain}),
              (std::vector<double>{0, 0.003, 4, 10, 20}));
    EXPECT_EQ((std::vector<double>{b.origin, b.amplitude, b.frequency, b.speed, b.gain}),
              (std::vector<double>{0, 0.004, 2, 15, 5}));
    // The filter was put on no object, so its time can advance only because the factory tied it to
    // the scene's clock.
    scene.advance(0.5);
    EXPECT_NEAR(filter->time(), 0.5, 1e-9);
}

} // namespace
