/*
 * Checks that an "alert" step carries a button index counted from 0, and that negative, textual or
 * fractional indices and a second action on the same line are refused.
 */
#include "app/InputScript.hpp"

#include <gtest/gtest.h>

TEST(InputScript, AlertStepsPressAButtonOfTheOpenAlert) {
    auto r = app::parseInputScript("{\"t\": 1.5, \"alert\": 0}\n{\"t\": 2, \"alert\": 1}\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps[0].kind, app::InputStep::Kind::Alert);
    EXPECT_EQ(r.steps[0].button, 0);
    EXPECT_EQ(r.steps[1].button, 1);
    for (const char* bad : {"{\"t\": 1, \"alert\": -1}", "{\"t\": 1, \"alert\": \"OK\"}",
                            "{\"t\": 1, \"alert\": 1.5}", "{\"t\": 1, \"alert\": 0, \"tap\": [1, 2]}"})
        EXPECT_FALSE(app::parseInputScript(bad).ok()) << bad;
}
