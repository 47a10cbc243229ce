// A whole conquest match as a player plays it, in the real program against the local game
// server's scripted match: home's conquest tile, the matchmaking window filling with the two
// scripted opponents, the capitals, the picks, questions of both kinds answered by taps and by
// keys, boosters, attacks won and lost, a tie-break and the podium, whose home button leads back.
// The server runs on its manual clock and the game moves it with its own (--devserver-clock), so
// the match keeps to game time however fast the unpaced frames run or however busy the machine.
// The taps, keys and pictures are those of docs/conquest-run.jsonl; the run here is drawn at the
// design size (the pictures in docs/ come from the same script at 960 x 640).
#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

engine::Bitmap load(const fs::path& file) {
    auto picture = engine::ImageCodec::decodeFile(file.string());
    EXPECT_TRUE(picture.ok()) << file << ": " << picture.error;
    return picture.ok() ? std::move(*picture.bitmap) : engine::Bitmap(1, 1);
}

// The share of pixels that differ between two pictures of one size.
double changed(const engine::Bitmap& a, const engine::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Rgb p = rgbAt(a, x, y), q = rgbAt(b, x, y);
            differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
        }
    return double(differ) / (double(a.width()) * a.height());
}

} // namespace

TEST(ConquestRun, AWholeMatchIsPlayedByTapsAndKeysFromHomesTileToThePodiumAndHome) {
    TempDir dir;
    DevServer server("default", 0, true);
    const std::vector<std::string> names = {"lobby", "intro", "question", "attack", "podium"};
    // The script of docs/conquest-run.jsonl, its pictures written here.
    const fs::path input = dir.path() / "input.jsonl";
    {
        std::istringstream script(readFile(testsDir().parent_path() / "docs" / "conquest-run.jsonl"));
        std::ofstream out(input);
        for (std::string line; std::getline(script, line);) {
            if (line.empty() || line[0] == '#') continue;
            json step = json::parse(line);
            if (step.contains("screenshot")) step["screenshot"] = (dir.path() / step["screenshot"]).string();
            out << step.dump() << "\n";
        }
    }
    ASSERT_GT(fs::file_size(input), 0u);
    const int status = runThanecraft({"--headless",
                                      "--unpaced",
                                      "--devserver-clock",
                                      "--seconds",
                                      "600",
                                      "--until",
                                      "CONQUEST_RESULTS_ACCEPTED",
                                      "--linger",
                                      "2",
                                      "--server",
                                      server.baseUrl(),
                                      "--data-dir",
                                      (dir.path() / "data").string(),
                                      "--input",
                                      input.string(),
                                      "--screenshot",
                                      (dir.path() / "home.png").string(),
                                      "--device",
                                      "phone",
                                      "--size",
                                      "480x320"},
                                     dir.path());
    ASSERT_EQ(status, 0) << "the podium's home button was not reached: "
                         << readFile(dir.path() / "stderr.txt");

    // Every line the client sent, in order: the same match as the player's script of the match
    // tests, except the fifty-fifty that the player could not pay for.
    const std::vector<std::string> expected = {
        R"({"key":"conquest_subscribe","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"questionInterval"}})",
        R"({"key":"boosters_use","data":{"type":"questionAverage"}})",
        R"({"key":"questions_setAnswer","data":{"value":327}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":3}})",
        R"({"key":"conquest_selectTerritory","data":{"id":5}})",
        R"({"key":"conquest_selectTerritory","data":{"id":8}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"question5050"}})",
        R"({"key":"questions_setAnswer","data":{"value":22}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"boosters_use","data":{"type":"questionDistribution"}})",
        R"({"key":"questions_setAnswer","data":{"value":33}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"questions_setAnswer","data":{"value":61}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":11}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"questions_setAnswer","data":{"value":73}})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"conquest_sendMeData","data":null})",
        R"({"key":"conquest_selectTerritory","data":{"id":11}})",
        R"({"key":"questions_sendMeQuestion","data":null})",
        R"({"key":"questions_setAnswer","data":{"value":91}})",
        R"({"key":"conquest_sendMeData","data":null})",
    };
    std::vector<json> lines;
    for (const std::string& line : server.socketLinesReceived()) lines.push_back(json::parse(line));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().value("key", ""), "session_set");
    lines.erase(lines.begin());
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], json::parse(expected[i])) << "line " << i;

    // The user's data is asked for again after the match, and the podium's button led home.
    std::vector<std::string> paths;
    for (const json& r : server.httpRequests())
        if (DevServer::isGameAction(r)) paths.push_back(r.value("path", ""));
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), "users/info");

    // The key frames, kept in the build's pictures: something different is drawn at each.
    std::vector<engine::Bitmap> frames;
    for (const std::string& name : names) {
        const fs::path file = dir.path() / ("conquest-run-" + name + ".png");
        frames.push_back(load(file));
        EXPECT_EQ(frames.back().width(), 480) << file;
        std::error_code ec;
        fs::copy_file(file, shotsDir() / file.filename(), fs::copy_options::overwrite_existing, ec);
    }
    frames.push_back(load(dir.path() / "home.png"));
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GT(changed(frames[i - 1], frames[i]), 0.1) << i;
    // At the intro each capital shows its owner's colour (the local player red, Brunhild green),
    // a little beside its value.
    const Rgb red = rgbAt(frames[1], 46, 158), green = rgbAt(frames[1], 430, 183);
    EXPECT_GT(red.r, red.g + 80) << "the local player's capital";
    EXPECT_GT(green.g, green.b + 60) << "Brunhild's capital";
}
