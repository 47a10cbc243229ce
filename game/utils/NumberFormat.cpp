/*
 * Builds grouped number texts. The double form and signedGrouped both end in the 64-bit form,
 * which cuts the digits; groupSeparator gives a separator that a caller can pass in.
 */
#include "game/utils/NumberFormat.hpp"

#include <cmath>
#include <limits>

namespace game {

std::string NumberFormat::grouped(std::int64_t value, std::string_view separator) {
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    // The first group takes the odd digits: 1234567 has 7, so lead is 1 and the loop adds 234 and
    // 567. A multiple of three starts with a full group, so no separator comes first.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, lead);
    for (std::size_t at = lead; at < digits.size(); at += 3) {
        out += separator;
        out += digits.substr(at, 3);
    }
    return out;
}

std::string NumberFormat::grouped(double value, std::string_view separator) {
    if (std::isnan(value)) return grouped(std::int64_t{0}, separator);
    double rounded = std::round(value);
    constexpr double kMax = 9.2e18; // within the 64-bit range
    // Clamped before the cast, which is undefined for a double outside the 64-bit range.
    if (rounded > kMax) rounded = kMax;
    if (rounded < -kMax) rounded = -kMax;
    return grouped(static_cast<std::int64_t>(rounded), separator);
}

std::string NumberFormat::signedGrouped(std::int64_t value, std::string_view separator) {
    return (value >= 0 ? "+" : "") + grouped(value, separator);
}

std::string NumberFormat::groupSeparator(std::string_view code) {
    // Codes must match exactly: "de-AT" falls through to the comma.
    for (std::string_view dot : {"de", "es", "it", "pt", "tr"})
        if (code == dot) return ".";
    for (std::string_view space : {"fr", "pl", "ru", "bg"})
        if (code == space) return "\u00A0"; // a space that does not break the number
    return ",";
}

} // namespace game
