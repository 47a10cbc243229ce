#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace devserver {

// The time socket scripts wait on. Real: seconds since the server started. Manual: a time that
// moves only when a test says so (the control endpoint), so that a script's waits line up with
// the test's own manual clock.
//
// Every script thread runs between begin() and end(). In manual mode a thread started from a
// trigger is held until the next advance gives it its start time (the time of the client's
// frame that sent the line), and the clock is quiet when every started thread waits for a later
// time or has ended.
//
//     double t = clock.begin();            // the script's start time
//     if (!clock.waitUntil(t += 1.5, closed)) return; // 1.5 s later, unless `closed` came true
//     clock.end();
class ScriptClock {
public:
    explicit ScriptClock(bool manual) : manual_(manual) {}

    bool manual() const { return manual_; }
    // Manual time, or real seconds since the start.
    double now() const;

    // A script thread begins: its start time (manual mode: held until the next advance assigns
    // one). Nothing (a manual thread released by close) when `stopped` came true meanwhile.
    std::optional<double> begin(const std::function<bool()>& stopped);
    void end();
    // Counts a script about to start (call before its thread runs, in trigger order).
    void announce();

    // Waits until the time reaches `deadline`; false when `stopped` came true first.
    bool waitUntil(double deadline, const std::function<bool()>& stopped);
    // Wakes the waiters so that they check their stop condition.
    void poke();

    // Manual mode: moves the time to `target` (never back), deadline by deadline in order, each
    // time letting the scripts that are due run until the clock is quiet again; then gives the
    // held scripts `target` as their start time and waits until quiet. False when the scripts
    // did not settle within `timeout`.
    bool advanceTo(double target, std::chrono::milliseconds timeout);
    // The earliest time a waiting script waits for, if any.
    std::optional<double> nextDeadline() const;

private:
    bool quietLocked() const;
    bool waitQuietLocked(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point until);

    const bool manual_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    double now_ = 0;
    int running_ = 0;               // announced and not ended, held ones included
    int held_ = 0;                  // waiting for their start time
    std::multiset<double> waits_;   // deadlines of the scripts that wait
    std::optional<double> release_; // the start time given to the held scripts
    std::size_t releaseRound_ = 0;
};

} // namespace devserver
