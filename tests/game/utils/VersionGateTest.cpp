/*
 * Checks that an app version is turned away only if it is lower than a well-formed minimum,
 * comparing part by part as numbers.
 */
#include "game/utils/VersionGate.hpp"

#include <gtest/gtest.h>

using game::VersionGate;

TEST(VersionGate, FailsOnlyWhenTheAppIsOlder) {
    struct Case {
        const char* app;
        const char* minimum;
        bool passes;
    };
    // When either side is not three plain numbers joined by dots, the gate stays open: even the
    // leading space in " 2.0.0" lets 1.0.0 through.
    const Case cases[] = {
        {"1.10.0", "1.9.0", true}, // numbers, not text
        {"1.2.0", "1.2.1", false},     {"1.2.1", "1.2.1", true}, {"2.0.0", "1.99.99", true},
        {"0.9.9", "1.0.0", false},     {"1.0.0", "", true}, // no minimum configured
        {"1.0", "2.0.0", true},                             // app version not of the form
        {"1.0.0", "2.0", true},                             // minimum not of the form
        {"1.0.0", "2.0.0.1", true},    {"1.0.0", "2.x.0", true}, {"1.0.0", " 2.0.0", true},
        {"1.0.0-beta", "2.0.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.minimum);
        EXPECT_EQ(VersionGate::passes(c.app, c.minimum), c.passes);
    }
}
