#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Numbers as the rankings write them: whole, with the digits in groups of three from the right
// joined by a separator ("1,234,567"), a minus sign before a negative value ("-1,234", never
// "-,123"), and for changes a plus sign before a value of 0 or more ("+1,234", "-56").
class NumberFormat {
public:
    static std::string grouped(std::int64_t value, std::string_view separator = ",");
    // Rounded to the nearest whole number, held in the 64-bit range; not a number is 0.
    static std::string grouped(double value, std::string_view separator = ",");
    static std::string signedGrouped(std::int64_t value, std::string_view separator = ",");
    // What the language puts between groups of digits: a dot in German (and Spanish, Italian,
    // Portuguese, Turkish), a no-break space in French, Polish, Russian and Bulgarian, a comma
    // otherwise.
    static std::string groupSeparator(std::string_view languageCode);
};

} // namespace game
