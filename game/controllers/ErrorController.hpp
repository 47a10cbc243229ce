#pragma once
#include "engine/system/ErrorReporter.hpp"
#include "game/controllers/BaseController.hpp"

#include <exception>
#include <string>
#include <string_view>

namespace engine {
class HttpClient;
}

namespace game {

// Reports programming errors and unexpected failures to the game server's error log: one POST
// per report to the base address followed by "log/error", body "message=" and the report text,
// percent-encoded, with session ids, tokens and receipts hidden. Nothing waits for the reply; a
// failure to post is dropped, and a failure raised while reporting is never reported again.
// Reports pass engine::ReportThrottle::shared() (the one the uncaught-error guard uses) before a
// stack trace is taken: a few of each kind and a few in all a minute; the rest are counted and
// the count goes with the next post.
class ErrorController : public BaseController {
public:
    // Where reports go, set once at start; until then they are written to stderr.
    static void setErrorLog(std::string serverBaseUrl, engine::HttpClient* http);

    // For callers inside the container.
    void handleError(const std::exception& e);
    void handleError(std::string_view message);
    // For callers outside the container.
    static void staticErrorHandler(const std::exception& e);
    // For the uncaught-error guard.
    static void uncaughtErrorHandler(const engine::ErrorReport& report);

    // The report texts of an error (handleError and uncaught errors) and of staticErrorHandler.
    static std::string reportText(std::string_view message, std::string_view stackTrace);
    static std::string staticReportText(std::string_view message, std::string_view stackTrace);
    // The text with secrets replaced by "<hidden>": every value given to addSecret wherever it
    // stands, and the values of session ids, tokens, receipts and signatures named as such
    // ("sessionId=...", "\"token\": \"...\""). The words themselves stay.
    static std::string scrubSecrets(std::string_view text);
    // A secret value to hide from every later report (the session id, a token, a receipt); the
    // most recent few are kept. Values shorter than four characters are not taken.
    static void addSecret(std::string_view value);
    // The form body of one report.
    static std::string requestBody(std::string_view reportText);

private:
    static void post(const std::string& reportText) noexcept;
};

} // namespace game
