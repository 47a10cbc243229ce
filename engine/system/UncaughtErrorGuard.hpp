#pragma once
#include "engine/core/ErrorReport.hpp"
#include "engine/system/ErrorReporter.hpp"
#include "engine/system/ReportThrottle.hpp"

#include <string_view>
#include <utility>

namespace engine {

// Stands at each callback boundary of the frame loop: an exception that reaches it is reported
// once, with its message and a stack trace, through the reporter the game plugs in, and the loop
// goes on. Once installed it is also the engine's error handler, so the failures that the event
// dispatcher and the clock catch arrive through the same reporter. Reports pass a ReportThrottle
// (by their place) before anything else is done for them, so a flood costs a count, not a stack
// trace and a post each; what was held back is summarised in the next report that passes.
class UncaughtErrorGuard {
public:
    // Without a throttle the guard keeps one of its own.
    explicit UncaughtErrorGuard(ErrorReporter reporter = {}, ReportThrottle* throttle = nullptr)
        : reporter_(std::move(reporter)), throttle_(throttle ? throttle : &ownThrottle_) {}
    ~UncaughtErrorGuard();
    UncaughtErrorGuard(const UncaughtErrorGuard&) = delete;
    UncaughtErrorGuard& operator=(const UncaughtErrorGuard&) = delete;

    // An empty reporter writes to stderr.
    void setReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // Becomes the engine's error handler until the guard goes (the previous one is restored).
    void install();

    // Runs fn. Returns false when it threw; the exception has then been reported.
    template <class Fn>
    bool run(std::string_view where, Fn&& fn) noexcept {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (...) {
            reportCurrentException(where);
            return false;
        }
    }

    // Reports the exception being handled; call it inside a catch block.
    void reportCurrentException(std::string_view where) noexcept;
    // A report made elsewhere, throttled like the others.
    void report(const ErrorReport& report) noexcept;

    // The report of the exception being handled (call it inside a catch block).
    static ErrorReport describeCurrentException(std::string_view where);

private:
    // Hands an admitted report, with the summary of what was held back, to the reporter.
    void deliver(ErrorReport report) noexcept;

    ErrorReporter reporter_;
    ReportThrottle ownThrottle_;
    ReportThrottle* throttle_;
    bool reporting_ = false;
    bool installed_ = false;
    ErrorHandler previous_;
};

} // namespace engine
