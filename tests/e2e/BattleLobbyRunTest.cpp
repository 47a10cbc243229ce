// The road into a battle as a player takes it, in the real program against the local game server:
// home's battle tile, the lobby, each way to the category screen (a rematch, a friend challenged,
// a random opponent), a category chosen and the battle screen. Taps are in design-stage units.
#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using nlohmann::json;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

fs::path writeSettings(const fs::path& dir, const DevServer& server) {
    fs::path settings = dir / "settings.json";
    std::ofstream(settings) << localSocialSettings(server).dump();
    return settings;
}

// An input script: one JSON object a line.
struct Script {
    std::string text;
    Script& step(double t, const std::string& kind, const json& value) {
        text += json{{"t", t}, {kind, value}}.dump() + "\n";
        return *this;
    }
    Script& tap(double t, double x, double y) { return step(t, "tap", {x, y}); }
    // Holds the script until the event has come (after the release of a tap of the same time).
    Script& wait(double t, const std::string& event) { return step(t, "wait", event); }
    Script& shot(double t, const fs::path& file) { return step(t, "screenshot", file.string()); }
};

// Runs the game headless with the script until the first "CATEGORY_SELECTED" and 4 s more, with
// the last frame in `last`.
int play(const fs::path& dir, const DevServer& server, const Script& script, bool tablet,
         const fs::path& last) {
    fs::path input = dir / "input.jsonl";
    std::ofstream(input) << script.text;
    return runThanecraft({"--headless",   "--unpaced",
                          "--seconds",    "300",
                          "--until",      "CATEGORY_SELECTED",
                          "--linger",     "4",
                          "--settings",   writeSettings(dir, server).string(),
                          "--data-dir",   (dir / "data").string(),
                          "--input",      input.string(),
                          "--screenshot", last.string(),
                          "--device",     tablet ? "tablet" : "phone",
                          "--size",       tablet ? "1024x768" : "960x640"},
                         dir);
}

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

// The game's actions as they reached the server, in order.
std::vector<json> actions(const DevServer& server) {
    std::vector<json> out;
    for (const json& r : server.httpRequests())
        if (DevServer::isGameAction(r)) out.push_back(r);
    return out;
}

std::vector<json> named(const std::vector<json>& requests, const std::string& path) {
    std::vector<json> out;
    for (const json& r : requests)
        if (r.value("path", "") == path) out.push_back(r);
    return out;
}

// Where a request of the path first stands among the actions; the number of actions when none.
size_t at(const std::vector<json>& requests, const std::string& path) {
    for (size_t i = 0; i < requests.size(); ++i)
        if (requests[i].value("path", "") == path) return i;
    return requests.size();
}

} // namespace

// On the phone: the lobby's rematch button (against Aldric Vane), then the back button; a friend
// challenged (Ёлка Жукова), back again; a random opponent, the first category of the list and the battle
// screen. Each road asks for the categories, and only the category tapped starts a battle, with the random
// opponent's token.
TEST(BattleLobbyRun, EveryStartButtonLeadsToTheCategoriesAndATappedCategoryStartsTheBattle) {
    TempDir dir;
    DevServer server("default");
    const fs::path lobby = shotsDir() / "run-lobby-phone.png",
                   category = shotsDir() / "run-category-phone.png", battle = dir.path() / "battle.png";
    fs::remove(lobby);
    fs::remove(category);
    const fs::path rematch = shotsDir() / "run-rematch-phone.png",
                   challenge = shotsDir() / "run-challenge-phone.png";
    Script script;
    script.wait(0, "ACTIVE_BATTLES_LOADED")
        .wait(0, "FRIENDS_LIST_LOADED")
        .tap(6, 402, 85) // home's battle tile, once its entrance is over
        .wait(6, "GOTO_BATTLE_LOBBY_REQUEST")
        .shot(8, lobby)
        .tap(8.1, 322, 188) // the finished battle's rematch button (third row)
        .wait(8.2, "BATTLE_REMATCH_REQUEST")
        .shot(10.7, rematch)
        .tap(10.8, 57, 37) // the back button, the bar being open
        .wait(10.9, "BATTLE_REMATCH_REQUEST")
        .tap(13, 240, 255) // the friends' bar under the open battles
        .tap(14, 372, 177) // the second friend's challenge button (Brenna Holt, in a battle, is left out)
        .wait(14.1, "BATTLE_CHALLENGE_REQUEST")
        .shot(16.6, challenge)
        .tap(16.7, 57, 37)
        .wait(16.8, "BATTLE_CHALLENGE_REQUEST")
        .tap(19, 240, 285) // the random opponent's bar
        .tap(20, 240, 225) // its button
        .wait(20.1, "FIND_RANDOM_BATTLE_OPPONENT_REQUEST")
        .shot(22.6, category)
        .tap(22.7, 170, 77); // the first category
    ASSERT_EQ(play(dir.path(), server, script, false, battle), 0) << readFile(dir.path() / "stderr.txt");

    std::vector<json> sent = actions(server);
    for (const json& r : sent) EXPECT_TRUE(r.value("matched", false)) << "no fixture answers " << r["path"];
    // Three visits of the category screen, one battle started, after the random opponent.
    EXPECT_EQ(named(sent, "users/categories").size(), 3u) << readFile(server.recordFile());
    ASSERT_EQ(named(sent, "battles/start/random").size(), 1u) << readFile(server.recordFile());
    std::vector<json> starts = named(sent, "battles/start");
    ASSERT_EQ(starts.size(), 1u) << readFile(server.recordFile());
    const json& start = starts[0];
    EXPECT_EQ(start["method"], "POST");
    EXPECT_EQ(start["form"]["opponent_id"], "5001");
    EXPECT_EQ(start["form"]["token"], "random-5001");
    EXPECT_EQ(start["form"]["category_id"], "5"); // Art, first by name
    EXPECT_LT(at(sent, "battles/start/random"), at(sent, "battles/start"));
    EXPECT_EQ(start["status"], 200);

    // Each screen drew something else: the lobby, the categories (of three opponents) and the battle.
    engine::Bitmap shown[] = {load(lobby), load(rematch), load(challenge), load(category), load(battle)};
    EXPECT_GT(changed(shown[0], shown[1]), 0.3);
    EXPECT_GT(changed(shown[1], shown[2]), 0.001); // another opponent's name and rank
    EXPECT_GT(changed(shown[3], shown[4]), 0.3);
}

// On the tablet: the random opponent's road, for the pictures of the lobby and the categories in
// the tablet's proportions.
TEST(BattleLobbyRun, TheRandomOpponentsRoadOnATablet) {
    TempDir dir;
    DevServer server("default");
    const fs::path lobby = shotsDir() / "run-lobby-tablet.png",
                   category = shotsDir() / "run-category-tablet.png";
    fs::remove(lobby);
    fs::remove(category);
    Script script;
    script.wait(0, "ACTIVE_BATTLES_LOADED")
        .tap(6, 403, 98)
        .wait(6.1, "GOTO_BATTLE_LOBBY_REQUEST")
        .tap(8, 240, 285)
        .shot(9, lobby)
        .tap(9.1, 240, 225)
        .wait(9.2, "FIND_RANDOM_BATTLE_OPPONENT_REQUEST")
        .shot(11.7, category)
        .tap(11.8, 180, 77);
    ASSERT_EQ(play(dir.path(), server, script, true, dir.path() / "battle.png"), 0)
        << readFile(dir.path() / "stderr.txt");
    std::vector<json> starts = named(actions(server), "battles/start");
    ASSERT_EQ(starts.size(), 1u) << readFile(server.recordFile());
    EXPECT_EQ(starts[0]["form"]["category_id"], "5");
    EXPECT_GT(changed(load(lobby), load(category)), 0.3);
}
