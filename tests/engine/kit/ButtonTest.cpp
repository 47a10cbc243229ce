/*
 * Drives buttons, checks and toggles with simulated touches and checks their state, skin,
 * selection and events. A test puts the control on a scene's stage, runs frames so it is drawn and
 * has a size, then sends down, move and up in stage coordinates. ButtonScene holds the common
 * setup and counts triggers. A press counts only if it began on the button and was not cancelled
 * before a release on it, and many cases here are ways to break that chain.
 */
#include "engine/kit/Button.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/Check.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/ToggleButton.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

using namespace engine;
using kittest::box;
using kittest::Scene;

namespace {

// The button is 100 x 40 at (50, 50), so it covers x 50 to 150 and y 50 to 90; the touch points in
// the tests rely on this.
struct ButtonScene : Scene {
    std::shared_ptr<Button> button = std::make_shared<Button>();
    int triggered = 0;
    // Must stay below button, because members are initialized in order of declaration and this one
    // uses it.
    Subscription sub = button->addEventListener(KitEvent::TRIGGERED, [this](Event&) { ++triggered; });

    ButtonScene() {
        button->setDefaultSkin(box(100, 40));
        button->setDownSkin(box(100, 40, 0x00FF00)); // the touch's target leaves while pressed
        button->setPosition(50, 50);
        stage->addChild(button);
        frames();
    }
};

struct TouchPath {
    const char* name;
    std::vector<std::pair<double, double>> points; // down, moves..., up
    int triggers;
};

} // namespace

TEST(Button, TriggersOnlyWhenTheTouchBeginsAndEndsOnIt) {
    // (60, 60), (100, 70), (120, 80) and (140, 85) are on the button; x = 300 is off it. Leaving
    // does not cancel a press by itself: only where the touch begins and ends decides.
    const TouchPath paths[] = {
        {"tap", {{60, 60}, {60, 60}}, 1},
        {"moved within", {{60, 60}, {120, 80}, {140, 85}}, 1},
        {"ends off", {{60, 60}, {300, 60}}, 0},
        {"away and back", {{60, 60}, {300, 200}, {100, 70}}, 1},
        {"begins off, ends on", {{300, 60}, {100, 70}, {100, 70}}, 0},
    };
    for (const auto& path : paths) {
        ButtonScene s;
        s.down(path.points.front().first, path.points.front().second);
        // Stops before the last point, which is the release. A path of two points therefore makes
        // no move at all.
        for (size_t i = 1; i + 1 < path.points.size(); ++i)
            s.move(path.points[i].first, path.points[i].second);
        s.up(path.points.back().first, path.points.back().second);
        EXPECT_EQ(s.triggered, path.triggers) << path.name;
        EXPECT_EQ(s.button->currentState(), Button::State::Up) << path.name;
    }
}

TEST(Button, ShowsDownWhileTheTouchIsOverIt) {
    ButtonScene s;
    s.down(60, 60);
    EXPECT_EQ(s.button->currentState(), Button::State::Down);
    s.move(300, 60);
    EXPECT_EQ(s.button->currentState(), Button::State::Up);
    s.move(60, 60);
    EXPECT_EQ(s.button->currentState(), Button::State::Down);
}

TEST(Button, InAScrollerADragPastTheThresholdCancelsThePress) {
    struct Case {
        const char* name;
        double dragTo; // y reached before coming back to the start
        int triggers;
    };
    const Case cases[] = {{"jitter under the threshold", 23, 1}, {"drag away and back", 120, 0}};
    for (const auto& c : cases) {
        Scene s;
        auto scroller = std::make_shared<ScrollContainer>();
        scroller->setSize(200, 100);
        scroller->setLayout(std::make_shared<VerticalLayout>());
        auto button = std::make_shared<Button>();
        button->setDefaultSkin(box(200, 40));
        scroller->addItem(button);
        scroller->addItem(box(200, 400)); // content taller than the view
        s.stage->addChild(scroller);
        s.frames();
        int triggered = 0;
        auto sub = button->addEventListener(KitEvent::TRIGGERED, [&](Event&) { ++triggered; });
        s.down(20, 20);
        // For 120 the touch visits 70, 120, 70 and 20; for 23 it visits 21.5, 23, 21.5 and 20.
        // Both end on the button where they began, so only a press cancelled by the scroller can
        // explain a missing trigger. A frame runs before each move to let the scroller act on the
        // one before.
        for (double y : {20 + (c.dragTo - 20) / 2, c.dragTo, 20 + (c.dragTo - 20) / 2, 20.0}) {
            s.frames();
            s.move(20, y);
        }
        s.up(20, 20);
        // Gives the scroller time to come to rest before the state is read.
        s.frames(60);
        EXPECT_EQ(triggered, c.triggers) << c.name;
        EXPECT_EQ(button->currentState(), Button::State::Up) << c.name;
    }
}

TEST(Button, PicksTheSkinOfItsStateAndFallsBack) {
    Scene s;
    auto up = box(10, 10), down = box(10, 10), disabled = box(10, 10), selected = box(10, 10),
         selectedDown = box(10, 10);
    auto b = std::make_shared<Button>();
    b->setDefaultSkin(up);
    b->setDownSkin(down);
    b->setDisabledSkin(disabled);
    b->setDefaultSelectedSkin(selected);
    b->setSelectedDownSkin(selectedDown);
    s.stage->addChild(b);
    struct Case {
        bool selected, enabled, pressed;
        std::shared_ptr<Quad> skin;
    };
    // Being disabled outranks being selected: the last row expects the plain disabled skin, since
    // none was set for the two together.
    const Case cases[] = {
        {false, true, false, up},      {false, true, true, down},        {false, false, false, disabled},
        {true, true, false, selected}, {true, true, true, selectedDown}, {true, false, false, disabled},
    };
    for (const auto& c : cases) {
        b->setIsSelected(c.selected);
        b->setIsEnabled(c.enabled);
        // (5, 5) is inside the 10 x 10 skin. The first row does not press, so its frames have
        // already sized the button when the second row does.
        if (c.pressed) s.down(5, 5);
        s.frames();
        EXPECT_EQ(b->currentSkin(), c.skin) << c.selected << c.enabled << c.pressed;
        EXPECT_EQ(b->numChildren(), 1u) << "only the current skin is shown";
        // Released off the button, so the press ends before the next row without a trigger.
        if (c.pressed) s.up(100, 100);
    }
}

TEST(Button, ToggleModeFlipsSelectionBeforeTriggering) {
    ButtonScene s;
    std::vector<std::string> log;
    auto change = s.button->addEventListener(KitEvent::CHANGE, [&](Event&) { log.push_back("change"); });
    auto trig = s.button->addEventListener(KitEvent::TRIGGERED, [&](Event&) {
        // Reads the selection at the moment of the trigger, which shows that the flip is already
        // done by then.
        log.push_back(s.button->isSelected() ? "triggered selected" : "triggered unselected");
    });
    s.tap(60, 60);
    EXPECT_FALSE(s.button->isSelected()) << "a plain button does not toggle";
    s.button->setIsToggle(true);
    s.tap(60, 60);
    s.tap(60, 60);
    // The first entry comes from the tap made before toggle mode was on, so it has no "change" in
    // front of it.
    EXPECT_EQ(log, (std::vector<std::string>{"triggered unselected", "change", "triggered selected", "change",
                                             "triggered unselected"}));
}

TEST(Button, DisabledButtonIgnoresTouchesAndForgetsItsPress) {
    ButtonScene s;
    s.down(60, 60);
    // Disabling drops the press for good. Enabling again before the release does not bring it
    // back, so the release triggers nothing.
    s.button->setIsEnabled(false);
    s.button->setIsEnabled(true);
    s.up(60, 60);
    s.button->setIsEnabled(false);
    s.tap(60, 60);
    EXPECT_EQ(s.triggered, 0);
}

TEST(Button, RemovedMidPressDoesNotTriggerWhenPutBack) {
    ButtonScene s;
    s.down(60, 60);
    s.button->removeFromParent();
    // The button is back under the finger before the release, so only the press forgotten on
    // removal prevents a trigger.
    s.stage->addChild(s.button);
    s.up(60, 60);
    EXPECT_EQ(s.triggered, 0);
    s.tap(60, 60);
    EXPECT_EQ(s.triggered, 1) << "it works again once re-attached";
}

TEST(Button, MeasuresItselfFromSkinAndContent) {
    Scene s;
    auto b = std::make_shared<Button>();
    b->setDefaultSkin(box(30, 20));
    b->setDefaultIcon(box(50, 10));
    b->setPadding(4);
    s.stage->addChild(b);
    b->validate();
    // 50 for the icon plus 4 on each side is 58, against 30 for the skin. Vertically 10 + 8 is 18,
    // so the skin's 20 wins.
    EXPECT_DOUBLE_EQ(b->width(), 58);  // icon plus padding is wider than the skin
    EXPECT_DOUBLE_EQ(b->height(), 20); // the skin is taller
    b->setSize(100, 50);
    b->validate();
    EXPECT_DOUBLE_EQ(b->currentSkin()->width(), 100) << "the skin is stretched to the button";
    // (50 - 10) / 2 = 20.
    EXPECT_DOUBLE_EQ(b->currentIcon()->y(), 20) << "the icon is centred vertically";
}

TEST(Check, TapTicksAndUnticksTheBox) {
    Scene s;
    auto empty = box(16, 16), ticked = box(16, 16);
    auto check = std::make_shared<Check>();
    check->setBoxIcons(empty, ticked);
    s.stage->addChild(check);
    s.frames();
    int changes = 0;
    // One event is expected for the tick and one for the untick.
    auto sub = check->addEventListener(KitEvent::CHANGE, [&](Event&) { ++changes; });
    EXPECT_EQ(check->currentIcon(), empty);
    s.tap(8, 8);
    s.frames();
    EXPECT_TRUE(check->isSelected());
    EXPECT_EQ(check->currentIcon(), ticked);
    s.tap(8, 8);
    s.frames();
    EXPECT_FALSE(check->isSelected());
    EXPECT_EQ(check->currentIcon(), empty);
    EXPECT_EQ(changes, 2);
}

TEST(ToggleButton, SelectionSetFromCodeAnnouncesOnlyRealChanges) {
    Scene s;
    auto t = std::make_shared<ToggleButton>();
    int changes = 0;
    auto sub = t->addEventListener(KitEvent::CHANGE, [&](Event&) { ++changes; });
    // The toggle is on no stage and no frame runs, so the event has to come from the setter
    // itself. The second call repeats the value and stays silent, which leaves two events for
    // three calls.
    t->setIsSelected(true);
    t->setIsSelected(true);
    t->setIsSelected(false);
    EXPECT_EQ(changes, 2);
}

TEST(Button, DestroyIsIdempotentAndLeavesNothingToDraw) {
    ButtonScene s;
    // The label gives the button something besides its skin to let go of.
    s.button->setLabel("Go");
    s.frames();
    s.button->destroy();
    s.button->destroy();
    EXPECT_EQ(s.button->numChildren(), 0u);
    // Lands where the button was drawn before it was destroyed.
    s.tap(60, 60);
    s.frames();
    EXPECT_EQ(s.triggered, 0) << "its listeners are gone";
}
