#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/display/TouchProcessor.hpp"

#include <gtest/gtest.h>

using namespace engine;

// A button swaps its skin when pressed, a list reuses the row under the finger: the object where
// a touch began leaves the tree, and its former ancestors must still hear the touch's end.
TEST(TouchChain, FormerAncestorsHearTheTouchOfAnObjectCutFromTheTree) {
    auto stage = std::make_shared<Stage>();
    auto panel = std::make_shared<Sprite>();
    auto button = std::make_shared<Sprite>();
    auto skin = std::make_shared<Quad>(100, 40);
    button->addChild(skin);
    panel->addChild(button);
    stage->addChild(panel);
    TouchProcessor touches(stage);
    std::vector<std::string> log;
    std::vector<Subscription> subs;
    for (auto [object, name] : {std::pair<DisplayObject*, const char*>{skin.get(), "skin"},
                                {button.get(), "button"},
                                {panel.get(), "panel"},
                                {stage.get(), "stage"}})
        subs.push_back(
            object->on<TouchEvent>(DisplayEvent::TOUCH, [&log, name = std::string(name)](TouchEvent& e) {
                log.push_back(name + ":" + touchPhaseName(e.touches().front().phase));
            }));
    touches.enqueue(1, TouchPhase::Began, 10, 10);
    touches.process(0);
    skin->removeFromParent();
    log.clear();
    touches.enqueue(1, TouchPhase::Ended, 10, 10);
    touches.process(0);
    EXPECT_EQ(log, (std::vector<std::string>{"skin:ended", "button:ended", "panel:ended", "stage:ended"}));

    // Attached targets bubble once, as before.
    log.clear();
    touches.enqueue(2, TouchPhase::Began, 10, 10); // hits the stage now
    touches.process(0);
    EXPECT_EQ(log, std::vector<std::string>{"stage:began"});
}

TEST(TouchChain, AncestorsHearTheTouchOfATargetThatIsGone) {
    auto stage = std::make_shared<Stage>();
    auto row = std::make_shared<Sprite>();
    auto picture = std::make_shared<Quad>(100, 40);
    row->addChild(picture);
    stage->addChild(row);
    TouchProcessor touches(stage);
    std::vector<std::string> log;
    auto sub = row->on<TouchEvent>(DisplayEvent::TOUCH, [&](TouchEvent& e) {
        for (const Touch& t : e.touches()) log.push_back(touchPhaseName(t.phase));
    });
    touches.enqueue(1, TouchPhase::Began, 10, 10);
    touches.process(0);
    row->removeChildren(true);
    picture.reset(); // freed with nothing left to hear it
    touches.enqueue(1, TouchPhase::Moved, 20, 10);
    touches.enqueue(1, TouchPhase::Ended, 20, 10);
    touches.process(0);
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"}));
}
