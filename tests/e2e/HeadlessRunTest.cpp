/*
 * Runs the game's executable and judges it from outside, by its exit status, what it writes to
 * stderr and the pixel size of the pictures it saves. Status 0 means a completed run, 2 options or
 * files it cannot use, and 1 an awaited event that did not come. A TempDir per test holds scripts,
 * pictures and captured stderr, so the tests share no files.
 */
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

using namespace testing_support;

namespace {

// Width and height from a PNG's IHDR chunk; {0, 0} when the file is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    // A file that is missing or shorter than 24 bytes fails here, so the bytes read below are
    // always filled.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(sig, sig + 8, head)) return {0, 0};
    auto be = [&](int at) {
        // Big-endian, as PNG stores numbers: 00 00 01 E0 gives 256 + 224 = 480. The cast comes
        // before the shift because a byte of 0x80 or more, promoted to int, would not fit when
        // shifted by 24.
        return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) |
               uint32_t(head[at + 3]);
    };
    // The 8-byte signature, the chunk's length and its type fill bytes 0 to 15, so width starts at
    // 16 and height at 20.
    return {be(16), be(20)};
}

} // namespace

TEST(HeadlessRun, WritesScreenshotOfRequestedSize) {
    TempDir dir;
    auto shot = dir.path() / "out.png";
    int status = runThanecraft({"--headless", "--frames", "10", "--screenshot", shot.string(), "--size",
                                "480x320", "--unpaced", "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    auto [w, h] = pngSize(shot);
    EXPECT_EQ(w, 480u);
    EXPECT_EQ(h, 320u);
}

TEST(HeadlessRun, InputScriptScreenshotMidRun) {
    TempDir dir;
    auto script = dir.path() / "input.jsonl";
    auto mid = dir.path() / "mid.png";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << "{\"t\": 0.05, \"tap\": [240, 160]}\n{\"t\": 0.1, \"screenshot\": \""
                          << mid.string() << "\"}\n";
    // No --screenshot option is given, so mid.png can only come from the script's own step.
    int status = runThanecraft({"--headless", "--frames", "12", "--size", "960x640", "--unpaced", "--input",
                                script.string(), "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    EXPECT_EQ(pngSize(mid), std::make_pair(960u, 640u));
}

TEST(HeadlessRun, BadOptionsExitWithUsage) {
    TempDir dir;
    auto err = dir.path() / "stderr.txt";
    EXPECT_EQ(runProcess({thanecraftExe().string(), "--frames", "zero"}, {}, err), 2);
    std::string text = readFile(err);
    EXPECT_NE(text.find("usage:"), std::string::npos);
}

TEST(HeadlessRun, FilesThatCannotBeUsedExitWithOneClearLine) {
    TempDir dir;
    const std::string d = dir.path().string();
    std::ofstream(dir.path() / "bad-line.jsonl")
        << "{\"t\": 0.1, \"tap\": [1, 2]}\n{\"t\": 0.2, \"tap\": [1]}\n";
    std::ofstream(dir.path() / "late.jsonl")
        << "{\"t\": 0.5, \"tap\": [1, 2]}\n{\"t\": 0.2, \"key\": \"a\"}\n";
    // The closing brace is left out: the text is 35 characters long, so the parser runs out of
    // input at column 36, as the case below expects.
    std::ofstream(dir.path() / "cut.json") << "{\"serverUrl\": \"http://127.0.0.1:1/\"";
    std::ofstream(dir.path() / "shot.jsonl") << "{\"t\": 0.1, \"screenshot\": \"" << d << "/none/a.png\"}\n";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // A row holds an option with its value, then the text stderr must contain; SCOPED_TRACE reads
    // args[0] and args[1], so a row needs both.
    const Case cases[] = {
        {{"--input", d + "/missing.jsonl"}, "there is no file " + d + "/missing.jsonl"},
        {{"--input", d}, d + " is not a file"},
        {{"--input", d + "/bad-line.jsonl"}, "line 2: \"tap\" needs [x, y]"},
        {{"--input", d + "/late.jsonl"}, "line 2: \"t\" 0.2 comes before the 0.5 of an earlier line"},
        {{"--settings", d + "/missing.json"}, "there is no file " + d + "/missing.json"},
        {{"--settings", d + "/cut.json"}, "not valid JSON (line 1, column 36)"},
        {{"--screenshot", d + "/none/x.png"}, "there is no folder " + d + "/none"},
        {{"--input", d + "/shot.jsonl"}, "there is no folder " + d + "/none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> argv = {
            thanecraftExe().string(), "--headless", "--frames", "2", "--demo", "engine"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto err = dir.path() / "stderr.txt";
        EXPECT_EQ(runProcess(argv, {}, err), 2);
        std::string text = readFile(err);
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // Exactly one newline: a second message, or usage text after the first, would fail here.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

TEST(HeadlessRun, WithoutASoundDeviceItSaysSoInOneLineAndRunsSilent) {
    TempDir dir;
    auto err = dir.path() / "stderr.txt";
    int status =
        runProcess({"/usr/bin/env", "SDL_AUDIODRIVER=nosuchdevice", thanecraftExe().string(), "--headless",
                    "--demo", "engine", "--frames", "5", "--unpaced", "--data-dir", dir.path().string()},
                   {}, err);
    EXPECT_EQ(status, 0);
    std::string text = readFile(err);
    EXPECT_NE(text.find("no sound device"), std::string::npos) << text;
    EXPECT_NE(text.find("the game runs silent"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST(HeadlessRun, AWindowWithoutADisplaySaysSoAndFails) {
    TempDir dir;
    auto err = dir.path() / "stderr.txt";
    // Without --headless the game needs a window, and env -u removes the variables through which
    // it could find a display or be given another video driver.
    int status =
        runProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                    thanecraftExe().string(), "--frames", "5", "--data-dir", dir.path().string()},
                   {}, err);
    EXPECT_NE(status, 0);
    std::string text = readFile(err);
    EXPECT_NE(text.find("no display found"), std::string::npos) << text;
}

TEST(HeadlessRun, AnEventAwaitedInVainEndsTheRunAtItsLimitWithStatusOne) {
    TempDir dir;
    // Nothing sends NEVER_SENT, so the run can end only at its limit of 0.5 seconds.
    int status = runThanecraft({"--headless", "--unpaced", "--until", "NEVER_SENT", "--seconds", "0.5",
                                "--server", "http://127.0.0.1:1/", "--data-dir", dir.path().string()},
                               dir.path());
    EXPECT_EQ(status, 1);
    EXPECT_NE(readFile(dir.path() / "stderr.txt").find("NEVER_SENT did not come"), std::string::npos);
}
