/*
 * Checks the tween builder and the juggler that runs it: values over time, delays, repeats,
 * replacement, kills, colours, visibility and errors. A tween is built on a target, given
 * accessors for the properties it moves, and begins to act only through start(). After that the
 * clock drives it in frames of 1/60 s, except that a duration of 0 is applied inside start(). The
 * tests read plain fields of a small target after each advance. The target's name for a property
 * matters, since replacing and killing tweens go by target and name.
 */
#include "engine/core/Juggler.hpp"

#include "tests/engine/core/ManualClock.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Accessor;
using engine::AlphaVisibility;
using engine::ColorAccessor;
namespace ease = engine::ease;

namespace {

// A tween target with a few properties.
struct Sprite {
    double x = 0, y = 0, alpha = 1;
    bool visible = true;
    std::uint32_t color = 0;

    // The name is what killTweensOf(sprite, "x") matches, and what lets a later tween of x take
    // over from this one.
    Accessor xProp() { return Accessor::field("x", x); }
    Accessor yProp() { return Accessor::field("y", y); }
    ColorAccessor colorProp() {
        return {"color", [this] { return color; }, [this](std::uint32_t c) { color = c; }};
    }
    AlphaVisibility fade() {
        // Reads the opacity, writes the opacity and writes the visibility, in that order; a tween
        // thus sets both fields through one property.
        return {[this] { return alpha; }, [this](double a) { alpha = a; }, [this](bool v) { visible = v; }};
    }
};

class TweenTest : public ManualClockTest {
protected:
    // Shared ownership lets the juggler notice when the target is gone, as a test below does by
    // dropping its last reference.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::vector<std::string> log;
};

} // namespace

TEST_F(TweenTest, MovesAPropertyOverItsDurationWithCallbacks) {
    int updates = 0;
    auto handle = juggler.tween(sprite, 1.0)
                      .to(sprite->xProp(), 100)
                      .ease(ease::linear)
                      .onStart([&] { log.push_back("start"); })
                      .onUpdate([&] { ++updates; })
                      .onComplete([&] { log.push_back("complete x=" + std::to_string(int(sprite->x))); })
                      .start();
    EXPECT_EQ(sprite->x, 0); // nothing moves before the next advance
    advance(0.5);
    EXPECT_NEAR(sprite->x, 50, 1e-9);
    EXPECT_TRUE(handle.active());
    advance(0.5);
    EXPECT_EQ(sprite->x, 100);
    EXPECT_FALSE(handle.active());
    advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete x=100"}));
    // One second holds 60 frames of 1/60 s, and the extra second after the end adds no update.
    EXPECT_EQ(updates, 60);
}

TEST_F(TweenTest, DefaultEaseIsQuadOut) {
    juggler.tween(sprite, 1.0).to(sprite->xProp(), 1).start();
    advance(0.5);
    // Quad out gives 1 - (1 - t)^2, so halfway through it stands at 1 - 0.25 = 0.75.
    EXPECT_NEAR(sprite->x, 0.75, 1e-9);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    bool started = false;
    juggler.tween(sprite, 1.0)
        .to(sprite->xProp(), 100)
        .delay(0.5)
        .ease(ease::linear)
        .onStart([&] { started = true; })
        .start();
    advance(0.25);
    sprite->x = 50; // changed while the tween waits
    // Stops one frame short of the 0.5 s delay, where the tween must not have touched x yet.
    advance(0.25 - 1.0 / 60);
    EXPECT_FALSE(started);
    EXPECT_EQ(sprite->x, 50);
    // The clock now stands at 1 s, half a second into the move from 50 to 100, hence 75. Had the
    // start value been read in start(), x would be 50.
    advance(0.5 + 1.0 / 60);
    EXPECT_TRUE(started);
    EXPECT_NEAR(sprite->x, 75, 1e-9);
}

TEST_F(TweenTest, TheFrameThatEndsADelayShowsTheStartValue) {
    // Twelve frames of 1/60 s add up to a little less than 0.2 s.
    juggler.tween(sprite, 0.2).autoAlpha(sprite->fade(), 1).delay(0.2).start();
    // Set after start() on purpose: the tween has to pick up this 0 at the end of its delay, not
    // the 1 that was there when it was started.
    sprite->alpha = 0;
    sprite->visible = false;
    for (int frame = 1; frame <= 12; ++frame) {
        advance(1.0 / 60);
        // Were the delay and the first step mixed up on frame 12, the fade could jump ahead; it
        // has to begin near 0.
        EXPECT_LT(sprite->alpha, 0.5) << "frame " << frame;
    }
    advance(0.2);
    EXPECT_EQ(sprite->alpha, 1);
}

TEST_F(TweenTest, RepeatAndYoyoLegs) {
    struct Sample {
        double at;
        double x;
    };
    struct Case {
        int repeat;
        bool yoyo;
        std::vector<Sample> samples; // linear 0 -> 1 over 1 s, times from the start
        double completesAt;          // -1: never
    };
    // With two repeats there are three legs. Without yoyo, 2.25 s is a quarter into the third leg,
    // so x is 0.25. With yoyo the second leg runs backwards: at 1.25 s x is 1 - 0.25 = 0.75, and
    // one repeat ends back at 0, while two repeats end at 1.
    const Case cases[] = {
        {0, false, {{0.5, 0.5}, {1, 1}}, 1},
        {2, false, {{1.5, 0.5}, {2.25, 0.25}, {3, 1}}, 3},
        {1, true, {{0.5, 0.5}, {1.25, 0.75}, {2, 0}}, 2},
        {2, true, {{1.5, 0.5}, {2.25, 0.25}, {3, 1}}, 3},
        {-1, false, {{10.25, 0.25}, {57.5, 0.5}}, -1},
        {-1, true, {{100.25, 0.25}, {101.25, 0.75}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("repeat " + std::to_string(c.repeat) + (c.yoyo ? " yoyo" : ""));
        // A clock for each case, so that sample times count from 0.
        engine::Clock local;
        auto target = std::make_shared<Sprite>();
        double completedAt = -1;
        local.juggler()
            .tween(target, 1.0)
            .to(target->xProp(), 1)
            .ease(ease::linear)
            .repeat(c.repeat)
            .yoyo(c.yoyo)
            .onComplete([&] { completedAt = local.now(); })
            .start();
        for (const auto& s : c.samples) {
            // Advances by the difference to the sample's time, so the samples of a case must be in
            // ascending order.
            local.advance(s.at - local.now());
            EXPECT_NEAR(target->x, s.x, 1e-6) << "at " << s.at;
        }
        // Runs on to 3.5 s, past the latest expected completion at 3 s. The min keeps the step at
        // 0 for the endless cases, whose samples already lie beyond that.
        local.advance(3.5 - std::min(local.now(), 3.5));
        EXPECT_NEAR(completedAt, c.completesAt, 1e-6);
    }
}

TEST_F(TweenTest, NewTweenOfAPropertyReplacesTheRunningOne) {
    auto other = std::make_shared<Sprite>();
    auto first = juggler.tween(sprite, 1.0)
                     .to(sprite->xProp(), 100)
                     .to(sprite->yProp(), 100)
                     .ease(ease::linear)
                     .onComplete([&] { log.push_back("first complete"); })
                     .start();
    // Repeats for ever, so only a replacement or a kill can end it.
    auto pulse = juggler.tween(sprite, 0.5).toColor(sprite->colorProp(), 0xFFFFFF).repeat(-1).yoyo().start();
    juggler.tween(other, 1.0).to(other->xProp(), 100).ease(ease::linear).start(); // same name, other target
    advance(0.5);
    // Takes x away from the first tween at its halfway point; both tweens end at 1 s, so a first
    // tween that still wrote x would show in the check below.
    auto second = juggler.tween(sprite, 0.5).to(sprite->xProp(), -100).ease(ease::linear).start();
    juggler.tween(sprite, 0).toColor(sprite->colorProp(), 0x123456).start(); // at once: ends the pulse
    EXPECT_FALSE(pulse.active());
    EXPECT_EQ(sprite->color, 0x123456u);
    advance(0.5);
    EXPECT_NEAR(sprite->x, -100, 1e-9); // second owns x
    EXPECT_NEAR(sprite->y, 100, 1e-9);  // first still moved y to its end
    EXPECT_NEAR(other->x, 100, 1e-9);
    EXPECT_EQ(sprite->color, 0x123456u);
    // Losing x did not cancel the first tween: it still had y to move, so its completion callback
    // runs.
    EXPECT_EQ(log, std::vector<std::string>{"first complete"});

    // A tween whose every property is taken over stops without completing.
    auto loser =
        juggler.tween(sprite, 1.0).to(sprite->xProp(), 5).onComplete([&] { log.push_back("loser"); }).start();
    advance(0.1);
    juggler.tween(sprite, 1.0).to(sprite->xProp(), 7).start();
    // Long enough for both tweens to end, so a completion of the loser would have shown up in the
    // log.
    advance(2);
    EXPECT_FALSE(loser.active());
    EXPECT_EQ(sprite->x, 7);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, KillTweensOfATargetOrOneOfItsProperties) {
    bool completed = false;
    juggler.tween(sprite, 1.0).to(sprite->xProp(), 100).to(sprite->yProp(), 100).start();
    // Its delay of 5 s is still running when the target is killed at 2 s; the 10 s advance after
    // that would have carried it through to 0.
    auto waiting = juggler.tween(sprite, 1.0).autoAlpha(sprite->fade(), 0).delay(5).start();
    advance(0.5);
    double xAtKill = sprite->x;
    // Names one property, so the same tween goes on moving y to 100.
    juggler.killTweensOf(sprite, "x");
    advance(1);
    EXPECT_EQ(sprite->x, xAtKill);
    EXPECT_EQ(sprite->y, 100);

    juggler.tween(sprite, 1.0).to(sprite->xProp(), 0).onComplete([&] { completed = true; }).start();
    advance(0.5);
    juggler.killTweensOf(sprite);
    double xNow = sprite->x;
    advance(10);
    EXPECT_EQ(sprite->x, xNow);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(waiting.active()); // a tween still in its delay goes too
    EXPECT_EQ(sprite->alpha, 1);
}

TEST_F(TweenTest, AutoAlphaTiesVisibilityToOpacity) {
    // Fading out: visible until the end, invisible at 0.
    juggler.tween(sprite, 1.0).autoAlpha(sprite->fade(), 0).start();
    advance(0.5);
    EXPECT_TRUE(sprite->visible);
    EXPECT_GT(sprite->alpha, 0);
    advance(0.5);
    EXPECT_EQ(sprite->alpha, 0);
    EXPECT_FALSE(sprite->visible);

    // Fading in: visible from the first frame.
    juggler.tween(sprite, 1.0).autoAlpha(sprite->fade(), 1).start();
    // One frame is enough: the sprite was left invisible by the fade out and has to be shown as
    // soon as its alpha rises above 0.
    advance(1.0 / 60);
    EXPECT_TRUE(sprite->visible);
    EXPECT_GT(sprite->alpha, 0);

    // A change at once (duration 0) happens inside start().
    struct Case {
        double alpha;
        bool visible;
    };
    // The order matters: the last case hides a sprite that the two before it left visible, and 0.5
    // shows that partial opacity counts as visible.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{0.5, true}, Case{0, false}}) {
        juggler.tween(sprite, 0).autoAlpha(sprite->fade(), c.alpha).start();
        EXPECT_EQ(sprite->alpha, c.alpha);
        EXPECT_EQ(sprite->visible, c.visible);
    }
}

TEST_F(TweenTest, ColourMovesPerChannelAndStaysInRange) {
    struct Case {
        std::uint32_t from, to, half;
    };
    // Each channel has an even distance to go, so the halfway values are whole numbers: FE is 254,
    // half of it 127, which is 7F. Treated as one number, the first pair would not give 7F007F.
    const Case cases[] = {
        {0xFE0000, 0x0000FE, 0x7F007F},
        {0x102030, 0x302010, 0x202020},
        {0x000000, 0xFEFEFE, 0x7F7F7F},
        {0xABCDEF, 0xABCDEF, 0xABCDEF},
    };
    for (const auto& c : cases) {
        sprite->color = c.from;
        juggler.tween(sprite, 1.0).toColor(sprite->colorProp(), c.to).ease(ease::linear).start();
        advance(0.5);
        EXPECT_EQ(sprite->color, c.half) << std::hex << c.from << " -> " << c.to;
        advance(0.5);
        EXPECT_EQ(sprite->color, c.to);
    }

    // Overshooting eases are clamped per channel instead of spilling into the next one.
    sprite->color = 0x00FF00;
    // The start colour has red and blue at 0 and green at 255, so an ease that first dips below 0
    // would push each channel out of its range. The colour is recorded after each update to see
    // those early frames.
    std::vector<std::uint32_t> seen;
    juggler.tween(sprite, 1.0)
        .toColor(sprite->colorProp(), 0xFF00FF)
        .ease(ease::backIn)
        .onUpdate([&] { seen.push_back(sprite->color); })
        .start();
    advance(1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[1], 0x00FF00u); // red and blue pinned at 0, green at 255 while the ease dips
    EXPECT_EQ(seen.back(), 0xFF00FFu);
}

TEST_F(TweenTest, NothingRunsForATargetThatIsGone) {
    auto target = std::make_shared<Sprite>();
    // A plain pointer, since a shared one captured in the accessors would keep the target alive
    // and the reset below would not destroy it.
    Sprite* raw = target.get();
    int sets = 0;
    bool completed = false;
    juggler.tween(target, 1.0)
        .to({"x", [raw] { return raw->x; }, [raw, &sets](double v) { raw->x = v, ++sets; }}, 10)
        .onComplete([&] { completed = true; })
        .start();
    advance(0.5);
    int setsBefore = sets;
    target.reset();
    advance(1);
    // Comparing the number of setter calls shows that the setter was not called again, without
    // reading the freed target.
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(completed);

    // The same for an object that owns its work through an OwnerToken.
    struct Panel {
        // A member of the panel, so destroying the panel destroys the token and with it the
        // tween's right to run.
        engine::OwnerToken life;
        double width = 0;
    };
    auto panel = std::make_unique<Panel>();
    Panel* p = panel.get();
    juggler.tween(panel->life, 1.0)
        .to({"width", [p] { return p->width; }, [p](double w) { p->width = w; }}, 10)
        .start();
    advance(0.5);
    panel.reset(); // ASan would catch a setter call on the freed panel
    advance(1);
}

TEST_F(TweenTest, TweenWithoutPropertiesIsAWaitThatCompletes) {
    bool done = false;
    // Shorter than a frame but not 0, so it completes on the next advance and not inside start().
    juggler.tween(sprite, 0.001).onComplete([&] { done = true; }).start();
    EXPECT_FALSE(done);
    advance(1.0 / 60);
    EXPECT_TRUE(done); // on the next frame
}

TEST_F(TweenTest, ImmediateTweenRunsItsCallbacksInOrderInsideStart) {
    juggler.tween(sprite, 0)
        .to(sprite->xProp(), 3)
        .onStart([&] { log.push_back("start"); })
        .onUpdate([&] { log.push_back("update x=" + std::to_string(int(sprite->x))); })
        .onComplete([&] { log.push_back("complete"); })
        .start();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update x=3", "complete"}));
}

TEST_F(TweenTest, TweenStartedInACallbackBeginsOnTheNextAdvance) {
    // The callback runs during the frame at 0.5 s. The new tween must not use up any of that
    // frame, so y is still 0 after it.
    juggler.tween(sprite, 0.5)
        .to(sprite->xProp(), 10)
        .onComplete([&] { juggler.tween(sprite, 1.0).to(sprite->yProp(), 60).ease(ease::linear).start(); })
        .start();
    advance(0.5);
    EXPECT_EQ(sprite->y, 0);
    advance(1.0 / 60);
    // One frame of 1/60 s into a linear second-long move to 60 gives 1.
    EXPECT_NEAR(sprite->y, 1, 1e-9);
}

TEST_F(TweenTest, BadInputIsReportedWithASafeDefault) {
    testing_support::ErrorCapture errors;
    auto throwing =
        juggler.tween(sprite, 1.0)
            .to({"x", [] { return 0.0; }, [](double) { throw std::runtime_error("setter broke"); }}, 1)
            .start();
    advance(0.1);
    EXPECT_FALSE(throwing.active());                                     // stopped, not retried every frame
    juggler.tween(sprite, -1).to(sprite->xProp(), 4).repeat(-7).start(); // bad duration and repeat
    juggler.tween(sprite, 1).to({"y", nullptr, nullptr}, 4).start();     // no accessors
    // The builder is dropped without start(), which is reported as an error; x must not move to 9.
    juggler.tween(sprite, 1).to(sprite->xProp(), 9);                     // never started
    advance(0.1);
    EXPECT_EQ(sprite->x, 4);
    // One for the throwing setter, two for the duration and the repeat count, one for the missing
    // accessors and one for the tween not started.
    EXPECT_EQ(errors.reports.size(), 5u);
}
