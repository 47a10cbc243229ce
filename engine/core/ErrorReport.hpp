#pragma once
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

// Where failures caught at callback boundaries go. The default handler prints to stderr; the
// application installs one that forwards to its error log.
using ErrorHandler = std::function<void(std::string_view where, std::string_view message)>;

void reportError(std::string_view where, std::string_view message);

// Installs a handler and returns the previous one (an empty handler restores the default).
ErrorHandler setErrorHandler(ErrorHandler handler);

// Runs fn, reporting any exception instead of letting it escape. Returns false when fn threw.
template <class F>
bool guarded(std::string_view where, F&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        reportError(where, e.what());
    } catch (...) {
        reportError(where, "unknown exception");
    }
    return false;
}

} // namespace engine
