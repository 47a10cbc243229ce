#pragma once
#include "engine/core/ErrorReport.hpp"

#include <string>
#include <vector>

namespace testing_support {

// Collects the engine's error reports, as "where: message", while it lives; the handler before
// it is put back when it goes. Fixtures that collect for their whole run derive from it.
class ErrorCapture {
public:
    ErrorCapture() {
        previous_ = engine::setErrorHandler([this](std::string_view where, std::string_view message) {
            reports.push_back(std::string(where) + ": " + std::string(message));
        });
    }
    ~ErrorCapture() { engine::setErrorHandler(std::move(previous_)); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> reports;

private:
    engine::ErrorHandler previous_;
};

} // namespace testing_support
