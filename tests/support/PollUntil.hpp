#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Runs `step` (a network poll, a frame) until `done` holds or `seconds` of wall time have passed;
// returns whether it holds. The deadline is generous: it only stops a broken test from hanging.
inline bool pollUntil(const std::function<bool()>& done, const std::function<void()>& step = {},
                      double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (step) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs `step` for `seconds` of wall time, so that what is on its way arrives.
inline void pollFor(double seconds, const std::function<void()>& step) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    pollUntil([&] { return std::chrono::steady_clock::now() > end; }, step);
}

} // namespace testing_support
