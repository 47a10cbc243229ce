#include "engine/system/ErrorReport.hpp"

#include <cstdio>

namespace engine {

void deliverReport(const ErrorReporter& reporter, const ErrorReport& report) noexcept {
    try {
        if (reporter) {
            reporter(report);
            return;
        }
    } catch (...) {
        // A reporter that fails is not reported again.
        return;
    }
    std::fprintf(stderr, "thanecraft: error: %s\n", report.message.c_str());
    if (!report.stackTrace.empty()) std::fprintf(stderr, "%s\n", report.stackTrace.c_str());
}

} // namespace engine
