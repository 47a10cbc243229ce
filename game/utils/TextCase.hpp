#pragma once
#include <string>
#include <string_view>

namespace game {

// Comparing names without regard to case, in UTF-8: small and capital letters of the Latin
// (with its accented forms), Greek, Cyrillic and Armenian alphabets count as the same. Bytes that
// are not valid UTF-8 are compared as they stand. Linear in the length of the text.
class TextCase {
public:
    // The text with every capital letter of those alphabets made small.
    static std::string toLower(std::string_view utf8);
    // Whether `text` holds `part`, ignoring case; an empty part is in every text.
    static bool contains(std::string_view text, std::string_view part);
    // The small letter of one code point (itself when it has none).
    static char32_t lowerOf(char32_t c);
};

} // namespace game
