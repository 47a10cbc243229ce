/*
 * Taps the on-screen keypad at computed positions and compares the events it raises with an
 * expected list. A small harness puts the pad into a phone or tablet scene, subscribes to its
 * three event types and writes what it hears as text, in order of arrival. The tests then check
 * the order of the keys, the click sound and the silence after the pad is destroyed.
 */
#include "game/views/components/Numpad.hpp"

#include "engine/display/Rectangle.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/views/components/BaseButton.hpp"
#include "tests/game/question/QuestionScene.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using game::Numpad;
using question_test::QuestionScene;

namespace {

struct Keypad {
    explicit Keypad(bool phone) : scene(phone) {
        scene.subLayer->addChild(pad);
        pad->create();
        for (const char* type : {Numpad::DIGIT_PRESSED, Numpad::BACKSPACE_PRESSED, Numpad::ENTER_PRESSED})
            subs.push_back(pad->addEventListener(type, [this](engine::Event& e) {
                const int* digit = e.dataAs<int>();
                // An event with an int payload is noted with it, as in "DIGIT_PRESSED 1"; one
                // without is noted by its type alone.
                heard.push_back(e.type() + (digit ? " " + std::to_string(*digit) : ""));
                bubbled = bubbled || e.bubbles();
            }));
    }
    // The key whose top-left corner is nearest to (column, row) of the key grid.
    void tapCell(double column, double row) {
        // A cell is a square of side k, a share of the layout height that depends on the
        // arrangement. Half a cell is added so that the tap lands in the middle: cell (2, 1) is
        // tapped at (2.5k, 1.5k).
        double k = scene.layout().relHeight(scene.layout().isPhone() ? 14 : 10);
        scene.tap(column * k + k / 2, row * k + k / 2);
        scene.advance(0.5);
    }
    QuestionScene scene;
    std::shared_ptr<Numpad> pad = std::make_shared<Numpad>();
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subs;
    bool bubbled = false;
};

TEST(NumpadTest, EachKeyOfThePhoneArrangementRaisesItsOwnEvent) {
    Keypad k(true);
    for (int column = 0; column < 5; ++column) k.tapCell(column, 0);
    for (int column = 0; column < 5; ++column) k.tapCell(column, 1);
    // Column 0.5 gives x = k, the middle of a key two cells wide.
    k.tapCell(0.5, 2); // backspace spans the first two columns
    k.tapCell(3, 2);   // Enter the other three
    std::vector<std::string> want = {"DIGIT_PRESSED 1", "DIGIT_PRESSED 2",   "DIGIT_PRESSED 3",
                                     "DIGIT_PRESSED 4", "DIGIT_PRESSED 5",   "DIGIT_PRESSED 6",
                                     "DIGIT_PRESSED 7", "DIGIT_PRESSED 8",   "DIGIT_PRESSED 9",
                                     "DIGIT_PRESSED 0", "BACKSPACE_PRESSED", "ENTER_PRESSED"};
    EXPECT_EQ(k.heard, want);
    EXPECT_FALSE(k.bubbled);
    // Phones keep the buttons' click.
    EXPECT_EQ(k.scene.sounds.count("numButClickSnd"), 0u);
    EXPECT_EQ(k.scene.sounds.count("clickSnd"), want.size());
}

TEST(NumpadTest, TheTabletArrangementHasATallBackspaceAndAWideEnter) {
    Keypad k(false);
    k.tapCell(0, 0);
    k.tapCell(3, 0); // backspace, top half
    k.tapCell(3, 1); // backspace, bottom half
    k.tapCell(2, 1);
    k.tapCell(3, 2); // the fourth key of the third row is 0
    k.tapCell(0, 3); // Enter spans the last row
    k.tapCell(3, 3);
    std::vector<std::string> want = {"DIGIT_PRESSED 1", "BACKSPACE_PRESSED", "BACKSPACE_PRESSED",
                                     "DIGIT_PRESSED 6", "DIGIT_PRESSED 0",   "ENTER_PRESSED",
                                     "ENTER_PRESSED"};
    EXPECT_EQ(k.heard, want);
    EXPECT_EQ(k.scene.sounds.count("numButClickSnd"), want.size());
    EXPECT_EQ(k.scene.sounds.count("clickSnd"), 0u);
}

TEST(NumpadTest, KeysCarryTheirDigitAndNothingIsHeardAfterDestroy) {
    Keypad k(true);
    ASSERT_EQ(k.pad->digitKeys().size(), 10u);
    // The keys stand in the order 1 to 9, then 0: index 0 gives 1 and index 9 gives 10 % 10 = 0.
    // The cast throws if the payload is not exactly an int.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(std::any_cast<int>(k.pad->digitKeys()[i]->data), (i + 1) % 10);
    k.pad->destroy();
    // A second destroy must be harmless, so the call is repeated before the tap on the place where
    // key 1 was.
    k.pad->destroy();
    k.tapCell(0, 0);
    EXPECT_TRUE(k.heard.empty());
}

} // namespace
