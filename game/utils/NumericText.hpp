#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Numbers written as decimal text, as numeric answers carry them: an optional sign, digits and
// an optional fraction ("120", "-9", "007", "12.5"); blanks around them are ignored and an empty
// text is 0. Whole parts are exact in 64 bits whatever their length: longer numbers are held
// at the nearest bound of the 64-bit range.
class NumericText {
public:
    struct Value {
        std::int64_t whole = 0; // the part before the point, with the number's sign
        double fraction = 0;    // the part after it, with the number's sign, |fraction| < 1
    };

    // The number of the text; nothing when it is not a number in that form.
    static std::optional<Value> parse(std::string_view text);
    // The whole part of the text (fraction dropped), 0 when it is not a number.
    static std::int64_t whole(std::string_view text);
    // answer - right, counted to its whole part (towards zero) and held in the 64-bit range;
    // a text that is not a number counts as 0.
    static std::int64_t difference(std::string_view answer, std::string_view right);
};

} // namespace game
