/*
 * Checks how key and value pairs last between runs of the game. A restart is played by opening a
 * second controller on the same temporary directory, so what it reads must have come from disk.
 * The failure cases, a full disk and a broken file, must be reported and still leave a usable
 * controller.
 */
#include "game/controllers/LocalDataController.hpp"

#include "tests/support/ErrorCapture.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using game::LocalDataController;
using testing_support::TempDir;

TEST(LocalDataController, FirstStartReadsNothingAndValuesSurviveARestart) {
    TempDir dir;
    {
        // The inner scope ends the first run before the next controller opens the directory.
        LocalDataController first(dir.path());
        for (const char* key :
             {"sessionId", "lastLoadedLocale", "soundVolume", "musicVolume", "FILE_CACHE_VER_KEY"})
            EXPECT_FALSE(first.getValue(key)) << key;
        first.saveValue("soundVolume", "0.3");
        first.saveValue("lastLoadedLocale", "sr");
    }
    LocalDataController restarted(dir.path());
    EXPECT_EQ(restarted.getValue("soundVolume"), "0.3");
    EXPECT_EQ(restarted.getValue("lastLoadedLocale"), "sr");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "Thanecraft.store"));
}

TEST(LocalDataController, AFailedWriteKeepsTheValueForTheRunAndIsReported) {
    TempDir dir;
    testing_support::ErrorCapture errors;
    {
        LocalDataController data(dir.path());
        // With no free space the write fails, so the value lives in memory alone and the
        // controller opened below does not find it.
        data.store().setFreeSpaceProbe([](const std::filesystem::path&) { return std::uintmax_t{0}; });
        data.saveValue("sessionId", "s-1");
        EXPECT_EQ(data.getValue("sessionId"), "s-1");
        EXPECT_EQ(errors.reports.size(), 1u);
    }
    EXPECT_FALSE(LocalDataController(dir.path()).getValue("sessionId"));
}

TEST(LocalDataController, ACorruptStoreIsReportedAndReadAsEmpty) {
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // controller opens it. The first pair is complete, yet it is not salvaged.
    std::ofstream(dir.path() / "Thanecraft.store") << "{\"sessionId\": \"s-1\", trunc";
    testing_support::ErrorCapture errors;
    LocalDataController data(dir.path());
    EXPECT_FALSE(data.getValue("sessionId"));
    EXPECT_FALSE(errors.reports.empty());
    data.saveValue("sessionId", "s-2"); // a corrupt store does not stop later saves
    // The first controller is still alive here, so the save must reach the disk at once and not at
    // destruction.
    EXPECT_EQ(LocalDataController(dir.path()).getValue("sessionId"), "s-2");
}
