#include "engine/assets/ImageCodec.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace testing_support;

// The kit demo driven by a script: tapped, dragged, typed into; the last frame shows the controls
// on the game's skins.
TEST(KitDemoRun, RunsAScriptAndDrawsTheControls) {
    TempDir dir;
    auto script = dir.path() / "input.jsonl";
    auto shot = dir.path() / "kit.png";
    std::ofstream(script) << "{\"t\": 0.2, \"tap\": [58, 47]}\n"
                             "{\"t\": 0.3, \"tap\": [150, 187]}\n"
                             "{\"t\": 0.4, \"text\": \" \xC3\xA9t\xC3\xA9\"}\n"
                             "{\"t\": 0.5, \"key\": \"Backspace\"}\n"
                             "{\"t\": 0.6, \"down\": [360, 250]}\n"
                             "{\"t\": 0.65, \"move\": [360, 200]}\n"
                             "{\"t\": 0.7, \"up\": [360, 200]}\n";
    int status = runThanecraft({"--headless", "--demo", "kit", "--seconds", "1.5", "--size", "960x640",
                                "--unpaced", "--input", script.string(), "--screenshot", shot.string(),
                                "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    auto picture = engine::ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(picture.ok()) << picture.error;
    ASSERT_EQ(picture.bitmap->width(), 960);
    uint32_t play = picture.bitmap->pixel(34, 104); // the blue button, back in its up state
    EXPECT_GT(play >> 8 & 0xFF, play >> 24 & 0xFF) << std::hex << play;
    std::string text = readFile(dir.path() / "stderr.txt");
    EXPECT_EQ(text.find("kit demo"), std::string::npos) << text;
}
