/*
 * Checks that whole numbers are grouped in threes with an optional plus sign, that fractional
 * input is turned into a whole number first, and that the separator follows from the language
 * code.
 */
#include "game/utils/NumberFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using game::NumberFormat;

TEST(NumberFormatTest, GroupsDigitsInThreesWithTheSignBeforeThem) {
    struct Case {
        std::int64_t value;
        const char* grouped;
        const char* withSign;
    };
    const Case cases[] = {
        {0, "0", "+0"},
        {999, "999", "+999"},
        {1000, "1,000", "+1,000"},
        {1234567, "1,234,567", "+1,234,567"},
        {-5, "-5", "-5"},
        {-123456, "-123,456", "-123,456"},
        {-1234567, "-1,234,567", "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808",
         "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::grouped(c.value), c.grouped) << c.value;
        EXPECT_EQ(NumberFormat::signedGrouped(c.value), c.withSign) << c.value;
    }
    EXPECT_EQ(NumberFormat::grouped(1234.5), "1,235");
    // Rounding comes before grouping: -999.6 becomes -1000, which needs a separator that -999
    // would not.
    EXPECT_EQ(NumberFormat::grouped(-999.6), "-1,000");
    EXPECT_EQ(NumberFormat::grouped(std::nan("")), "0");
    // 1e30 does not fit into 64 bits, so it is held at 9.2e18, a little below the largest
    // std::int64_t.
    EXPECT_EQ(NumberFormat::grouped(1e30), NumberFormat::grouped(std::int64_t{9200000000000000000}));
}

TEST(NumberFormatTest, EachLanguageHasItsGroupSeparator) {
    EXPECT_EQ(NumberFormat::groupSeparator("en"), ",");
    EXPECT_EQ(NumberFormat::groupSeparator(""), ",");
    EXPECT_EQ(NumberFormat::groupSeparator("de"), ".");
    EXPECT_EQ(NumberFormat::grouped(std::int64_t{-1234567}, NumberFormat::groupSeparator("de")),
              "-1.234.567");
    EXPECT_EQ(NumberFormat::signedGrouped(2500, NumberFormat::groupSeparator("fr")), "+2\u00A0500");
}
