#include "engine/assets/ImageCodec.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace testing_support;

namespace {

// The average colour of a square of pixels around a stage point (a 960 x 640 picture).
Rgb patch(const engine::Bitmap& bitmap, double stageX, double stageY, int radius = 4) {
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            Rgb c = rgbAt(bitmap, int(stageX * 2) + dx, int(stageY * 2) + dy);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

// A point of the map (in "mapBg" points) on the 480 x 320 stage: the map fills (1, 5, 98, 78) %
// of the stage, as high as that box.
double mapX(double x) {
    const double scale = 0.78 * 320 / 280;
    return 0.01 * 480 + (0.98 * 480 - 510 * scale) / 2 + x * scale;
}
double mapY(double y) {
    return 0.05 * 320 + y * 0.78 * 320 / 280;
}

} // namespace

// The conquest demo's scripted match, with a picture of each phase: the free selection, an
// attack round, the category wheel at rest and the podium with its buttons. The pictures stay in
// build/<preset>/shots/ for a person to look at.
TEST(ConquestDemoRun, DrawsTheMapTheWheelAndThePodium) {
    TempDir dir;
    const std::filesystem::path& shots = shotsDir();
    const auto selection = shots / "conquest-free-selection.png",
               attack = shots / "conquest-attack-round.png", wheel = shots / "conquest-wheel.png",
               podium = shots / "conquest-podium.png";
    for (const auto& f : {selection, attack, wheel, podium}) std::filesystem::remove(f);
    auto script = dir.path() / "input.jsonl";
    std::ofstream(script) << "{\"t\": 3.6, \"screenshot\": \"" << selection.string() << "\"}\n"
                          << "{\"t\": 6.3, \"screenshot\": \"" << attack.string() << "\"}\n"
                          << "{\"t\": 11, \"screenshot\": \"" << wheel.string() << "\"}\n";
    int status = runThanecraft({"--headless", "--demo", "conquest", "--seconds", "24.8", "--size", "960x640",
                                "--unpaced", "--input", script.string(), "--screenshot", podium.string(),
                                "--data-dir", dir.path().string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    std::string errors = readFile(dir.path() / "stderr.txt");
    EXPECT_TRUE(errors.empty()) << errors;

    auto load = [](const std::filesystem::path& file) {
        auto picture = engine::ImageCodec::decodeFile(file.string());
        EXPECT_TRUE(picture.ok()) << file << ": " << picture.error;
        return picture;
    };
    auto first = load(selection);
    ASSERT_TRUE(first.ok());
    // Red's capital territory (index 3, under its number) and a territory green took, greyed in
    // pale green while the local player chooses.
    Rgb capital = patch(*first.bitmap, mapX(70), mapY(178));
    EXPECT_GT(capital.r, capital.b + 20) << capital.r << "," << capital.g << "," << capital.b;

    auto second = load(attack);
    ASSERT_TRUE(second.ok());
    // Territory 0 in the local player's red.
    Rgb red = patch(*second.bitmap, mapX(69), mapY(58));
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 120);
    // Territory 13 in blue.
    Rgb blue = patch(*second.bitmap, mapX(400), mapY(145));
    EXPECT_GT(blue.b, blue.r + 60);

    auto third = load(wheel);
    ASSERT_TRUE(third.ok());
    Rgb hub = patch(*third.bitmap, 240, 160, 3); // the wheel's golden hub over the map
    EXPECT_GT(hub.r, hub.b + 60);

    auto last = load(podium);
    ASSERT_TRUE(last.ok());
    Rgb paper = patch(*last.bitmap, 150, 290, 2); // the results paper, left of the texts
    EXPECT_GT(paper.r, 200);
    EXPECT_GT(paper.r, paper.b + 20);
}
