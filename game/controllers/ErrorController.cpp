/*
 * Turns an exception, a message or an uncaught-error report into one text and hands it to post,
 * which sends it to the log server or, without a client and address, prints it to stderr. Both
 * routes pass through scrubSecrets, which works in two passes: first the values collected by
 * addSecret, then whatever follows a secret-sounding name. The address, client, collected values
 * and re-entrance flag live in one process-wide ErrorLog, so the static entry points need no
 * controller instance. Exceptions raised while reporting are swallowed, so a handler can be called
 * from a catch block without a second failure escaping.
 */
#include "game/controllers/ErrorController.hpp"

#include "engine/net/FormEncoding.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/system/ReportThrottle.hpp"
#include "engine/system/StackTrace.hpp"
#include "engine/system/TracedError.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <vector>

namespace game {
namespace {

constexpr const char* kHidden = "<hidden>";
constexpr std::size_t kShortestSecret = 4;
constexpr std::size_t kKeptSecrets = 16;

struct ErrorLog {
    std::string baseUrl;
    engine::HttpClient* http = nullptr;
    // True while post runs, so a report raised from inside it is dropped instead of recursing.
    bool reporting = false;
    std::deque<std::string> secrets; // values to hide, oldest first
};

engine::ReportThrottle& throttle() {
    return engine::ReportThrottle::shared();
}

// Built on first use, so a secret or report arriving during static initialisation still finds a
// constructed log.
ErrorLog& errorLog() {
    static ErrorLog log;
    return log;
}

// An exception that carries a trace supplies its own; for others the trace is taken here, so it
// shows where the error was handled, not where it was thrown.
std::string stackOf(const std::exception& e) {
    if (auto* traced = dynamic_cast<const engine::TracedError*>(&e)) return traced->stackTrace();
    return engine::captureStackTrace(2);
}

} // namespace

void ErrorController::setErrorLog(std::string serverBaseUrl, engine::HttpClient* http) {
    errorLog().baseUrl = std::move(serverBaseUrl);
    errorLog().http = http;
}

std::string ErrorController::reportText(std::string_view message, std::string_view stackTrace) {
    std::string text = "\n";
    text += message;
    text += "\n\nStack trace: \n";
    text += stackTrace;
    text += "\n";
    return text;
}

// Differs from reportText only in the blank before "Stack trace", which tells the two kinds of
// report apart in the log.
std::string ErrorController::staticReportText(std::string_view message, std::string_view stackTrace) {
    std::string text = "\n";
    text += message;
    text += "\n\n Stack trace: \n";
    text += stackTrace;
    text += "\n";
    return text;
}

void ErrorController::addSecret(std::string_view value) {
    if (value.size() < kShortestSecret) return;
    std::deque<std::string>& secrets = errorLog().secrets;
    // A value given again moves to the newest end instead of being stored twice, so a secret still
    // in use is not the next to be pushed out. The 17th distinct value drops the oldest.
    auto found = std::find(secrets.begin(), secrets.end(), value);
    if (found != secrets.end()) secrets.erase(found);
    secrets.emplace_back(value);
    if (secrets.size() > kKeptSecrets) secrets.pop_front();
}

std::string ErrorController::scrubSecrets(std::string_view input) {
    // The values themselves first, longer before shorter, wherever they stand.
    std::vector<std::string> values(errorLog().secrets.begin(), errorLog().secrets.end());
    // If "abcd" were replaced before "abcdef", the longer secret would become "<hidden>ef" and its
    // tail would stay readable.
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    std::string known(input);
    // The search resumes behind the inserted mark; a secret such as "hidden", which occurs inside
    // the mark, would otherwise match forever.
    for (const std::string& value : values)
        for (std::size_t at = known.find(value); at != std::string::npos; at = known.find(value, at))
            known.replace(at, value.size(), kHidden), at += std::strlen(kHidden);
    // A view into known, which must not change from here on.
    const std::string_view text = known;

    // Then values named as secrets: `name=value`, or a quoted name before ':' or '=' (JSON). A
    // name that only stands in the words ("session: users/info did not answer") is no secret.
    // Lower case, longer before shorter; "token" also covers accessToken and pushToken, "session"
    // the session parameter of requests.
    static const char* const kSecretNames[] = {"sessionid", "session_id", "session",  "access_token",
                                               "token",     "receipt",    "signature"};
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // Returns the length of the secret name starting at this position, or 0. Table order matters:
    // if "session" were tried before "sessionid", then in "sessionId=x" the next character would
    // be "I" rather than "=", and x would be copied out.
    auto nameAt = [&](std::size_t at) -> std::size_t {
        for (const char* name : kSecretNames) {
            std::size_t n = std::strlen(name);
            if (at + n > text.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < n && same; ++k) same = lower(text[at + k]) == name[k];
            if (same) return n;
        }
        return 0;
    };
    // A null character also ends a value, because strchr finds the terminator of its list.
    auto isValueEnd = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || std::strchr("&\"',;}]", c) != nullptr;
    };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = nameAt(i);
        if (n == 0) {
            out += text[i++];
            continue;
        }
        // name, an optional closing quote, blanks, "=" (or ":" after a quoted name), blanks, an
        // optional opening quote
        std::size_t j = i + n;
        // For "token": "abc" with its quotes, the scan steps over the closing quote, the colon,
        // the blank and the opening quote, then replaces abc and keeps the punctuation.
        const bool quoted = j < text.size() && (text[j] == '"' || text[j] == '\'');
        if (quoted) ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        // No separator follows, so the name is an ordinary word: it is copied unchanged and the
        // scan goes on behind it.
        if (j >= text.size() || !(text[j] == '=' || (quoted && text[j] == ':'))) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) ++j;
        std::size_t end = j;
        while (end < text.size() && !isValueEnd(text[end])) ++end;
        // Copies the name up to the start of the value exactly as written, so letter case and
        // spacing survive.
        out.append(text.substr(i, j - i));
        // A value the first pass replaced only in part, such as "<hidden>ef", is replaced whole
        // here; an empty value stays empty.
        if (end > j && text.substr(j, end - j) != kHidden)
            out += kHidden;
        else
            out.append(text.substr(j, end - j));
        // The character that ended the value is not consumed; the next round copies it.
        i = end;
    }
    return out;
}

// Scrubbing has to come before escaping, since percent-encoding changes characters and a stored
// secret would no longer match.
std::string ErrorController::requestBody(std::string_view reportText) {
    return "message=" + engine::FormEncoding::escape(scrubSecrets(reportText));
}

// Takes the unscrubbed text. The catch swallows whatever sending throws, so the flag is reset on
// that path too and later reports are not blocked.
void ErrorController::post(const std::string& reportText) noexcept {
    ErrorLog& log = errorLog();
    if (log.reporting) return;
    log.reporting = true;
    try {
        if (log.http && !log.baseUrl.empty()) {
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            // The path is appended as is, so the base address must end with a slash.
            request.url = log.baseUrl + "log/error";
            request.body = requestBody(reportText);
            log.http->send(
                std::move(request), [](const engine::HttpResponse&) {}, [](const engine::HttpError&) {});
        } else {
            std::fprintf(stderr, "thanecraft: error report:%s", scrubSecrets(reportText).c_str());
        }
    } catch (...) {
    }
    log.reporting = false;
}

// Each entry point asks the throttle first: a report held back costs no stack trace.
void ErrorController::handleError(const std::exception& e) {
    // The outer try covers building the text and taking the trace, which happen before post's own
    // guard. takeSummary runs only for an admitted report, so a held-back one does not use up the
    // count.
    try {
        if (throttle().admit("handleError"))
            post(reportText(e.what() + throttle().takeSummary(), stackOf(e)));
    } catch (...) {
    }
}

void ErrorController::handleError(std::string_view message) {
    try {
        if (throttle().admit("handleError"))
            post(reportText(std::string(message) + throttle().takeSummary(), engine::captureStackTrace(1)));
    } catch (...) {
    }
}

// Has its own throttle key, while both handleError overloads share one.
void ErrorController::staticErrorHandler(const std::exception& e) {
    try {
        if (throttle().admit("staticErrorHandler"))
            post(staticReportText(e.what() + throttle().takeSummary(), stackOf(e)));
    } catch (...) {
    }
}

// Asks no throttle here and adds no summary of held-back reports. With an empty where, the message
// stands alone, without a leading colon.
void ErrorController::uncaughtErrorHandler(const engine::ErrorReport& report) {
    try {
        std::string message = report.where.empty() ? report.message : report.where + ": " + report.message;
        post(reportText(message, report.stackTrace));
    } catch (...) {
    }
}

} // namespace game
