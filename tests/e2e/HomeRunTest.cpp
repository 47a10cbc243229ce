#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using nlohmann::json;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// A user-info object of the local game server for the guest, with some hearts to refill.
json guest(int hearts, int nextLife) {
    return {{"id", 1001},
            {"name", "Guest 1001"},
            {"points", 0},
            {"gold", 100},
            {"diamonds", 0},
            {"power", 10},
            {"country", "en"},
            {"hasNotifications", false},
            {"conquestLives", hearts},
            {"nextConquestLive", nextLife},
            {"battleRank", 1},
            {"battleStars", 0},
            {"sessionId", "local-session"}};
}

// The default fixtures, with `front` answering first.
fs::path fixtures(const fs::path& dir, const json& front) {
    fs::path folder = dir / "fixtures";
    DevServer::writeFixturesInFrontOfDefaults(
        folder, {{"comment", "the test's own entries"}, {"http", front}}, {"social.json", "home.json"});
    return folder;
}

engine::Bitmap load(const fs::path& file) {
    auto picture = engine::ImageCodec::decodeFile(file.string());
    EXPECT_TRUE(picture.ok()) << file << ": " << picture.error;
    return picture.ok() ? std::move(*picture.bitmap) : engine::Bitmap(1, 1);
}

// The share of pixels of a region (fractions of the picture) that differ between two pictures.
double changed(const engine::Bitmap& a, const engine::Bitmap& b, double x0, double y0, double x1, double y1) {
    int differ = 0, all = 0;
    for (int y = int(y0 * a.height()); y < int(y1 * a.height()); ++y)
        for (int x = int(x0 * a.width()); x < int(x1 * a.width()); ++x) {
            Rgb p = rgbAt(a, x, y), q = rgbAt(b, x, y);
            ++all;
            differ += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
        }
    return all ? double(differ) / all : 0;
}

const json* find(const std::vector<json>& requests, const std::string& path) {
    for (const json& r : requests)
        if (r.value("path", "") == path) return &r;
    return nullptr;
}

struct Shot {
    const char* name;   // the picture: home-<name>.png in build/<preset>/shots
    const char* player; // "guest", "friends" or "alone"
    bool tablet;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

// Home as each kind of player sees it on each layout once its entrance is over: the logo and its
// text in place, the tiles with the hearts, and the ranking, the friends to invite or the login
// prompt. The pictures are for a person to look at (docs/ holds copies); the checks here are the
// requests each kind of player makes.
class HomePictures : public ::testing::TestWithParam<Shot> {};

TEST_P(HomePictures, ShowHomeForEachKindOfPlayer) {
    const Shot& shot = GetParam();
    TempDir dir;
    json front = json::array();
    if (std::string(shot.player) == "alone")
        front.push_back({{"path", "users/1001/friends"},
                         {"reply",
                          {{"data",
                            {{"friends", json::array({{{"id", 0},
                                                       {"name", "Corwin Ashe"},
                                                       {"avatar", ""},
                                                       {"power", 0},
                                                       {"facebook_id", "local-4001"},
                                                       {"isIngameFriend", false},
                                                       {"inBattle", false},
                                                       {"canInvite", true}},
                                                      {{"id", 0},
                                                       {"name", "Élodie Marchand"},
                                                       {"avatar", ""},
                                                       {"power", 0},
                                                       {"facebook_id", "local-4002"},
                                                       {"isIngameFriend", false},
                                                       {"inBattle", false},
                                                       {"canInvite", true}}})}}}}}});
    else if (std::string(shot.player) == "guest")
        for (const char* path : {"users/guest", "users/info"}) {
            json entry = {{"path", path}, {"reply", {{"data", {{"user", guest(4, 1234)}}}}}};
            if (std::string(path) == "users/guest")
                entry["method"] = "POST";
            else
                entry["params"] = {{"session", "local-session"}};
            front.push_back(entry);
        }
    if (std::string(shot.player) != "guest") {
        // Home itself, without the notification centre that the social player's notifications
        // would open over it.
        json socialSet = json::parse(readFile(DevServer::fixturesDir("default") / "social.json"));
        for (json entry : socialSet["http"])
            if (entry["path"] == "users/info" && entry.contains("after")) {
                entry["reply"]["data"]["user"]["hasNotifications"] = false;
                front.push_back(entry);
            }
    }
    DevServer server(fixtures(dir.path(), front).string());
    const bool social = std::string(shot.player) != "guest";
    fs::path settings = dir.path() / "settings.json";
    std::ofstream(settings) << (social ? localSocialSettings(server, true)
                                       : json{{"serverUrl", server.baseUrl()},
                                              {"statisticsUrl",
                                               "http://127.0.0.1:" + std::to_string(server.httpPort())}})
                                   .dump();
    const fs::path picture = shotsDir() / (std::string("home-") + shot.name + ".png");
    fs::remove(picture);
    // Guests wait for home, social players for what their lower half shows; then the entrances.
    const char* until = !social                                 ? "NAVIGATION_COMPLETE"
                        : std::string(shot.player) == "friends" ? "PLAYER_RANK_LOADED"
                                                                : "FRIENDS_LIST_LOADED";
    std::vector<std::string> args = {"--headless",   "--unpaced",
                                     "--seconds",    "300",
                                     "--until",      until,
                                     "--linger",     "5",
                                     "--settings",   settings.string(),
                                     "--data-dir",   (dir.path() / "data").string(),
                                     "--screenshot", picture.string(),
                                     "--device",     shot.tablet ? "tablet" : "phone",
                                     "--size",       shot.tablet ? "1024x768" : "960x640"};
    ASSERT_EQ(runThanecraft(args, dir.path()), 0) << readFile(dir.path() / "stderr.txt");
    EXPECT_TRUE(fs::exists(picture));

    std::vector<json> sent = server.httpRequests();
    const json* rankings = find(sent, "rankings");
    const json* own = find(sent, "user/rankings");
    if (std::string(shot.player) == "friends") {
        ASSERT_TRUE(rankings) << readFile(server.recordFile());
        EXPECT_EQ((*rankings)["query"]["type"], "power");
        EXPECT_EQ((*rankings)["query"]["friendFilter"], "friends");
        EXPECT_EQ((*rankings)["query"]["timeFilter"], "alltime");
        EXPECT_EQ((*rankings)["query"]["includeRequestsInfo"], "true");
        ASSERT_TRUE(own);
        EXPECT_EQ((*own)["query"]["timeFilter"], "alltime");
    } else {
        EXPECT_FALSE(rankings) << "a ranking asked for by " << shot.player;
        EXPECT_FALSE(own);
    }
    for (const json& r : sent) {
        if (DevServer::isGameAction(r)) {
            EXPECT_TRUE(r.value("matched", false)) << "no fixture answers " << r["path"];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Home, HomePictures,
    ::testing::Values(Shot{"guest-phone", "guest", false}, Shot{"guest-tablet", "guest", true},
                      Shot{"friends-phone", "friends", false}, Shot{"friends-tablet", "friends", true},
                      Shot{"alone-phone", "alone", false}, Shot{"alone-tablet", "alone", true}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// On a phone the rolled-down scroll's button unrolls the friends' ranking over the whole screen
// and the main menu bar goes; the back button brings both back.
TEST(HomeRun, APhonePlayerUnrollsTheFriendsRanking) {
    TempDir dir;
    DevServer server(fixtures(dir.path(), json::array()).string());
    fs::path settings = dir.path() / "settings.json";
    std::ofstream(settings) << localSocialSettings(server, true).dump();
    const fs::path rolled = dir.path() / "rolled.png",
                   unrolled = shotsDir() / "home-friends-phone-unrolled.png", back = dir.path() / "back.png";
    fs::remove(unrolled);
    // The scroll's button and the back button, in design-stage units of the 480 x 320 phone stage.
    fs::path script = dir.path() / "input.jsonl";
    std::ofstream(script) << "{\"t\": 0, \"wait\": \"PLAYER_RANK_LOADED\"}\n"
                          << "{\"t\": 5, \"screenshot\": \"" << rolled.string() << "\"}\n"
                          << "{\"t\": 5.2, \"tap\": [240, 290]}\n"
                          << "{\"t\": 7, \"screenshot\": \"" << unrolled.string() << "\"}\n"
                          << "{\"t\": 7.2, \"tap\": [435, 275]}\n";
    std::vector<std::string> args = {
        "--headless", "--unpaced",       "--seconds",    "300",
        "--until",    "SHOW_MAIN_MENU",  "--linger",     "2",
        "--settings", settings.string(), "--data-dir",   (dir.path() / "data").string(),
        "--input",    script.string(),   "--screenshot", back.string(),
        "--device",   "phone",           "--size",       "960x640"};
    ASSERT_EQ(runThanecraft(args, dir.path()), 0) << readFile(dir.path() / "stderr.txt");
    engine::Bitmap a = load(rolled), b = load(unrolled), c = load(back);
    // Unrolled, the list covers the upper half where the tiles and the menu bar were; rolled back,
    // the screen is as before (the knights and the logo float, so a little differs).
    EXPECT_GT(changed(a, b, 0.05, 0.05, 0.95, 0.5), 0.3);
    EXPECT_LT(changed(a, c, 0.05, 0.05, 0.95, 0.5), 0.15);
}

// The first start of a guest: home with the hearts refilling, the login prompt's button signs in
// through the local social network, and the friends' ranking comes in on the tablet's paper.
TEST(HomeRun, AGuestSignsInFromHomeAndSeesTheFriendsRanking) {
    TempDir dir;
    json front = json::array();
    for (const char* path : {"users/guest", "users/info"}) {
        json entry = {{"path", path}, {"reply", {{"data", {{"user", guest(3, 600)}}}}}};
        if (std::string(path) == "users/guest")
            entry["method"] = "POST";
        else
            entry["params"] = {{"session", "local-session"}};
        front.push_back(entry);
    }
    DevServer server(fixtures(dir.path(), front).string());
    fs::path settings = dir.path() / "settings.json";
    std::ofstream(settings) << localSocialSettings(server, false).dump();
    const fs::path before = dir.path() / "before.png", later = dir.path() / "later.png",
                   signedIn = shotsDir() / "home-signed-in-tablet.png";
    fs::remove(signedIn);
    // Two pictures of the guest's home 2 s apart, between the tiles' shine sweeps; then a tap on the
    // login button (the centre of the tablet's prompt button, in design-stage units).
    fs::path script = dir.path() / "input.jsonl";
    std::ofstream(script) << "{\"t\": 0, \"wait\": \"NAVIGATION_COMPLETE\"}\n"
                          << "{\"t\": 6, \"screenshot\": \"" << before.string() << "\"}\n"
                          << "{\"t\": 8, \"screenshot\": \"" << later.string() << "\"}\n"
                          << "{\"t\": 8.2, \"tap\": [240, 275]}\n";
    std::vector<std::string> args = {"--headless",   "--unpaced",
                                     "--seconds",    "300",
                                     "--until",      "INITIAL_RANKINGS_LOADED",
                                     "--linger",     "3",
                                     "--settings",   settings.string(),
                                     "--data-dir",   (dir.path() / "data").string(),
                                     "--input",      script.string(),
                                     "--screenshot", signedIn.string(),
                                     "--device",     "tablet",
                                     "--size",       "1024x768"};
    ASSERT_EQ(runThanecraft(args, dir.path()), 0) << readFile(dir.path() / "stderr.txt");

    // The wire: a guest, then the social login from the button, the friends and their ranking.
    std::vector<json> sent = server.httpRequests();
    std::vector<std::string> order;
    for (const json& r : sent)
        if (DevServer::isGameAction(r)) order.push_back(r["path"]);
    auto at = [&](const std::string& path) {
        return std::find(order.begin(), order.end(), path) - order.begin();
    };
    ASSERT_TRUE(find(sent, "users/guest")) << readFile(server.recordFile());
    const json* login = find(sent, "users/login/facebook");
    ASSERT_TRUE(login) << readFile(server.recordFile());
    EXPECT_EQ((*login)["form"]["facebook_id"], "local-1001");
    const json* rankings = find(sent, "rankings");
    ASSERT_TRUE(rankings);
    EXPECT_EQ((*rankings)["query"]["friendFilter"], "friends");
    EXPECT_EQ((*rankings)["query"]["timeFilter"], "alltime");
    EXPECT_LT(at("users/guest"), at("users/login/facebook"));
    EXPECT_LT(at("users/login/facebook"), at("users/1001/friends"));
    EXPECT_LT(at("users/1001/friends"), at("rankings"));

    // The countdown went on between the two pictures of the guest's home: the conquest tile on the
    // left changed, the battle tile on the right stayed as it was.
    engine::Bitmap a = load(before), b = load(later), c = load(signedIn);
    EXPECT_GT(changed(a, b, 0.05, 0.3, 0.3, 0.36), 0.002);
    EXPECT_EQ(changed(a, b, 0.72, 0.15, 0.95, 0.4), 0);
    // Signed in, the paper shows the ranking where the prompt was.
    EXPECT_GT(changed(b, c, 0.1, 0.5, 0.9, 0.85), 0.05);
}

} // namespace
