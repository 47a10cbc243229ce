/*
 * Drives Slider by pointer on a stage and checks ProgressBar by the size of its fill. Slider tests
 * turn pointer positions into values through the thumb's travel, the track length less the thumb
 * length, and read them back from value() or from the recorded CHANGE events. Values are read at
 * once, but skins and thumb are measured only after frames() has laid them out.
 */
#include "engine/kit/Slider.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ProgressBar.hpp"
#include "engine/kit/ScrollContainer.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

using namespace engine;
using kittest::box;
using kittest::Scene;

namespace {

// A 0..1 slider 220 wide (a 20-unit thumb: 200 units of travel) at (10, 10).
struct SliderScene : Scene {
    std::shared_ptr<Slider> slider = std::make_shared<Slider>();
    std::vector<double> changes;
    // The value is read inside the listener, so the tests also depend on it being updated before
    // CHANGE is sent. The slider must be declared first, as this initialiser uses it.
    Subscription sub =
        slider->addEventListener(KitEvent::CHANGE, [this](Event&) { changes.push_back(slider->value()); });

    SliderScene() {
        slider->setTrackSkin(box(220, 6));
        slider->setThumbSkin(box(20, 20));
        slider->setPosition(10, 10);
        stage->addChild(slider);
        frames();
    }
};

} // namespace

TEST(Slider, ClampsAndSnapsValues) {
    struct Case {
        double min, max, step, set, expected;
    };
    // Steps count from the minimum: 13 is 0.6 of a step above 10 and goes up to 15, 12 is 0.4 and
    // goes back to 10. With step 0.3 the value 1 lies nearest to three steps, 0.9, as a fourth
    // would pass the maximum.
    const Case cases[] = {
        {0, 1, 0, 0.25, 0.25}, {0, 1, 0, -3, 0},    {0, 1, 0, 7, 1}, {10, 20, 5, 13, 15},
        {10, 20, 5, 12, 10},   {0, 1, 0.3, 1, 0.9}, {5, 2, 0, 4, 5}, // maximum below minimum: the minimum
                                                                     // alone
    };
    for (const auto& c : cases) {
        Scene s;
        // This slider is not on a stage and no frame runs, so clamping and snapping happen in the
        // setters or the getter and not in layout.
        Slider slider;
        slider.setMinimum(c.min);
        slider.setMaximum(c.max);
        slider.setStep(c.step);
        slider.setValue(c.set);
        EXPECT_NEAR(slider.value(), c.expected, 1e-9)
            << c.min << ".." << c.max << " step " << c.step << " set " << c.set;
    }
}

TEST(Slider, BadNumbersAreReportedAndIgnored) {
    SliderScene s;
    s.slider->setValue(0.5);
    // NAN and INFINITY cause one report each, and the value and the maximum stay as they were.
    s.slider->setValue(NAN);
    s.slider->setMaximum(INFINITY);
    EXPECT_DOUBLE_EQ(s.slider->value(), 0.5);
    EXPECT_DOUBLE_EQ(s.slider->maximum(), 1);
    EXPECT_EQ(s.reports.size(), 2u);
}

TEST(Slider, DraggingTheThumbChangesTheValueOnEveryMove) {
    SliderScene s;
    // Grabbing the thumb at 20 sends no CHANGE. After that 50 units of movement are worth 50 / 200
    // = 0.25, and the move to 500 is clamped to 1. The small change in y plays no part.
    s.down(20, 20); // on the thumb at value 0, 10 units into it
    s.move(70, 20);
    s.move(120, 25);
    s.move(500, 25); // past the end
    int ends = 0;
    bool draggingAtEnd = true;
    Subscription end = s.slider->addEventListener(KitEvent::END_INTERACTION, [&](Event&) {
        ++ends;
        // Recorded inside the listener, to show that the drag is already over when END_INTERACTION
        // is sent.
        draggingAtEnd = s.slider->isDragging();
    });
    EXPECT_EQ(ends, 0);
    s.up(500, 25);
    EXPECT_EQ(ends, 1) << "the drag's end is told once";
    EXPECT_FALSE(draggingAtEnd);
    ASSERT_EQ(s.changes.size(), 3u);
    EXPECT_DOUBLE_EQ(s.changes[0], 0.25);
    EXPECT_DOUBLE_EQ(s.changes[1], 0.5);
    EXPECT_DOUBLE_EQ(s.changes[2], 1);
    // The value changes at once, but the thumb's position is checked after layout.
    s.frames();
    EXPECT_DOUBLE_EQ(s.slider->thumb()->x(), 200);
}

TEST(Slider, PressingTheTrackMovesTheThumbThere) {
    SliderScene s;
    s.down(170, 20); // the thumb's centre goes to 160 of 220: (160 - 10) / 200
    EXPECT_DOUBLE_EQ(s.slider->value(), 0.75);
    // The press on the track has turned into a drag: 100 units to the left take off 0.5 without a
    // new press.
    s.move(70, 20);
    EXPECT_DOUBLE_EQ(s.slider->value(), 0.25);
    s.up(70, 20);
}

TEST(Slider, VerticalSliderGrowsUpwards) {
    SliderScene s;
    s.slider->setDirection(Slider::Direction::Vertical);
    s.slider->setSize(20, 220);
    s.frames();
    // The thumb's top edge is 50 below the slider's top, which leaves 150 of the 200 units of
    // travel beneath it.
    s.down(20, 20 + 50); // thumb centre at 60 from the top: (220 - 20 - 50) / 200
    EXPECT_DOUBLE_EQ(s.slider->value(), 0.75);
    s.up(20, 70);
}

TEST(Slider, InsideAScrollerTheSliderKeepsTheDrag) {
    Scene s;
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(240, 100);
    // With On the scroller could be dragged along both axes although its content fits, so it
    // really competes for the drag.
    scroller->setHorizontalScrollPolicy(ScrollPolicy::On);
    scroller->setVerticalScrollPolicy(ScrollPolicy::On);
    auto slider = std::make_shared<Slider>();
    slider->setTrackSkin(box(220, 6));
    slider->setThumbSkin(box(20, 20));
    scroller->addItem(slider);
    s.stage->addChild(scroller);
    s.frames();
    // The slider lies at the origin, so 100 units to the right give 100 / 200 = 0.5. The 50
    // downwards would move the scroller if it took part.
    s.drag(10, 10, 110, 60, 5);
    EXPECT_DOUBLE_EQ(slider->value(), 0.5);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), 0);
}

TEST(ProgressBar, FillFollowsTheValueWithinTheRange) {
    struct Case {
        double min, max, value, fillWidth;
    };
    // Padding of 2 on both sides leaves 96 for the fill: 50 of 100 gives 48, and 12.5 in 10..20 is
    // a quarter, 24. An empty range such as 5..5 shows no fill.
    const Case cases[] = {
        {0, 100, 50, 48}, {0, 100, 150, 96}, {0, 100, -5, 0}, {10, 20, 12.5, 24}, {5, 5, 5, 0}};
    for (const auto& c : cases) {
        Scene s;
        auto bar = std::make_shared<ProgressBar>();
        bar->setBackgroundSkin(box(100, 10));
        bar->setFillSkin(box(4, 6));
        bar->setPadding(2);
        bar->setMinimum(c.min);
        bar->setMaximum(c.max);
        bar->setValue(c.value);
        s.stage->addChild(bar);
        s.frames();
        // A fill of zero width is hidden, so its visibility is checked in place of its size.
        if (c.fillWidth == 0) {
            EXPECT_FALSE(bar->fillSkin()->visible()) << c.value;
        } else {
            EXPECT_TRUE(bar->fillSkin()->visible());
            EXPECT_DOUBLE_EQ(bar->fillSkin()->width(), c.fillWidth) << c.value;
            EXPECT_DOUBLE_EQ(bar->fillSkin()->height(), 6);
        }
    }
}

TEST(ProgressBar, VerticalBarFillsUpwards) {
    Scene s;
    auto bar = std::make_shared<ProgressBar>();
    bar->setDirection(ProgressBar::Direction::Vertical);
    bar->setBackgroundSkin(box(10, 100));
    bar->setFillSkin(box(10, 4));
    bar->setValue(0.25);
    s.stage->addChild(bar);
    s.frames();
    EXPECT_DOUBLE_EQ(bar->fillSkin()->height(), 25);
    // The bottom edge stays at 100 while the top moves up: 100 - 25 = 75.
    EXPECT_DOUBLE_EQ(bar->fillSkin()->y(), 75);
}
