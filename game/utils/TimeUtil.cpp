/*
 * Turns second counts into countdown texts and date-time texts into epoch seconds. Both formatters
 * clamp negative input to zero and take their padded fields from one helper. The parser unifies
 * the separators, scans the text, checks that all of it was used and each field is in range, then
 * leaves the conversion to mktime, so the result depends on the machine's time zone.
 */
#include "game/utils/TimeUtil.hpp"

#include "engine/core/ErrorReport.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace game {
namespace {

// Callers pass remainders of 60, so the value is 0 to 59 and neither the cast to int nor the
// buffer can overflow; 5 gives "05".
std::string twoDigits(std::int64_t value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(value));
    return buffer;
}

} // namespace

std::string TimeUtil::secondsToHMS(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 7384 gives 7384 / 3600 = 2, 123 % 60 = 3 and 7384 % 60 = 4, so "2:03:04". Hours do not wrap
    // into days: 90000 gives "25:00:00".
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

std::string TimeUtil::secondsToHM(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return std::to_string(seconds / 3600) + "h:" + twoDigits(seconds / 60 % 60) + "m";
}

std::optional<std::int64_t> TimeUtil::serverTimeToSeconds(const std::string& time) {
    std::string text = time;
    std::replace(text.begin(), text.end(), '-', '/');
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // %n stores the number of characters read, but only if the scan gets that far; otherwise this
    // stays 0 and the length check below fails.
    int used = 0;
    int fields = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                             &second, &used);
    // The long format stopped before its %n, so the shorter one is scanned again just to learn the
    // length read.
    if (fields == 3) { // a date alone is midnight
        used = 0;
        std::sscanf(text.c_str(), "%4d/%2d/%2d%n", &year, &month, &day, &used);
    } else if (fields == 5) { // no seconds
        used = 0;
        std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d%n", &year, &month, &day, &hour, &minute, &used);
    }
    // Trailing text is refused: "2024-05-01x" reads 10 characters of 11.
    bool whole = (fields == 3 || fields == 5 || fields == 6) && used == static_cast<int>(text.size());
    bool inRange = month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23 &&
                   minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
    if (!whole || !inRange) {
        engine::reportError("TimeUtil.serverTimeToSeconds", "not a date-time: \"" + time + "\"");
        return std::nullopt;
    }
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so May 2024 becomes 124 and 4.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) {
        engine::reportError("TimeUtil.serverTimeToSeconds", "date-time out of range: \"" + time + "\"");
        return std::nullopt;
    }
    return static_cast<std::int64_t>(t);
}

} // namespace game
