/*
 * Checks the boundary that keeps an exception in one callback from ending the program. run() calls
 * a function, returns true if it finished and false if it threw, and hands the reporter an
 * ErrorReport with a message and a stack trace. install() also routes errors caught elsewhere in
 * the engine to the same reporter until the guard is destroyed. A reporter that fails must neither
 * recurse nor let its exception out of run().
 */
#include "engine/system/UncaughtErrorGuard.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/system/TracedError.hpp"

#include <gtest/gtest.h>

using engine::ErrorReport;
using engine::UncaughtErrorGuard;

// Not in an anonymous namespace, so that its name shows in the stack trace.
[[noreturn]] __attribute__((noinline)) void failDeepInside() {
    // The type matters: TracedError carries the stack of this throw, so the function's name can
    // reach the report. Being noinline keeps the function a frame of its own.
    throw engine::TracedError("unit index out of range");
}

TEST(UncaughtErrorGuard, AFailingCallbackIsReportedOnceAndTheLoopGoesOn) {
    std::vector<ErrorReport> reports;
    UncaughtErrorGuard guard([&](const ErrorReport& r) { reports.push_back(r); });
    std::vector<int> ran;
    std::vector<std::function<void()>> callbacks = {
        [&] { ran.push_back(1); },
        [&] { throw std::runtime_error("bad reply"); },
        [&] { ran.push_back(3); },
    };
    // Two passes over three callbacks show that a throw skips neither the callbacks after it nor
    // the next frame, and that a repeated error is reported again.
    for (int frame = 0; frame < 2; ++frame)
        for (auto& cb : callbacks) guard.run("frame callback", cb);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1, 3}));
    ASSERT_EQ(reports.size(), 2u); // once per throw
    EXPECT_EQ(reports[0].message, "bad reply");
    EXPECT_NE(reports[0].stackTrace.find("caught in frame callback"), std::string::npos);
    EXPECT_NE(reports[0].stackTrace.find("  at "), std::string::npos);
}

TEST(UncaughtErrorGuard, ReportsWhatWasThrown) {
    struct Case {
        const char* what;
        std::function<void()> fn;
        std::string message;
    };
    // Only types derived from std::exception offer a message through what(). An int or a bare
    // string literal does not, so both get the same fixed text.
    const Case cases[] = {
        {"std::exception", [] { throw std::out_of_range("index 9"); }, "index 9"},
        {"traced error", [] { failDeepInside(); }, "unit index out of range"},
        {"value of another type", [] { throw 42; }, "an exception of unknown type"},
        {"text", [] { throw "plain text"; }, "an exception of unknown type"},
    };
    for (const auto& c : cases) {
        std::vector<ErrorReport> reports;
        UncaughtErrorGuard guard([&](const ErrorReport& r) { reports.push_back(r); });
        EXPECT_FALSE(guard.run("test", c.fn)) << c.what;
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_EQ(reports[0].message, c.message) << c.what;
        EXPECT_FALSE(reports[0].stackTrace.empty()) << c.what;
    }
}

TEST(UncaughtErrorGuard, ATracedErrorKeepsTheStackWhereItWasThrown) {
    std::vector<ErrorReport> reports;
    UncaughtErrorGuard guard([&](const ErrorReport& r) { reports.push_back(r); });
    guard.run("touch handler", [] { failDeepInside(); });
    ASSERT_EQ(reports.size(), 1u);
    const std::string& trace = reports[0].stackTrace;
    auto thrown = trace.find("failDeepInside");
    auto caught = trace.find("caught in touch handler");
    ASSERT_NE(thrown, std::string::npos) << trace;
    ASSERT_NE(caught, std::string::npos) << trace;
    EXPECT_LT(thrown, caught); // the frames of the throw first, the boundary last
}

TEST(UncaughtErrorGuard, AReportThatFailsIsDroppedNotRepeated) {
    int calls = 0;
    // The reporter needs the guard that is still being constructed, so it goes through this
    // pointer, which must be set before the first run().
    UncaughtErrorGuard* self = nullptr;
    UncaughtErrorGuard guard([&](const ErrorReport&) {
        ++calls;
        // Reporting raises again, inside a guarded call of its own.
        self->run("reporting", [] { throw std::runtime_error("error log down"); });
        throw std::runtime_error("reporter failed");
    });
    self = &guard;
    EXPECT_FALSE(guard.run("callback", [] { throw std::runtime_error("first"); }));
    // The error raised inside the reporter did not call the reporter a second time, and the
    // reporter's own exception did not leave run().
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(guard.run("next frame", [] {}));
    // The block on nested reports has to end even when the reporter leaves by an exception, or
    // this second failure would go unheard.
    EXPECT_FALSE(guard.run("callback", [] { throw std::runtime_error("second"); }));
    EXPECT_EQ(calls, 2);
}

TEST(UncaughtErrorGuard, InstalledItHearsWhatTheEngineCatches) {
    std::vector<ErrorReport> reports;
    std::vector<std::string> before;
    // The handler is global and this one refers to a local vector, so the former handler is kept
    // and put back at the end of the test.
    auto previous = engine::setErrorHandler(
        [&](std::string_view where, std::string_view) { before.push_back(std::string(where)); });
    {
        UncaughtErrorGuard guard([&](const ErrorReport& r) { reports.push_back(r); });
        guard.install();
        engine::EventDispatcher dispatcher;
        int later = 0;
        auto a =
            dispatcher.addEventListener("SHOW_BATTLE_QUESTION", [](engine::Event&) { failDeepInside(); });
        auto b = dispatcher.addEventListener("SHOW_BATTLE_QUESTION", [&](engine::Event&) { ++later; });
        dispatcher.dispatchEventWith("SHOW_BATTLE_QUESTION");
        EXPECT_EQ(later, 1); // the next listener still ran
        // This report is handed over without a stack trace, yet the reporter receives one that is
        // filled in.
        engine::deliverReport({}, {"store \"Thanecraft\"", "not enough disk space", {}});

        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0].message, "unit index out of range");
        EXPECT_NE(reports[0].where.find("SHOW_BATTLE_QUESTION"), std::string::npos);
        EXPECT_NE(reports[0].stackTrace.find("failDeepInside"), std::string::npos) << reports[0].stackTrace;
        EXPECT_EQ(reports[1].where, "store \"Thanecraft\"");
        EXPECT_FALSE(reports[1].stackTrace.empty());
    }
    engine::reportError("after", "the guard is gone");
    EXPECT_EQ(before, std::vector<std::string>{"after"}); // the previous handler is back
    engine::setErrorHandler(std::move(previous));
}
