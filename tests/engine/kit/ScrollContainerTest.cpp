/*
 * Plays pointer and wheel input on a stage and reads back where a ScrollContainer, its
 * VerticalLayout and its scroll bars end up. A test builds a scene, runs frames() so that layout
 * has taken place, acts, and often runs more frames to let a throw or a spring finish. Most
 * scrolling tests share the Column scene, and their expected values follow from its view of 100,
 * content of 400 and range of 300. Layout and bar settings are followed by another frames() before
 * results are read, while scroll positions are read straight after a set or a drag.
 */
#include "engine/kit/ScrollContainer.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/Button.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/ScrollWheelEvent.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

using namespace engine;
using kittest::box;
using kittest::Scene;

namespace {

// A 200 x 100 container at (0, 0) holding ten 200 x 40 boxes in a column: 400 high, 300 to scroll.
struct Column : Scene {
    std::shared_ptr<ScrollContainer> scroller = std::make_shared<ScrollContainer>();
    std::shared_ptr<VerticalLayout> layout = std::make_shared<VerticalLayout>();
    int scrolls = 0;
    // Members are initialised in the order of declaration, so scroller has to stay above this
    // line. The count runs from the creation of the scene, so it includes the events of a drag as
    // well as those of the throw after it.
    Subscription sub = scroller->addEventListener(KitEvent::SCROLL, [this](Event&) { ++scrolls; });

    explicit Column(int items = 10) {
        scroller->setSize(200, 100);
        scroller->setLayout(layout);
        for (int i = 0; i < items; ++i) scroller->addItem(box(200, 40));
        stage->addChild(scroller);
        // Lays the column out once, so a test can rely on item positions and scroll limits from
        // its first line.
        frames();
    }
    double pos() const { return scroller->verticalScrollPosition(); }
};

} // namespace

TEST(VerticalLayout, PlacesItemsWithGapPaddingAndAlignment) {
    struct Case {
        HorizontalAlign align;
        double firstX;
        double firstWidth;
    };
    // The padding leaves 200 - 10 - 10 = 180 for the items. A 50 wide button has 130 to spare, so
    // centred it starts at 10 + 65 = 75 and on the right at 140. Justify is the one case that
    // changes the width.
    const Case cases[] = {{HorizontalAlign::Left, 10, 50},
                          {HorizontalAlign::Center, 10 + (180 - 50) / 2.0, 50},
                          {HorizontalAlign::Right, 190 - 50, 50},
                          {HorizontalAlign::Justify, 10, 180}};
    for (const auto& c : cases) {
        Scene s;
        auto scroller = std::make_shared<ScrollContainer>();
        scroller->setSize(200, 300);
        auto layout = std::make_shared<VerticalLayout>();
        layout->setGap(5);
        layout->setPadding(8, 10, 8, 10);
        layout->setHorizontalAlign(c.align);
        scroller->setLayout(layout);
        auto a = std::make_shared<Button>();
        // The button gets no size of its own, so its 50 x 20 comes from the skin.
        a->setDefaultSkin(box(50, 20));
        auto b = std::make_shared<Button>();
        b->setDefaultSkin(box(50, 30));
        scroller->addItem(a);
        scroller->addItem(b);
        s.stage->addChild(scroller);
        s.frames();
        EXPECT_DOUBLE_EQ(a->x(), c.firstX);
        EXPECT_DOUBLE_EQ(a->y(), 8);
        // Top padding, the first button's height and one gap: 33.
        EXPECT_DOUBLE_EQ(b->y(), 8 + 20 + 5);
        EXPECT_DOUBLE_EQ(a->width(), c.firstWidth);
    }
}

TEST(VerticalLayout, ShortColumnSitsAtTheChosenEdge) {
    struct Case {
        VerticalAlign align;
        double y;
    };
    // One 40 high item in a view of 100 leaves 60 free: none of it goes above the item for Top,
    // half for Middle and all for Bottom.
    for (const auto& c :
         {Case{VerticalAlign::Top, 0}, Case{VerticalAlign::Middle, 30}, Case{VerticalAlign::Bottom, 60}}) {
        Column s(1);
        s.layout->setVerticalAlign(c.align);
        // The constructor has already laid the column out with the default alignment, so this also
        // checks that a later change moves the item.
        s.frames();
        EXPECT_DOUBLE_EQ(s.scroller->itemAt(0)->y(), c.y);
    }
}

TEST(ScrollContainer, ReflowsWhenAControlInsideChangesSize) {
    Scene s;
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(200, 100);
    scroller->setLayout(std::make_shared<VerticalLayout>());
    auto top = std::make_shared<Button>();
    top->setDefaultSkin(box(200, 40));
    auto below = box(200, 40);
    scroller->addItem(top);
    scroller->addItem(below);
    s.stage->addChild(scroller);
    s.frames();
    EXPECT_DOUBLE_EQ(below->y(), 40);
    // The resize is made on the child alone; the container has to notice it. The content grows
    // from 80, which fits, to 90 + 40 = 130, which leaves 30 to scroll.
    top->setHeight(90);
    s.frames();
    EXPECT_DOUBLE_EQ(below->y(), 90);
    EXPECT_DOUBLE_EQ(scroller->maxVerticalScrollPosition(), 30);
}

TEST(ScrollContainer, PositionLimitsFollowContentAndView) {
    Column s;
    EXPECT_DOUBLE_EQ(s.scroller->maxVerticalScrollPosition(), 300);
    EXPECT_DOUBLE_EQ(s.scroller->maxHorizontalScrollPosition(), 0);
    struct Case {
        double set, expected;
    };
    // The range is 400 - 100 = 300, and values outside it are clamped. The container sits at the
    // origin, so the first item's global y is the negated position: -150 for 150.
    for (const auto& c : {Case{150, 150}, Case{-20, 0}, Case{1e6, 300}}) {
        s.scroller->setVerticalScrollPosition(c.set);
        EXPECT_DOUBLE_EQ(s.pos(), c.expected) << c.set;
        EXPECT_DOUBLE_EQ(s.scroller->itemAt(0)->localToGlobal({0, 0}).y, -c.expected) << "the content moves";
    }
    // The last case left the position at 300, so the expected 300 means that NAN changed nothing.
    s.scroller->setVerticalScrollPosition(NAN);
    EXPECT_DOUBLE_EQ(s.pos(), 300);
    EXPECT_FALSE(s.reports.empty()) << "a bad position is reported";
}

TEST(ScrollContainer, DragMovesTheContentAndOvershootSpringsBack) {
    Column s;
    // The last argument keeps the pointer down, so the position is read in the middle of the drag.
    // Of the six steps of 10, the first one crosses the threshold and only starts the drag; the
    // other five move the content by 50.
    s.drag(100, 90, 100, 30, 6, false); // 60 up, past the 6 unit threshold
    EXPECT_TRUE(s.scroller->isDragging());
    EXPECT_NEAR(s.pos(), 60 - 10, 1e-9) << "the threshold's distance is not taken";
    s.up(100, 30);
    // Lets the motion from the release run out, so that the second drag starts from rest at 0.
    s.frames(120);
    s.scroller->setVerticalScrollPosition(0);
    s.drag(100, 10, 100, 90, 8); // down from the top: beyond the start
    double overshoot = s.pos();
    // The position is still negative one frame after the release: the content travels back over
    // time and does not jump.
    s.frames(1);
    EXPECT_LT(s.pos(), 0);
    EXPECT_GT(overshoot, -80) << "beyond an edge the content follows only partly";
    s.frames(120);
    // An exact comparison, because the spring has to land on the limit itself and not just near
    // it.
    EXPECT_DOUBLE_EQ(s.pos(), 0);
    EXPECT_FALSE(s.scroller->isScrolling());
}

TEST(ScrollContainer, ThrowGoesOnAfterReleaseAndSlowsDown) {
    Column s;
    s.drag(100, 90, 100, 40, 5); // a quick flick upwards
    double atRelease = s.pos();
    s.frames(1);
    // Both first and step measure the distance covered in a single frame, five frames apart, so
    // they can be compared directly.
    double first = s.pos() - atRelease;
    s.frames(5);
    double later = s.pos();
    s.frames(1);
    double step = s.pos() - later;
    EXPECT_GT(first, 0) << "the content keeps moving";
    EXPECT_LT(step, first) << "and slows down";
    // Long enough for the throw to die out or to reach the end and settle. The resting place is
    // not fixed, so only the range is checked.
    s.frames(600);
    EXPECT_FALSE(s.scroller->isScrolling());
    EXPECT_GE(s.pos(), 0);
    EXPECT_LE(s.pos(), 300);
    EXPECT_GT(s.scrolls, 10) << "every step of the throw is announced";
}

TEST(ScrollContainer, PressDuringAThrowStopsItWithoutTappingTheContent) {
    Scene s;
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(200, 100);
    scroller->setLayout(std::make_shared<VerticalLayout>());
    std::vector<std::shared_ptr<Button>> buttons;
    int taps = 0;
    std::vector<Subscription> subs;
    // Twenty buttons make 800 of content and 700 of range, which gives the throw room to be still
    // running when the tap comes.
    for (int i = 0; i < 20; ++i) {
        auto b = std::make_shared<Button>();
        b->setDefaultSkin(box(200, 40));
        subs.push_back(b->addEventListener(KitEvent::TRIGGERED, [&](Event&) { ++taps; }));
        scroller->addItem(b);
    }
    s.stage->addChild(scroller);
    s.frames();
    s.drag(100, 90, 100, 20, 4);
    s.frames(2);
    // If the throw had already ended, the tap below would be an ordinary one and the test would
    // prove nothing.
    ASSERT_TRUE(scroller->isScrolling());
    // The press catches the moving content, and the release must not then count as a tap on the
    // button under the pointer.
    s.tap(100, 50);
    double stopped = scroller->verticalScrollPosition();
    s.frames(10);
    EXPECT_EQ(taps, 0);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), stopped);
}

TEST(ScrollContainer, PoliciesDecideWhetherAnAxisDrags) {
    struct Case {
        const char* name;
        int items; // 10: content taller than the view; 1: it fits
        ScrollPolicy policy;
        bool moves;
    };
    // Auto drags only when there is something to scroll. On drags even a 40 high column in a view
    // of 100, and Off holds still in spite of a range of 300.
    const Case cases[] = {{"auto, taller", 10, ScrollPolicy::Auto, true},
                          {"auto, fits", 1, ScrollPolicy::Auto, false},
                          {"on, fits", 1, ScrollPolicy::On, true},
                          {"off, taller", 10, ScrollPolicy::Off, false}};
    for (const auto& c : cases) {
        Column s(c.items);
        s.scroller->setVerticalScrollPolicy(c.policy);
        s.frames();
        s.drag(100, 90, 100, 40, 5, false);
        // Read before the release, since content that fits would spring back to 0 afterwards and
        // look as if it had not moved.
        EXPECT_EQ(s.pos() != 0, c.moves) << c.name;
        s.up(100, 40);
        s.frames(120);
        // For content that fits the maximum is 0, so the two bounds together demand exactly 0.
        EXPECT_GE(s.pos(), 0) << c.name << ": comes to rest in range";
        EXPECT_LE(s.pos(), s.scroller->maxVerticalScrollPosition()) << c.name;
    }
}

TEST(ScrollContainer, WheelScrollsTheScrollerUnderThePointerWithinItsRange) {
    Column s;
    s.scroller->setWheelStep(30);
    // A negative delta scrolls down: -2 times the step of 30 moves the position from 0 to 60.
    ScrollWheelEvent down(0, -2);
    s.scroller->itemAt(0)->dispatchEvent(down); // over an item: bubbles to the scroller
    EXPECT_DOUBLE_EQ(s.pos(), 60);
    EXPECT_TRUE(down.isPropagationStopped());
    // Five steps up would be 150, but only 60 are left, so the position stops at 0.
    ScrollWheelEvent up(0, 5);
    s.scroller->dispatchEvent(up);
    EXPECT_DOUBLE_EQ(s.pos(), 0);
    ScrollWheelEvent further(0, 1);
    s.scroller->dispatchEvent(further);
    EXPECT_FALSE(further.isPropagationStopped()) << "at the edge an outer scroller may use it";
}

TEST(ScrollContainer, FixedScrollBarTakesRoomAndFollowsThePosition) {
    Column s;
    s.layout->setHorizontalAlign(HorizontalAlign::Justify);
    s.scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    s.scroller->setInteractionMode(InteractionMode::TouchAndScrollBars);
    // The skins make the bar 8 wide, which is where the 192 for the view, the items and the bar's
    // x comes from.
    s.scroller->setVerticalScrollBarFactory([] {
        auto bar = std::make_shared<ScrollBar>();
        auto thumb = std::make_shared<Button>();
        thumb->setDefaultSkin(box(8, 10));
        auto track = std::make_shared<Button>();
        track->setDefaultSkin(box(8, 10));
        bar->setThumb(thumb);
        bar->setMinimumTrack(track);
        return bar;
    });
    s.frames();
    auto bar = s.scroller->verticalScrollBar();
    // The lines below use the bar, so the test has to end here if the factory has not produced
    // one.
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->visible());
    EXPECT_DOUBLE_EQ(s.scroller->viewWidth(), 192);
    EXPECT_DOUBLE_EQ(s.scroller->itemAt(0)->width(), 192) << "justified items leave the bar its room";
    EXPECT_DOUBLE_EQ(bar->x(), 192);
    // 100 of 400 is visible, so the thumb takes a quarter of the 100 long track and has 75 left to
    // travel.
    EXPECT_DOUBLE_EQ(bar->thumb()->height(), 25) << "the thumb shows the visible quarter";
    s.scroller->setVerticalScrollPosition(300);
    s.frames();
    EXPECT_DOUBLE_EQ(bar->thumb()->y(), 75);
    // The thumb covers y 75 to 100 here, so the press at 80 hits it. Moving up by 75 is its whole
    // travel: unlike a drag of the content, none of it is lost to a threshold.
    s.drag(196, 80, 196, 5, 3); // the thumb dragged back to the top
    EXPECT_DOUBLE_EQ(s.pos(), 0);
}

TEST(ScrollContainer, DestroyStopsItsAnimationsAndIsIdempotent) {
    Column s;
    s.drag(100, 90, 100, 20, 3);
    ASSERT_TRUE(s.scroller->isScrolling());
    s.scroller->destroy();
    s.scroller->destroy();
    // The position can still be read after destroy(), and the frames that follow must not move it.
    double before = s.pos();
    s.frames(30);
    EXPECT_DOUBLE_EQ(s.pos(), before);
    EXPECT_EQ(s.scroller->numChildren(), 0u);
}

namespace {

// A bar 6 wide, handed to setVerticalScrollBarFactory as the factory itself by the two tests
// below.
std::shared_ptr<ScrollBar> plainBar() {
    auto bar = std::make_shared<ScrollBar>();
    auto thumb = std::make_shared<Button>();
    thumb->setDefaultSkin(box(6, 10));
    auto track = std::make_shared<Button>();
    track->setDefaultSkin(box(6, 10));
    bar->setThumb(thumb);
    bar->setMinimumTrack(track);
    return bar;
}

} // namespace

TEST(ScrollContainer, ScrollBarsShowAlwaysWhileScrollingOrNever) {
    struct Case {
        ScrollBarDisplayMode mode;
        bool atRest, whileDragging, afterwards;
    };
    // Float shows the bar only while the content is being moved. With None the bar is still
    // created, as the assertion below requires, but it stays hidden.
    const Case cases[] = {{ScrollBarDisplayMode::Fixed, true, true, true},
                          {ScrollBarDisplayMode::Float, false, true, false},
                          {ScrollBarDisplayMode::None, false, false, false}};
    for (const auto& c : cases) {
        Column s;
        s.scroller->setScrollBarDisplayMode(c.mode);
        s.scroller->setVerticalScrollBarFactory(plainBar);
        s.frames();
        auto bar = s.scroller->verticalScrollBar();
        ASSERT_TRUE(bar);
        // A bar can be hidden by its flag or by being fully transparent, so both are looked at.
        auto shown = [&] { return bar->visible() && bar->alpha() > 0; };
        EXPECT_EQ(shown(), c.atRest) << static_cast<int>(c.mode);
        s.drag(100, 90, 100, 50, 4, false);
        s.frames();
        EXPECT_EQ(shown(), c.whileDragging) << static_cast<int>(c.mode);
        s.up(100, 50);
        // Has to outlast both the motion after the release and the hiding of a floating bar.
        s.frames(180);
        EXPECT_EQ(shown(), c.afterwards) << static_cast<int>(c.mode);
    }
}

TEST(ScrollContainer, MouseModeMovesByTheBarsOnly) {
    Column s;
    s.scroller->setInteractionMode(InteractionMode::Mouse);
    s.scroller->setScrollBarDisplayMode(ScrollBarDisplayMode::Fixed);
    s.scroller->setVerticalScrollBarFactory(plainBar);
    s.frames();
    s.drag(50, 90, 50, 20, 5);
    EXPECT_DOUBLE_EQ(s.pos(), 0) << "dragging the content does nothing";
    // The bar covers x 194 to 200 and its thumb y 0 to 25, so this hits the track. A page is the
    // height of the view, 100.
    s.tap(197, 90); // the track below the thumb: one page down
    EXPECT_DOUBLE_EQ(s.pos(), 100);
}

TEST(ScrollContainer, EveryStepBeyondTheEndAndBackIsAnnounced) {
    Column s;
    // Set before the listener is added, so seen holds only what the drag and the return cause.
    s.scroller->setVerticalScrollPosition(300);
    std::vector<double> seen;
    auto sub = s.scroller->addEventListener(KitEvent::SCROLL, [&](Event&) { seen.push_back(s.pos()); });
    s.drag(100, 90, 100, 30, 6); // past the end
    s.frames(120);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 300) << "the overshoot is announced";
    EXPECT_DOUBLE_EQ(seen.back(), 300) << "and so is the settling back";
}
