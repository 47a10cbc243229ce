#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Countdown texts and the server's date-times.
class TimeUtil {
public:
    // "H:MM:SS", hours unpadded (3725 -> "1:02:05"). Negative counts as 0.
    static std::string secondsToHMS(std::int64_t seconds);
    // "Hh:MMm", seconds dropped (3725 -> "1h:02m"). Negative counts as 0.
    static std::string secondsToHM(std::int64_t seconds);
    // Seconds since the epoch of a server date-time "YYYY-MM-DD HH:MM:SS" (or with "/"), read as
    // local time. Nothing (and reported) when the text is not such a date-time.
    static std::optional<std::int64_t> serverTimeToSeconds(const std::string& time);
};

} // namespace game
