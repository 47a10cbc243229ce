/*
 * Pins the easing curves by a few exact points instead of comparing whole tables. The first test
 * fixes both ends and the middle of each listed curve, the second checks symmetry, and the third
 * checks the power of the in-out curves, which the middle cannot show because it is 0.5 for all of
 * them.
 */
#include "engine/core/Ease.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ease = engine::ease;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithItsOwnMidpoint) {
    struct Case {
        const char* name;
        engine::Ease fn;
        double half; // the value at 0.5
    };
    const double sineHalf = 1 - std::cos(M_PI / 4);
    // An out curve mirrors its in curve, so their middles add up to 1: 0.125 and 0.875 for cubic,
    // -0.0876975 and 1.0876975 for back.
    const Case cases[] = {
        {"linear", ease::linear, 0.5},
        {"quadIn", ease::quadIn, 0.25},
        {"quadOut", ease::quadOut, 0.75},
        {"quadInOut", ease::quadInOut, 0.5},
        {"cubicIn", ease::cubicIn, 0.125},
        {"cubicOut", ease::cubicOut, 0.875},
        {"cubicInOut", ease::cubicInOut, 0.5},
        {"quartIn", ease::quartIn, 0.0625},
        {"quartOut", ease::quartOut, 0.9375},
        {"quartInOut", ease::quartInOut, 0.5},
        {"quintIn", ease::quintIn, 0.03125},
        {"quintOut", ease::quintOut, 0.96875},
        {"quintInOut", ease::quintInOut, 0.5},
        {"strongIn", ease::strongIn, 0.03125}, // "strong" is the fifth power
        {"strongOut", ease::strongOut, 0.96875},
        {"strongInOut", ease::strongInOut, 0.5},
        {"sineIn", ease::sineIn, sineHalf},
        {"sineOut", ease::sineOut, std::sin(M_PI / 4)},
        {"sineInOut", ease::sineInOut, 0.5},
        {"backIn", ease::backIn, -0.0876975},  // dips below 0 before it goes
        {"backOut", ease::backOut, 1.0876975}, // overshoots 1 before it settles
        {"backInOut", ease::backInOut, 0.5},
        {"elasticIn", ease::elasticIn, -0.015625},
        {"elasticOut", ease::elasticOut, 1.015625},
        {"elasticInOut", ease::elasticInOut, 0.5},
        {"bounceIn", ease::bounceIn, 0.234375},
        {"bounceOut", ease::bounceOut, 0.765625},
        {"bounceInOut", ease::bounceInOut, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.fn(0), 0, 1e-9);
        EXPECT_NEAR(c.fn(1), 1, 1e-9);
        // Looser than the checks at the ends because some expected middles are rounded decimals.
        EXPECT_NEAR(c.fn(0.5), c.half, 1e-6);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (engine::Ease fn : {ease::quadInOut, ease::cubicInOut, ease::quintInOut, ease::sineInOut,
                            ease::backInOut, ease::elasticInOut, ease::bounceInOut}) {
        // The value at t and at 1 - t must add up to 1. For quadInOut, 0.1 gives 0.02 and 0.9
        // gives 0.98.
        for (double t : {0.1, 0.2, 0.3, 0.45}) EXPECT_NEAR(fn(t) + fn(1 - t), 1, 1e-9) << t;
    }
}

TEST(EaseTest, InOutCurvesHaveTheirPowerAtAQuarter) {
    // At 0.25 an in-out curve of power n is half of its in-curve at 0.5: 2^(n-1) t^n.
    struct Case {
        const char* name;
        engine::Ease fn;
        double quarter;
    };
    // For the square, 2 x 0.25^2 = 0.125; for the fifth power, 16 x 0.25^5 = 0.015625.
    const Case cases[] = {
        {"quadInOut", ease::quadInOut, 0.125},        {"cubicInOut", ease::cubicInOut, 0.0625},
        {"quartInOut", ease::quartInOut, 0.03125},    {"quintInOut", ease::quintInOut, 0.015625},
        {"strongInOut", ease::strongInOut, 0.015625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.fn(0.25), c.quarter, 1e-12);
        // Follows from the symmetry, and reaches the second half of the curve, which may be
        // computed by a separate formula.
        EXPECT_NEAR(c.fn(0.75), 1 - c.quarter, 1e-12);
    }
}
