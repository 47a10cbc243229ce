/*
 * Text fields are built with real fonts and checked through what they report: rendered size, line
 * count, text bounds and box. Exact glyph widths depend on the font, so most size checks are
 * comparisons against the box and not fixed numbers. The font table tests work on the one shared
 * FontTable instance, and an ErrorCapture collects the problems it reports, so that fallbacks and
 * bad table lines can be counted.
 */
#include "engine/display/TextField.hpp"
#include "engine/display/FontTable.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

TEST(TextField, ShrinksToFitTheBoxWhenAutoScaleIsOn) {
    TextField tf(100, 20, "A rather long sentence that cannot fit", "Myriad", 30);
    EXPECT_DOUBLE_EQ(tf.renderedFontSize(), 30); // off: the size stays and the text overflows
    EXPECT_GT(tf.textBounds().height, 20);
    tf.setAutoScale(true);
    EXPECT_LT(tf.renderedFontSize(), 30);
    Rectangle b = tf.textBounds();
    // The bounds are floating-point sums, so a hair of rounding above the box is let through.
    EXPECT_LE(b.width, 100 + 1e-9);
    EXPECT_LE(b.height, 20 + 1e-9);
}

TEST(TextField, FittingTextKeepsItsSize) {
    TextField tf(200, 60, "Hi", "MyriadBold", 20);
    tf.setAutoScale(true);
    // Auto scale does not enlarge: text with room to spare stays at the size asked for.
    EXPECT_DOUBLE_EQ(tf.renderedFontSize(), 20);
}

TEST(TextField, WrapsAtWordsAndBreaksLongWords) {
    TextField tf(60, 200, "one two three four", "Myriad", 12);
    EXPECT_GT(tf.lineCount(), 1u);
    tf.setWordWrap(false);
    EXPECT_EQ(tf.lineCount(), 1u);
    // With wrapping off a newline still starts a new line.
    tf.setText("line one\nline two");
    EXPECT_EQ(tf.lineCount(), 2u);
    tf.setWordWrap(true);
    // There is no space to wrap at, so the word itself must be cut for its pieces to stay within
    // 60.
    tf.setText("Supercalifragilisticexpialidocious");
    EXPECT_GT(tf.lineCount(), 1u);
    EXPECT_LE(tf.textBounds().width, 60 + 1e-9);
}

TEST(TextField, AlignsInsideTheBox) {
    // The flags are compared both ways: a false one demands a gap at that edge, so centred text
    // must touch none of the four.
    const struct {
        HAlign h;
        VAlign v;
        bool left, top, right, bottom; // which box edges the text touches
    } cases[] = {{HAlign::Left, VAlign::Top, true, true, false, false},
                 {HAlign::Right, VAlign::Bottom, false, false, true, true},
                 {HAlign::Center, VAlign::Center, false, false, false, false}};
    for (const auto& c : cases) {
        TextField tf(200, 100, "Text", "Myriad", 14);
        tf.setHAlign(c.h);
        tf.setVAlign(c.v);
        Rectangle b = tf.textBounds();
        EXPECT_EQ(std::abs(b.x) < 1e-6, c.left);
        EXPECT_EQ(std::abs(b.y) < 1e-6, c.top);
        EXPECT_EQ(std::abs(b.right() - 200) < 1e-6, c.right);
        EXPECT_EQ(std::abs(b.bottom() - 100) < 1e-6, c.bottom);
    }
    EXPECT_EQ(TextField::hAlignFromName("left"), HAlign::Left);
    EXPECT_EQ(TextField::vAlignFromName("bottom"), VAlign::Bottom);
    // An unknown name gives the centre instead of failing.
    EXPECT_EQ(TextField::hAlignFromName("sideways"), HAlign::Center);
}

TEST(TextField, BoxIsItsSizeAndResizesInsteadOfScaling) {
    TextField tf(50, 20, "x");
    tf.setWidth(80);
    tf.setHeight(30);
    // A scale of 1 shows that the new width went into the box; a Quad would have been stretched.
    EXPECT_DOUBLE_EQ(tf.scaleX(), 1);
    EXPECT_DOUBLE_EQ(tf.width(), 80);
    EXPECT_DOUBLE_EQ(tf.height(), 30);
}

TEST(TextField, BadUtf8IsReplacedNotPassedOn) {
    TextField tf(100, 20, std::string("ok \xFF\xFE end"));
    // Each of the two invalid bytes gets its own U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(tf.text(), "ok \xEF\xBF\xBD\xEF\xBF\xBD end");
    tf.setText("Български");
    EXPECT_EQ(tf.text(), "Български");
    EXPECT_GT(tf.textBounds().width, 0);
}

TEST(FontTable, NamesMapToInstalledFontsAndUnknownOnesFallBack) {
    testing_support::ErrorCapture errors;
    auto& fonts = FontTable::instance();
    for (const char* name : {"Myriad", "MyriadBold", "MyriadBoldCond", "Helvetica"}) {
        EXPECT_FALSE(fonts.fileFor(name, false).empty()) << name;
        EXPECT_FALSE(fonts.fileFor(name, true).empty()) << name;
    }
    EXPECT_EQ(fonts.fileFor("NoSuchFont", false), fonts.fileFor("Myriad", false));
    // A single report also proves that the eight lookups in the loop above raised none.
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_NE(errors.reports[0].find("NoSuchFont"), std::string::npos);
}

TEST(FontTable, LoadsANameToFileTableAndFindsTheBoldFaceBesideIt) {
    testing_support::ErrorCapture errors;
    testing_support::TempDir dir;
    auto& fonts = FontTable::instance();
    std::string regular = fonts.fileFor("Helvetica", false);
    std::string bold = fonts.fileFor("Helvetica", true);
    // Face gets a bold file next to it under the "-Bold" suffix, Plain does not; that difference
    // decides the two lookups below.
    std::filesystem::copy_file(regular, dir.path() / "Face.ttf");
    std::filesystem::copy_file(bold, dir.path() / "Face-Bold.ttf");
    std::filesystem::copy_file(regular, dir.path() / "Plain.ttf");
    std::ofstream(dir.path() / "fonts.txt")
        << "# comment\nTestFace = Face.ttf\nTestPlain = Plain.ttf  # trailing\n"
           "broken line\nTestMissing = nowhere.ttf\n";
    // The result counts the names taken in. The comment line is skipped silently, while the line
    // without "=" and the one naming an absent file are each reported.
    EXPECT_EQ(fonts.loadTable((dir.path() / "fonts.txt").string()), 2);
    EXPECT_EQ(errors.reports.size(), 2u); // the two bad lines
    EXPECT_EQ(fonts.faceFor("TestFace", true).file, (dir.path() / "Face-Bold.ttf").string());
    FontTable::Face plainBold = fonts.faceFor("TestPlain", true);
    EXPECT_EQ(plainBold.file, (dir.path() / "Plain.ttf").string());
    // With no bold file the regular one is returned, flagged so that boldness is drawn
    // artificially.
    EXPECT_TRUE(plainBold.emboldened);
    // Point the names back at files that outlive the test folder.
    fonts.setFont("TestFace", {regular, bold});
    fonts.setFont("TestPlain", {regular, bold});
}

} // namespace
