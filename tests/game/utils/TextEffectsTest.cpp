/*
 * Steps a clock by hand and watches what typewriter and counter effects write into text fields. An
 * effect is started on a field, each tick moves it on, and runningEffects() tells when it has been
 * dropped. A field has at most one effect: starting another replaces it, and stopping one leaves
 * the text as it was.
 */
#include "game/utils/TextEffects.hpp"

#include "engine/core/Clock.hpp"
#include "engine/display/TextField.hpp"

#include <gtest/gtest.h>

using game::TextEffects;

namespace {

class TextEffectsTest : public ::testing::Test {
protected:
    engine::Clock clock;
    // Members are built from top to bottom, so the clock exists before the scope refers to it, and
    // both are there before the effects; destruction runs the other way round.
    engine::Clock::MainScope scope{clock};
    TextEffects effects;
    std::shared_ptr<engine::TextField> field = std::make_shared<engine::TextField>(100, 20, "old");

    // What the field shows after each of the next `frames` frames.
    std::vector<std::string> frames(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            // The text is recorded after the tick, so entry 0 is the result of the first frame and
            // not the text from before it.
            clock.tick();
            shown.push_back(field->text());
        }
        return shown;
    }
};

} // namespace

TEST_F(TextEffectsTest, TypewriterShowsOneCharacterPerFrameAndEndsTheFrameAfter) {
    effects.showIncrementally(field, "Hello");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(frames(5), (std::vector<std::string>{"H", "He", "Hel", "Hell", "Hello"}));
    // All five letters are out, yet the effect still counts as running; it takes a sixth tick to
    // remove it.
    EXPECT_EQ(effects.runningEffects(), 1u);
    clock.tick();
    EXPECT_EQ(effects.runningEffects(), 0u);
}

TEST_F(TextEffectsTest, TypewriterCountsCharactersNotBytes) {
    // These three letters take six bytes in UTF-8, so stepping by bytes would show half a letter.
    effects.showIncrementally(field, "Шах");
    EXPECT_EQ(frames(3), (std::vector<std::string>{"Ш", "Ша", "Шах"}));
}

TEST_F(TextEffectsTest, TypingAnEmptyTextLeavesTheFieldEmpty) {
    effects.showIncrementally(field, "");
    clock.tick();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(effects.runningEffects(), 0u);
}

TEST_F(TextEffectsTest, CounterWritesEveryThirdFrameAndEndsOnTheTarget) {
    effects.animateNumericValue(field, 100, 0.5, 0, "+", " gold");
    std::vector<std::string> shown = frames(40);
    // The text changes only on every third frame until the end.
    int changes = 0;
    for (size_t i = 1; i < shown.size(); ++i)
        if (shown[i] != shown[i - 1]) ++changes;
    EXPECT_LE(changes, 12);
    EXPECT_GE(changes, 5);
    EXPECT_EQ(shown.back(), "+100 gold");
    EXPECT_EQ(effects.runningEffects(), 0u);
    // The check includes entry 0, so the first tick must already have replaced "old" with a
    // prefixed number.
    for (const auto& text : shown) EXPECT_EQ(text.rfind("+", 0), 0u) << text;
}

TEST_F(TextEffectsTest, CountingDownWorksToo) {
    effects.animateNumericValue(field, 3, 0.2, 10);
    frames(30);
    EXPECT_EQ(field->text(), "3");
}

TEST_F(TextEffectsTest, CountingFromZeroToZeroShowsItOnTheNextFrameAndEnds) {
    effects.animateNumericValue(field, 0, 1, 0, "[", "]");
    // Starting a counter does not touch the field; the first write waits for a tick. With start
    // equal to target, that tick also ends it, despite the duration of 1.
    EXPECT_EQ(field->text(), "old");
    clock.tick();
    EXPECT_EQ(field->text(), "[0]");
    EXPECT_EQ(effects.runningEffects(), 0u);
}

TEST_F(TextEffectsTest, ANewEffectOnAFieldReplacesTheRunningOne) {
    effects.animateNumericValue(field, 1000, 2);
    frames(10);
    effects.showIncrementally(field, "ab");
    // The third "ab" comes from the tick that ends the typewriter.
    EXPECT_EQ(frames(3), (std::vector<std::string>{"a", "ab", "ab"}));
    EXPECT_EQ(effects.runningEffects(), 0u);
    frames(200); // the replaced counter's tween writes nothing
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextEffectsTest, EffectsOnTwoFieldsRunSideBySide) {
    auto other = std::make_shared<engine::TextField>(100, 20);
    effects.showIncrementally(field, "abc");
    effects.showIncrementally(other, "xy");
    frames(3);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(other->text(), "xy");
}

TEST_F(TextEffectsTest, AStoppedCounterLeavesTheFieldAsItIs) {
    effects.animateNumericValue(field, 1000, 1);
    frames(20);
    std::string shown = field->text();
    effects.stop(*field);
    EXPECT_EQ(effects.runningEffects(), 0u);
    frames(90);
    EXPECT_EQ(field->text(), shown);
}
