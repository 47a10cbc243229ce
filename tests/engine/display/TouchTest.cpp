/*
 * Touches are queued by id, phase and stage position, and process turns them into events that
 * bubble from the target up to the stage. A small scene with two buttons logs what each object
 * hears, so the tests compare whole sequences, order included. They cover a press fixing its
 * target, two fingers at once, hovering, cancelling, targets removed mid-touch and the hand
 * cursor.
 */
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/display/TouchProcessor.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Two buttons side by side in a panel; every object logs the touches it hears as
// "object:phase@id".
struct Scene {
    // Declaration order matters: touches is built from stage, so stage comes first. subs is last
    // and therefore destroyed first, while the log and objects its listeners refer to still exist.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> left = std::make_shared<Quad>(100, 100);
    std::shared_ptr<Quad> right = std::make_shared<Quad>(100, 100);
    TouchProcessor touches{stage};
    std::vector<std::string> log;
    std::vector<Subscription> subs;

    Scene() {
        // Leaves a gap from x 100 to 200 between the buttons, where a touch meets neither.
        right->setX(200);
        panel->addChild(left);
        panel->addChild(right);
        stage->addChild(panel);
        listen(*left, "left");
        listen(*right, "right");
        listen(*panel, "panel");
        listen(*stage, "stage");
    }
    // The listeners capture this and a reference to the object, so a Scene must stay where it was
    // built. The name is copied, because the parameter is gone once this returns.
    void listen(DisplayObject& o, std::string name) {
        subs.push_back(o.on<TouchEvent>(DisplayEvent::TOUCH, [this, &o, name](TouchEvent& e) {
            // An event can carry touches of other targets too; getTouches narrows them to those on
            // the object or beneath it.
            for (const Touch* t : e.getTouches(&o))
                log.push_back(name + ":" + touchPhaseName(t->phase) + "@" + std::to_string(t->id));
        }));
    }
    // Processes after each single change. Tests that need several changes in one step call enqueue
    // and process themselves.
    void step(int id, TouchPhase phase, double x, double y) {
        touches.enqueue(id, phase, x, y);
        touches.process(0);
    }
};

TEST(Touch, MovesAndEndGoToTheObjectWhereTheTouchBegan) {
    Scene s;
    s.step(1, TouchPhase::Began, 50, 50);
    s.step(1, TouchPhase::Moved, 250, 50); // over the right button now
    s.step(1, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(s.log, (std::vector<std::string>{"left:began@1", "panel:began@1", "stage:began@1",
                                               "left:moved@1", "panel:moved@1", "stage:moved@1",
                                               "left:ended@1", "panel:ended@1", "stage:ended@1"}));
}

TEST(Touch, StopPropagationEndsTheBubbling) {
    Scene s;
    // The left button still logs the touch; only the objects above it miss it. The second press,
    // on the right button, shows that the stop holds for one event and not for the scene.
    auto stop = s.left->addEventListener(DisplayEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
    s.step(1, TouchPhase::Began, 50, 50);
    EXPECT_EQ(s.log, std::vector<std::string>{"left:began@1"});
    s.log.clear();
    s.step(2, TouchPhase::Began, 250, 50);
    EXPECT_EQ(s.log, (std::vector<std::string>{"right:began@2", "panel:began@2", "stage:began@2"}));
}

TEST(Touch, EmptyGroundHitsTheStage) {
    Scene s;
    // This point is below both buttons as well as between them. The panel has no area of its own,
    // so the touch falls through to the stage.
    s.step(1, TouchPhase::Began, 150, 250);
    EXPECT_EQ(s.log, std::vector<std::string>{"stage:began@1"});
}

TEST(Touch, TwoFingersAreRoutedApartAndTheStillOneIsStationary) {
    Scene s;
    s.step(1, TouchPhase::Began, 50, 50);
    s.step(2, TouchPhase::Began, 250, 50);
    s.log.clear();
    s.step(2, TouchPhase::Moved, 260, 60);
    // The right button hears its moving touch; finger 1 is stationary and belongs to the left.
    EXPECT_EQ(s.log, (std::vector<std::string>{"right:moved@2", "panel:moved@2", "stage:moved@2"}));
    ASSERT_EQ(s.touches.currentTouches().size(), 2u);
    EXPECT_EQ(s.touches.currentTouches()[0].phase, TouchPhase::Stationary);

    // Both change in one step: each target hears its own touches once, and the parents hear both.
    s.log.clear();
    // Both go in before process, unlike with step, so that one pass has to sort two ended touches
    // to their targets.
    s.touches.enqueue(1, TouchPhase::Ended, 50, 50);
    s.touches.enqueue(2, TouchPhase::Ended, 260, 60);
    s.touches.process(0);
    EXPECT_EQ(s.log, (std::vector<std::string>{"left:ended@1", "panel:ended@1", "stage:ended@1",
                                               "right:ended@2", "panel:ended@2", "stage:ended@2"}));
    EXPECT_TRUE(s.touches.currentTouches().empty());
}

TEST(Touch, MultitouchOffTakesOnePressAtATime) {
    Scene s;
    s.touches.setMultitouchEnabled(false);
    s.step(1, TouchPhase::Began, 50, 50);
    // Finger 1 is still down, so this press is dropped, and its release below has nothing to end.
    s.step(2, TouchPhase::Began, 250, 50);
    s.step(2, TouchPhase::Ended, 250, 50);
    EXPECT_EQ(s.log, (std::vector<std::string>{"left:began@1", "panel:began@1", "stage:began@1"}));
}

TEST(Touch, MovesAndReleasesWithoutAPressAreIgnored) {
    Scene s;
    // Without a press there is no target to send it to; a pointer moving with no button down comes
    // in as Hover instead.
    s.step(5, TouchPhase::Moved, 50, 50);
    s.step(5, TouchPhase::Ended, 50, 50);
    EXPECT_TRUE(s.log.empty());
}

TEST(Touch, HoverFollowsThePointerAndTellsTheObjectItLeft) {
    Scene s;
    std::vector<bool> leftHovered;
    auto sub = s.left->on<TouchEvent>(DisplayEvent::TOUCH, [&](TouchEvent& e) {
        // Tells entering from leaving: the last event sent to the left button holds no hover on
        // it, so getTouch gives null and false is logged.
        leftHovered.push_back(e.getTouch(s.left.get(), TouchPhase::Hover) != nullptr);
    });
    s.step(0, TouchPhase::Hover, 50, 50);
    s.step(0, TouchPhase::Hover, 250, 50);
    EXPECT_EQ(leftHovered, (std::vector<bool>{true, false}));
    EXPECT_EQ(s.log.back(), "stage:hover@0");
}

TEST(Touch, TargetRemovedMidTouchStillGetsItsEnd) {
    Scene s;
    s.step(1, TouchPhase::Began, 50, 50);
    s.left->removeFromParent();
    s.log.clear();
    s.step(1, TouchPhase::Ended, 50, 50);
    // The panel and stage are missing because the log filters by object: the cut-off button is no
    // longer beneath them, so getTouches finds nothing there, even if the event itself reaches
    // them.
    EXPECT_EQ(s.log, std::vector<std::string>{"left:ended@1"});
}

TEST(Touch, CancelEndsPressedTouches) {
    Scene s;
    s.step(1, TouchPhase::Began, 50, 50);
    s.log.clear();
    // The end arrives from this call itself, with no process after it.
    s.touches.cancelTouches(0);
    EXPECT_EQ(s.log.front(), "left:ended@1");
}

TEST(Touch, ThePointerAsksForTheHandCursorOverObjectsThatWantIt) {
    Scene s;
    // Set on the panel alone, yet it must count for the button inside it that the pointer really
    // hits.
    s.panel->setUseHandCursor(true);
    s.left->setX(0);
    auto plain = std::make_shared<Quad>(50, 50);
    plain->setPosition(300, 200);
    s.stage->addChild(plain);
    std::vector<bool> cursor;
    s.touches.setCursorListener([&](bool hand) { cursor.push_back(hand); });
    s.step(0, TouchPhase::Hover, 50, 50);   // over a child of the panel
    s.step(0, TouchPhase::Hover, 60, 60);   // still: no change
    s.step(0, TouchPhase::Hover, 320, 220); // the plain quad
    s.step(1, TouchPhase::Began, 50, 50);   // fingers do not move the cursor
    // The listener hears changes, not states: four steps give two calls.
    EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
}

} // namespace
