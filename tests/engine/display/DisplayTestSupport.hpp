#pragma once
#include "engine/assets/Bitmap.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/Rectangle.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace display_test {

// Collects the engine's error reports for the scope of a test.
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

inline engine::Bitmap solid(int w, int h, uint32_t rgba) {
    engine::Bitmap b(w, h);
    b.fill(rgba);
    return b;
}

MATCHER_P4(RectNear, x, y, w, h, "") {
    const double eps = 1e-6;
    return std::abs(arg.x - x) < eps && std::abs(arg.y - y) < eps && std::abs(arg.width - w) < eps &&
           std::abs(arg.height - h) < eps;
}

} // namespace display_test
