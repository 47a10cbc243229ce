/*
 * Turns exceptions and calls of the engine's error handler into reports with one way out. A path
 * first asks the throttle about the place, then has its report built if needed, and ends in
 * deliver(), which calls the reporter or prints. The reporting_ flag is shared by these paths, so
 * a reporter that fails cannot call itself again.
 */
#include "engine/system/UncaughtErrorGuard.hpp"

#include "engine/system/StackTrace.hpp"
#include "engine/system/TracedError.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace engine {

UncaughtErrorGuard::~UncaughtErrorGuard() {
    // The installed handler captures this, so it has to be taken out before the guard is gone.
    if (installed_) setErrorHandler(std::move(previous_));
}

void UncaughtErrorGuard::install() {
    if (installed_) return;
    installed_ = true;
    previous_ = setErrorHandler([this](std::string_view where, std::string_view message) {
        if (reporting_ || !throttle_->admit(where)) return;
        // Called from inside the engine's catch blocks: the exception itself may still be at hand.
        ErrorReport r;
        if (std::current_exception())
            r = describeCurrentException(where);
        else
            r = {std::string(where), {}, captureStackTrace(1)};
        // The caller's message replaces the one from what(); the stack trace stays.
        r.message = std::string(message);
        deliver(std::move(r));
    });
}

ErrorReport UncaughtErrorGuard::describeCurrentException(std::string_view where) {
    ErrorReport report;
    report.where = std::string(where);
    const std::string boundary = "  caught in " + report.where;
    try {
        // Rethrows to sort the exception by type; with none being handled, a bare throw ends the
        // program.
        throw;
    } catch (const TracedError& e) {
        report.message = e.what();
        // Here the trace starts at the throw, so the boundary comes last.
        report.stackTrace = e.stackTrace() + "\n" + boundary;
    } catch (const std::exception& e) {
        report.message = e.what();
        report.stackTrace = boundary + "\n" + captureStackTrace(1);
    } catch (...) {
        report.message = "an exception of unknown type";
        report.stackTrace = boundary + "\n" + captureStackTrace(1);
    }
    return report;
}

void UncaughtErrorGuard::reportCurrentException(std::string_view where) noexcept {
    if (reporting_) return;
    try {
        if (throttle_->admit(where)) deliver(describeCurrentException(where));
    } catch (...) {
    }
}

void UncaughtErrorGuard::report(const ErrorReport& r) noexcept {
    try {
        if (!reporting_ && throttle_->admit(r.where)) deliver(r);
    } catch (...) {
    }
}

void UncaughtErrorGuard::deliver(ErrorReport r) noexcept {
    // An error raised while reporting is dropped, never reported again.
    if (reporting_) return;
    reporting_ = true;
    try {
        r.message += throttle_->takeSummary();
        if (reporter_) {
            reporter_(r);
        } else {
            std::fprintf(stderr, "thanecraft: error in %s: %s\n%s\n", r.where.c_str(), r.message.c_str(),
                         r.stackTrace.c_str());
        }
    } catch (...) {
    }
    // Reached after a throwing reporter too, otherwise later reports would be dropped.
    reporting_ = false;
}

} // namespace engine
