// The list of required ids: its file format and the scan of the code's literal ids.
#include "RequiredIds.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::TempDir;

namespace {

// Leaves out `where`, which the tests check separately. Numbers are printed times ten as integers,
// so 8.5 becomes 85 and one decimal place can be compared without float formatting.
std::string describe(const RequiredIds& ids) {
    std::string s;
    for (const auto& r : ids.ids()) {
        s += r.kind + " " + r.id;
        for (double n : r.numbers) s += " " + std::to_string(static_cast<int>(n * 10));
        s += "\n";
    }
    return s;
}

} // namespace

TEST(RequiredIds, ReadsEveryKindAndReportsBadLines) {
    TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.path() / "ids.txt") << "# comment\n\n"
                                             "texture coin\n"
                                             "grid BaseButtonBlue 8.5 8.5 21.5 21.5\n"
                                             "frames pegasus_\n"
                                             "sound clickSnd\n"
                                             "grid short 1 2 3\n"
                                             "colour red\n"
                                             "texture two words\n";
    RequiredIds ids;
    ids.readList(dir.path() / "ids.txt");
    EXPECT_EQ(describe(ids),
              "texture coin\ngrid BaseButtonBlue 85 85 215 215\nframes pegasus_\nsound clickSnd\n");
    ASSERT_EQ(ids.errors().size(), 3u);
    EXPECT_NE(ids.errors()[0].find("ids.txt:7"), std::string::npos) << ids.errors()[0];

    RequiredIds none;
    none.readList(dir.path() / "missing.txt");
    EXPECT_EQ(none.errors().size(), 1u);
}

TEST(RequiredIds, ScanFindsTheLiteralIdsTheCodePassesToAssetAndSoundCalls) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "game" / "views");
    std::ofstream(dir.path() / "game" / "views" / "Panel.cpp")
        << "auto a = assets.getImage(\"coin\");\n"
           "auto b = ui.getScale9Image( \"BaseButtonBlue\" );\n"
           "auto c = store.getTextures(\"pegasus_\"); sound.playSound(\"clickSnd\");\n"
           "sound.setMusic(\"battleMusic\");\n"
           "auto d = assets.getImage(\"flag_\" + code); // built at run time: not a literal id\n"
           "auto e = label(\"getImage(\\\"inside a string\\\")\");\n"
           "auto f = notGetImage(\"other\");\n";
    // Holds a call that would match, so the extension filter alone must keep it out.
    std::ofstream(dir.path() / "game" / "notes.txt") << "getImage(\"ignored\")\n";
    RequiredIds ids;
    ids.scanSources(dir.path() / "game");
    std::string found = describe(ids);
    // One source file keeps this order fixed, as directory iteration promises none. Within a line,
    // texture calls come before sound calls.
    EXPECT_EQ(found,
              "texture coin\ntexture BaseButtonBlue\nframes pegasus_\nsound clickSnd\nsound battleMusic\n");
    ASSERT_FALSE(ids.ids().empty());
    EXPECT_EQ(ids.ids()[0].where, "game/views/Panel.cpp:1");
}
