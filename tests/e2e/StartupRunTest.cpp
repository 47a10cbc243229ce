#include "engine/assets/ImageCodec.hpp"
#include "tests/engine/net/Ports.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using testing_support::DevServer;
using testing_support::readFile;
using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::runThanecraft;
using testing_support::TempDir;

namespace {

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace

// The real program against the local game server: it probes the server, builds its container
// and shows the loading screen, waiting for the configuration.
TEST(StartupRun, ProbesTheServerAndShowsTheLoadingScreen) {
    DevServer server("noconfig");
    TempDir dir;
    auto shot = dir.path() / "loading.png";
    int status =
        runThanecraft({"--headless", "--seconds", "3", "--size", "960x640", "--server", server.baseUrl(),
                       "--data-dir", dir.path().string(), "--screenshot", shot.string()},
                      dir.path());
    ASSERT_EQ(status, 0) << readFile(dir.path() / "stderr.txt");
    auto requests = server.httpRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0]["method"], "GET");
    EXPECT_EQ(requests[0]["path"], ""); // the probe of the base address
    EXPECT_EQ(count(readFile(dir.path() / "stderr.txt"), "No network"), 0);

    auto decoded = engine::ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const engine::Bitmap& frame = *decoded.bitmap;
    ASSERT_EQ(frame.width(), 960);
    // The progress bar is whole (nothing loads before the configuration): its green shows in the
    // middle of its slot near the bottom; the sky of the background shows at the top.
    Rgb bar = rgbAt(frame, 480, 600);
    EXPECT_GT(bar.g, bar.r + 30) << bar.r << "," << bar.g << "," << bar.b;
    Rgb sky = rgbAt(frame, 480, 10);
    EXPECT_GT(sky.b, 60);
    EXPECT_GT(sky.b, sky.r);
}

// With the server down the probe alert appears; each press of Retry probes again.
TEST(StartupRun, TheProbeAlertRetriesWhileTheServerIsDown) {
    TempDir dir;
    auto script = dir.path() / "input.jsonl";
    std::ofstream(script) << "{\"t\": 1, \"alert\": 0}\n{\"t\": 2, \"alert\": 0}\n";
    std::string server = "http://127.0.0.1:" + std::to_string(net_test::closedPort()) + "/";
    int status = runThanecraft({"--headless", "--seconds", "3", "--server", server, "--data-dir",
                                dir.path().string(), "--input", script.string()},
                               dir.path());
    ASSERT_EQ(status, 0);
    std::string err = readFile(dir.path() / "stderr.txt");
    EXPECT_EQ(count(err, "native alert \"No network\": Connect to internet and play"), 3) << err;
}
