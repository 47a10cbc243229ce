/*
 * Checks which object a point on the stage hits. A small scene puts two overlapping quads in an
 * offset panel, and the tests change visibility, touchability, clipping and masks before asking
 * again. A point that no child takes goes to the stage itself, which is how the tests recognise a
 * miss. The last test builds its own stage to check mirrored and rotated shapes.
 */
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> back = std::make_shared<Quad>(100, 100);
    std::shared_ptr<Quad> front = std::make_shared<Quad>(50, 50);
    Scene() {
        // In stage coordinates the back quad covers 10 to 110 on both axes and the front one 35 to
        // 85, so (50, 50) lies in both and (15, 15) only in the back.
        panel->setPosition(10, 10);
        front->setPosition(25, 25);
        panel->addChild(back);
        panel->addChild(front);
        stage->addChild(panel);
    }
    // Passing true asks as a touch does, so untouchable objects are left out.
    DisplayObject* at(double x, double y) { return stage->hitTest({x, y}, true); }
};

TEST(HitTest, TopmostChildWins) {
    Scene s;
    EXPECT_EQ(s.at(50, 50), s.front.get());
    EXPECT_EQ(s.at(15, 15), s.back.get());
    EXPECT_EQ(s.at(300, 300), s.stage.get()); // nothing else: the stage itself
}

TEST(HitTest, InvisibleAndUntouchableAreSkipped) {
    const struct {
        const char* what;
        bool frontVisible, frontTouchable, panelTouchable;
        // Both false means that neither quad was hit, as when the whole panel is untouchable.
        bool hitsBack, hitsFront;
    } cases[] = {
        {"all on", true, true, true, false, true},
        {"front hidden", false, true, true, true, false},
        {"front untouchable", true, false, true, true, false},
        {"panel untouchable covers children", true, true, false, false, false},
    };
    for (const auto& c : cases) {
        Scene s;
        s.front->setVisible(c.frontVisible);
        s.front->setTouchable(c.frontTouchable);
        s.panel->setTouchable(c.panelTouchable);
        DisplayObject* hit = s.at(50, 50);
        EXPECT_EQ(hit == s.back.get(), c.hitsBack) << c.what;
        EXPECT_EQ(hit == s.front.get(), c.hitsFront) << c.what;
    }
}

TEST(HitTest, TouchableIgnoredOutsideTouchesButVisibilityIsNot) {
    Scene s;
    s.front->setTouchable(false);
    // Passing false ignores the touchable flag, so the front quad is found although it is
    // untouchable.
    EXPECT_EQ(s.stage->hitTest({50, 50}, false), s.front.get());
    s.front->setVisible(false);
    EXPECT_EQ(s.stage->hitTest({50, 50}, false), s.back.get());
}

TEST(HitTest, ClipRectAndMaskLimitHits) {
    Scene s;
    // The rectangle is in the panel's own coordinates, so on the stage it covers 10 to 40: (50,
    // 50) is cut off, while (35, 35) is inside it and on the front quad's corner.
    s.panel->setClipRect(Rectangle{0, 0, 30, 30});
    EXPECT_EQ(s.at(50, 50), s.stage.get());
    EXPECT_EQ(s.at(35, 35), s.front.get());
    s.panel->setClipRect(std::nullopt);
    auto mask = std::make_shared<Quad>(10, 10);
    // The mask lies in the front quad's coordinates and leaves 35 to 45 on the stage. At (50, 50)
    // the front quad no longer counts, and the hit falls through to the back.
    s.front->setMask(mask);
    EXPECT_EQ(s.at(40, 40), s.front.get());
    EXPECT_EQ(s.at(50, 50), s.back.get());
}

TEST(HitTest, FollowsRotationAndMirroring) {
    auto stage = std::make_shared<Stage>();
    auto q = std::make_shared<Quad>(40, 10);
    q->setPosition(100, 100);
    q->setScaleX(-1); // now covers x 60..100
    stage->addChild(q);
    EXPECT_EQ(stage->hitTest({70, 105}, true), q.get());
    // This point would be inside the quad if it were not mirrored.
    EXPECT_EQ(stage->hitTest({110, 105}, true), stage.get());
    q->setScaleX(1);
    q->setRotation(3.14159265358979 / 2); // now covers x 90..100, y 100..140
    EXPECT_EQ(stage->hitTest({95, 130}, true), q.get());
    // Inside the quad before the rotation, outside after it.
    EXPECT_EQ(stage->hitTest({130, 105}, true), stage.get());
}

} // namespace
