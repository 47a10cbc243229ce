/*
 * Checks the countdown texts made from seconds and the reading of server times into seconds. Times
 * are compared with each other and not with fixed numbers, because the result depends on the local
 * time zone.
 */
#include "game/utils/TimeUtil.hpp"

#include "tests/support/ErrorCapture.hpp"

#include <gtest/gtest.h>

using game::TimeUtil;

TEST(TimeUtil, CountdownTexts) {
    struct Case {
        std::int64_t seconds;
        const char* hms;
        const char* hm;
    };
    // 3725 is 1 x 3600 + 2 x 60 + 5, hence "1:02:05". The short form drops the seconds without
    // rounding, so 59 stays at "0h:00m", and negative input counts as zero.
    const Case cases[] = {
        {0, "0:00:00", "0h:00m"},        {59, "0:00:59", "0h:00m"},   {60, "0:01:00", "0h:01m"},
        {3600, "1:00:00", "1h:00m"},     {3725, "1:02:05", "1h:02m"}, {36000, "10:00:00", "10h:00m"},
        {359999, "99:59:59", "99h:59m"}, {-5, "0:00:00", "0h:00m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtil::secondsToHMS(c.seconds), c.hms);
        EXPECT_EQ(TimeUtil::secondsToHM(c.seconds), c.hm);
    }
}

TEST(TimeUtil, ServerTimeIsLocalAndTheSameWithDashesOrSlashes) {
    auto dashed = TimeUtil::serverTimeToSeconds("2024-03-05 10:20:30");
    auto slashed = TimeUtil::serverTimeToSeconds("2024/03/05 10:20:30");
    ASSERT_TRUE(dashed);
    EXPECT_EQ(dashed, slashed);
    // Differences do not depend on the time zone.
    auto later = TimeUtil::serverTimeToSeconds("2024-03-05 11:21:31");
    ASSERT_TRUE(later);
    EXPECT_EQ(*later - *dashed, 3661);
    // A date alone is its midnight.
    EXPECT_EQ(*TimeUtil::serverTimeToSeconds("2024-03-05") + 37230, *dashed);
}

TEST(TimeUtil, BadServerTimeIsReportedAndGivesNothing) {
    for (const char* text :
         {"", "yesterday", "2024-13-01 00:00:00", "2024-03-05 10:20:30 extra", "2024-03"}) {
        SCOPED_TRACE(text);
        // A new capture for each text keeps the count at one report per failure.
        testing_support::ErrorCapture errors;
        EXPECT_FALSE(TimeUtil::serverTimeToSeconds(text));
        EXPECT_EQ(errors.reports.size(), 1u);
    }
}
