/*
 * Counts reports by kind in a time window and decides which go on. admit() lets roll() open a new
 * window when the old one has run out, checks the kind's count and the total, then books the
 * report as passed or held back. Held-back counts outlive the window, until takeSummary() or
 * reset() clears them.
 */
#include "engine/system/ReportThrottle.hpp"

#include <chrono>

namespace engine {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

constexpr const char* kOtherKinds = "other places";

} // namespace

ReportThrottle::ReportThrottle(Now now) : now_(now ? std::move(now) : Now(steadySeconds)) {}

ReportThrottle& ReportThrottle::shared() {
    static ReportThrottle throttle;
    return throttle;
}

void ReportThrottle::roll() {
    const double now = now_();
    // The start is -1 until the first report, which therefore opens a window. Opened at 10 s, a
    // window lasts until the first report at 70 s or later.
    if (windowStart_ >= 0 && now - windowStart_ < kWindowSeconds) return;
    windowStart_ = now;
    passedInWindow_ = 0;
    passedOfKind_.clear();
}

bool ReportThrottle::admit(std::string_view kind) {
    roll();
    auto passed = passedOfKind_.find(kind);
    if (passed == passedOfKind_.end() && passedOfKind_.size() >= kMaxKinds)
        passed = passedOfKind_.find(kOtherKinds);
    const int ofKind = passed == passedOfKind_.end() ? 0 : passed->second;
    // Both limits must hold: after a, a, a, a, b, b, b the fourth a is held back and six have
    // passed, so a first c is held back too.
    if (ofKind < kFirstOfKind && passedInWindow_ < kPerWindow) {
        ++passedInWindow_;
        if (passed != passedOfKind_.end())
            ++passed->second;
        else
            passedOfKind_.emplace(passedOfKind_.size() >= kMaxKinds ? kOtherKinds : std::string(kind), 1);
        return true;
    }
    ++heldBack_;
    auto held = heldOfKind_.find(kind);
    if (held != heldOfKind_.end())
        ++held->second;
    else if (heldOfKind_.size() < kMaxKinds)
        heldOfKind_.emplace(std::string(kind), 1);
    else
        ++heldOfKind_[kOtherKinds];
    return false;
}

std::string ReportThrottle::takeSummary() {
    if (heldBack_ == 0) return {};
    std::string text =
        " (and " + std::to_string(heldBack_) + " more report" + (heldBack_ == 1 ? "" : "s") + " held back:";
    bool first = true;
    for (const auto& [kind, count] : heldOfKind_) {
        text += first ? " " : ", ";
        text += kind + " x " + std::to_string(count);
        first = false;
    }
    text += ")";
    heldBack_ = 0;
    heldOfKind_.clear();
    return text;
}

void ReportThrottle::reset(Now now) {
    now_ = now ? std::move(now) : Now(steadySeconds);
    windowStart_ = -1;
    passedInWindow_ = 0;
    passedOfKind_.clear();
    heldOfKind_.clear();
    heldBack_ = 0;
}

} // namespace engine
