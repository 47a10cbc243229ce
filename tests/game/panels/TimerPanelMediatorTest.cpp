// The timer bar's mediator: each event of both modes to its calls on the attached bar, and
// nothing once the bar has gone.
#include "game/mediators/TimerPanelMediator.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/data/Answer.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "tests/game/panels/PanelScene.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

#include <cstdint>

using game::MainGameEvent;
using game::TimerPanel;

namespace {

class TimerPanelMediatorTest : public ::testing::Test {
protected:
    // The order matters to the tests: the bar joins the display first and is built second, and
    // from then on the mediator holds it.
    TimerPanelMediatorTest() {
        scene.subLayer->addChild(timer); // the game screen adds it ...
        timer->create();                 // ... and builds it
    }

    void answer() {
        // The question is null and the answer blank, since the bar stops on the event itself and
        // needs nothing from either.
        game::QuestionEvent e(game::QuestionEvent::SEND_ANSWER, nullptr, std::make_shared<game::Answer>());
        scene.dispatcher().dispatchEvent(e);
    }
    // Alpha must be exactly 1, so during a fade neither this nor gone() needs to hold; tests
    // advance by FADE_TIME before asking.
    bool shown() const { return timer->visible() && timer->alpha() == 1 && timer->touchable(); }
    bool gone() const { return !timer->visible() && !timer->touchable(); }
    double fraction() const { return timer->fillWidth() / timer->fullWidth(); }

    // Declared before the bar, so the scene is built first and is still there when the fixture
    // lets go of its pointer to the bar.
    panels_test::PanelScene scene;
    std::shared_ptr<TimerPanel> timer = std::make_shared<TimerPanel>();
};

TEST_F(TimerPanelMediatorTest, EachEventStartsStopsOrHidesTheBar) {
    EXPECT_EQ(scene.timerMediator->timerPanel(), timer);
    // Eight is the seven event types in the rows below plus SEND_ANSWER.
    EXPECT_EQ(scene.timerMediator->listenerCount(), 8u);
    struct Row {
        const char* event;
        std::any data;
        bool shown; // after the 0.2 s fade
        bool running;
        int seconds; // of the run started, 0 for none
    };
    // The rows share one bar and their order counts: every hiding event follows one that showed
    // the bar, so it has something to hide and a run to end.
    const Row rows[] = {
        {MainGameEvent::SHOW_BATTLE_QUESTION, {}, true, true, 15},
        {MainGameEvent::HIDE_BATTLE_QUESTION, {}, false, false, 0},
        {MainGameEvent::START_TIMER, 9, true, true, 9},
        {MainGameEvent::SHOW_DIGITAL_ANSWERS, {}, false, false, 0},
        {MainGameEvent::START_TIMER, 12, true, true, 12},
        {MainGameEvent::SHOW_MULTIPLE_ANSWERS, {}, false, false, 0},
        {MainGameEvent::START_TERR_SELECTION, {}, true, true, 10},
        {MainGameEvent::TERRITORY_SELECTED, 4, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        scene.send(row.event, row.data);
        scene.advance(TimerPanel::FADE_TIME);
        EXPECT_EQ(shown(), row.shown);
        EXPECT_EQ(gone(), !row.shown);
        EXPECT_EQ(timer->running(), row.running);
        // The fade is shorter than the first one-second tick, so the whole number of seconds is
        // still left: 9 after START_TIMER with 9.
        if (row.seconds) {
            EXPECT_EQ(timer->remainingTime(), row.seconds);
        }
    }
}

TEST_F(TimerPanelMediatorTest, ABattleQuestionRunsFifteenSecondsForTheAnsweringPlayer) {
    // Sets the watcher's text and hides the fill first, so the checks below prove that the event
    // itself switched both back.
    timer->setQuestionMessage(false);
    scene.send(MainGameEvent::SHOW_BATTLE_QUESTION);
    EXPECT_EQ(timer->messageTF()->text(), "Answer now!");
    EXPECT_TRUE(timer->fill()->visible());
    scene.advance(15);
    EXPECT_NEAR(fraction(), 0, 1e-9);
    EXPECT_TRUE(shown()); // the bar sends nothing and stays until the question goes
}

TEST_F(TimerPanelMediatorTest, AnAnswerFreezesTheBarUntilTheQuestionIsHidden) {
    scene.send(MainGameEvent::SHOW_BATTLE_QUESTION);
    scene.advance(6);
    answer();
    scene.advance(3);
    // 6 of 15 s were used when the answer came, which leaves 9/15 = 0.6; a bar still running would
    // be at 6/15 after the extra 3 s.
    EXPECT_NEAR(fraction(), 9.0 / 15, 1e-6);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(timer->running());
    scene.send(MainGameEvent::HIDE_BATTLE_QUESTION);
    scene.advance(TimerPanel::FADE_TIME);
    EXPECT_TRUE(gone());

    // The same in conquest.
    scene.send(MainGameEvent::START_TIMER, 9);
    scene.advance(4);
    answer();
    scene.advance(3);
    // 9 - 4 = 5 s were left at the answer. Had the run gone on, 2/9 would remain.
    EXPECT_NEAR(fraction(), 5.0 / 9, 1e-6);
    EXPECT_TRUE(shown());
}

TEST_F(TimerPanelMediatorTest, TheSecondsOfStartTimerAreReadFromAnyNumber) {
    testing_support::ErrorCapture errors;
    struct Case {
        std::any data;
        int seconds;
    };
    // Integers of both widths are accepted and 8.9 is cut to 8. The text "9" is not parsed. -3 is
    // a number, so it starts nothing but is not reported as an error, and as it follows the run of
    // 8 s it also shows that such a start ends a run in progress.
    const Case cases[] = {
        {9, 9}, {std::int64_t{7}, 7}, {8.9, 8}, {-3, -3}, {std::string("9"), 0}, {std::any{}, 0},
    };
    for (const Case& c : cases) {
        scene.send(MainGameEvent::START_TIMER, c.data);
        // Checked with no time passed, as the start takes place inside the dispatch.
        EXPECT_EQ(timer->running(), c.seconds > 0);
        if (c.seconds > 0) {
            EXPECT_EQ(timer->remainingTime(), c.seconds);
        } else {
            EXPECT_DOUBLE_EQ(fraction(), 0); // nothing to count: an empty bar
        }
    }
    EXPECT_EQ(errors.reports.size(), 2u); // the text and the missing payload
}

TEST_F(TimerPanelMediatorTest, OnceTheBarLeavesTheDisplayNoEventReachesIt) {
    scene.send(MainGameEvent::SHOW_BATTLE_QUESTION);
    scene.advance(1);
    // Leaving the display does more than detach the bar: it is destroyed, and the mediator lets go
    // of it and of its eight listeners.
    timer->removeFromParent();
    EXPECT_EQ(scene.timerMediator->timerPanel(), nullptr);
    EXPECT_EQ(scene.timerMediator->listenerCount(), 0u);
    EXPECT_TRUE(timer->isDestroyed());
    scene.send(MainGameEvent::SHOW_BATTLE_QUESTION);
    scene.send(MainGameEvent::START_TIMER, 9);
    // 20 s is longer than either run could last, so a run that had survived or been started would
    // have played its sound by now.
    scene.advance(20);
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(scene.sounds.count("timeRunOut"), 0u);

    // A new game screen's bar is served again.
    auto next = std::make_shared<TimerPanel>();
    scene.subLayer->addChild(next);
    next->create();
    // The new bar counts 10 s, so the mediator registered its listeners again for a second bar
    // after dropping the first.
    scene.send(MainGameEvent::START_TERR_SELECTION);
    EXPECT_EQ(next->remainingTime(), 10);
}

} // namespace
