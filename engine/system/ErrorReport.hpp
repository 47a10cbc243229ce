#pragma once
#include <functional>
#include <string>

namespace engine {

// What a service or a callback boundary tells the error log: a message and where it happened.
struct ErrorReport {
    std::string message;
    std::string stackTrace;
};

// Receives reports. The game plugs in its error log; an empty reporter writes to stderr.
using ErrorReporter = std::function<void(const ErrorReport&)>;

// Delivers the report to the reporter, or to stderr when there is none. Never throws.
void deliverReport(const ErrorReporter& reporter, const ErrorReport& report) noexcept;

} // namespace engine
