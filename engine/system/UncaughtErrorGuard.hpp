#pragma once
#include "engine/core/ErrorReport.hpp"
#include "engine/system/ErrorReporter.hpp"

#include <string_view>
#include <utility>

namespace engine {

// Stands at each callback boundary of the frame loop: an exception that reaches it is reported
// once, with its message and a stack trace, through the reporter the game plugs in, and the loop
// goes on. Once installed it is also the engine's error handler, so the failures that the event
// dispatcher and the clock catch arrive through the same reporter.
class UncaughtErrorGuard {
public:
    explicit UncaughtErrorGuard(ErrorReporter reporter = {}) : reporter_(std::move(reporter)) {}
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
    void report(const ErrorReport& report) noexcept;

    // The report of the exception being handled (call it inside a catch block).
    static ErrorReport describeCurrentException(std::string_view where);

private:
    ErrorReporter reporter_;
    bool reporting_ = false;
    bool installed_ = false;
    ErrorHandler previous_;
};

} // namespace engine
