/*
 * Parses decimal text into a whole part and a fraction that both carry the sign, then subtracts
 * such pairs without passing the whole part through a double. The other two methods rest on parse
 * and count its refusal as 0.
 */
#include "game/utils/NumericText.hpp"

#include <cmath>
#include <limits>

namespace game {
namespace {

__extension__ typedef __int128 Wide; // room for the difference of two 64-bit values

constexpr Wide kMax = std::numeric_limits<std::int64_t>::max();
constexpr Wide kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t clamp64(Wide v) {
    return static_cast<std::int64_t>(v > kMax ? kMax : v < kMin ? kMin : v);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<NumericText::Value> NumericText::parse(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return Value{};

    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide whole = 0;
    double fraction = 0, scale = 0.1;
    bool digits = false, point = false;
    for (char c : text) {
        // Only one point is taken; a second falls to the last branch and refuses the text. "5."
        // and ".5" both pass.
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                fraction += (c - '0') * scale;
                scale /= 10;
            } else if (whole <= kMax) {
                whole = whole * 10 + (c - '0'); // beyond the range it stays beyond it
            }
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or point has no digits and is refused.
    if (!digits) return std::nullopt;
    // A long run of nines can round up to 1, which would break |fraction| < 1.
    if (fraction >= 1) fraction = std::nextafter(1.0, 0.0);
    // The sign goes on before the clamp, so -9223372036854775808 is kept exactly.
    if (negative) return Value{clamp64(-whole), -fraction};
    return Value{clamp64(whole), fraction};
}

std::int64_t NumericText::whole(std::string_view text) {
    std::optional<Value> v = parse(text);
    return v ? v->whole : 0;
}

std::int64_t NumericText::difference(std::string_view answer, std::string_view right) {
    Value a = parse(answer).value_or(Value{}), b = parse(right).value_or(Value{});
    Wide whole = static_cast<Wide>(a.whole) - b.whole;
    double fraction = a.fraction - b.fraction; // within (-2, 2)
    // "1.9" less "-1.9" gives whole 2 and fraction 1.8; the carry makes that 3 and 0.8.
    double carry = std::trunc(fraction);
    whole += static_cast<Wide>(carry);
    fraction -= carry;
    // whole + fraction towards zero, |fraction| < 1.
    if (whole > 0 && fraction < 0) --whole;
    // Parts of opposite sign move one step towards zero: "2.5" less "5" gives -3 and 0.5, so -2.
    if (whole < 0 && fraction > 0) ++whole;
    return clamp64(whole);
}

} // namespace game
