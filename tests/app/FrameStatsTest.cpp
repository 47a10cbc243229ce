/*
 * Checks the statistics written as one JSON object per line, first by feeding FrameStats made-up
 * frames with known results, then by running the game with --stats. jsonLines() reads a file back
 * and expectFrameLine() checks the form of a frame's line. The summary is the last line, so a run
 * of n frames has n + 1 lines.
 */
#include "app/FrameStats.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

using app::FrameStats;
using testing_support::TempDir;

namespace {

std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(testing_support::readFile(file));
    // parse() throws on a malformed or blank line, which fails the test that called it.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

const char* const kFrameKeys[] = {"frame",           "update_ms",     "draw_ms",
                                  "present_ms",      "frame_ms",      "draw_calls",
                                  "target_switches", "textures_made", "textures_alive"};

void expectFrameLine(const nlohmann::json& line, size_t number) {
    ASSERT_TRUE(line.is_object()) << line;
    // The equal count together with the contains() checks below means that a line has exactly
    // these keys, so a new field must be added to kFrameKeys too.
    EXPECT_EQ(line.size(), std::size(kFrameKeys)) << line;
    for (const char* key : kFrameKeys) {
        ASSERT_TRUE(line.contains(key)) << key << " in " << line;
        EXPECT_TRUE(line[key].is_number()) << key << " in " << line;
        EXPECT_GE(line[key].get<double>(), 0) << key << " in " << line;
    }
    EXPECT_EQ(line["frame"], number);
    // Counters must be written as whole numbers, while the times may have fractions.
    for (const char* key : {"draw_calls", "target_switches", "textures_made", "textures_alive"})
        EXPECT_TRUE(line[key].is_number_integer()) << key;
}

TEST(FrameStats, OneLinePerFrameThenASummary) {
    TempDir dir;
    const auto file = dir.path() / "stats.jsonl";
    {
        FrameStats stats(file.string());
        ASSERT_TRUE(stats.ok()) << stats.error();
        // 100 frames: the first is slow, frame 50 is the worst, two more are over the budget.
        for (int i = 1; i <= 100; ++i) {
            FrameStats::Frame f;
            f.updateMs = 1;
            f.drawMs = i == 1 ? 20 : 0.5;
            // A frame's time is the sum of its three parts: 1 + 20 + 2 = 23 for the first, 1 + 0.5
            // + 30 = 31.5 for frame 50, 17.5 for frames 70 and 80, and 3.5 for the other 96.
            f.presentMs = i == 50 ? 30 : i == 70 || i == 80 ? 16 : 2;
            f.drawCalls = 37;
            f.targetSwitches = i == 1 ? 4 : 0;
            f.texturesMade = i == 1 ? 9 : 0;
            f.texturesAlive = 9;
            stats.add(f);
        }
        FrameStats::Summary s = stats.finish();
        EXPECT_EQ(s.frames, 100u);
        EXPECT_DOUBLE_EQ(s.frame.median, 3.5);
        EXPECT_DOUBLE_EQ(s.frame.p99, 23); // the 99th of 100 in order: the first frame
        EXPECT_DOUBLE_EQ(s.frame.worst, 31.5);
        EXPECT_EQ(s.worstFrame, 50u);
        EXPECT_EQ(s.over, 4u); // 17.5 ms is over 16.7
        // Leaves out the slow first frame, so frames 50, 70 and 80 remain.
        EXPECT_EQ(s.overAfterFirst, 3u);
        EXPECT_EQ(FrameStats::describe(s),
                  "100 frames: median 3.50 ms, p99 23.00 ms, worst 31.50 ms (frame 50), 4 over 16.7 ms");
    }
    auto lines = jsonLines(file);
    // finish() was called and then the object was destroyed, yet there is just one summary after
    // the 100 frames.
    ASSERT_EQ(lines.size(), 101u);
    for (size_t i = 0; i < 100; ++i) expectFrameLine(lines[i], i + 1);
    EXPECT_DOUBLE_EQ(lines[0]["frame_ms"].get<double>(), 23);
    EXPECT_EQ(lines[0]["textures_made"], 9);
    const auto& summary = lines[100]["summary"];
    EXPECT_EQ(summary["frames"], 100);
    EXPECT_EQ(summary["frame_ms"], (nlohmann::json{{"median", 3.5}, {"p99", 23}, {"worst", 31.5}}));
    EXPECT_EQ(summary["present_ms"]["worst"], 30);
    EXPECT_EQ(summary["worst_frame"], 50);
    EXPECT_EQ(summary["frames_over_16_7_ms"], 4);
    EXPECT_EQ(summary["frames_over_16_7_ms_after_first"], 3);
}

TEST(FrameStats, AnEmptyRunStillSummarises) {
    TempDir dir;
    // No finish() here: the destructor alone has to write the summary, and the scope ends before
    // the file is read.
    const auto file = dir.path() / "stats.jsonl";
    { FrameStats stats(file.string()); }
    auto lines = jsonLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["summary"]["frames"], 0);
    // Frames are numbered from 1, so 0 stands for no worst frame.
    EXPECT_EQ(lines[0]["summary"]["worst_frame"], 0);
}

TEST(FrameStats, TheGameWritesAStatsFileAndSaysWhenItCannot) {
    TempDir dir;
    const auto file = dir.path() / "frames.jsonl";
    ASSERT_EQ(testing_support::runThanecraft(
                  {"--headless", "--unpaced", "--demo", "engine", "--frames", "12", "--stats", file.string()},
                  dir.path()),
              0)
        << testing_support::readFile(dir.path() / "stderr.txt");
    auto lines = jsonLines(file);
    // Twelve frames and the summary.
    ASSERT_EQ(lines.size(), 13u);
    for (size_t i = 0; i < 12; ++i) expectFrameLine(lines[i], i + 1);
    EXPECT_GT(lines[0]["draw_calls"].get<int>(), 0);
    EXPECT_GT(lines[0]["textures_made"].get<int>(), 0);
    EXPECT_GT(lines[11]["textures_alive"].get<int>(), 0);
    EXPECT_EQ(lines[12]["summary"]["frames"], 12);
    EXPECT_NE(testing_support::readFile(dir.path() / "stdout.txt").find("frame stats: 12 frames: median"),
              std::string::npos);

    // The parent folders do not exist and are not created for the player; the run must end with
    // exit code 2 and a message instead of going on without statistics.
    const auto nowhere = dir.path() / "no" / "such" / "folder" / "frames.jsonl";
    EXPECT_EQ(testing_support::runThanecraft({"--headless", "--unpaced", "--demo", "engine", "--frames", "2",
                                              "--stats", nowhere.string()},
                                             dir.path()),
              2);
    EXPECT_NE(testing_support::readFile(dir.path() / "stderr.txt").find("cannot write the --stats file"),
              std::string::npos);
}

} // namespace
