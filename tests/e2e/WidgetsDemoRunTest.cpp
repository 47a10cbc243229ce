#include "engine/assets/ImageCodec.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace testing_support;

namespace {

uint32_t channel(uint32_t rgba, int shift) {
    return rgba >> shift & 0xFF;
}

} // namespace

// The widgets demo with its ranking dragged to the end (a page loads): the accordion and the
// fold-out are open, the widgets report nothing.
TEST(WidgetsDemoRun, DrawsTheWidgetsOpenAfterPagingTheRanking) {
    TempDir dir;
    auto script = dir.path() / "input.jsonl";
    auto shot = dir.path() / "widgets.png";
    std::ofstream(script) << "{\"t\": 0.5, \"down\": [100, 280]}\n"
                             "{\"t\": 0.55, \"move\": [100, 200]}\n"
                             "{\"t\": 0.6, \"move\": [100, 100]}\n"
                             "{\"t\": 0.65, \"move\": [100, 60]}\n"
                             "{\"t\": 0.7, \"up\": [100, 60]}\n";
    int status = runThanecraft({"--headless", "--demo", "widgets", "--seconds", "2.5", "--size", "960x640",
                                "--unpaced", "--input", script.string(), "--screenshot", shot.string(),
                                "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    auto picture = engine::ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(picture.ok()) << picture.error;
    ASSERT_EQ(picture.bitmap->width(), 960);
    uint32_t section = picture.bitmap->pixel(660, 130); // the open section's paper, not the sky
    EXPECT_GT(channel(section, 24), 200u) << std::hex << section;
    EXPECT_GT(channel(section, 24), channel(section, 8) + 20) << std::hex << section;
    uint32_t foldout = picture.bitmap->pixel(760, 130); // the open fold-out's dark background
    EXPECT_LT(channel(foldout, 24), 120u) << std::hex << foldout;
    std::string text = readFile(dir.path() / "stderr.txt");
    EXPECT_TRUE(text.empty()) << text;
}
