/*
 * Checks that a timeline runs its steps in time order as the test clock moves, and that a seek
 * forward runs the steps it passes. The fixture fills one timeline with six steps that each record
 * their own time and the clock's time, so a test can tell a step played on schedule from one
 * pulled in early. Further tests end the timeline by a kill, by its destruction or through its
 * owner.
 */
#include "engine/core/Timeline.hpp"

#include "tests/engine/core/ManualClock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::OwnerToken;
using engine::Timeline;

namespace {

// A replay with steps at fixed times, skipped forward to marks as a viewer taps.
class TimelineTest : public ManualClockTest {
protected:
    void SetUp() override {
        for (double at : {1.5, 3.0, 4.0, 11.0, 14.0, 15.0})
            timeline.at(at, [this, at] { ran.push_back({at, clock.now()}); });
    }

    struct Ran {
        double step, when;
    };
    // Must stay above the timeline, which takes it in its initializer; members are built in
    // declaration order.
    OwnerToken owner;
    Timeline timeline{owner};
    std::vector<Ran> ran;

    std::vector<double> steps() const {
        std::vector<double> out;
        for (const auto& r : ran) out.push_back(r.step);
        return out;
    }
    void skip() {
        double t = timeline.position();
        // Seeks to the first mark still ahead. The comparison is strict, so at position 14 no mark
        // is left and the call does nothing.
        for (double mark : {3.0, 11.0, 14.0})
            if (t < mark) {
                timeline.seek(mark);
                return;
            }
    }
};

} // namespace

TEST_F(TimelineTest, PlaysEachStepAtItsTime) {
    timeline.play();
    advance(16);
    EXPECT_EQ(steps(), (std::vector<double>{1.5, 3, 4, 11, 14, 15}));
    for (const auto& r : ran) EXPECT_NEAR(r.when, r.step, 1e-9);
    EXPECT_TRUE(timeline.finished());
    EXPECT_FALSE(timeline.playing());
}

TEST_F(TimelineTest, SkippingRunsEveryPassedStepOnceInOrderAndPlaysOnFromTheMark) {
    timeline.play();
    advance(1);
    skip(); // to 3: runs 1.5 and 3 now
    EXPECT_EQ(steps(), (std::vector<double>{1.5, 3}));
    EXPECT_DOUBLE_EQ(ran[0].when, 1);
    skip(); // to 11
    skip(); // to 14
    EXPECT_EQ(steps(), (std::vector<double>{1.5, 3, 4, 11, 14}));
    skip(); // past the last mark: nothing
    EXPECT_EQ(ran.size(), 5u);
    advance(1); // the end follows a second after the unit's fate
    EXPECT_EQ(steps(), (std::vector<double>{1.5, 3, 4, 11, 14, 15}));
    // The position was moved to 14 while the clock stood at 1, so step 15 runs at clock time 2.
    EXPECT_NEAR(ran.back().when, 2, 1e-9);
    timeline.seek(2); // backwards: ignored
    EXPECT_EQ(ran.size(), 6u);
}

TEST_F(TimelineTest, KilledOrDestroyedTimelineRunsNoMoreSteps) {
    timeline.play();
    advance(3);
    timeline.kill();
    advance(20);
    EXPECT_EQ(steps(), (std::vector<double>{1.5, 3}));

    auto own = std::make_unique<Timeline>(owner);
    int after = 0;
    // The first step destroys its own timeline while it runs, so even the second step, due at the
    // same moment, must not follow.
    own->at(1, [&] { own.reset(); }).at(1, [&] { ++after; }).at(2, [&] { ++after; });
    own->play();
    advance(3);
    EXPECT_EQ(after, 0);
}

TEST_F(TimelineTest, StepsOfAnOwnerThatIsGoneDoNotRun) {
    auto screen = std::make_unique<OwnerToken>();
    Timeline replay(*screen);
    int runs = 0;
    replay.at(1, [&] { ++runs; }).at(2, [&] { ++runs; });
    replay.play();
    advance(1);
    screen.reset();
    advance(2);
    // A seek past both steps must not run the second one either, now that the owner is gone.
    replay.seek(10);
    EXPECT_EQ(runs, 1);
}
