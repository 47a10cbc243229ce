/*
 * Covers how a clock turns uneven time steps into whole frames, and how listeners, the main clock
 * and bad input behave around that. Time left over from a step is kept for the next one, and the
 * reported time counts whole frames only.
 */
#include "engine/core/Clock.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using engine::Clock;

TEST(ClockTest, AdvancesInWholeFramesAndCarriesTheRest) {
    struct Case {
        std::vector<double> steps;
        std::int64_t frames;
    };
    // At 60 frames a second, 0.01 + 0.01 + 0.015 = 0.035 s holds two frames (0.0333 s), though no
    // single step holds one.
    const Case cases[] = {
        {{1.0}, 60},
        {{0.5, 0.5}, 60},
        {{0.01}, 0},
        {{0.01, 0.01}, 1}, // 0.02 s holds one frame, 0.0033 s carried
        {{0.01, 0.01, 0.015}, 2},
        {{2.5}, 150},
    };
    for (const auto& c : cases) {
        Clock clock;
        for (double s : c.steps) clock.advance(s);
        EXPECT_EQ(clock.frame(), c.frames);
        EXPECT_DOUBLE_EQ(clock.now(), static_cast<double>(c.frames) / 60.0);
    }
}

TEST(ClockTest, FrameListenersRunEveryFrameUntilTheirSubscriptionEnds) {
    Clock clock(0.1);
    std::vector<double> seconds;
    engine::Subscription late;
    auto each = clock.onFrame([&](double s) {
        seconds.push_back(s);
        // The check keeps later frames from subscribing again, which would replace the running
        // subscription.
        if (!late.connected()) late = clock.onFrame([&](double) { seconds.push_back(-1); });
    });
    clock.tick();
    EXPECT_EQ(seconds, std::vector<double>{0.1}); // added during a frame: runs from the next one
    clock.advanceFrames(2);
    EXPECT_EQ(seconds, (std::vector<double>{0.1, 0.1, -1, 0.1, -1}));
    each.reset();
    late.reset();
    clock.advanceFrames(3);
    EXPECT_EQ(seconds.size(), 5u);
    // 1 + 2 + 3 frames: the clock keeps counting with no listener left.
    EXPECT_EQ(clock.frame(), 6);
}

TEST(ClockTest, MainScopeInstallsATestClockAndRestoresThePrevious) {
    // Taken before any scope is installed, so the last line can tell that the very same clock is
    // back.
    Clock& engineClock = Clock::main();
    Clock outer, inner;
    {
        Clock::MainScope useOuter(outer);
        EXPECT_EQ(&Clock::main(), &outer);
        {
            Clock::MainScope useInner(inner);
            EXPECT_EQ(&Clock::main(), &inner);
        }
        EXPECT_EQ(&Clock::main(), &outer);
    }
    EXPECT_EQ(&Clock::main(), &engineClock);
}

TEST(ClockTest, BadTimeIsReportedAndIgnored) {
    testing_support::ErrorCapture errors;
    Clock clock;
    clock.advance(-1);
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    clock.advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.frame(), 0);
    EXPECT_EQ(errors.reports.size(), 3u);
    // A frame length of zero could never divide time into frames, so the default length is used
    // instead.
    Clock fallback(0);
    EXPECT_DOUBLE_EQ(fallback.frameSeconds(), Clock::kFrameSeconds);
}
