/*
 * Checks a store that keeps files by plain name in one folder, working on a real temporary folder.
 * Files are written, replaced, read and dated; a refused name or a failed write comes back as
 * false or empty, with a message to the reporter. Fixture tests start with a fresh folder and
 * report list, so counting the folder's entries shows whether a call left extra files.
 */
#include "engine/system/AppStorage.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using engine::AppStorage;

namespace {

struct StorageFixture : ::testing::Test {
    testing_support::TempDir dir;
    std::vector<std::string> reports;
    // Uses dir and reports, so it is declared after both. Its folder does not exist until a write
    // or a test makes it.
    AppStorage storage{dir.path() / "data",
                       [this](const engine::ErrorReport& r) { reports.push_back(r.message); }};
};

} // namespace

TEST_F(StorageFixture, WriteReplaceAndReadBack) {
    EXPECT_FALSE(storage.exists("Category3.png"));
    EXPECT_FALSE(storage.readFile("Category3.png"));
    EXPECT_FALSE(storage.modificationTime("Category3.png"));

    // The explicit length 11 (5 + 1 + 5) keeps the zero byte and what follows it; a plain literal
    // would end at "first". The next write is shorter, so leftovers of this one would show up in
    // the read.
    ASSERT_TRUE(storage.writeFile("Category3.png", std::string("first\0bytes", 11)));
    ASSERT_TRUE(storage.writeFile("Category3.png", "second"));
    EXPECT_TRUE(storage.exists("Category3.png"));
    EXPECT_EQ(storage.readFile("Category3.png"), "second");

    struct stat st {};
    ASSERT_EQ(::stat(storage.pathOf("Category3.png").c_str(), &st), 0);
    // Readable and writable by the owner alone. The single entry counted below shows that
    // replacing left no temporary file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.folder()), fs::directory_iterator()), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StorageFixture, ModificationTimeGivesTheFilesAge) {
    using namespace std::chrono;
    ASSERT_TRUE(storage.writeFile("flag_en.png", "x"));
    for (int days : {0, 13, 14}) {
        auto when = system_clock::now() - hours(24 * days);
        fs::last_write_time(storage.pathOf("flag_en.png"), file_clock::from_sys(when));
        auto got = storage.modificationTime("flag_en.png");
        ASSERT_TRUE(got);
        EXPECT_LT(std::chrono::abs(*got - when), milliseconds(10)) << days << " days";
    }
}

TEST_F(StorageFixture, NamesThatLeaveTheFolderAreRefused) {
    // Made beforehand because the directory_iterator at the end throws when the folder is missing.
    ASSERT_TRUE(fs::create_directories(storage.folder()));
    const std::vector<std::string> bad = {"",
                                          ".",
                                          "..",
                                          "a/b",
                                          "../outside.png",
                                          "/tmp/abs.png",
                                          "back\\slash",
                                          "new\nline",
                                          std::string("nul\0x", 5)};
    for (const auto& name : bad) {
        reports.clear();
        EXPECT_FALSE(storage.writeFile(name, "x")) << name;
        EXPECT_FALSE(storage.exists(name));
        EXPECT_FALSE(storage.readFile(name));
        EXPECT_TRUE(storage.pathOf(name).empty());
        EXPECT_FALSE(reports.empty()) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "outside.png"));
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.folder()), fs::directory_iterator()), 0);
}

// A plain file already holds the folder's name, so the folder cannot be made and the write has
// nowhere to go.
TEST_F(StorageFixture, AFailedWriteIsReported) {
    { std::ofstream(dir.path() / "data") << "a file where the folder should be"; }
    EXPECT_FALSE(storage.writeFile("logoChars.png", "x"));
    ASSERT_EQ(reports.size(), 1u);
}

TEST(AppStorage, PreferenceFolderIsBelowTheUsersDataFolder) {
    testing_support::TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    fs::path folder = AppStorage::preferenceFolder();
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and later
    // tests in this process would then keep the temporary folder.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.string().rfind(home.path().string(), 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
}
