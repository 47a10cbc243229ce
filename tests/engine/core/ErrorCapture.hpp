/*
 * Swaps in a recording error handler and puts the earlier one back at the end, so nested captures
 * must end in reverse order.
 */
#pragma once
#include "engine/core/ErrorReport.hpp"

#include <string>
#include <vector>

// Collects the engine's error reports for the scope of a test.
class ErrorCapture {
public:
    ErrorCapture() {
        previous_ = engine::setErrorHandler([this](std::string_view where, std::string_view message) {
            reports.push_back(std::string(where) + ": " + std::string(message));
        });
    }
    ~ErrorCapture() { engine::setErrorHandler(std::move(previous_)); }
    // The installed handler points at this very object, so a copy would not receive any reports.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::vector<std::string> reports;

private:
    engine::ErrorHandler previous_;
};
