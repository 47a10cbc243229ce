#include "engine/system/UncaughtErrorGuard.hpp"

#include "engine/system/StackTrace.hpp"
#include "engine/system/TracedError.hpp"

#include <exception>
#include <string>

namespace engine {

ErrorReport UncaughtErrorGuard::describeCurrentException(std::string_view where) {
    ErrorReport report;
    std::string boundary = "caught in " + std::string(where);
    try {
        throw;
    } catch (const TracedError& e) {
        report.message = e.what();
        report.stackTrace = e.stackTrace() + "\n  " + boundary;
    } catch (const std::exception& e) {
        report.message = e.what();
        report.stackTrace = "  " + boundary + "\n" + captureStackTrace(1);
    } catch (...) {
        report.message = "an exception of unknown type";
        report.stackTrace = "  " + boundary + "\n" + captureStackTrace(1);
    }
    return report;
}

void UncaughtErrorGuard::reportCurrentException(std::string_view where) noexcept {
    // An error raised while reporting is dropped, never reported again.
    if (reporting_) return;
    reporting_ = true;
    try {
        deliverReport(reporter_, describeCurrentException(where));
    } catch (...) {
    }
    reporting_ = false;
}

} // namespace engine
