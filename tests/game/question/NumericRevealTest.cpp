/*
 * Plays the reveal of numeric answers against the clock: values count up, the right value follows,
 * then each ranked row turns into its distance from it, from the worst rank to the best, with
 * markers, knights and sounds on the way. Times are given in seconds since the reveal call, which
 * also resets the test's clock. Rows are found by player slot, never by rank. The later tests
 * interrupt this sequence with a new question, a second reveal, hiding or destruction, and check
 * that no pending step still takes effect.
 */
#include "game/views/components/PlayerPositionBox.hpp"
#include "tests/game/question/DisplayFixture.hpp"
#include "tests/support/ErrorCapture.hpp"

#include <functional>

using game::PlayerPositionBox;
using question_test::DisplayFixture;
namespace q = question_test;

namespace {

class NumericRevealTest : public DisplayFixture {
protected:
    NumericRevealTest() {
        display->addPositionBoxAvatars(players);
        display->showQuestion(q::numeric("In which year?"));
        scene.advance(0.4);
    }
    // The index is the player's slot. A player ranked first in slot 1 is row(1).
    const PlayerPositionBox& row(int slot) const { return *display->answerRows()[slot]; }
    std::string value(int slot) const { return row(slot).valueTF()->text(); }
    std::uint32_t valueColor(int slot) const { return row(slot).valueTF()->color(); }
    // Markers sit in columns, and the sum over all columns is what the tests compare.
    int markersShown(int slot) const {
        int n = 0;
        for (const auto& column : row(slot).markers())
            for (const auto& m : column)
                if (m->visible()) ++n;
        return n;
    }
    // Advances to `t` seconds after the reveal started.
    void at(double t) {
        // Moves by the difference from the last time asked for, so at(1.1) and then at(1.95)
        // advances 0.85 s. Times must not go backwards, and scene.advance called directly is not
        // counted.
        scene.advance(t - elapsed_);
        elapsed_ = t;
    }
    void reveal(std::vector<std::shared_ptr<game::Answer>> list, const std::string& right,
                bool targets = true, bool winner = false) {
        // By default targets are on and the winner's knight is off; the battle tests pass the
        // opposite pair.
        display->showDigitalAnswer(list, right, targets, winner);
        elapsed_ = 0;
    }

    double elapsed_ = 0;
};

TEST_F(NumericRevealTest, TheRevealRunsOnItsTimelineRankByRank) {
    // Each answer is given as value, time and rank, so the best is in slot 1, the second in slot 0
    // and the third in slot 2.
    reveal({q::numericAnswer(*players[0], "1950", 6.48, 2), q::numericAnswer(*players[1], "1953", 8.15, 1),
            q::numericAnswer(*players[2], "1921", 3.2, 3)},
           "1953");
    // The right value begins at 2 s, and the ranks turn into differences from 3.5, 4.5 and 5.5 s,
    // worst first; most steps sit just before or after such a moment. 1921 - 1953 gives -32 and
    // 1950 - 1953 gives -3, while the exact 1953 stays as it is. The best rank ends with two
    // markers, the second with one and the third with none.
    struct Step {
        double t;
        const char* third;  // slot 2
        const char* second; // slot 0
        const char* first;  // slot 1
        const char* right;
        size_t rightSounds;
        int secondMarkers, firstMarkers;
    } steps[] = {
        {1.1, "1921", "1950", "1953", "", 0, 0, 0},       {1.95, "1921", "1950", "1953", "", 0, 0, 0},
        {2.05, "1921", "1950", "1953", nullptr, 1, 0, 0}, // the right value starts counting
        {3.1, "1921", "1950", "1953", "1953", 1, 0, 0},   {3.45, "1921", "1950", "1953", "1953", 1, 0, 0},
        {4.1, "-32", "1950", "1953", "1953", 1, 1, 0}, // third's difference; second's marker
        {4.45, "-32", "1950", "1953", "1953", 1, 1, 0},   {5.1, "-32", "-3", "1953", "1953", 1, 1, 0},
        {6.2, "-32", "-3", "1953", "1953", 1, 1, 2},
    };
    for (const Step& s : steps) {
        at(s.t);
        SCOPED_TRACE("at " + std::to_string(s.t) + " s");
        EXPECT_EQ(value(2), s.third);
        EXPECT_EQ(value(0), s.second);
        EXPECT_EQ(value(1), s.first);
        // A null right value marks the moment when the number is still counting and its text
        // depends on the frame, so it is not compared.
        if (s.right) {
            EXPECT_EQ(display->rightValueTF()->text(), s.right);
        }
        EXPECT_EQ(scene.sounds.count("showRightAnswer"), s.rightSounds);
        EXPECT_EQ(markersShown(0), s.secondMarkers);
        EXPECT_EQ(markersShown(1), s.firstMarkers);
    }
    EXPECT_EQ(valueColor(2), PlayerPositionBox::WRONG_COLOR);
    EXPECT_EQ(valueColor(0), PlayerPositionBox::WRONG_COLOR);
    EXPECT_EQ(valueColor(1), PlayerPositionBox::EXACT_COLOR);
    // The local player answered; the best answer is another player's.
    EXPECT_EQ(scene.sounds.count("loseNumeric"), 1u);
    EXPECT_EQ(scene.sounds.count("winNumeric"), 0u);
    EXPECT_FALSE(display->numpad()->visible());
    EXPECT_TRUE(display->rightAnswerBlock()->visible());
}

TEST_F(NumericRevealTest, EachRowShowsItsValueTimeAndDistance) {
    // The sign is that of the value minus the right one: 131 - 120 is +11 and 111 - 120 is -9. The
    // bar stops at 10 although the text still says 12.50 sec, and it is full when there is no
    // time. Rank 0 gets no difference. An empty text counts as 0, hence -120. 9999999999 - 12
    // needs more than 32 bits.
    struct Case {
        const char* name;
        const char* value;
        const char* right;
        int rank;
        double time;
        const char* counted; // at 1.1 s
        const char* shown;   // at the end
        std::uint32_t color;
        const char* seconds;
        double bar;
    } cases[] = {
        {"ranked second, above", "131", "120", 2, 4, "131", "+11", PlayerPositionBox::WRONG_COLOR, "4.00 sec",
         4},
        {"ranked first, below", "111", "120", 1, 3.14159, "111", "-9", PlayerPositionBox::WRONG_COLOR,
         "3.14 sec", 3.14159},
        {"exact", "120", "120", 1, 12.5, "120", "120", PlayerPositionBox::EXACT_COLOR, "12.50 sec", 10},
        {"no time", "100", "120", 3, 0, "100", "-20", PlayerPositionBox::WRONG_COLOR, "", 10},
        {"unranked", "100", "120", 0, 2, "100", "100", PlayerPositionBox::VALUE_COLOR, "2.00 sec", 2},
        {"nothing typed", "", "120", 1, 2, "0", "-120", PlayerPositionBox::WRONG_COLOR, "2.00 sec", 2},
        {"beyond 32 bits", "9999999999", "12", 1, 2, "9999999999", "+9999999987",
         PlayerPositionBox::WRONG_COLOR, "2.00 sec", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (The seconds of an answer without a time stay as they were.)
        display->hideQuestion();
        display->showQuestion(q::numeric("How many?"));
        scene.advance(0.4);
        reveal({q::numericAnswer(*players[0], c.value, c.time, c.rank)}, c.right);
        // The count is over by now and the first difference is not due before 3.5 s, so the plain
        // value is on show.
        at(1.1);
        EXPECT_EQ(value(0), c.counted);
        at(6.2);
        EXPECT_EQ(value(0), c.shown);
        EXPECT_EQ(valueColor(0), c.color);
        // An empty text here means that the seconds are not checked, not that they are expected to
        // be blank.
        if (*c.seconds) {
            EXPECT_EQ(row(0).secondsTF()->text(), c.seconds);
        }
        EXPECT_NEAR(row(0).timeBar()->value(), c.bar, 1e-9);
    }
}

TEST_F(NumericRevealTest, TheWinningSoundIsTheLocalPlayersOnlyWhenTheyAnswered) {
    struct Case {
        int slot;
        bool active;
        size_t win, lose;
    } cases[] = {{0, true, 1, 0}, {1, true, 0, 1}, {2, true, 0, 1}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + (c.active ? ", answering" : ", watching"));
        // Forgets the sounds of the previous case, so the counts below belong to this one.
        scene.sounds.effects.clear();
        display->showQuestion(q::numeric("How many?", c.active));
        reveal({q::numericAnswer(*players[c.slot], "5", 1, 1)}, "5");
        // 5.45 s is just before the best rank's step at 5.5 s, the moment that decides between the
        // two sounds.
        at(5.45);
        EXPECT_EQ(scene.sounds.count("winNumeric") + scene.sounds.count("loseNumeric"), 0u);
        at(6);
        // Slot 0 is the local player. A best answer from another slot gives the losing sound, and
        // a player who only watches hears neither.
        EXPECT_EQ(scene.sounds.count("winNumeric"), c.win);
        EXPECT_EQ(scene.sounds.count("loseNumeric"), c.lose);
    }
}

TEST_F(NumericRevealTest, ALiveAnswerShowsTheTimeOnlyAndTheFinalOneGoesOnFromItsBar) {
    // The live answer carries a player and a time but no value, so the row shows its bar and
    // seconds and leaves the number empty.
    auto live = std::make_shared<game::Answer>();
    live->givenByPlayer = players[2];
    live->time = 4;
    display->showAnswerBeforeTimeOver(live);
    scene.advance(0.3);
    EXPECT_TRUE(row(2).visible());
    EXPECT_TRUE(row(2).preliminaryAnswerWasGiven());
    EXPECT_NEAR(row(2).timeBar()->value(), 4, 1e-9);
    EXPECT_EQ(row(2).secondsTF()->text(), "4.00 sec");
    EXPECT_EQ(value(2), "");

    reveal({q::numericAnswer(*players[2], "30", 6, 1)}, "20", false, true);
    scene.frames(1);
    // After one frame the bar must still be at 4 or more: it goes on from the live time up to 6
    // and does not start over.
    EXPECT_GE(row(2).timeBar()->value(), 4); // not back to 0 first
    at(6.2);
    EXPECT_NEAR(row(2).timeBar()->value(), 6, 1e-9);
    // 30 - 20 = +10: the difference is shown in battle too, where there are no markers.
    EXPECT_EQ(value(2), "+10");
    // No markers without targets; battle slots only have a winner's knight.
    EXPECT_EQ(markersShown(2), 0);
    for (const auto& knight : row(2).knights()) EXPECT_FALSE(knight->visible());
}

TEST_F(NumericRevealTest, TheBattleWinnersKnightShowsInTheirColour) {
    // Slot 1 is ranked first with 21 against 20, so its row has the knight; slot 0 is second and
    // gets none.
    reveal({q::numericAnswer(*players[0], "30", 6, 2), q::numericAnswer(*players[1], "21", 5, 1)}, "20",
           false, true);
    at(6.2);
    EXPECT_TRUE(row(1).knights()[1]->visible());
    EXPECT_EQ(row(1).knights()[1]->tint(), players[1]->color);
    EXPECT_FALSE(row(1).knights()[0]->visible());
    EXPECT_FALSE(row(0).knights()[0]->visible());
    EXPECT_EQ(markersShown(0) + markersShown(1), 0);
}

TEST_F(NumericRevealTest, ANewQuestionOrRevealDropsThePendingSteps) {
    reveal({q::numericAnswer(*players[0], "131", 4, 1), q::numericAnswer(*players[1], "90", 4, 2)}, "120");
    at(1.1);
    display->showQuestion(q::numeric("Next?"));
    // The clock still counts from the reveal, as a new question does not reset it. 7 s is past the
    // last step, so any step left over would have run.
    at(7);
    EXPECT_EQ(value(0), "131");
    EXPECT_EQ(value(1), "90");
    EXPECT_EQ(display->rightValueTF()->text(), "");
    EXPECT_EQ(scene.sounds.count("showRightAnswer"), 0u);
    EXPECT_EQ(scene.sounds.count("winNumeric"), 0u);

    // A second reveal replaces the first one's steps with its own.
    reveal({q::numericAnswer(*players[0], "131", 4, 1)}, "120");
    at(1);
    // Comes 1 s into the first reveal, before its right value was due at 2 s. That is why one
    // right-answer sound is expected in the end and not two.
    reveal({q::numericAnswer(*players[0], "50", 4, 3)}, "40");
    at(4.6); // the first reveal would have shown its difference at 5.5 s after its call
    // Rank 3 shows 50 - 40 = +10 from 3.5 s on. The first reveal would have put 131 - 120 = +11
    // here.
    EXPECT_EQ(value(0), "+10");
    at(6);
    EXPECT_EQ(value(0), "+10");
    EXPECT_EQ(display->rightValueTF()->text(), "40");
    EXPECT_EQ(scene.sounds.count("showRightAnswer"), 1u);
    // No answer in the second list is ranked first, so a winning sound could only have come from
    // the dropped reveal.
    EXPECT_EQ(scene.sounds.count("winNumeric"), 0u);
}

TEST_F(NumericRevealTest, NothingRunsAfterTheDisplayIsDestroyedMidReveal) {
    reveal({q::numericAnswer(*players[0], "131", 4, 1), q::numericAnswer(*players[1], "90", 4, 3)}, "120");
    // Half a second before the right value starts, so the steps with sounds are all still pending
    // when the display goes.
    at(1.5);
    // Holds the row beyond the display's end, so the test can see that destroying the display also
    // emptied its rows.
    auto keep = display->answerRows()[0];
    std::string shown = keep->valueTF()->text();
    display->destroy();
    // A second destroy must do nothing, as the display may already have been destroyed by its
    // owner.
    display->destroy();
    at(7);
    EXPECT_EQ(keep->valueTF(), nullptr);
    EXPECT_EQ(scene.sounds.count("showRightAnswer"), 0u);
    EXPECT_EQ(scene.sounds.count("winNumeric"), 0u);
}

TEST_F(NumericRevealTest, HidingClearsTheRowsAndTheRightValue) {
    reveal({q::numericAnswer(*players[0], "131", 4, 1)}, "120");
    at(6.2);
    display->hideQuestion();
    // Touch ends with the call, while the display stays visible until its fade is over.
    EXPECT_FALSE(display->touchable());
    scene.advance(0.35);
    EXPECT_FALSE(display->visible());
    EXPECT_FALSE(row(0).visible());
    EXPECT_FALSE(display->rightAnswerBlock()->visible());
    EXPECT_EQ(display->rightAnswerBlock()->alpha(), 0);
}

TEST_F(NumericRevealTest, AvatarsOnlyForPlayersWithAPicture) {
    EXPECT_EQ(row(0).avatarFrame(), nullptr); // the scene's players have no picture
    testing_support::ErrorCapture reports;    // the scene has no image cache
    // A copy, so the shared player keeps having no picture; colour and slot are the same as the
    // original's.
    auto pictured = std::make_shared<game::Player>(*players[1]);
    pictured->avatarURL = "http://127.0.0.1:1/a.png";
    // The list goes by slot: the null entry is skipped and leaves row 0 without a frame, and the
    // second entry goes to row 1.
    display->addPositionBoxAvatars({nullptr, pictured});
    EXPECT_EQ(row(0).avatarFrame(), nullptr);
    // Stops the test here if there is no frame, because the next line reads through the pointer.
    // The frame is there at once and does not wait for the picture.
    ASSERT_NE(row(1).avatarFrame(), nullptr);
    EXPECT_EQ(row(1).avatarFrame()->tint(), pictured->color);
}

} // namespace
