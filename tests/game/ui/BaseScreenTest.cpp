/*
 * Checks the parts that screens share: backgrounds fitted to differently shaped viewports, the
 * phase caption with its timed message, and destruction. Each test attaches a screen to a scene
 * first and draws afterwards, then reads the child order and the bounds in the screen's own
 * coordinates. The caption tests step the scene's clock through the message and sample the caption
 * and its shadow together, since both must show and hide as one.
 */
#include "game/views/screens/BaseScreen.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using engine::Rectangle;

namespace {

// Opens the protected parts of the base to the tests.
class TestScreen : public game::BaseScreen {
public:
    using BaseScreen::backgroundImage;
    using BaseScreen::phaseTF;
    using BaseScreen::phaseTFshadow;
};

// The screen goes into the scene before anything is drawn, and the caller shares its ownership, so
// a test can still query it after destroy.
std::shared_ptr<TestScreen> attach(test_support::UiScene& scene) {
    auto screen = std::make_shared<TestScreen>();
    scene.subLayer->addChild(screen);
    return screen;
}

TEST(BaseScreenTest, DefaultBackgroundOnAWideViewportHasBlackBars) {
    // 19.5 : 9 shows 480 x 221 units; the 2 : 1 picture at that height is narrower.
    test_support::UiScene scene({}, {0, 49.5, 480, 221});
    auto screen = attach(scene);
    screen->addDefaultBackground();
    ASSERT_EQ(screen->numChildren(), 2u);
    auto bars = std::dynamic_pointer_cast<engine::Quad>(screen->childAt(0));
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->color(), 0u);
    EXPECT_EQ(bars->getBounds(screen.get()), Rectangle(0, 49.5, 480, 221));
    EXPECT_EQ(screen->childAt(1), screen->backgroundImage);
    // At a height of 221 the 2 : 1 picture is 442 wide. Centred at 240, it leaves 19 units on each
    // side of the 480, and the black quad below fills them.
    Rectangle bg = screen->backgroundImage->getBounds(screen.get());
    EXPECT_NEAR(bg.height, 221, 1e-9);
    EXPECT_NEAR(bg.y, 49.5, 1e-9);
    EXPECT_NEAR(bg.x + bg.width / 2, 240, 1e-9);
    EXPECT_EQ(screen->backgroundImage->blendMode(), engine::BlendMode::None);
}

TEST(BaseScreenTest, DefaultBackgroundOnANarrowViewportOverhangsEquallyWithoutBars) {
    test_support::UiScene scene({}, {26.7, 0, 426.6, 320});
    auto screen = attach(scene);
    screen->addDefaultBackground();
    ASSERT_EQ(screen->numChildren(), 1u);
    // At a height of 320 a 2 : 1 picture is 640 wide against a viewport of 426.6, so it sticks out
    // by 106.7 on each side and no bars are needed.
    Rectangle bg = screen->backgroundImage->getBounds(screen.get());
    EXPECT_NEAR(bg.height, 320, 1e-9);
    // Compares the overhang on the left with the one on the right, where the viewport ends at
    // 453.3.
    EXPECT_NEAR(26.7 - bg.left(), bg.right() - (26.7 + 426.6), 1e-9);
    EXPECT_GT(26.7 - bg.left(), 0);
}

TEST(BaseScreenTest, CustomBackgroundGoesOnTopCentredAtFullHeight) {
    test_support::UiScene scene({}, {0, 25, 480, 270});
    auto screen = attach(scene);
    // Content is added first to show the stacking: the custom background lands above it at index
    // 1, whereas drawBackground goes beneath what is there.
    screen->addChild(std::make_shared<engine::Quad>(10, 10));
    screen->addCustomBackground("conquestBg");
    EXPECT_EQ(screen->childAt(1), screen->backgroundImage);
    Rectangle bg = screen->backgroundImage->getBounds(screen.get());
    EXPECT_NEAR(bg.height, 270, 1e-9);
    EXPECT_NEAR(bg.y, 25, 1e-9);
    EXPECT_NEAR(bg.x + bg.width / 2, 240, 1e-9);
}

TEST(BaseScreenTest, DrawBackgroundPutsThePictureAndTheShadeUnderEverything) {
    test_support::UiScene scene;
    auto screen = attach(scene);
    auto content = std::make_shared<engine::Quad>(10, 10);
    screen->addChild(content);
    auto picture = scene.assets().getImage("Background");
    screen->drawBackground(picture);
    ASSERT_EQ(screen->numChildren(), 3u);
    EXPECT_EQ(screen->childAt(0), picture);
    // The screen keeps the very object it was given as its background, not a copy of it.
    EXPECT_EQ(screen->backgroundImage, picture);
    EXPECT_NEAR(picture->height(), 320, 1e-9);
    auto smog = std::dynamic_pointer_cast<engine::Image>(screen->childAt(1));
    ASSERT_TRUE(smog);
    EXPECT_EQ(smog->texture(), scene.store->getTexture("smog"));
    EXPECT_DOUBLE_EQ(smog->alpha(), 0.8);
    // The shade covers the whole viewport, so it must not catch touches itself.
    EXPECT_FALSE(smog->touchable());
    EXPECT_EQ(smog->getBounds(screen.get()), Rectangle(0, 0, 480, 320));
    EXPECT_EQ(screen->childAt(2), content);
}

TEST(BaseScreenTest, PhaseCaptionIsHiddenOrangeAndCentredWithItsShadowBelow) {
    test_support::UiScene scene;
    auto screen = attach(scene);
    screen->drawPhaseTF();
    auto& tf = *screen->phaseTF;
    auto& shadow = *screen->phaseTFshadow;
    EXPECT_EQ(tf.color(), 0xFF4800u);
    EXPECT_EQ(tf.fontName(), "MyriadBold");
    EXPECT_DOUBLE_EQ(tf.fontSize(), 64);
    // The box is centred both ways: 48 + 384 + 48 makes 480, and 120 + 80 + 120 makes 320.
    EXPECT_EQ(tf.getBounds(screen.get()), Rectangle(48, 120, 384, 80));
    EXPECT_EQ(screen->childIndex(&shadow) + 1, screen->childIndex(&tf));
    EXPECT_EQ(shadow.color(), 0u);
    // Drawing the caption shows nothing yet; both fields wait, transparent and invisible, for a
    // message.
    for (auto* t : {&tf, &shadow}) {
        EXPECT_DOUBLE_EQ(t->alpha(), 0);
        EXPECT_FALSE(t->visible());
    }
}

TEST(BaseScreenTest, PhaseMessageTimeline) {
    test_support::UiScene scene;
    auto screen = attach(scene);
    screen->drawPhaseTF();
    auto& tf = *screen->phaseTF;
    auto& shadow = *screen->phaseTFshadow;
    screen->showPhaseMessage("Attack!");
    EXPECT_EQ(tf.text(), "Attack!");
    EXPECT_EQ(shadow.text(), "Attack!");

    struct Step {
        double at;
        double alpha;
        bool visible;
    };
    // Times count from the call of showPhaseMessage. The message is fully in by 0.2 s, still full
    // at 1.2 s and gone by 1.4 s.
    const Step steps[] = {{0.2, 1, true}, {0.7, 1, true}, {1.2, 1, true}, {1.4, 0, false}, {2.0, 0, false}};
    double now = 0;
    for (const Step& s : steps) {
        // The clock moves by differences, so the step from 0.2 to 0.7 advances 0.5 s.
        scene.advance(s.at - now);
        now = s.at;
        for (auto* t : {&tf, &shadow}) {
            EXPECT_NEAR(t->alpha(), s.alpha, 1e-9) << "at " << s.at;
            EXPECT_EQ(t->visible(), s.visible) << "at " << s.at;
        }
        EXPECT_EQ(shadow.color(), 0u) << "at " << s.at;
        // Comparing doubles exactly works here because both sides come from the same literal. Only
        // the caption changes colour; the shadow must stay black throughout.
        if (s.at == 0.7) {
            EXPECT_EQ(tf.color(), 0xFFFC00u);
        }
    }
    // The colour has to be back at its start value, or the next message would begin in yellow.
    EXPECT_EQ(tf.color(), 0xFF4800u);
}

TEST(BaseScreenTest, ANewPhaseMessageReplacesTheOneShowingWithItsOwnTiming) {
    test_support::UiScene scene;
    auto screen = attach(scene);
    screen->drawPhaseTF();
    screen->showPhaseMessage("first");
    // The first message is still showing at this point; its own end would come at about 1.4 s.
    scene.advance(1.0);
    screen->showPhaseMessage("second");
    EXPECT_EQ(screen->phaseTF->text(), "second");
    // Had the first timeline survived, it would have hidden the fields by now. At 1.1 s the second
    // is still at full opacity, and the 0.4 s that follow take it to 1.5 s, past its end.
    scene.advance(1.1); // 2.1 s after the first, 1.1 s after the second
    EXPECT_NEAR(screen->phaseTF->alpha(), 1, 1e-9);
    EXPECT_NEAR(screen->phaseTFshadow->alpha(), 1, 1e-9);
    scene.advance(0.4);
    EXPECT_FALSE(screen->phaseTF->visible());
    EXPECT_EQ(screen->phaseTF->color(), 0xFF4800u);
}

TEST(BaseScreenTest, DestroyEmptiesTheScreenOnce) {
    test_support::UiScene scene;
    auto screen = attach(scene);
    screen->addDefaultBackground();
    screen->drawPhaseTF();
    screen->showPhaseMessage("going");
    int heard = 0;
    auto sub = screen->addEventListener("ping", [&](engine::Event&) { ++heard; });
    // Keeps the caption alive after the screen lets it go, so that its disposal can be checked.
    auto caption = screen->phaseTF;
    screen->destroy();
    EXPECT_EQ(screen->numChildren(), 0u);
    EXPECT_FALSE(screen->backgroundImage);
    EXPECT_TRUE(caption->isDisposed());
    screen->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
    // Longer than a whole message, so anything left of the one interrupted by destroy would run
    // against disposed fields here.
    scene.advance(2);
    screen->destroy();
    EXPECT_TRUE(screen->isDestroyed());
}

} // namespace
