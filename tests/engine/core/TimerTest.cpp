/*
 * Checks how a timer counts its ticks on the test clock and when it completes, stops or refuses to
 * run. Listeners count the ticks, and the clock is advanced by hand, so the expected counts are
 * exact. A timer is bound to an owner, either a token or a shared pointer, and its end stops the
 * timer. Settings out of range are replaced and reported, which the last test reads from an error
 * capture.
 */
#include "engine/core/Timer.hpp"

#include "tests/engine/core/ManualClock.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::OwnerToken;
using engine::Timer;

namespace {

class TimerTest : public ManualClockTest {
protected:
    OwnerToken owner;
};

} // namespace

TEST_F(TimerTest, TicksItsRepeatCountThenCompletesOnce) {
    struct Case {
        int repeatCount;
        int ticksAfter10s;
        int completions;
    };
    // In 10 s at one tick a second, a count of 3 gives three ticks and one completion, forever
    // gives ten and none, and 0 gives neither.
    const Case cases[] = {{1, 1, 1}, {3, 3, 1}, {Timer::forever, 10, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeatCount);
        Timer timer(owner, 1.0, c.repeatCount);
        std::vector<double> tickTimes;
        int completions = 0;
        auto t = timer.onTick([&] { tickTimes.push_back(clock.now()); });
        auto d = timer.onComplete([&] {
            EXPECT_FALSE(timer.running());
            ++completions;
        });
        // The cases share one clock, which keeps running between them, so tick times are measured
        // from here.
        double start = clock.now();
        timer.start();
        advance(10);
        EXPECT_EQ(static_cast<int>(tickTimes.size()), c.ticksAfter10s);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(timer.currentCount(), c.ticksAfter10s);
        for (size_t i = 0; i < tickTimes.size(); ++i) EXPECT_NEAR(tickTimes[i] - start, i + 1.0, 1e-9);
    }
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItAndStartWaitsAWholeInterval) {
    Timer timer(owner, 1.0, 5);
    timer.start();
    advance(2.5);
    timer.stop();
    EXPECT_EQ(timer.currentCount(), 2);
    EXPECT_FALSE(timer.running());
    advance(3);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start();
    // The half second left over from the 2.5 s is not carried over: the third tick needs a full
    // second after this start.
    advance(0.5);
    EXPECT_EQ(timer.currentCount(), 2);
    advance(0.5);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    // Counting begins again from 0, so the 5 s below give two ticks and no more.
    timer.setRepeatCount(2);
    timer.start();
    advance(5);
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(TimerTest, ListenersMayStopOrDestroyTheTimerWhileItTicks) {
    auto timer = std::make_unique<Timer>(owner, 0.5);
    int ticks = 0;
    auto t = timer->onTick([&] {
        if (++ticks == 2) timer->stop();
    });
    timer->start();
    advance(3);
    EXPECT_EQ(ticks, 2);

    timer->start();
    // The counting listener is still attached, so ticks reaches 3 before the timer is gone;
    // without the reset, 3 s would give six more ticks.
    auto destroyer = timer->onTick([&] { timer.reset(); });
    advance(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer, nullptr);
}

TEST_F(TimerTest, StopsWithItsOwnerOrWhenDestroyed) {
    int ticks = 0;
    {
        Timer scoped(owner, 0.1);
        auto t = scoped.onTick([&] { ++ticks; });
        scoped.start();
        advance(0.1);
    }
    auto shared = std::make_shared<int>(0);
    Timer ownedByShared(shared, 0.1);
    auto t = ownedByShared.onTick([&] { ++ticks; });
    ownedByShared.start();
    advance(0.1);
    shared.reset();
    // The timer reports the loss of its owner at once, without an advance in between.
    EXPECT_FALSE(ownedByShared.running());
    advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, BadSettingsAreReportedWithASafeDefault) {
    testing_support::ErrorCapture errors;
    Timer zeroInterval(owner, 0, 3);
    EXPECT_DOUBLE_EQ(zeroInterval.interval(), 0.001);
    Timer badCount(owner, 1, -5);
    EXPECT_EQ(badCount.repeatCount(), 0);
    badCount.start();
    EXPECT_FALSE(badCount.running()); // no endless timer from a bad count
    // One report for the interval of 0 and one for the count of -5.
    EXPECT_EQ(errors.reports.size(), 2u);
}
