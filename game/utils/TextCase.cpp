/*
 * Lowers UTF-8 text one code point at a time: toLower decodes, maps through lowerOf and encodes
 * again, copying a byte that does not decode unchanged. The search lowers both texts this way and
 * compares bytes. Accents stay, so "E" matches "e" but not "é".
 */
#include "game/utils/TextCase.hpp"

#include <initializer_list>
#include <tuple>

namespace game {
namespace {

// One code point decoded from `text` at `i` (moved past it), or nothing for a byte that does not
// start a valid sequence (then `i` moves one byte on).
bool decode(std::string_view text, std::size_t& i, char32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    // The high bits of the first byte give the length; 0 marks a byte that cannot start a
    // sequence. 0xC3 0x89 has length 2, starts as 3 and becomes 0xC9 (É) with the next byte's six
    // bits.
    std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return false;
    }
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only one byte is skipped, as the one that broke the sequence may itself start a
            // character.
            ++i;
            return false;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms and surrogates are not valid.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length: 0xC0 0x80 yields 0, below the two-byte minimum 0x80, and is
    // refused.
    if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return false;
    }
    i += length;
    out = c;
    return true;
}

// Does not check `c`; toLower passes in only code points that decode accepted, mapped by lowerOf.
void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool in(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Ranges where capitals and small letters alternate: the capital is even (or odd) and the small
// letter follows it.
char32_t pairedLower(char32_t c, char32_t first, char32_t last, bool capitalsEven) {
    // 0 means outside the range, which lets the caller's loop try the next row. A small letter
    // inside the range comes back unchanged and ends the search.
    if (!in(c, first, last)) return 0;
    bool even = c % 2 == 0;
    // With even capitals 0x100 (Ā) gives 0x101; with odd ones 0x139 (Ĺ) gives 0x13A.
    return even == capitalsEven ? c + 1 : c;
}

} // namespace

char32_t TextCase::lowerOf(char32_t c) {
    if (c < 0x80) return in(c, 'A', 'Z') ? c + 32 : c;
    // Latin-1: À..Þ without ×.
    if (in(c, 0xC0, 0xDE) && c != 0xD7) return c + 32;
    // Must stand before the table, whose first row holds 0x130 too and would give the dotless
    // 0x131.
    if (c == 0x130) return 'i';  // İ
    if (c == 0x178) return 0xFF; // Ÿ
    if (c == 0x17F) return 's';  // long s
    // The flag says whether capitals are even. The rows leave out code points that do not pair up,
    // such as 0x138 between the first two.
    for (auto [first, last, even] : {std::tuple<char32_t, char32_t, bool>{0x100, 0x137, true},
                                     {0x139, 0x148, false},
                                     {0x14A, 0x177, true},
                                     {0x179, 0x17E, false},
                                     {0x1CD, 0x1DC, false},
                                     {0x1DE, 0x1EF, true},
                                     {0x1F8, 0x233, true},
                                     {0x460, 0x481, true},
                                     {0x48A, 0x4BF, true},
                                     {0x4C1, 0x4CE, false},
                                     {0x4D0, 0x52F, true},
                                     {0x1E00, 0x1E95, true},
                                     {0x1EA0, 0x1EFF, true}})
        if (char32_t lower = pairedLower(c, first, last, even)) return lower;
    // Greek.
    if (in(c, 0x391, 0x3A9) && c != 0x3A2) return c + 32;
    if (c == 0x386) return 0x3AC;
    // The accented capitals lie at other distances from their small letters: 0x388 (Έ) plus 37 is
    // 0x3AD (έ).
    if (in(c, 0x388, 0x38A)) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (in(c, 0x38E, 0x38F)) return c + 63;
    if (c == 0x3C2) return 0x3C3; // final sigma compares as sigma
    // Cyrillic.
    if (in(c, 0x410, 0x42F)) return c + 32;
    if (in(c, 0x400, 0x40F)) return c + 80;
    if (c == 0x4C0) return 0x4CF;
    // Armenian.
    if (in(c, 0x531, 0x556)) return c + 48;
    // Full-width Latin.
    if (in(c, 0xFF21, 0xFF3A)) return c + 32;
    return c;
}

std::string TextCase::toLower(std::string_view text) {
    std::string out;
    // A hint only: the result can differ in length, as the two-byte İ becomes a one-byte i.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t c = 0;
        if (decode(text, i, c))
            encode(lowerOf(c), out);
        else
            out += text[start];
    }
    return out;
}

bool TextCase::contains(std::string_view text, std::string_view part) {
    if (part.empty()) return true;
    // Lead and continuation bytes never share values in UTF-8, so a match of valid text starts at
    // a character boundary.
    return toLower(text).find(toLower(part)) != std::string::npos;
}

} // namespace game
