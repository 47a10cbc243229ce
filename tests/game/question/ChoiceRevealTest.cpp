/*
 * Follows a multiple-choice question from the choosers' stripes and markers to the pulse of the
 * right option, and covers options taken away, percentages and reveals begun inside a press. Each
 * test starts with a question already on show and asks it again where it needs a fresh one, since
 * much of the reveal's state lasts until the next question. Time moves only when the scene is
 * advanced, so checks sit just before or after a known moment. Option ids count from 1 and buttons
 * from 0: id 2 is button(1).
 */
#include "engine/display/ParticleSystem.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "tests/game/question/DisplayFixture.hpp"

using game::MultipleChoiceButton;
using question_test::DisplayFixture;
namespace q = question_test;

namespace {

class ChoiceRevealTest : public DisplayFixture {
protected:
    ChoiceRevealTest() { ask(); }
    // The wait after the question lets its entrance finish, so later times count from a settled
    // display.
    void ask() {
        display->showQuestion(q::multipleChoice("Which?", {"Rhine", "Danube", "Volga", "Seine"}));
        scene.advance(0.4);
    }
    MultipleChoiceButton& button(int i) const { return *display->answerButtons()[i]; }
    int stripesShown(int i) const {
        int n = 0;
        for (const auto& s : button(i).stripes())
            if (s->visible()) ++n;
        return n;
    }
};

TEST_F(ChoiceRevealTest, ChoosersShowAsStripesAndMarkersInTheirColoursAndSlots) {
    // The order of this list matters: slot 2 is named first and so takes the left stripe and the
    // marker nearest the right edge.
    display->showMultipleSelectionAnswer({q::choice(*players[2], 2), q::choice(*players[0], 2)});
    scene.advance(0.6);
    const MultipleChoiceButton& chosen = button(1);
    const double w = chosen.width();
    EXPECT_EQ(chosen.numPlayersAnswer(), 2u);
    ASSERT_EQ(stripesShown(1), 2);
    // Stripes are indexed by the order of choosing and share the width equally, whereas the
    // markers below are indexed by player slot.
    const auto& s = chosen.stripes();
    EXPECT_NEAR(s[0]->width(), w / 2, 1e-6);
    EXPECT_NEAR(s[1]->width(), w / 2, 1e-6);
    EXPECT_EQ(s[0]->x(), 0);
    EXPECT_EQ(s[0]->color(), players[2]->color); // the first chooser on the left
    EXPECT_EQ(s[1]->color(), players[0]->color);
    const auto& m = chosen.markers();
    EXPECT_TRUE(m[2]->visible());
    EXPECT_TRUE(m[0]->visible());
    EXPECT_FALSE(m[1]->visible());
    EXPECT_NEAR(m[2]->x(), w - m[2]->width() * 0.85, 1e-6); // the first at the right edge
    // Markers are placed 0.85 of their width apart. With markers 40 wide the first is at w - 34
    // and the second at w - 68, so neighbours overlap a little.
    EXPECT_NEAR(m[0]->x(), w - m[0]->width() * 2 * 0.85, 1e-6);

    // Nobody chose the first option: no stripe, and the layer shows all the same.
    EXPECT_EQ(button(0).numPlayersAnswer(), 0u);
    EXPECT_EQ(stripesShown(0), 0);
    EXPECT_NEAR(button(0).bgAlpha(), 1, 1e-9);
    EXPECT_NEAR(display->optionsContainer()->alpha(), 0.75, 1e-9);

    // Without a right answer: no pulse, sound or particles.
    scene.advance(2);
    // 2.6 s after the call, well past the 1.5 s at which a known right answer would have started
    // its pulse.
    EXPECT_EQ(scene.sounds.count("showRightAnswer"), 0u);
    EXPECT_EQ(button(1).color(), MultipleChoiceButton::WHITE);

    // Hiding fades the layer, then the stripes go; the markers stay until the next question.
    display->hideQuestion();
    scene.advance(0.35);
    EXPECT_FALSE(chosen.backgroundLayer()->visible());
    EXPECT_EQ(stripesShown(1), 0);
    EXPECT_TRUE(m[2]->visible());
    ask();
    EXPECT_FALSE(m[2]->visible());
}

TEST_F(ChoiceRevealTest, TheRightOptionPulsesAfterASecondAndAHalf) {
    struct Case {
        const char* name;
        std::int64_t chosen;
        bool flashes; // nobody chose it: tint flashes; else the layer blinks
    } cases[] = {{"nobody chose it", 3, true}, {"someone chose it", 2, false}};
    // The right id is "2" in both cases, so button(1) pulses; the chosen id decides between the
    // tint and the blink.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.sounds.effects.clear();
        ask();
        display->showMultipleSelectionAnswer({q::choice(*players[0], c.chosen)}, "2");
        // 1.45 s and then 1.55 s enclose the start of the pulse at 1.5 s: sound and particles are
        // absent before it and present after.
        scene.advance(1.45);
        EXPECT_EQ(scene.sounds.count("showRightAnswer"), 0u);
        EXPECT_FALSE(display->particles()->isEmitting());
        scene.advance(0.1);
        EXPECT_EQ(scene.sounds.count("showRightAnswer"), 1u);
        EXPECT_TRUE(display->particles()->isEmitting());
        scene.advance(0.15); // the end of the first leg
        if (c.flashes) {
            EXPECT_EQ(button(1).color(), MultipleChoiceButton::PULSE_COLOR);
        } else {
            EXPECT_NEAR(button(1).bgAlpha(), 0.5, 0.05);
        }
        // Brings the time to 2.9 s. The pulse ends at 1.5 + 6 x 0.2 = 2.7 s and must leave both
        // tint and alpha at their resting values.
        scene.advance(1.2); // six legs of 0.2 s, ending 2.7 s after the call
        EXPECT_EQ(button(1).color(), MultipleChoiceButton::WHITE);
        EXPECT_NEAR(button(1).bgAlpha(), 1, 1e-9);
        EXPECT_EQ(button(0).color(), MultipleChoiceButton::WHITE); // only the right one
        display->hideQuestion();
        scene.advance(0.4);
    }
    // A new question resets the tint and the markers.
    ask();
    EXPECT_EQ(button(1).color(), MultipleChoiceButton::WHITE);
    for (const auto& m : button(1).markers()) EXPECT_FALSE(m->visible());
}

TEST_F(ChoiceRevealTest, FiftyFiftyKeepsTheRightOptionAndOneOtherUntilTheReveal) {
    // Battle ids are numbers, conquest ids texts: both name their options.
    display->removeAnswers(std::vector<std::string>{"2", "4"});
    scene.advance(0.35);
    EXPECT_FALSE(button(0).visible());
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(button(2).visible());
    EXPECT_TRUE(button(3).visible());
    // A removed option must also stop taking touches, or it could still be chosen unseen.
    EXPECT_FALSE(button(0).touchable());
    ask();
    display->removeAnswers(std::vector<std::int64_t>{2, 4});
    scene.advance(0.35);
    EXPECT_FALSE(button(0).visible());
    EXPECT_TRUE(button(1).visible());
    EXPECT_FALSE(button(2).visible());
    EXPECT_TRUE(button(3).visible());

    // The reveal brings back the removed options at full alpha, so the stripes and the pulse can
    // be seen on any of them.
    display->showMultipleSelectionAnswer({q::choice(*players[0], 2)}, "2");
    scene.advance(0.6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(button(i).visible());
        EXPECT_NEAR(button(i).alpha(), 1, 1e-9);
    }

    // An empty list keeps none.
    ask();
    // The list names the options to keep, not those to remove, so an empty one hides all four.
    display->removeAnswers(std::vector<std::int64_t>{});
    scene.advance(0.35);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(button(i).visible());
    // A question that follows without a reveal shows all four again.
    ask();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(button(i).visible());
}

TEST_F(ChoiceRevealTest, TheDistributionShowsPercentagesUntilTheNextQuestion) {
    // 33.5 shows as 34% in the text while the bar keeps the exact 0.335 of the width. "4.0" is
    // read as a number and matches option 4, and "9" matches no option and is ignored. A share of
    // 0 still gets its suffix and a bar of no width; option 3, which has no entry, gets neither.
    display->displayBarGraphs(std::vector<game::AnswerShare>{{"1", 33.5}, {"2", 0}, {"4.0", 100}, {"9", 50}});
    scene.advance(0.35);
    const double w = button(0).width();
    EXPECT_EQ(button(0).optionTF()->text(), "Rhine (34%)");
    EXPECT_NEAR(button(0).percentageBar()->width(), 0.335 * w, 1e-6);
    EXPECT_EQ(button(1).optionTF()->text(), "Danube (0%)");
    EXPECT_NEAR(button(1).percentageBar()->width(), 0, 1e-9);
    EXPECT_EQ(button(2).optionTF()->text(), "Volga"); // no entry, no bar
    EXPECT_FALSE(button(2).percentageBar()->visible());
    EXPECT_NEAR(button(3).percentageBar()->width(), w, 1e-6);

    display->showMultipleSelectionAnswer({q::choice(*players[0], 1)}, "1");
    scene.advance(0.35);
    EXPECT_FALSE(button(0).percentageBar()->visible());
    EXPECT_EQ(button(0).optionTF()->text(), "Rhine (34%)"); // the suffix stays
    ask();
    EXPECT_EQ(button(0).optionTF()->text(), "Rhine");
    EXPECT_FALSE(button(3).percentageBar()->visible());
}

TEST_F(ChoiceRevealTest, ConquestMarksTheLocalChoiceFirstThenRevealsAll) {
    // The conquest screen's mediator marks its player on the option and echoes it back at once,
    // inside the press.
    auto echo = scene.dispatcher().on<game::QuestionEvent>(
        game::QuestionEvent::SEND_ANSWER, [this](game::QuestionEvent& e) {
            // The event and the fixture's answers list share one answer object, so the player and
            // id set here are also in answers[0] when it is passed to the second reveal. The
            // subscription must be kept in a variable for as long as the test needs the echo.
            e.answer->givenByPlayer = players[0];
            e.answer->multipleChoiceId = 4;
            display->showMultipleSelectionAnswer({e.answer});
        });
    scene.tapOn(button(3));
    ASSERT_EQ(answers.size(), 1u);
    scene.advance(0.6);
    EXPECT_TRUE(button(3).markers()[0]->visible());
    EXPECT_EQ(stripesShown(3), 1);
    // The full list replaces the first reveal and does not add to it: option 4 has the local
    // player and one other, hence two stripes and not three.
    display->showMultipleSelectionAnswer({answers[0], q::choice(*players[1], 4), q::choice(*players[2], 1)},
                                         "1");
    scene.advance(2);
    EXPECT_EQ(stripesShown(3), 2);
    EXPECT_EQ(stripesShown(0), 1);
    EXPECT_EQ(scene.sounds.count("showRightAnswer"), 1u);
    // Still one answer: neither reveal sends anything by itself.
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ChoiceRevealTest, ARevealStartedInsideThePressLeavesTheBounceAlone) {
    auto echo = scene.dispatcher().on<game::QuestionEvent>(
        game::QuestionEvent::SEND_ANSWER,
        [this](game::QuestionEvent& e) { display->showMultipleSelectionAnswer({e.answer}); });
    // The resting scale is read before any press, so both rounds are measured against the same
    // value and a drift left by the first would show in the second.
    const double scale = button(3).scaleX();
    for (int question = 0; question < 2; ++question) {
        SCOPED_TRACE("question " + std::to_string(question + 1));
        ask();
        scene.tapOn(button(3));
        scene.advance(0.1);
        // The reveal has already begun inside the tap, so a scale still over 1.05 times the
        // resting one shows that it did not cut the bounce short.
        EXPECT_GT(button(3).scaleX(), 1.05 * scale); // mid-bounce
        scene.advance(0.3);
        EXPECT_DOUBLE_EQ(button(3).scaleX(), scale);
    }
}

} // namespace
