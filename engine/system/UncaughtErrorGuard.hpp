#pragma once
#include "engine/system/ErrorReport.hpp"

#include <string_view>
#include <utility>

namespace engine {

// Stands at each callback boundary of the frame loop: an exception that reaches it is reported
// once (message and stack trace) and the loop goes on.
class UncaughtErrorGuard {
public:
    explicit UncaughtErrorGuard(ErrorReporter reporter = {}) : reporter_(std::move(reporter)) {}

    void setReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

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

    // The report for the exception being handled, without sending it.
    static ErrorReport describeCurrentException(std::string_view where);

private:
    ErrorReporter reporter_;
    bool reporting_ = false;
};

} // namespace engine
