/*
 * Checks lower-casing and case-blind search over UTF-8 text in several alphabets. Both must also
 * accept malformed bytes, which pass through unchanged while the ASCII letters around them are
 * still lowered.
 */
#include "game/utils/TextCase.hpp"

#include <gtest/gtest.h>

using game::TextCase;

TEST(TextCase, SmallLettersOfSeveralAlphabets) {
    const struct {
        const char* text;
        const char* lower;
    } rows[] = {
        {"Alice SMITH", "alice smith"},
        {"ÀÉÎÕÜÝÞ×", "àéîõüýþ×"},       // Latin-1, the sign × stays
        {"ŁĄĆŻŹŃ ŒŠŽŸ", "łąćżźń œšžÿ"}, // Latin Extended-A
        {"ẠẾỘ", "ạếộ"},                 // Vietnamese
        {"АНДРЕЙ ЖУКОВ ЁЖ ЇЄ", "андрей жуков ёж їє"},
        {"ΣΟΦΊΑ ΆΝΝΑ", "σοφία άννα"},
        {"ԱՐԱՄ", "արամ"},
        {"İstanbul", "istanbul"},
        {"１２ＡＢ", "１２ａｂ"},
        {"日本 abc", "日本 abc"},
    };
    for (const auto& row : rows) EXPECT_EQ(TextCase::toLower(row.text), row.lower) << row.text;
}

TEST(TextCase, BrokenUtf8IsComparedAsItStands) {
    // C3 announces a second byte that never comes; it is kept, and only the A before it changes.
    EXPECT_EQ(TextCase::toLower("A\xC3"), "a\xC3");               // cut short
    EXPECT_EQ(TextCase::toLower("\xC0\x81Z"), "\xC0\x81z");       // overlong
    EXPECT_EQ(TextCase::toLower("\xED\xA0\x80"), "\xED\xA0\x80"); // a surrogate
    EXPECT_TRUE(TextCase::contains("x\xFFY", "\xFFy"));
}

TEST(TextCase, ContainsIgnoringCase) {
    EXPECT_TRUE(TextCase::contains("Андрей Жуков", "жУК"));
    EXPECT_TRUE(TextCase::contains("Élodie Müller", "ÉLODIE MÜ"));
    EXPECT_TRUE(TextCase::contains("Ὀδυσσεύς", "")); // an empty part is everywhere
    // The capital Σ lowers to σ, but the part sought ends in ς, so the search has to treat both
    // small sigmas as one letter.
    EXPECT_TRUE(TextCase::contains("ΟΔΥΣΣΕΥΣ", "οδυσσευς"));
    EXPECT_TRUE(TextCase::contains("Οδυσσευς", "ΟΔΥΣΣΕΥΣ")); // final sigma
    EXPECT_FALSE(TextCase::contains("Bob", "alice"));
}
