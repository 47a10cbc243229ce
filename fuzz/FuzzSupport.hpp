#pragma once
#include "engine/core/ErrorReport.hpp"
#include "engine/system/ErrorReporter.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Shared by the harnesses: each input as text, and reports that go nowhere (a harness checks
// that nothing crashes, hangs or leaks; writing every report out would only slow it down).
namespace fuzz_support {

inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline engine::ErrorReporter silentReporter() {
    return [](const engine::ErrorReport&) {};
}

// A property that must hold for every input; a failure stops the run like a crash does.
inline void expect(bool holds) {
    if (!holds) std::abort();
}

struct Silence {
    Silence() {
        engine::setErrorHandler([](std::string_view, std::string_view) {});
    }
};

} // namespace fuzz_support
