/*
 * Line breaking, shaping cost and glyph packing are checked here from the bottom up. TextLayout is
 * compared with a slow reference wrapper that measures whole candidate lines again and again,
 * while the font's count of shaped characters shows that the real layout does the work once. Text
 * fields are then tested on top of the same cached fonts. The atlas test stands apart: it fills
 * small pages with made-up coverage until the atlas has to start over.
 */
#include "engine/display/TextLayout.hpp"
#include "engine/display/FontCache.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/GlyphAtlas.hpp"
#include "engine/display/TextField.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Goes through the shared cache, so a text field using the same file and pixel size works with the
// very same Font; the counting tests rely on that. A failed lookup is recorded but does not stop
// the test.
std::shared_ptr<Font> font(int pixels, const char* name = "Myriad") {
    auto f = FontCache::instance().get(FontTable::instance().fileFor(name, false), pixels);
    EXPECT_TRUE(f) << name;
    return f;
}

// Lines are half-open byte ranges into the source, so the text passed here must be the one that
// was laid out.
std::vector<std::string> linesOf(const TextLayout& layout, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) out.push_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

// Greedy wrapping measured line by line, as text was wrapped before: the lines must come out the
// same, measured once.
std::vector<std::string> wrapLineByLine(Font& f, const std::string& paragraph, int maxWidth) {
    auto measure = [&](const std::string& s) { return TextLayout::lineWidth(f, s); };
    // Steps over one UTF-8 character: bytes of the form 10xxxxxx continue the one before, so a
    // two-byte Cyrillic letter at 0 gives 2.
    auto next = [](const std::string& s, size_t i) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        return i;
    };
    std::vector<std::string> lines;
    std::string line;
    // Running up to and including size() handles an empty last word: a trailing space is kept if
    // it fits, and an empty paragraph still gives one line.
    for (size_t i = 0; i <= paragraph.size();) {
        size_t end = std::min(paragraph.find(' ', i), paragraph.size());
        std::string word = paragraph.substr(i, end - i);
        // An empty line takes the word without a space, which is how leading spaces vanish. Inner
        // double spaces survive, since the empty word between them still adds its space.
        std::string candidate = line.empty() ? word : line + " " + word;
        if (measure(candidate) <= maxWidth) {
            line = candidate;
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            while (!word.empty() && measure(word) > maxWidth) {
                // The first character is taken even if it is too wide; otherwise a width of 1
                // would cut nothing and loop for ever.
                size_t cut = next(word, 0);
                while (cut < word.size() && measure(word.substr(0, next(word, cut))) <= maxWidth)
                    cut = next(word, cut);
                lines.push_back(word.substr(0, cut));
                word = word.substr(cut);
            }
            // What is left of a cut word opens the next line, and later words may join it.
            line = word;
        }
        i = end + 1;
    }
    lines.push_back(line);
    return lines;
}

TEST(TextLayout, WrapsAsGreedyLineByLineMeasuringDoes) {
    auto f = font(24);
    const std::string texts[] = {"one two three four five six seven",
                                 "Supercalifragilisticexpialidocious and more",
                                 "  leading spaces go, inner  ones stay, trailing too  ",
                                 "Кой е най-високият връх на Балканския полуостров?",
                                 "a b c d e f g h i j k l m n o p",
                                 "W"};
    for (const std::string& text : texts)
        for (int width : {1, 30, 61, 100, 157, 240, 1000}) {
            TextLayout layout(*f, text, width);
            // Width 1 is the extreme case, where each visible character ends up on its own line.
            EXPECT_EQ(linesOf(layout, text), wrapLineByLine(*f, text, width)) << text << " in " << width;
            for (const auto& line : layout.lines())
                EXPECT_EQ(line.width,
                          TextLayout::lineWidth(*f, text.substr(line.begin, line.end - line.begin)));
        }
}

TEST(TextLayout, BreaksParagraphsAtNewlinesAndWrapsOnlyWhenAsked) {
    auto f = font(20);
    const std::string text = "first line\r\nsecond\n\nlast one here";
    // A width of 0 turns wrapping off. "\r\n" counts as one break and leaves no "\r" in the line,
    // and the doubled "\n" yields an empty line.
    EXPECT_EQ(linesOf(TextLayout(*f, text, 0), text),
              (std::vector<std::string>{"first line", "second", "", "last one here"}));
    // The limit is exactly the width of "last one", so a line that just fits must not be broken.
    TextLayout wrapped(*f, text, TextLayout::lineWidth(*f, "last one"));
    EXPECT_EQ(linesOf(wrapped, text),
              (std::vector<std::string>{"first", "line", "second", "", "last one", "here"}));
    EXPECT_EQ(TextLayout(*f, "", 50).lines().size(), 1u);
}

TEST(TextLayout, ShapesEveryCharacterOnceHoweverTheLinesBreak) {
    auto f = font(16);
    // Both texts are 5000 characters long: one can break only inside a word, the other at its
    // spaces.
    std::string noSpaces(5000, 'w'), words;
    for (int i = 0; i < 1000; ++i) words += "word ";
    for (const std::string& text : {noSpaces, words}) {
        uint64_t before = f->charactersShaped();
        TextLayout layout(*f, text, 90);
        // Shaping the rest of the text again for each line would push this count far above the
        // text's length.
        EXPECT_EQ(f->charactersShaped() - before, text.size());
        EXPECT_GT(layout.lines().size(), 100u);
    }
}

TEST(TextField, AVeryLongTextIsCutForDisplay) {
    const std::string huge(50000, 'w');
    TextField field(400, 90, huge, "Myriad", 16);
    EXPECT_EQ(field.text(), huge); // kept as given; only what is shown is cut
    auto f = font(16);
    // Read after the field is built: the full count turns up during lineCount, so layout waits
    // until a result is asked for.
    uint64_t before = f->charactersShaped();
    size_t lines = field.lineCount();
    EXPECT_EQ(f->charactersShaped() - before, TextField::kMaxShownCharacters + 1); // and the ellipsis
    TextField shown(400, 90, std::string(TextField::kMaxShownCharacters, 'w') + "\u2026", "Myriad", 16);
    EXPECT_EQ(lines, shown.lineCount());
    // Shrinking to fit lays the cut text out once a size.
    field.setAutoScale(true);
    EXPECT_LT(field.renderedFontSize(), 16);
}

TEST(TextField, BoldAndRegularFacesDiffer) {
    TextField regular(300, 40, "Bold or not", "Helvetica", 15);
    TextField bold(300, 40, "Bold or not", "Helvetica", 15, 0, true);
    EXPECT_GT(bold.textBounds().width, regular.textBounds().width);
    // A face without a bold file is drawn emboldened.
    const std::string file = FontTable::instance().fileFor("Helvetica", false);
    // The embolden flag is part of the request, so one file yields two distinct fonts.
    auto plain = FontCache::instance().get(file, 30), emboldened = FontCache::instance().get(file, 30, true);
    ASSERT_TRUE(plain && emboldened);
    std::vector<Font::ShapedGlyph> glyphs;
    plain->shape("l", glyphs);
    ASSERT_EQ(glyphs.size(), 1u);
    // Both fonts come from one file, so an index shaped by the plain font names the same glyph in
    // the other.
    EXPECT_GT(emboldened->glyph(glyphs[0].index).width, plain->glyph(glyphs[0].index).width);
}

TEST(GlyphAtlas, PacksGlyphsOnPagesAndStartsAgainWhenFull) {
    // Glyphs start at 1 and take 10 + 2 pixels each: two reach 23, and a third would end at 35,
    // past 34. Four fit a page and eight fill both.
    GlyphAtlas atlas(34, 2); // two 10 x 10 glyphs a row, two rows a page
    std::vector<uint8_t> coverage(100);
    // Values run from 1 to 199 with no zero or repeat, so a pixel tells which coverage byte it
    // came from.
    for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = static_cast<uint8_t>(i * 2 + 1);
    std::vector<GlyphAtlas::Slot> slots;
    for (int i = 0; i < 8; ++i) slots.push_back(atlas.place(coverage.data(), 10, 10, 10));
    EXPECT_EQ(atlas.pageCount(), 2u);
    for (size_t i = 0; i < slots.size(); ++i) {
        ASSERT_TRUE(atlas.holds(slots[i]));
        for (size_t j = 0; j < i; ++j) {
            if (slots[i].page == slots[j].page) { // two clear pixels between any two glyphs
                EXPECT_TRUE(std::abs(slots[i].x - slots[j].x) >= 12 ||
                            std::abs(slots[i].y - slots[j].y) >= 12);
            }
        }
    }
    const TextureSource& page = *slots[3].page;
    // Column 2 of row 1 is byte 1 * 10 + 2 = 12, with coverage 25, repeated in all four channels.
    EXPECT_EQ(page.pixels()->pixel(slots[3].x + 2, slots[3].y + 1),
              0x01010101u * coverage[12]); // premultiplied white
    EXPECT_TRUE(page.pixelsPremultiplied());
    EXPECT_EQ(page.pixels()->alpha(slots[3].x - 1, slots[3].y), 0);
    // Renderers that have the page as it was send the changed part only: the four glyphs.
    TextureSource::Region changed = page.changedSince(page.version() - 1);
    EXPECT_EQ(changed.x, 1);
    // Two glyphs and the gap: 10 + 2 + 10, starting after the one-pixel margin.
    EXPECT_EQ(changed.w, 22);
    EXPECT_EQ(changed.h, 22);
    page.changesSent();
    EXPECT_EQ(page.changedSince(page.version()).w, 0);
    EXPECT_EQ(page.changedSince(0).w, 34); // older than what is kept: all of it

    uint64_t generation = atlas.generation();
    // The ninth glyph finds both pages full, so the atlas empties itself and raises its
    // generation. Slots from before are void, and holds tells them from fresh ones.
    GlyphAtlas::Slot next = atlas.place(coverage.data(), 10, 10, 10);
    EXPECT_GT(atlas.generation(), generation);
    EXPECT_TRUE(atlas.holds(next));
    EXPECT_FALSE(atlas.holds(slots[0]));
    EXPECT_EQ(atlas.pageCount(), 1u);
    // A glyph that cannot be placed, too wide or without area, comes back with a null page instead
    // of an error.
    EXPECT_FALSE(atlas.place(coverage.data(), 40, 1, 40).page); // wider than a page
    EXPECT_FALSE(atlas.place(coverage.data(), 0, 10, 10).page);
}

} // namespace
