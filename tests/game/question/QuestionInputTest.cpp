/*
 * Drives the question display as a player would, by keypad events, keyboard events and taps on
 * options, and checks which answers come out. Each test shows a question, lets the scene run a
 * little and then acts on it. Answers collect in a list that lives as long as the test, so a test
 * that asks several questions clears it where old entries would disturb. The central rule is that
 * input closes after an answer or the time over and opens again with the next question.
 */
#include "engine/display/KeyboardEvent.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "game/views/components/DigitInputTextField.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "tests/game/question/DisplayFixture.hpp"

using game::Numpad;
using question_test::DisplayFixture;
namespace q = question_test;

namespace {

class QuestionInputTest : public DisplayFixture {
protected:
    // Passing false makes the local player a watcher of the question instead of the one who
    // answers.
    void askNumeric(bool active = true) {
        display->showQuestion(q::numeric("How many?", active));
        scene.advance(0.4);
    }
    void askChoice(bool active = true) {
        display->showQuestion(q::multipleChoice("Which?", {"a", "b", "c", "d"}, active));
        scene.advance(0.4);
    }
    // The event goes to the stage and not to the pad, so these tests also cover the path from the
    // keyboard to the display.
    void key(int code) {
        engine::KeyboardEvent e(engine::KeyboardEvent::KEY_DOWN, code);
        scene.stage->dispatchEvent(e);
    }
};

TEST_F(QuestionInputTest, TheKeypadEditsTheFieldWithinNineDigitsAndKeepsLeadingZeros) {
    askNumeric();
    // Deleting from an empty field must leave it empty.
    press(Numpad::BACKSPACE_PRESSED); // on an empty field
    EXPECT_EQ(display->typedText(), "");
    type("007");
    EXPECT_EQ(display->typedText(), "007");
    // Ten digits are offered in all, three and then seven. The field holds nine, so the final 7 is
    // dropped, and two backspaces then leave "0071234".
    type("1234567");
    EXPECT_EQ(display->typedText(), "007123456"); // nine, the tenth and later ignored
    press(Numpad::BACKSPACE_PRESSED);
    press(Numpad::BACKSPACE_PRESSED);
    EXPECT_EQ(display->typedText(), "0071234");
    EXPECT_EQ(display->answerField()->digitsTF()->text(), "0071234");
    enter();
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"0071234"});
    // Answered: the keypad dims, nothing more is taken.
    scene.advance(0.3);
    EXPECT_NEAR(display->numpad()->alpha(), 0.7, 1e-9);
    EXPECT_FALSE(display->numpad()->touchable());
    // The keypad events and the direct call are both tried, because a locked pad alone would not
    // stop a call made on the display itself.
    type("9");
    enter();
    display->onEnterPressed(true);
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"0071234"});
    EXPECT_EQ(display->typedText(), "0071234"); // stays until the question hides
    display->hideQuestion();
    EXPECT_EQ(display->typedText(), "");
}

TEST_F(QuestionInputTest, EnterOnAnEmptyFieldSendsNothingAndInputStaysOpen) {
    askNumeric();
    enter();
    EXPECT_TRUE(answers.empty());
    // An Enter that sends nothing must not use up the question, so the 5 typed next can still be
    // sent.
    EXPECT_TRUE(display->inputEnabled());
    type("5");
    enter();
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"5"});
}

// The flag matters only for an empty field: with true an empty answer is sent, with false none is.
// Typed digits are sent in both cases.
TEST_F(QuestionInputTest, TheTimeOverSubmitsWhatIsTypedAndLocksInput) {
    struct Case {
        const char* name;
        const char* typed;
        bool allowEmpty; // battle: true; conquest: false
        std::vector<std::string> sent;
    } cases[] = {
        {"battle, empty field", "", true, {""}},
        {"battle, digits typed", "42", true, {"42"}},
        {"conquest, empty field", "", false, {}},
        {"conquest, digits typed", "42", false, {"42"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list still holds the answer of the previous case, which would spoil the comparison.
        answers.clear();
        askNumeric();
        type(c.typed);
        display->onTimeOver(c.allowEmpty);
        EXPECT_EQ(sentTexts(), c.sent);
        // Late keys, Enter and time-over calls produce nothing.
        EXPECT_FALSE(display->inputEnabled());
        type("7");
        enter();
        display->onEnterPressed(true);
        // This call allows an empty answer, the most permissive form, and still must not add a
        // second one.
        display->onTimeOver(true);
        EXPECT_EQ(sentTexts(), c.sent);
        // The question is hidden and the scene run on, so that the next case starts from an empty
        // field.
        display->hideQuestion();
        scene.advance(0.4);
    }
}

TEST_F(QuestionInputTest, AnOptionPressSendsThatOptionOnceAndNothingAfterTheTimeOver) {
    askChoice();
    const auto& buttons = display->answerButtons();
    scene.tapOn(*buttons[2]);
    ASSERT_EQ(answers.size(), 1u);
    // The very option record of the question.
    EXPECT_EQ(answers[0], display->currentQuestion()->multipleSelectAnswers[2]);
    EXPECT_FALSE(display->optionsContainer()->touchable());
    scene.advance(0.5);
    // The tap on another option comes after half a second, so the lock is shown to outlast the
    // moment of the first press.
    scene.tapOn(*buttons[1]);
    EXPECT_EQ(answers.size(), 1u);

    // The next question opens input again; once its time is over no press counts.
    answers.clear();
    askChoice();
    display->onTimeOver();
    scene.tapOn(*buttons[0]);
    EXPECT_TRUE(answers.empty());
}

TEST_F(QuestionInputTest, AWatcherSeesNoKeypadAndOptionsOnTheirLayerThatTakeNoPress) {
    askNumeric(false);
    EXPECT_FALSE(display->numpad()->visible());
    EXPECT_FALSE(display->answerField()->visible());
    // Input is offered although the pad is hidden: being invisible is not enough, the display
    // itself must ignore it.
    type("12");
    display->onEnterPressed(true);
    EXPECT_EQ(display->typedText(), "");

    askChoice(false);
    EXPECT_NEAR(display->optionsContainer()->alpha(), 0.75, 1e-9);
    EXPECT_FALSE(display->optionsContainer()->touchable());
    // The fading sits on the container alone; the button backgrounds keep full alpha, otherwise
    // the two would multiply.
    for (const auto& b : display->answerButtons()) EXPECT_NEAR(b->bgAlpha(), 1, 1e-9);
    scene.tapOn(*display->answerButtons()[0]);
    EXPECT_TRUE(answers.empty());

    // The local player's own question: the plain skin shows, no layer.
    askChoice(true);
    EXPECT_NEAR(display->optionsContainer()->alpha(), 1, 1e-9);
    for (const auto& b : display->answerButtons()) EXPECT_FALSE(b->backgroundLayer()->visible());
}

TEST_F(QuestionInputTest, TypedDigitsBackspaceAndEnterActAsTheKeypadOfANumericQuestion) {
    askChoice();
    // During a multiple choice question digits and Enter from the keyboard send nothing and make
    // no keypad sound.
    key('4');
    key(13);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(scene.sounds.count("numButClickSnd"), 0u);

    askNumeric();
    key('4');
    key('2');
    key('x'); // not a key of the pad
    // Code 8 acts as backspace and 13 as Enter. The field goes "4", "42", stays "42" at the x,
    // then "4" and "47".
    key(8);
    key('7');
    EXPECT_EQ(display->typedText(), "47");
    key(13);
    EXPECT_EQ(sentTexts(), std::vector<std::string>{"47"});
    key('1');
    EXPECT_EQ(display->typedText(), "47");
    // Five keys count: 4, 2, backspace, 7 and Enter. The x and the 1 typed after the answer stay
    // silent.
    EXPECT_EQ(scene.sounds.count("numButClickSnd"), 5u);
}

TEST_F(QuestionInputTest, AuthorLineAndKnightsFollowEachQuestion) {
    auto withAuthor = q::multipleChoice("Which?", {"a", "b", "c", "d"});
    withAuthor->author = "Eleanor";
    // The second argument is the attacker and the third the defender, and each lights the icon
    // with the index of its slot.
    display->showQuestion(withAuthor, players[1], players[2]);
    scene.advance(0.6);
    EXPECT_TRUE(display->authorLine()->visible());
    EXPECT_EQ(display->authorTF()->text(), "Question by Eleanor");
    EXPECT_TRUE(display->attackerIcons()[1]->visible());
    EXPECT_TRUE(display->defenderIcons()[2]->visible());
    EXPECT_FALSE(display->castleIcon()->visible());

    // A capital attack: the castle and its flag in the defender's colour, no defender knight.
    display->showQuestion(q::numeric("How many?"), players[0], players[2], true);
    scene.advance(0.6);
    // This question has no author, so the line left by the previous one has to disappear.
    EXPECT_FALSE(display->authorLine()->visible());
    EXPECT_TRUE(display->attackerIcons()[0]->visible());
    EXPECT_FALSE(display->attackerIcons()[1]->visible());
    for (const auto& icon : display->defenderIcons()) EXPECT_FALSE(icon->visible());
    EXPECT_TRUE(display->castleIcon()->visible());
    EXPECT_TRUE(display->castleFlag()->visible());
    EXPECT_EQ(display->castleFlag()->tint(), players[2]->color);

    // Without both players: no icons.
    display->showQuestion(q::numeric("How many?"), players[0]);
    scene.advance(0.6);
    for (const auto& icon : display->attackerIcons()) EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(display->castleIcon()->visible());
}

} // namespace
