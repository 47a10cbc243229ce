#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>

using nlohmann::json;
using testing_support::DevServer;
using testing_support::readFile;
using testing_support::runThanecraft;
using testing_support::TempDir;

namespace {

// The game's own requests as "METHOD path", static files left out.
std::vector<std::string> actions(const std::vector<json>& requests) {
    std::vector<std::string> out;
    for (const json& r : requests) {
        std::string path = r.value("path", "");
        if (path.rfind("static/", 0) == 0) continue;
        out.push_back(r["method"].get<std::string>() + " " + path);
    }
    return out;
}

const json* find(const std::vector<json>& requests, const std::string& path, std::size_t nth = 0) {
    for (const json& r : requests)
        if (r.value("path", "") == path && nth-- == 0) return &r;
    return nullptr;
}

} // namespace

// The real program on a fresh machine against the local game server: the probe, the start-up
// conversation, the guest account, the loading screen and the home screen. The run ends when the
// home screen has been built and the network is quiet (about 4 s on an idle machine); the limit is
// there only so that a broken start cannot hang the test.
TEST(FirstStartRun, SignsInAsAGuestAndReachesTheHomeScreen) {
    DevServer server("default");
    TempDir dir;
    auto settings = dir.path() / "settings.json";
    std::ofstream(settings) << json{{"serverUrl", server.baseUrl()},
                                    {"statisticsUrl",
                                     "http://127.0.0.1:" + std::to_string(server.httpPort())}}
                                   .dump();
    auto data = dir.path() / "data";
    auto shot = dir.path() / "home.png";
    int status = runThanecraft({"--headless", "--until", "NAVIGATION_COMPLETE", "--seconds", "240", "--size",
                                "960x640", "--settings", settings.string(), "--data-dir", data.string(),
                                "--screenshot", shot.string()},
                               dir.path());
    ASSERT_EQ(status, 0) << readFile(dir.path() / "stderr.txt");

    std::vector<json> sent = server.httpRequests();
    std::vector<std::string> expected = {
        "GET ",           "POST event",       "GET server/status", "GET server/config",
        "GET users/info", "POST users/guest", "GET users/info",    "POST event"};
    // The statistics post of the start may reach the server before or after the probe.
    std::vector<std::string> got = actions(sent);
    ASSERT_EQ(got.size(), expected.size()) << readFile(server.recordFile());
    if (got[0] == "POST event") std::swap(got[0], got[1]);
    EXPECT_EQ(got, expected);

    const json* config = find(sent, "server/config");
    ASSERT_TRUE(config);
    EXPECT_FALSE((*config)["query"].contains("lastLoadedLocale"));
    const json* firstInfo = find(sent, "users/info");
    EXPECT_FALSE((*firstInfo)["query"].contains("session"));
    const json* guest = find(sent, "users/guest");
    EXPECT_EQ((*guest)["target"], "/users/guest?session=");
    std::string deviceId = readFile(data / "deviceId");
    while (!deviceId.empty() && std::isspace(static_cast<unsigned char>(deviceId.back())))
        deviceId.pop_back();
    ASSERT_FALSE(deviceId.empty());
    EXPECT_EQ((*guest)["form"]["deviceId"], deviceId);
    const json* secondInfo = find(sent, "users/info", 1);
    EXPECT_EQ((*secondInfo)["query"]["session"], "local-session");

    const json* clientStart = find(sent, "event");
    EXPECT_EQ((*clientStart)["form"]["type"], "clientStart");
    const json* loadingFinished = find(sent, "event", 1);
    EXPECT_EQ((*loadingFinished)["form"]["type"], "loadingFinished");
    EXPECT_EQ((*loadingFinished)["form"]["user_id"], "1001");
    EXPECT_EQ((*loadingFinished)["form"]["session"], "local-session");
    json deviceData{{"deviceId", deviceId}};
    EXPECT_EQ((*loadingFinished)["form"]["data"], deviceData.dump());

    // Every external picture was fetched, and the session is kept for the next start.
    int pictures = 0;
    for (const json& r : sent) pictures += r.value("path", "").rfind("static/externalAssets/", 0) == 0;
    EXPECT_EQ(pictures, 15) << "logo characters, twelve categories, two flags";
    json store = json::parse(readFile(data / "Thanecraft.store"));
    EXPECT_EQ(store["sessionId"], "local-session");
    EXPECT_EQ(store["FILE_CACHE_VER_KEY"], "1") << "the loading ran to its end";

    // The home screen (the tablet layout at this size and the desktop's pixel density): the paper
    // of its lower half lies where the loading screen had grass.
    auto decoded = engine::ImageCodec::decodeFile(shot.string());
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    const engine::Bitmap& frame = *decoded.bitmap;
    uint32_t paper = frame.pixel(200, 560);
    int r = int(paper >> 24 & 0xFF), g = int(paper >> 16 & 0xFF), b = int(paper >> 8 & 0xFF);
    EXPECT_GT(r, 200) << "no paper: " << r << "," << g << "," << b;
    EXPECT_GT(g, 180);
    EXPECT_GT(r, b + 20);
}
