#include "engine/assets/ImageCodec.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using namespace testing_support;

// The kit demo driven by the script behind docs/kit-demo.png: tapped, dragged, typed into, thrown;
// the last frame shows the controls on the game's skins.
TEST(KitDemoRun, RunsAScriptAndDrawsTheControls) {
    TempDir dir;
    auto script = testsDir().parent_path() / "docs" / "kit-demo.jsonl";
    auto shot = dir.path() / "kit.png";
    int status = runThanecraft({"--headless", "--demo", "kit", "--seconds", "3", "--size", "960x640",
                                "--unpaced", "--input", script.string(), "--screenshot", shot.string(),
                                "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0) << readFile(dir.path() / "stderr.txt");
    auto picture = engine::ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(picture.ok()) << picture.error;
    ASSERT_EQ(picture.bitmap->width(), 960);
    uint32_t play = picture.bitmap->pixel(34, 104); // the blue button, back in its up state
    EXPECT_GT(play >> 8 & 0xFF, play >> 24 & 0xFF) << std::hex << play;
    std::string text = readFile(dir.path() / "stderr.txt");
    EXPECT_EQ(text.find("kit demo"), std::string::npos) << text;
}
