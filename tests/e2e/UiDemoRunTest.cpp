/*
 * Runs the program's UI demo headless with a script of four timed screenshots, then judges the
 * pictures by colour at chosen stage points. The script has to be on disk before the run, and the
 * pictures are decoded only once the program has exited with 0. One temporary folder holds the
 * script, the pictures, the program's data and its stderr.
 */
#include "engine/assets/ImageCodec.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace testing_support;

namespace {

// Pixels of a stage rectangle that are clearly green.
int greenPixels(const engine::Bitmap& b, double x0, double y0, double x1, double y1) {
    int n = 0;
    // Half a unit is one pixel at 960x640 on the 480 x 320 stage, so 120 by 40 units give 240 x 80
    // = 19200 samples.
    for (double y = y0; y < y1; y += 0.5)
        for (double x = x0; x < x1; x += 0.5) {
            Rgb c = rgbAtStagePoint(b, x, y);
            n += c.g > c.r + 30 && c.g > c.b + 30;
        }
    return n;
}

} // namespace

// The UI demo on the built art: the screen, then the windows over its shade, each at a moment of
// its timeline.
TEST(UiDemoRun, DrawsTheScreenAndEachWindowOverItsShade) {
    TempDir dir;
    auto script = dir.path() / "input.jsonl";
    auto shot = [&](const char* name) { return (dir.path() / name).string(); };
    std::ofstream(script) << "{\"t\": 2.0, \"screenshot\": \"" << shot("screen.png") << "\"}\n"
                          << "{\"t\": 3.6, \"screenshot\": \"" << shot("alert.png") << "\"}\n"
                          << "{\"t\": 6.1, \"screenshot\": \"" << shot("confirm.png") << "\"}\n"
                          << "{\"t\": 9.6, \"screenshot\": \"" << shot("nonet.png") << "\"}\n";
    // The run ends 0.1 s after the last screenshot; a later one needs more seconds.
    int status = runThanecraft({"--headless", "--demo", "ui", "--seconds", "9.7", "--size", "960x640",
                                "--unpaced", "--input", script.string(), "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    auto load = [&](const char* name) -> std::optional<engine::Bitmap> {
        auto picture = engine::ImageCodec::decodeFile(shot(name));
        // An ASSERT cannot be used in a lambda that returns a value, so a failed decode is noted
        // here and the check after the loads stops the test.
        EXPECT_TRUE(picture.ok()) << name << ": " << picture.error;
        return picture.bitmap;
    };
    auto screen = load("screen.png"), alert = load("alert.png"), confirm = load("confirm.png"),
         nonet = load("nonet.png");
    ASSERT_TRUE(screen && alert && confirm && nonet);

    Rgb play = rgbAtStagePoint(*screen, 111, 131); // the blue button
    EXPECT_GT(play.b, play.r + 40);
    Rgb sky = rgbAtStagePoint(*screen, 240, 8);
    for (auto* window : {&*alert, &*confirm, &*nonet}) {
        // The same point of sky must fall below half its unshaded brightness.
        EXPECT_LT(rgbAtStagePoint(*window, 240, 8).sum() * 2, sky.sum()); // the shade
        Rgb paper = rgbAtStagePoint(*window, 150, 160);                   // the panel, not shaded
        EXPECT_GT(paper.r, 200);
        EXPECT_GT(paper.g, 180);
    }
    Rgb ok = rgbAtStagePoint(*alert, 240, 200);
    EXPECT_GT(ok.b, ok.r + 40);                                // the blue OK
    EXPECT_GT(greenPixels(*confirm, 120, 180, 240, 220), 500); // Yes
    EXPECT_GT(greenPixels(*nonet, 190, 160, 290, 210), 1000);  // Retry

    std::string reports = readFile(dir.path() / "stderr.txt");
    EXPECT_EQ(reports.find("error"), std::string::npos) << reports;
}
