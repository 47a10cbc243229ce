// The countdown bar: its width and colour over a run, the run-out sound, stopping, hiding, and
// starts that count nothing.
#include "game/views/components/TimerPanel.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/models/Player.hpp"
#include "tests/game/panels/PanelScene.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using game::TimerPanel;

namespace {

constexpr const char* kRunOut = "timeRunOut";

// Packs the channels as 0xRRGGBB: rgb(64, 255, 102) is 0x40FF66. Nothing is masked, so a channel
// outside 0 to 255 would spill into its neighbours.
std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// Calls the bar's own methods and sends no events, so what is seen here is the bar's behaviour
// without the mediator's part in it.
class TimerPanelTest : public ::testing::Test {
protected:
    TimerPanelTest() {
        scene.subLayer->addChild(timer);
        timer->create();
    }

    double fraction() const { return timer->fillWidth() / timer->fullWidth(); }
    size_t runOuts() const { return scene.sounds.count(kRunOut); }

    panels_test::PanelScene scene;
    std::shared_ptr<TimerPanel> timer = std::make_shared<TimerPanel>();
};

TEST_F(TimerPanelTest, StartsHiddenAndIdleWithAFullGreenBar) {
    EXPECT_FALSE(timer->visible());
    EXPECT_EQ(timer->alpha(), 0);
    EXPECT_FALSE(timer->running());
    // The bar is full before a first run, so width alone does not tell an idle bar from one just
    // started; running() does.
    EXPECT_DOUBLE_EQ(fraction(), 1);
    EXPECT_EQ(timer->fillColor(), rgb(64, 255, 102));
    EXPECT_EQ(timer->messageTF()->text(), "");
}

TEST_F(TimerPanelTest, AFifteenSecondRunEmptiesTheBarAndTurnsItFromGreenToRed) {
    struct Sample {
        double at;       // seconds since the start
        double fraction; // of the fill still shown
        std::uint32_t color;
        size_t runOuts;
    };
    // f is the time used; red = 64 + floor(191 f), green = 255 - floor(191 f).
    const Sample samples[] = {
        {0, 1, rgb(64, 255, 102), 0},
        {0.5, 29.0 / 30, rgb(70, 249, 102), 0},  // half way through the first second's slide
        {5, 2.0 / 3, rgb(127, 192, 102), 0},     // f = 1/3
        {11.9, 3.1 / 15, rgb(215, 104, 102), 0}, // just before the tick that leaves 3 s
        {12, 3.0 / 15, rgb(216, 103, 102), 1},   // the run-out sound starts here
        {14, 1.0 / 15, rgb(242, 77, 102), 1},
        {15, 0, rgb(255, 64, 102), 1}, // empty exactly at the end
        {17, 0, rgb(255, 64, 102), 1}, // and stays so, with one sound in all
    };
    timer->show();
    timer->start(15);
    double now = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Samples give absolute times while advance takes a step, so going from 0.5 to 5 moves 4.5
        // s. The samples must stay in rising order.
        scene.advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(fraction(), s.fraction, 1e-6);
        // The colour is compared with the formula for the expected width and then with fixed
        // numbers, so a change to colorFor cannot slip through by agreeing with itself.
        EXPECT_EQ(timer->fillColor(), TimerPanel::colorFor(1 - s.fraction));
        EXPECT_EQ(timer->fillColor(), s.color);
        EXPECT_EQ(runOuts(), s.runOuts);
    }
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->remainingTime(), 0);
}

TEST_F(TimerPanelTest, TheRunOutSoundStartsAtTheTickThatLeavesFewerThanFourSeconds) {
    // Ticks come once a second. From 15 the tick at 12 s leaves 3, and from 4 the one at 1 s does.
    // Runs of 3, 2 and 1 start below four already, yet the sound waits for their first tick at 1
    // s, even where that tick leaves 0.
    const std::pair<int, double> cases[] = {{15, 12}, {10, 7}, {4, 1}, {3, 1}, {2, 1}, {1, 1}};
    for (const auto& [seconds, soundAt] : cases) {
        SCOPED_TRACE(seconds);
        // The sound count runs on over the cases, so each one compares with the count at its own
        // start.
        const size_t before = runOuts();
        timer->start(seconds);
        scene.advance(soundAt - 0.05);
        EXPECT_EQ(runOuts(), before);
        scene.advance(0.1);
        EXPECT_EQ(runOuts(), before + 1);
        scene.advance(seconds + 2.0); // past the end: still one
        EXPECT_EQ(runOuts(), before + 1);
    }
}

TEST_F(TimerPanelTest, StopFreezesTheBarWhereItIsAndKeepsItShown) {
    timer->show();
    timer->start(15);
    scene.advance(5);
    timer->stop();
    // Only 10 s were left, so 20 s would have emptied a bar that was still running. 10/15 stays on
    // show.
    scene.advance(20);
    EXPECT_NEAR(fraction(), 2.0 / 3, 1e-6);
    EXPECT_EQ(timer->fillColor(), rgb(127, 192, 102));
    EXPECT_TRUE(timer->visible());
    EXPECT_EQ(timer->alpha(), 1);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(runOuts(), 0u);

    // A stop inside the last seconds leaves the sound playing.
    timer->start(3);
    // The tick at 1 s leaves 2 and plays the sound, so the stop at 1.5 s comes while the sound is
    // on. Unlike hide, stop does not end it.
    scene.advance(1.5);
    timer->stop();
    EXPECT_EQ(runOuts(), 1u);
    EXPECT_TRUE(scene.sounds.stopped().empty());
}

TEST_F(TimerPanelTest, AStartWhileRunningRefillsTheBarAndCountsTheNewRun) {
    timer->start(15);
    // Half a second into a slide, so the new start has to drop an unfinished slide as well as the
    // old ticks.
    scene.advance(8.5);
    timer->start(10);
    EXPECT_DOUBLE_EQ(fraction(), 1);
    EXPECT_EQ(timer->remainingTime(), 10);
    // The old run would have reached its 12 s tick 3.5 s into the new one. The single sound
    // counted at the end shows that it no longer ticks.
    scene.advance(5);
    EXPECT_NEAR(fraction(), 0.5, 1e-6);
    scene.advance(5);
    EXPECT_NEAR(fraction(), 0, 1e-9);
    EXPECT_EQ(runOuts(), 1u); // from the second run, at its 7 s
}

TEST_F(TimerPanelTest, HideStopsTheTickingAndTheRunOutSoundAtOnce) {
    timer->show();
    timer->start(5);
    // The tick at 2 s leaves 3 of the 5 s, so the sound has just begun.
    scene.advance(2.2);
    ASSERT_EQ(runOuts(), 1u);
    timer->hide();
    // Checked before time moves on: sound, ticking and touch end with the call itself, while
    // visible() changes after the fade.
    EXPECT_EQ(scene.sounds.stopped(), std::vector<std::string>{kRunOut});
    EXPECT_FALSE(timer->running());
    EXPECT_FALSE(timer->touchable());
    scene.advance(TimerPanel::FADE_TIME);
    EXPECT_FALSE(timer->visible());
    scene.advance(5);
    EXPECT_EQ(runOuts(), 1u);
}

TEST_F(TimerPanelTest, MessagesSayWhoPlaysAndOnlyThePlayerSeesTheFill) {
    timer->setQuestionMessage(false);
    timer->start(5);
    EXPECT_EQ(timer->messageTF()->text(), "Watch the others answer");
    EXPECT_FALSE(timer->fill()->visible());
    // From 5 s the tick at 2 s leaves 3, so the sound has played although the fill is hidden.
    scene.advance(2.5);
    EXPECT_EQ(runOuts(), 1u); // the watcher hears the run-out too

    timer->setQuestionMessage(true);
    EXPECT_EQ(timer->messageTF()->text(), "Answer now!");
    EXPECT_TRUE(timer->fill()->visible());

    auto other = std::make_shared<game::Player>();
    other->name = "Boyana";
    struct Case {
        bool local, attack;
        const char* text;
    };
    const Case cases[] = {
        {true, true, "Choose a territory to attack"},
        {true, false, "Choose a territory"},
        {false, true, "Boyana chooses a target"},
        {false, false, "Boyana chooses a territory"},
    };
    for (const Case& c : cases) {
        // The player is passed in every case, but the name appears only in the texts for a player
        // who is not local.
        timer->setSelectionMessage(other, c.local, c.attack);
        EXPECT_EQ(timer->messageTF()->text(), c.text);
        EXPECT_EQ(timer->fill()->visible(), c.local);
    }
}

TEST_F(TimerPanelTest, AStartOfNoSecondsShowsAnEmptyBarAndStartsNoTimer) {
    for (int seconds : {0, -1, -30}) {
        SCOPED_TRACE(seconds);
        // A live run comes first, so the start of no seconds must also cancel it. Only 2 s pass,
        // well before the 12 s at which that run would play its sound.
        timer->start(15);
        scene.advance(2);
        timer->start(seconds);
        EXPECT_DOUBLE_EQ(fraction(), 0);
        // The colour agrees with the empty width: all time used, f = 1, gives red 64 + 191 = 255
        // and green 255 - 191 = 64.
        EXPECT_EQ(timer->fillColor(), rgb(255, 64, 102));
        EXPECT_FALSE(timer->running());
        scene.advance(60);
        EXPECT_DOUBLE_EQ(fraction(), 0);
        EXPECT_EQ(runOuts(), 0u);
    }
}

TEST_F(TimerPanelTest, ColourChannelsStayInRangeForAnyFraction) {
    // Without the limit, -0.5 would push green to 255 + 95 = 350 and spoil the red channel once
    // packed. Fractions below 0 count as 0 and those above 1 as 1.
    EXPECT_EQ(TimerPanel::colorFor(-0.5), rgb(64, 255, 102));
    EXPECT_EQ(TimerPanel::colorFor(0), rgb(64, 255, 102));
    EXPECT_EQ(TimerPanel::colorFor(1), rgb(255, 64, 102));
    EXPECT_EQ(TimerPanel::colorFor(3), rgb(255, 64, 102));
    // NaN fails every ordered comparison, and converting it to an integer is undefined in C++, so
    // it must be settled before the channels are worked out. It counts as time used up.
    EXPECT_EQ(TimerPanel::colorFor(std::nan("")), rgb(255, 64, 102));
}

TEST_F(TimerPanelTest, DestroyTwiceIsHarmlessAndEndsTheRun) {
    timer->show();
    timer->start(3);
    // The first tick, at 1 s, leaves 2 and plays the sound, so destroy has both a run and a sound
    // to end.
    scene.advance(1.2);
    timer->destroy();
    timer->destroy();
    scene.advance(5);
    EXPECT_EQ(runOuts(), 1u);
    // One stop for two destroys: the second call finds nothing left to do.
    EXPECT_EQ(scene.sounds.stopped().size(), 1u);
    timer->start(5); // after destroy: nothing
    timer->stop();
    timer->hide();
    EXPECT_EQ(timer->numChildren(), 0u);
}

TEST_F(TimerPanelTest, TheBarLiesNearTheTopOnPhonesAndTablets) {
    const engine::Rectangle& vp = scene.layout().visVP;
    engine::Rectangle r = timer->getBounds(scene.stage.get());
    // BAR_RECT holds percentages of the visible viewport, hence the division by 100; the bounds
    // are read in stage coordinates to match.
    EXPECT_NEAR(r.x, vp.x + vp.width * TimerPanel::BAR_RECT.x / 100, 0.01);
    EXPECT_NEAR(r.y, vp.y + vp.height * TimerPanel::BAR_RECT.y / 100, 0.01);
    EXPECT_NEAR(r.width, vp.width * TimerPanel::BAR_RECT.width / 100, 0.01);
    EXPECT_LT(r.bottom(), vp.height * 0.11);
}

} // namespace
