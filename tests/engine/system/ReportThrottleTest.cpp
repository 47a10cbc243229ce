#include "engine/system/ReportThrottle.hpp"
#include "engine/system/UncaughtErrorGuard.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::ErrorReport;
using engine::ReportThrottle;

namespace {

struct ManualTime {
    double now = 100;
    ReportThrottle::Now clock() {
        return [this] { return now; };
    }
};

TEST(ReportThrottle, TheFirstFewOfAKindAndAFewInAllPassAMinute) {
    ManualTime time;
    ReportThrottle throttle(time.clock());
    int passed = 0;
    for (int i = 0; i < 30000; ++i) passed += throttle.admit("localisation");
    EXPECT_EQ(passed, ReportThrottle::kFirstOfKind);
    // Other kinds still pass, until the minute's total is reached.
    EXPECT_TRUE(throttle.admit("JSONSocket"));
    EXPECT_TRUE(throttle.admit("JSONSocket"));
    EXPECT_TRUE(throttle.admit("external images"));
    EXPECT_FALSE(throttle.admit("navigation")); // the seventh of the minute
    EXPECT_EQ(throttle.heldBack(), 29998u);
    EXPECT_EQ(throttle.takeSummary(),
              " (and 29998 more reports held back: localisation x 29997, navigation x 1)");
    EXPECT_EQ(throttle.takeSummary(), "") << "told once";

    time.now += ReportThrottle::kWindowSeconds - 0.5;
    EXPECT_FALSE(throttle.admit("navigation"));
    time.now += 0.5; // a new minute
    EXPECT_TRUE(throttle.admit("localisation"));
    EXPECT_EQ(throttle.takeSummary(), " (and 1 more report held back: navigation x 1)");
}

TEST(ReportThrottle, KindsBeyondTheKeptOnesCountAsOne) {
    ManualTime time;
    ReportThrottle throttle(time.clock());
    for (std::size_t i = 0; i < ReportThrottle::kMaxKinds + 50; ++i) {
        throttle.admit("place " + std::to_string(i));
        time.now += ReportThrottle::kWindowSeconds; // every one passes
    }
    for (int i = 0; i < 500; ++i) throttle.admit("flood " + std::to_string(i));
    const std::string summary = throttle.takeSummary();
    EXPECT_NE(summary.find("other places x"), std::string::npos) << summary;
    EXPECT_LT(summary.size(), 2000u);
}

// A flood of reports through the guard reaches the reporter a few times, and the next report
// after the minute carries the count of the rest.
TEST(ReportThrottle, TheGuardThrottlesBeforeItDescribesAReport) {
    ManualTime time;
    ReportThrottle throttle(time.clock());
    std::vector<ErrorReport> reports;
    engine::UncaughtErrorGuard guard([&](const ErrorReport& r) { reports.push_back(r); }, &throttle);
    guard.install();
    for (int i = 0; i < 10000; ++i) engine::reportError("localisation", "Duplicate locale resource ID: x");
    for (int i = 0; i < 10000; ++i) guard.run("frame", [] { throw std::runtime_error("bad reply"); });
    EXPECT_EQ(reports.size(), 6u);
    time.now += ReportThrottle::kWindowSeconds;
    guard.run("frame", [] { throw std::runtime_error("later"); });
    ASSERT_EQ(reports.size(), 7u);
    // The first frame report after the held-back ones told of them, and so does the last.
    EXPECT_EQ(reports[3].message, "bad reply (and 9997 more reports held back: localisation x 9997)");
    EXPECT_EQ(reports.back().message, "later (and 9997 more reports held back: frame x 9997)");
    EXPECT_FALSE(reports.back().stackTrace.empty());
}

} // namespace
