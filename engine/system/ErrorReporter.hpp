#pragma once
#include <functional>
#include <string>

namespace engine {

// A failure as the error log receives it: where it happened, what went wrong, the stack.
struct ErrorReport {
    std::string where;
    std::string message;
    std::string stackTrace;
};

// Receives reports. The system services take one; an empty reporter passes the report on to the
// engine's error handler (engine/core/ErrorReport.hpp), which UncaughtErrorGuard forwards to the
// game's error log.
using ErrorReporter = std::function<void(const ErrorReport&)>;

// Hands the report to the reporter, or to the engine's error handler when there is none.
// Never throws.
void deliverReport(const ErrorReporter& reporter, const ErrorReport& report) noexcept;

} // namespace engine
