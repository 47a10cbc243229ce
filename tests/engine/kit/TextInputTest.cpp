/*
 * Tests text editing at two levels: TextEditBuffer alone, with text, caret and composition, and
 * TextInput on a stage, with focus, keys, events and caret display. Typed text and keys are sent
 * to the stage, and the input that holds the focus takes them; compositions go through
 * KeyboardFocus, a single instance shared by the tests. The scene therefore clears the focus when
 * it ends, and tests that compare the event log empty it first if setting up has already written
 * to it.
 */
#include "engine/kit/TextInput.hpp"
#include "KitTestSupport.hpp"
#include "engine/display/KeyboardEvent.hpp"
#include "engine/kit/KeyboardFocus.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TextEditBuffer.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;
using kittest::box;
using kittest::Scene;

namespace {

// Edits as written in the cases below: "t:<text>" types, "bs" backspace, "del", "left",
// "right", "home", "end".
void apply(TextEditBuffer& b, const std::string& op) {
    // A search from the back that may start only at index 0 is a test for the prefix. The rest of
    // the string is inserted in one call, so a limit on length applies to it as one piece of
    // input.
    if (op.rfind("t:", 0) == 0) {
        b.insert(op.substr(2));
    } else if (op == "bs") {
        b.backspace();
    } else if (op == "del") {
        b.deleteForward();
    } else if (op == "left") {
        b.moveLeft();
    } else if (op == "right") {
        b.moveRight();
    } else if (op == "home") {
        b.moveHome();
    } else if (op == "end") {
        b.moveEnd();
    }
}

SDL_Event textEvent(Uint32 type, const char* text) {
    // The event is zeroed and the copy stops one byte short of the array, so the text stays
    // terminated even when it is cut.
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: the text has to go into the member that matches the type, or the
    // receiver would read the wrong fields.
    if (type == SDL_TEXTINPUT) {
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    } else {
        std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
    }
    return e;
}

struct InputScene : Scene {
    std::shared_ptr<TextInput> input = std::make_shared<TextInput>();
    std::vector<std::string> log;
    std::vector<Subscription> subs;

    InputScene() {
        input->setBackgroundSkin(box(200, 30));
        input->setFontSize(14);
        input->setPosition(20, 20);
        stage->addChild(input);
        // The event names go into one log in order of arrival, so a test can compare the whole
        // sequence and notice an extra event as well as a missing one.
        for (const char* type : {KitEvent::CHANGE, KitEvent::ENTER, KitEvent::FOCUS_IN, KitEvent::FOCUS_OUT})
            subs.push_back(input->addEventListener(type, [this, type](Event&) { log.push_back(type); }));
        frames();
    }
    // Runs while input, log and subs still exist, so a FOCUS_OUT caused here can still be
    // recorded. Without it the next test could start with the focus held by this scene's input.
    ~InputScene() { KeyboardFocus::instance().clear(); }
};

} // namespace

TEST(TextEditBuffer, EditingTable) {
    struct Case {
        const char* name;
        // Counted in characters; 0 means no limit.
        size_t maxChars;
        std::vector<std::string> ops;
        std::string text;
        // Counted in bytes: two characters of two bytes each put the caret at 4.
        size_t caret;
    };
    // When the text is full, new input is refused and pushes nothing out; when part of it fits,
    // that part is taken, so "xy" with room for one adds "x". Some literals are split because a
    // hex escape takes in all hex digits that follow it, and "b" is one.
    const Case cases[] = {
        {"typing", 0, {"t:ab", "t:c"}, "abc", 3},
        {"backspace on empty", 0, {"bs", "bs"}, "", 0},
        {"backspace", 0, {"t:abc", "bs"}, "ab", 2},
        {"multibyte backspace", 0, {"t:h\xC3\xA9", "bs"}, "h", 1},         // é
        {"four-byte backspace", 0, {"t:a\xF0\x9F\x98\x80", "bs"}, "a", 1}, // emoji
        {"caret inside", 0, {"t:ac", "left", "t:b"}, "abc", 2},
        {"backspace mid word",
         0,
         {"t:a\xE4\xB8\xAD"
          "b",
          "left", "bs"},
         "ab",
         1}, // CJK before the caret
        {"delete forward", 0, {"t:abc", "home", "del"}, "bc", 0},
        {"delete at end", 0, {"t:abc", "del"}, "abc", 3},
        {"move past the ends", 0, {"t:ab", "right", "home", "left", "t:x"}, "xab", 1},
        {"max length", 3, {"t:abcdef"}, "abc", 3},
        {"max length counts characters", 2, {"t:\xC3\xA9\xC3\xA9\xC3\xA9"}, "\xC3\xA9\xC3\xA9", 4},
        {"full stays full", 2, {"t:ab", "home", "t:x"}, "ab", 0},
        {"room after backspace", 2, {"t:ab", "bs", "t:xy"}, "ax", 2},
        {"malformed bytes dropped",
         0,
         {"t:a\xFF"
          "b\xC3"},
         "ab",
         2},
        {"overlong form dropped",
         0,
         {"t:\xC0\xAF"
          "x"},
         "x",
         1},
        {"control characters dropped", 0, {"t:a\tb\nc"}, "abc", 3},
    };
    for (const auto& c : cases) {
        TextEditBuffer b(c.maxChars);
        for (const auto& op : c.ops) apply(b, op);
        EXPECT_EQ(b.text(), c.text) << c.name;
        EXPECT_EQ(b.caret(), c.caret) << c.name;
    }
}

TEST(TextEditBuffer, CompositionShowsAtTheCaretUntilInserted) {
    TextEditBuffer b;
    b.insert("ab");
    b.moveLeft();
    // The caret stands between a and b, so the composition appears there in displayText() while
    // text() leaves it out.
    b.setComposition("\xE3\x81\x8B"); // か
    EXPECT_EQ(b.text(), "ab");
    EXPECT_EQ(b.displayText(), "a\xE3\x81\x8B"
                               "b");
    b.insert("\xE9\xA6\x99"); // the input method commits 香
    EXPECT_EQ(b.composition(), "");
    EXPECT_EQ(b.text(), "a\xE9\xA6\x99"
                        "b");
}

TEST(TextInput, TapGivesTheFocusAndAPressElsewhereTakesItAway) {
    InputScene s;
    s.tap(100, 30);
    EXPECT_TRUE(s.input->hasFocus());
    EXPECT_EQ(KeyboardFocus::instance().focused(), s.input);
    // The input covers x 20 to 220 and y 20 to 50, so this press lands outside it.
    s.tap(100, 200);
    EXPECT_FALSE(s.input->hasFocus());
    EXPECT_EQ(s.log, (std::vector<std::string>{"focusIn", "focusOut"}));
}

TEST(TextInput, OneInputHoldsTheFocusAtATime) {
    InputScene s;
    auto other = std::make_shared<TextInput>();
    other->setSize(100, 30);
    other->setPosition(20, 100);
    s.stage->addChild(other);
    s.frames();
    // No clearFocus() comes between the two calls: giving the focus to the second input has to
    // take it from the first.
    s.input->setFocus();
    other->setFocus();
    EXPECT_FALSE(s.input->hasFocus());
    EXPECT_TRUE(other->hasFocus());
    other->removeFromParent();
    EXPECT_FALSE(other->hasFocus()) << "leaving the stage drops the focus";
    EXPECT_FALSE(KeyboardFocus::instance().focused());
}

TEST(TextInput, TakesTheStagesTextAndKeysAndTheCompositionWhileFocused) {
    InputScene s;
    // Both helpers dispatch on the stage and do not name the input, so whether anything arrives
    // depends on the focus alone.
    auto type = [&](const std::string& text) {
        TextInputEvent e(text);
        s.stage->dispatchEvent(e);
    };
    auto key = [&](SDL_Keycode code) {
        KeyboardEvent e(KeyboardEvent::KEY_DOWN, code);
        s.stage->dispatchEvent(e);
    };
    type("ignored");
    EXPECT_EQ(s.input->text(), "") << "nothing focused: nothing taken";
    SDL_Event composing = textEvent(SDL_TEXTEDITING, "e");
    // The result tells whether the event was taken: false without a focused input, true for the
    // same event further down.
    EXPECT_FALSE(KeyboardFocus::instance().handle(composing));
    s.input->setFocus();
    // Drops the focusIn entry, so the comparisons below start from an empty log.
    s.log.clear();
    // Four characters in one event make one change. The backspace then removes the last character,
    // two bytes long, and makes the second.
    type("Gr\xC3\xBC\xC3\x9F");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(s.input->text(), "Gr\xC3\xBC");
    EXPECT_TRUE(KeyboardFocus::instance().handle(composing));
    EXPECT_EQ(s.input->composition(), "e");
    EXPECT_EQ(s.input->text(), "Gr\xC3\xBC") << "a composition is not yet text";
    key(SDLK_RETURN);
    EXPECT_EQ(s.log, (std::vector<std::string>{"change", "change"}))
        << "keys wait while the input method composes";
    // Committed text ends the composition, which is why the same return key sends ENTER this time.
    type("e");
    key(SDLK_RETURN);
    EXPECT_EQ(s.input->text(), "Gr\xC3\xBC"
                               "e");
    EXPECT_EQ(s.log, (std::vector<std::string>{"change", "change", "change", "enter"}));
    s.input->clearFocus();
    type("x");
    EXPECT_EQ(s.input->text(), "Gr\xC3\xBC"
                               "e")
        << "after the focus has gone";
}

TEST(TextInput, MaxLengthAndUnchangedTextSendNoChange) {
    InputScene s;
    s.input->setMaxChars(4);
    s.input->setText("abcdefg");
    EXPECT_EQ(s.input->text(), "abcd");
    s.input->setFocus();
    // setText() and setFocus() above have written to the log, and only what follows is to be
    // judged.
    s.log.clear();
    // The text already has its four characters, so nothing is inserted and no CHANGE is sent.
    s.input->insertText("x");
    s.input->pressKey(SDLK_DELETE); // at the end: nothing
    s.input->setText("abcd");
    EXPECT_TRUE(s.log.empty());
}

TEST(TextInput, CaretFollowsTheTextAndScrollsLongText) {
    InputScene s;
    s.input->setFocus();
    s.input->insertText("Hello");
    s.frames();
    // The parts are found by child name, so renaming them inside TextInput breaks this test.
    auto layer = std::dynamic_pointer_cast<Sprite>(s.input->childByName("textLayer"));
    ASSERT_TRUE(layer);
    auto caret = layer->childByName("caret");
    auto text = layer->childByName("text");
    // Measured in the input's own coordinates, so that any scrolling inside the layer is included.
    double shortCaret = caret->getBounds(s.input.get()).x;
    EXPECT_GT(shortCaret, 4) << "after the text, inside the padding";
    EXPECT_TRUE(caret->visible());
    s.input->insertText(std::string(60, 'W'));
    s.frames();
    Rectangle at = caret->getBounds(s.input.get());
    EXPECT_GT(at.x, shortCaret);
    // Width 200 less the padding of 4 is the last place for the caret's right edge; the tiny extra
    // allows for rounding.
    EXPECT_LE(at.right(), 200 - 4 + 1e-9) << "the caret stays in view";
    EXPECT_LT(text->x(), 0) << "the text has scrolled left";
    EXPECT_DOUBLE_EQ(s.input->width(), 200) << "long text does not widen the input";
    s.input->pressKey(SDLK_HOME);
    s.frames();
    EXPECT_DOUBLE_EQ(text->x(), 4) << "back at the start";
    // This count has to end in a hidden phase of the blink, so it depends on the blink time and
    // the length of a frame.
    s.frames(40);
    EXPECT_FALSE(caret->visible()) << "the caret blinks";
}

TEST(TextInput, DisabledInputLosesAndRefusesTheFocus) {
    InputScene s;
    s.input->setFocus();
    s.input->setIsEnabled(false);
    EXPECT_FALSE(s.input->hasFocus());
    // The tap that gives the focus to an enabled input must do nothing here.
    s.tap(100, 30);
    EXPECT_FALSE(s.input->hasFocus());
}

TEST(TextInput, MalformedTextIsReportedAndLeftOut) {
    InputScene s;
    s.input->setText("ok\xFF");
    EXPECT_EQ(s.input->text(), "ok");
    // The one bad byte gives one report, and the characters before it are kept.
    EXPECT_EQ(s.reports.size(), 1u);
}
