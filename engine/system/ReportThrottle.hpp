#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Holds back floods of error reports before they cost a stack trace and a post to the error
// log. Within a window of kWindowSeconds, the first kFirstOfKind reports of each kind (the place
// a report comes from) go on, and no more than kPerWindow in all; the rest are only counted.
// The count is handed out once, with the next report that goes on ("and N more held back").
//
//     if (!ReportThrottle::shared().admit(where)) return; // counted, nothing else done
//     std::string text = message + ReportThrottle::shared().takeSummary();
class ReportThrottle {
public:
    static constexpr int kFirstOfKind = 3;
    static constexpr int kPerWindow = 6;
    static constexpr double kWindowSeconds = 60;
    static constexpr std::size_t kMaxKinds = 64; // kinds beyond these are counted as one

    // Seconds on a steady clock; the default reads the system's.
    using Now = std::function<double()>;
    explicit ReportThrottle(Now now = {});

    // The one throttle of the process's error log.
    static ReportThrottle& shared();

    // Whether a report of `kind` goes on now; when not, it is counted.
    bool admit(std::string_view kind);
    // " (and N more reports held back: kind x n, ...)" for what was held back since the last
    // summary; empty when nothing was.
    std::string takeSummary();
    std::size_t heldBack() const { return heldBack_; }

    // Forgets every count and reads the clock given from now on (the steady clock when none).
    void reset(Now now = {});

private:
    void roll();

    Now now_;
    double windowStart_ = -1;
    int passedInWindow_ = 0;
    std::map<std::string, int, std::less<>> passedOfKind_;
    std::map<std::string, std::size_t, std::less<>> heldOfKind_;
    std::size_t heldBack_ = 0;
};

} // namespace engine
