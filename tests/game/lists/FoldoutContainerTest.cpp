/*
 * Checks FoldoutContainer, which grows a background from a small closed box to its open size and
 * then fades its content in, and does the reverse on closing. makeFold() gives a container with a
 * closed box of 20 x 20 and an open one of 100 x 60, with create() called before setContent(). The
 * tests move the scene's time forward in parts of the 0.2 s that each phase takes, and compare the
 * state between phases. Interrupted, repeated and destroyed animations are covered too.
 */
#include "game/views/components/FoldoutContainer.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

using game::FoldoutContainer;

namespace {

struct Fold {
    std::shared_ptr<FoldoutContainer> fold;
    // Held here as well as by the container, so a test can still look at the content after
    // destroy() has let it go.
    std::shared_ptr<engine::Quad> content = std::make_shared<engine::Quad>(100, 60);
};

Fold makeFold(test_support::UiScene& scene, engine::Point expand) {
    Fold f;
    f.fold = std::make_shared<FoldoutContainer>(20, 20, 100, 60, expand);
    scene.subLayer->addChild(f.fold);
    // The expected coordinates are local to the container, so this offset must not appear in any
    // of them.
    f.fold->setPosition(200, 150);
    f.fold->create();
    f.fold->setContent(f.content);
    return f;
}

void expectBackground(const FoldoutContainer& fold, double x, double y, double w, double h, bool shown) {
    const auto& bg = *fold.background();
    EXPECT_DOUBLE_EQ(bg.x(), x);
    EXPECT_DOUBLE_EQ(bg.y(), y);
    EXPECT_DOUBLE_EQ(bg.width(), w);
    EXPECT_DOUBLE_EQ(bg.height(), h);
    EXPECT_EQ(bg.visible(), shown);
    // Expects full or zero opacity, so this fits settled states and not a moment in the middle of
    // a fade.
    EXPECT_DOUBLE_EQ(bg.alpha(), shown ? 1 : 0);
}

TEST(FoldoutContainer, OpensTowardsItsExpandVectorAndFoldsBackIntoTheClosedBox) {
    struct Case {
        engine::Point expand;
        double x, y;
    };
    // With a negative direction the far edges of both boxes coincide: x = 20 - 100 = -80 and y =
    // 20 - 60 = -40. Zero opens the same way as a positive value.
    const Case cases[] = {
        {{1, 1}, 0, 0}, {{-1, 1}, -80, 0}, {{1, -1}, 0, -40}, {{-1, -1}, -80, -40}, {{0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expand.x) + ", " + std::to_string(c.expand.y));
        test_support::UiScene scene;
        Fold f = makeFold(scene, c.expand);
        EXPECT_DOUBLE_EQ(f.fold->openX, c.x);
        EXPECT_DOUBLE_EQ(f.fold->openY, c.y);
        EXPECT_DOUBLE_EQ(f.content->x(), c.x);
        EXPECT_DOUBLE_EQ(f.content->y(), c.y);
        expectBackground(*f.fold, 0, 0, 20, 20, false);
        EXPECT_FALSE(f.content->visible());
        EXPECT_FALSE(f.content->touchable());

        f.fold->open();
        EXPECT_TRUE(f.fold->isOpen());
        EXPECT_TRUE(f.content->touchable());
        // Ends the background's phase exactly; the content's fade takes the next 0.2 s.
        scene.advance(0.2);
        expectBackground(*f.fold, c.x, c.y, 100, 60, true);
        EXPECT_DOUBLE_EQ(f.content->alpha(), 0); // it follows the background
        scene.advance(0.2);
        EXPECT_TRUE(f.content->visible());
        EXPECT_DOUBLE_EQ(f.content->alpha(), 1);

        f.fold->close();
        EXPECT_FALSE(f.fold->isOpen());
        EXPECT_FALSE(f.content->touchable());
        // Closing runs in the other order: the content fades out first, and the background keeps
        // its open size until that is done.
        scene.advance(0.2);
        EXPECT_FALSE(f.content->visible());
        expectBackground(*f.fold, c.x, c.y, 100, 60, true); // waits for the content
        scene.advance(0.2);
        expectBackground(*f.fold, 0, 0, 20, 20, false);
    }
}

TEST(FoldoutContainer, ACallInTheStateItWouldProduceChangesNothing) {
    test_support::UiScene scene;
    Fold f = makeFold(scene, {1, 1});
    f.fold->close(); // already closed: no fade starts
    scene.advance(0.5);
    expectBackground(*f.fold, 0, 0, 20, 20, false);

    f.fold->open();
    scene.advance(0.1);
    f.fold->open(); // does not start the 0.2 s again
    // Makes 0.2 s since the first open(). Had the second call started over, the background would
    // still be growing here.
    scene.advance(0.1);
    expectBackground(*f.fold, 0, 0, 100, 60, true);
}

TEST(FoldoutContainer, ClosingWhileItOpensEndsClosed) {
    test_support::UiScene scene;
    Fold f = makeFold(scene, {-1, 1});
    f.fold->toggle();
    // 0.2 s for the background plus 0.05 s of the content's fade, so closing has to undo a fade
    // that is under way.
    scene.advance(0.25); // the content has begun to fade in
    f.fold->toggle();
    EXPECT_FALSE(f.fold->isOpen());
    scene.advance(1);
    expectBackground(*f.fold, 0, 0, 20, 20, false);
    EXPECT_FALSE(f.content->visible());
    EXPECT_FALSE(f.content->touchable());
}

TEST(FoldoutContainer, DestroyStopsTheAnimationAndReleasesTheParts) {
    test_support::UiScene scene;
    Fold f = makeFold(scene, {1, 1});
    f.fold->open();
    scene.advance(0.1);
    f.fold->destroy();
    // A second call must find nothing left to release and do no harm.
    f.fold->destroy();
    EXPECT_EQ(f.fold->numChildren(), 0u);
    EXPECT_EQ(f.content->parent(), nullptr);
    scene.advance(1); // nothing runs for the released parts
    EXPECT_FALSE(f.fold->background());
}

} // namespace
