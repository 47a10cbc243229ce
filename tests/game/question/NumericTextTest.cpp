/*
 * Checks how typed texts are turned into 64-bit whole numbers and subtracted. A table drives the
 * subtraction with pairs of texts, and separate checks cover the value of a single text and which
 * texts parse at all. The tests share no state.
 */
#include "game/utils/NumericText.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using game::NumericText;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Fractions take part in the subtraction and only the result is cut: 12.9 minus -3.9 is 16.8 and
// gives 16, while cutting both values first would give 12 + 3 = 15.
TEST(NumericTextTest, DifferencesAreWholeAnd64Bit) {
    struct Case {
        const char* answer;
        const char* right;
        std::int64_t difference;
    } cases[] = {
        {"131", "120", 11},
        {"111", "120", -9},
        {"120", "120", 0},
        {"", "120", -120},                // nothing typed counts as 0
        {"007", "5", 2},                  // leading zeros as typed
        {"9999999999", "12", 9999999987}, // beyond 32 bits
        {"-9999999999", "9999999999", -19999999998},
        {"99999999999999999999999", "0", kMax}, // held at the bound, not wrapped
        {"-99999999999999999999999", "1", kMin},
        {"12.5", "10", 2}, // fractions count towards zero
        {"10", "12.5", -2},
        {"12.9", "-3.9", 16},
        {"0.5", "0", 0},
        {" 42 ", "0", 42},
        {"abc", "7", -7}, // not a number: 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericText::difference(c.answer, c.right), c.difference) << c.answer << " - " << c.right;
}

TEST(NumericTextTest, WholeValuesDropTheFractionAndRefuseOtherTexts) {
    EXPECT_EQ(NumericText::whole("1234.99"), 1234);
    EXPECT_EQ(NumericText::whole("-7.5"), -7);
    EXPECT_EQ(NumericText::whole(""), 0);
    EXPECT_EQ(NumericText::whole("9999999999"), 9999999999);
    // An empty text parses and counts as 0, whereas a sign without digits is refused.
    EXPECT_FALSE(NumericText::parse("12a"));
    EXPECT_FALSE(NumericText::parse("-"));
    EXPECT_FALSE(NumericText::parse("1.2.3"));
    EXPECT_TRUE(NumericText::parse(""));
}

} // namespace
