/*
 * Lets script threads sleep until a deadline on either real time or a manually moved time. A
 * thread is counted by announce, takes its start time from begin, sleeps in waitUntil and is
 * counted out by end; in manual mode advanceTo moves the time and waits for the threads to settle.
 * One mutex guards the counters and deadlines, and one condition variable wakes all waiters.
 */
#include "tools/devserver/ScriptClock.hpp"

#include <algorithm>
#include <iterator>

namespace devserver {

namespace {
using Seconds = std::chrono::duration<double>;
}

double ScriptClock::now() const {
    if (!manual_) return Seconds(std::chrono::steady_clock::now() - start_).count();
    std::lock_guard<std::mutex> lock(mutex_);
    return now_;
}

void ScriptClock::announce() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++running_;
}

void ScriptClock::end() {
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
    changed_.notify_all();
}

// Even after an empty result the thread must call end, since only the held count was undone.
// `stopped` can run with the mutex held, so it must not call back into the clock.
std::optional<double> ScriptClock::begin(const std::function<bool()>& stopped) {
    if (!manual_) return now();
    std::unique_lock<std::mutex> lock(mutex_);
    ++held_;
    const std::size_t round = releaseRound_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return releaseRound_ != round || stopped(); });
    if (releaseRound_ == round) {
        --held_;
        changed_.notify_all();
        return std::nullopt;
    }
    return release_;
}

bool ScriptClock::waitUntil(double deadline, const std::function<bool()>& stopped) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!manual_) {
        auto until =
            start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(deadline));
        changed_.wait_until(lock, until, stopped);
        return !stopped();
    }
    auto entry = waits_.insert(deadline);
    changed_.notify_all();
    changed_.wait(lock, [&] { return now_ >= deadline || stopped(); });
    waits_.erase(entry);
    changed_.notify_all();
    return !stopped();
}

void ScriptClock::poke() {
    std::lock_guard<std::mutex> lock(mutex_);
    changed_.notify_all();
}

// With 3 running, 1 held and deadlines 1.5 and 2 at time 0, 3 - 1 == 2 is quiet. At 1.5 only one
// deadline is later, so it is not quiet until the due script waits again or ends.
bool ScriptClock::quietLocked() const {
    auto later = static_cast<int>(std::distance(waits_.upper_bound(now_), waits_.end()));
    return running_ - held_ == later;
}

bool ScriptClock::waitQuietLocked(std::unique_lock<std::mutex>& lock,
                                  std::chrono::steady_clock::time_point until) {
    return changed_.wait_until(lock, until, [&] { return quietLocked(); });
}

bool ScriptClock::advanceTo(double target, std::chrono::milliseconds timeout) {
    if (!manual_) return true;
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!waitQuietLocked(lock, until)) return false;
    for (;;) {
        auto next = waits_.upper_bound(now_);
        if (next == waits_.end() || *next > target) break;
        now_ = *next;
        changed_.notify_all();
        if (!waitQuietLocked(lock, until)) return false;
    }
    now_ = std::max(now_, target);
    if (held_ > 0) {
        release_ = now_;
        ++releaseRound_;
        // Zeroed here, not by the woken threads, so the clock counts as busy at once and the last
        // wait cannot return before they wait or end.
        held_ = 0;
    }
    changed_.notify_all();
    return waitQuietLocked(lock, until);
}

std::optional<double> ScriptClock::nextDeadline() const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto next = waits_.upper_bound(now_);
    if (next == waits_.end()) return std::nullopt;
    return *next;
}

} // namespace devserver
