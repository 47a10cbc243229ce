/*
 * Tests work scheduled on a juggler: delayed calls first, then their interplay with tweens,
 * timers, timelines and animations. The fixture's clock moves only when a test advances it, so due
 * times can be checked to the exact frame. Callbacks write to a shared log, and the order of its
 * entries is what most tests compare. Owners decide the lifetime of scheduled work: it can be
 * cancelled through them, and it is skipped once they are gone.
 */
#include "engine/core/Juggler.hpp"
#include "engine/core/Timeline.hpp"
#include "engine/core/Timer.hpp"

#include "tests/engine/core/ManualClock.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Juggler;
using engine::OwnerToken;

namespace {

class DelayedCallTest : public ManualClockTest {
protected:
    std::vector<std::string> log;
    // The text is captured by value, since the parameter is gone by the time the call runs. The
    // log is reached through the fixture, which must outlive the returned function.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

} // namespace

TEST_F(DelayedCallTest, RunsOnceOnTheFrameItIsDue) {
    OwnerToken owner;
    auto handle = juggler.delayedCall(owner, 1.0, note("due"));
    // One second is 60 frames, so after 59 the call must still be waiting and the next frame must
    // run it.
    clock.advanceFrames(59);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(handle.active());
    clock.advanceFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"due"});
    EXPECT_FALSE(handle.active());
    advance(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DelayedCallTest, RunsInTimeOrderAndTiesInSchedulingOrder) {
    OwnerToken owner;
    juggler.delayedCall(owner, 3, note("3 s"));
    juggler.delayedCall(owner, 1, note("1 s a"));
    juggler.delayedCall(owner, 2, note("2 s"));
    juggler.delayedCall(owner, 1, note("1 s b"));
    // Goes straight to the juggler, so all four calls fall due within the same step and only the
    // sorting by due time can give the right order.
    juggler.advanceTime(10); // one long step still keeps the order
    EXPECT_EQ(log, (std::vector<std::string>{"1 s a", "1 s b", "2 s", "3 s"}));
}

TEST_F(DelayedCallTest, ZeroDelayScheduledInsideACallRunsOnTheNextAdvance) {
    OwnerToken owner;
    juggler.delayedCall(owner, 0.5, [&] {
        log.push_back("outer");
        // Waiting for the next advance means that a call which reschedules itself with no delay
        // cannot loop forever inside one step.
        juggler.delayedCall(owner, 0, note("inner"));
    });
    advance(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"outer"});
    clock.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(DelayedCallTest, CancelByHandleOwnerTagAndTagAcrossOwners) {
    enum class Cancel { Handle, Owner, OwnerAndTag, Tag };
    struct Case {
        Cancel how;
        std::vector<std::string> remaining;
    };
    // Each case lists the calls that survive its cancellation, out of the same four made for every
    // round.
    const Case cases[] = {
        {Cancel::Handle, {"a:show", "a:hide", "b:show"}},
        {Cancel::Owner, {"b:show", "b:hide"}},
        {Cancel::OwnerAndTag, {"a:hide", "b:show", "b:hide"}},
        {Cancel::Tag, {"a:hide", "b:hide"}},
    };
    for (const auto& c : cases) {
        log.clear();
        // Fresh owners for each round. The advance at the end runs whatever was not cancelled, so
        // nothing is carried into the next case.
        OwnerToken a, b;
        juggler.delayedCall(a, 1, note("a:show"), "show");
        juggler.delayedCall(a, 1, note("a:hide"), "hide");
        juggler.delayedCall(b, 1, note("b:show"), "show");
        auto last = juggler.delayedCall(b, 1, note("b:hide"), "hide");
        switch (c.how) {
        case Cancel::Handle:
            last.cancel();
            break;
        case Cancel::Owner:
            juggler.cancelDelayedCalls(a);
            break;
        case Cancel::OwnerAndTag:
            juggler.cancelDelayedCalls(a, "show");
            break;
        case Cancel::Tag:
            // Takes no owner, so it removes the "show" calls of both a and b.
            juggler.cancelDelayedCallsTagged("show");
            break;
        }
        advance(1);
        EXPECT_EQ(log, c.remaining) << static_cast<int>(c.how);
    }
}

TEST_F(DelayedCallTest, CallOfAnOwnerThatIsGoneIsSkipped) {
    auto shared = std::make_shared<int>(0);
    juggler.delayedCall(shared, 1, note("shared"));
    auto token = std::make_unique<OwnerToken>();
    juggler.delayedCall(*token, 1, note("token"));
    // An empty owner ties the call to nobody, so there is nothing whose end could cancel it.
    juggler.delayedCall(engine::Owner{}, 1, note("nobody"));
    shared.reset();
    token.reset();
    advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"nobody"});
}

TEST_F(DelayedCallTest, SharedOwnerStaysAliveForItsCall) {
    struct Screen {
        explicit Screen(std::vector<std::string>* log) : log(log) {}
        ~Screen() { log->push_back("freed"); }
        std::vector<std::string>* log;
    };
    auto holder = std::make_shared<Screen>(&log);
    Screen* raw = holder.get();
    // The raw pointer adds no ownership. After the reset, only the juggler's own hold on the
    // shared owner keeps the object alive until the call returns, which is why "freed" is logged
    // last.
    juggler.delayedCall(holder, 1, [&, raw] {
        holder.reset(); // the last outside owner lets go during the call
        raw->log->push_back("still usable");
    });
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"still usable", "freed"}));
}

TEST_F(DelayedCallTest, ThrowingCallIsReportedAndTheNextStillRuns) {
    testing_support::ErrorCapture errors;
    OwnerToken owner;
    // Scheduled first for the same due time, so the throw happens before the other call has had
    // its turn.
    juggler.delayedCall(
        owner, 1, [] { throw std::runtime_error("broken step"); }, "step");
    juggler.delayedCall(owner, 1, note("next"));
    advance(1);
    EXPECT_EQ(log, std::vector<std::string>{"next"});
    ASSERT_FALSE(errors.reports.empty());
    EXPECT_NE(errors.reports[0].find("broken step"), std::string::npos);
}

TEST_F(DelayedCallTest, CancellingAnOwnerStopsItsTweensCallsTimersAndTimelinesAtOnce) {
    OwnerToken owner, bystander;
    double x = 0;
    auto tween = juggler.tween(owner, 2).to(engine::Accessor::field("x", x), 10).start();
    auto call = juggler.delayedCall(owner, 2, note("call"));
    // Ticks at 0.5 s and 1 s come before the cancellation, which explains the two entries in the
    // log. The timeline step at 1.5 s and the call at 2 s are still ahead.
    engine::Timer timer(owner, 0.5);
    auto ticks = timer.onTick(note("tick"));
    timer.start();
    engine::Timeline timeline(owner);
    timeline.at(1.5, note("step"));
    timeline.play();
    juggler.delayedCall(bystander, 2, note("bystander"));

    advance(1);
    juggler.cancelAll(owner);
    EXPECT_FALSE(tween.active());
    EXPECT_FALSE(call.active());
    EXPECT_FALSE(timer.running());
    EXPECT_FALSE(timeline.playing());
    // The tween is half done at this moment. Cancelling must leave the value where it is, neither
    // finishing the move nor undoing it.
    double xAtCancel = x;
    advance(2);
    EXPECT_EQ(x, xAtCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "bystander"}));
}

TEST_F(DelayedCallTest, MainJugglerFollowsTheInstalledClock) {
    EXPECT_EQ(&Juggler::main(), &clock.juggler());
    Juggler::main().delayedCall({}, 0.1, note("main"));
    advance(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"main"});
}

TEST_F(DelayedCallTest, AnimationRunsEveryAdvanceUntilItSaysStop) {
    OwnerToken owner;
    std::vector<double> steps;
    auto handle = juggler.animate(owner, [&](double s) {
        steps.push_back(s);
        // Returning false ends the animation: the third step sees a size of 3, so two of the five
        // frames pass without a call.
        return steps.size() < 3;
    });
    clock.advanceFrames(5);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(steps[0], 1.0 / 60);
    EXPECT_FALSE(handle.active());
}

TEST_F(DelayedCallTest, ClearDropsEverythingAndFreesWhatCallbacksHold) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    OwnerToken owner;
    double x = 0;
    juggler.delayedCall(owner, 1, [held, this] { log.push_back("call"); });
    juggler.tween(owner, 1).to(engine::Accessor::field("x", x), 1).onComplete([held] {}).start();
    // From here on only the two callbacks own the integer, so the weak pointer expires only if
    // clearing destroys both of them.
    held.reset();
    juggler.clear();
    EXPECT_TRUE(watch.expired());
    advance(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(x, 0);
}
