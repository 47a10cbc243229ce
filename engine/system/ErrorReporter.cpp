#include "engine/system/ErrorReporter.hpp"

#include "engine/core/ErrorReport.hpp"

namespace engine {

void deliverReport(const ErrorReporter& reporter, const ErrorReport& report) noexcept {
    try {
        if (reporter)
            reporter(report);
        else
            reportError(report.where, report.message);
    } catch (...) {
        // A reporter that fails is not reported again.
    }
}

} // namespace engine
