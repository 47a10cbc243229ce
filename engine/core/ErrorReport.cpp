#include "engine/core/ErrorReport.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

ErrorHandler& installed() {
    static ErrorHandler handler;
    return handler;
}

} // namespace

void reportError(std::string_view where, std::string_view message) {
    ErrorHandler& handler = installed();
    if (handler) {
        try {
            handler(where, message);
            return;
        } catch (...) {
            // A failing handler must not take the frame loop down: fall back to stderr.
        }
    }
    std::fprintf(stderr, "thanecraft: error in %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
                 static_cast<int>(message.size()), message.data());
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
    return std::exchange(installed(), std::move(handler));
}

} // namespace engine
