/*
 * Drives a small text store kept as one JSON file, mostly by closing and reopening it on the same
 * folder. Values live in memory from setValue on and reach the disk at flush, which writes a
 * temporary file and renames it, keeping the file it replaces as a previous copy. Opening reads
 * the main file, falls back to the previous copy if that is damaged, and otherwise starts empty,
 * with one report. Several tests therefore damage the file by hand between two openings.
 */
#include "engine/system/KeyValueStore.hpp"
#include "engine/system/AtomicFile.hpp"
#include "tests/support/HostileInput.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using engine::ErrorReport;
using engine::KeyValueStore;
using testing_support::readFile;

namespace {

// Binary mode and truncation put exactly these bytes in the file, zero bytes included.
void writeRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct StoreFixture : ::testing::Test {
    testing_support::TempDir dir;
    std::vector<std::string> reports;
    engine::ErrorReporter reporter = [this](const ErrorReport& r) { reports.push_back(r.message); };
    // Each call builds a new store that reads the disk again, so open().getValue() shows what was
    // really flushed and not what another store holds in memory.
    KeyValueStore open() { return KeyValueStore(dir.path(), "Thanecraft", reporter); }
};

} // namespace

TEST_F(StoreFixture, FirstStartReadsNothingAndValuesSurviveAReopen) {
    {
        KeyValueStore store = open();
        EXPECT_FALSE(store.getValue("soundVolume"));
        store.setValue("soundVolume", "0.3");
        EXPECT_EQ(store.getValue("soundVolume"), "0.3"); // visible before any flush
        ASSERT_TRUE(store.flush(10000).ok);
    }
    KeyValueStore again = open();
    EXPECT_EQ(again.getValue("soundVolume"), "0.3");
    EXPECT_FALSE(again.getValue("musicVolume"));
    struct stat st {};
    ASSERT_EQ(::stat(again.file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(engine::AtomicFile::tempPathFor(again.file())));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreFixture, AFullDiskFailsTheFlushButKeepsTheValueAndTheOldFile) {
    KeyValueStore store = open();
    store.setValue("sessionId", "old");
    ASSERT_TRUE(store.flush().ok);
    // The exact bytes, to show later that the failed flush did not touch the file.
    const std::string before = readFile(store.file());

    // The probe replaces the real disk query: it reports 5000 bytes free while the flush below
    // asks for 10000, so the flush gives up. The new value stays in memory, where a later flush
    // can still write it.
    store.setFreeSpaceProbe([](const fs::path&) { return std::uintmax_t{5000}; });
    store.setValue("sessionId", "new");
    auto result = store.flush(10000);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("disk space"), std::string::npos);
    EXPECT_EQ(store.getValue("sessionId"), "new");
    EXPECT_EQ(readFile(store.file()), before);
}

TEST_F(StoreFixture, ACrashDuringAFlushLeavesThePreviousGoodCopy) {
    {
        KeyValueStore store = open();
        store.setValue("lastLoadedLocale", "en");
        ASSERT_TRUE(store.flush().ok);
    }
    // What a crash between writing and renaming leaves behind: a half-written temporary file.
    const fs::path file = dir.path() / "Thanecraft.store";
    // The main file is intact, so this leftover is ignored without a report, and the next
    // successful flush clears it away.
    writeRaw(engine::AtomicFile::tempPathFor(file), "{\"lastLoadedLocale\": \"d");

    KeyValueStore store = open();
    EXPECT_EQ(store.getValue("lastLoadedLocale"), "en");
    EXPECT_TRUE(reports.empty());
    store.setValue("lastLoadedLocale", "de");
    ASSERT_TRUE(store.flush().ok);
    EXPECT_FALSE(fs::exists(engine::AtomicFile::tempPathFor(file)));
    EXPECT_EQ(open().getValue("lastLoadedLocale"), "de");
}

TEST_F(StoreFixture, ACorruptFileIsReportedSetAsideAndReadAsEmpty) {
    // The second entry needs its length, 10, because it starts with a zero byte and would
    // otherwise be an empty string.
    const std::vector<std::string> corrupt = {
        "{\"sessionId\": \"abc", // truncated
        std::string("\x00\xff\x13garbage", 10),
        "[\"sessionId\", \"abc\"]", // JSON, but not an object
        "",
    };
    const fs::path file = dir.path() / "Thanecraft.store";
    for (const auto& bytes : corrupt) {
        // Removed each round, so the comparison below sees the copy set aside by this opening and
        // not one from an earlier round.
        fs::remove(fs::path(file.string() + ".corrupt"));
        reports.clear();
        writeRaw(file, bytes);
        KeyValueStore store = open();
        EXPECT_FALSE(store.getValue("sessionId")) << bytes;
        ASSERT_EQ(reports.size(), 1u) << bytes;
        EXPECT_NE(reports[0].find("unreadable"), std::string::npos);
        EXPECT_EQ(readFile(file.string() + ".corrupt"), bytes); // not lost
        // The store works on: the next flush writes a good file.
        store.setValue("sessionId", "fresh");
        ASSERT_TRUE(store.flush().ok);
        EXPECT_EQ(open().getValue("sessionId"), "fresh");
    }
}

TEST_F(StoreFixture, ACorruptFileFallsBackToThePreviousFlush) {
    {
        KeyValueStore store = open();
        store.setValue("musicVolume", "0.5");
        ASSERT_TRUE(store.flush().ok);
        // The second flush is what makes the fallback: it replaces the file holding "0.5", which
        // becomes the previous copy. After the damage below the store returns that older "0.5",
        // and the "0" is lost.
        store.setValue("musicVolume", "0");
        ASSERT_TRUE(store.flush().ok);
    }
    writeRaw(dir.path() / "Thanecraft.store", "{\"musicVol");
    KeyValueStore store = open();
    EXPECT_EQ(store.getValue("musicVolume"), "0.5");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("previous copy"), std::string::npos);
}

// A value nested too deep is refused as the file is read, like corruption: the previous copy is
// read, and the next flush writes a good file (before, the first save crashed, and so did every
// start after it).
TEST_F(StoreFixture, ADeeplyNestedFileFallsBackToThePreviousFlush) {
    {
        KeyValueStore store = open();
        store.setValue("sessionId", "kept");
        ASSERT_TRUE(store.flush().ok);
        // Nothing changed since the first flush, but this one still leaves "kept" in the previous
        // copy as well as in the main file.
        ASSERT_TRUE(store.flush().ok);
    }
    // "new" stands before the deep part and is well formed, yet it must not be read: the file is
    // refused as a whole once it passes 64 levels, here 100000.
    writeRaw(dir.path() / "Thanecraft.store",
             R"({"sessionId": "new", "deep": )" + testing_support::nestedArrays(100000) + "}");
    KeyValueStore store = open();
    EXPECT_EQ(store.getValue("sessionId"), "kept");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("nested deeper than 64 levels"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("previous copy"), std::string::npos) << reports[0];
    ASSERT_TRUE(store.flush().ok);
    EXPECT_EQ(open().getValue("sessionId"), "kept");
}

TEST_F(StoreFixture, ValuesThatAreNotTextReadAsNothingAndAreKept) {
    writeRaw(dir.path() / "Thanecraft.store", R"({"count": 5, "name": "x", "list": [1, 2]})");
    KeyValueStore store = open();
    EXPECT_FALSE(store.getValue("count"));
    EXPECT_FALSE(store.getValue("list"));
    EXPECT_EQ(store.getValue("name"), "x");
    store.setValue("name", "y");
    ASSERT_TRUE(store.flush().ok);
    // Parsed directly, because getValue hides values that are not text. The number has to survive
    // a flush that changed only another key.
    auto onDisk = nlohmann::json::parse(readFile(store.file()));
    EXPECT_EQ(onDisk["count"], 5);
    EXPECT_EQ(onDisk["name"], "y");
}

TEST_F(StoreFixture, AFolderThatCannotBeMadeFailsTheFlushWithoutThrowing) {
    // A plain file sits where a parent folder is needed, so "inner" cannot be created. The failure
    // arrives in the flush result, and the value can still be read from memory.
    writeRaw(dir.path() / "blocked", "a file where the folder should be");
    KeyValueStore store(dir.path() / "blocked" / "inner", "Thanecraft", reporter);
    store.setValue("k", "v");
    auto result = store.flush();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(store.getValue("k"), "v");
}

// The name becomes a file name in the folder ("Thanecraft" gives Thanecraft.store), so an empty
// name or one that leads to another folder is refused by the constructor, which throws instead of
// reporting.
TEST(KeyValueStore, NamesWithFoldersAreRefused) {
    testing_support::TempDir dir;
    for (const char* name : {"", "..", "a/b", "../escape"})
        EXPECT_THROW(KeyValueStore(dir.path(), name), std::invalid_argument) << name;
}
