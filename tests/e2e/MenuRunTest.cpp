#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using nlohmann::json;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// The visible part of the 480 x 320 design stage in a window of w x h pixels (the stage covers
// the window, centred), and points in percent of it, as the game lays itself out.
struct Viewport {
    Viewport(int w, int h) {
        const double scale = std::max(w / 480.0, h / 320.0);
        width = w / scale;
        height = h / scale;
        x = (480 - width) / 2;
        y = (320 - height) / 2;
    }
    json at(double px, double py) const { return json::array({x + width * px / 100, y + height * py / 100}); }
    double x, y, width, height;
};

// The menu bar's button of a place (0 home ... 5 language), with the home button out of sight
// (on home) or in sight (elsewhere): cells of 8 % of the width, button i in cell i - 1.
json menuButton(const Viewport& vp, int place, bool homeShown) {
    const int cell = place - 1 + (homeShown ? 1 : 0);
    return vp.at(8 * (cell + 0.5), 7.5);
}

// An input script, step by step, timed from the last wait.
class Script {
public:
    Script& at(double t, json step) {
        step["t"] = time_ += t;
        out_ << step.dump() << "\n";
        return *this;
    }
    // Until the game has sent the event and no request is in flight. An event already sent
    // makes this a wait for the network to be quiet.
    Script& wait(double t, const std::string& event) { return at(t, {{"wait", event}}); }
    Script& tap(double t, const json& point) { return at(t, {{"tap", point}}); }
    Script& shot(double t, const fs::path& file) { return at(t, {{"screenshot", file.string()}}); }
    Script& quit(double t) { return at(t, {{"quit", true}}); }
    // A drag upwards through the list, in a few moves.
    Script& dragUp(double t, const Viewport& vp, double fromY, double toY) {
        at(t, {{"down", vp.at(50, fromY)}});
        for (int i = 1; i <= 4; ++i) at(0.05, {{"move", vp.at(50, fromY + (toY - fromY) * i / 4)}});
        return at(0.05, {{"up", vp.at(50, toY)}});
    }
    std::string text() const { return out_.str(); }
    double time() const { return time_; }

private:
    std::ostringstream out_;
    double time_ = 0;
};

json settings(const DevServer& server, bool signedIn) {
    if (signedIn) return localSocialSettings(server);
    return {{"serverUrl", server.baseUrl()},
            {"statisticsUrl", "http://127.0.0.1:" + std::to_string(server.httpPort())}};
}

// Runs the game with the script, which ends the run with its last step; the limit of game time
// is there only so that a broken run cannot hang the test.
void play(const DevServer& server, const TempDir& dir, const Script& script, bool signedIn, int w, int h,
          const std::string& device = "") {
    auto settingsFile = dir.path() / "settings.json";
    std::ofstream(settingsFile) << settings(server, signedIn).dump();
    auto input = dir.path() / "input.jsonl";
    std::ofstream(input) << script.text();
    std::vector<std::string> args{"--headless", "--unpaced",
                                  "--seconds",  "600",
                                  "--size",     std::to_string(w) + "x" + std::to_string(h),
                                  "--settings", settingsFile.string(),
                                  "--data-dir", (dir.path() / "data").string(),
                                  "--input",    input.string()};
    if (!device.empty()) args.insert(args.end(), {"--device", device});
    ASSERT_EQ(runThanecraft(args, dir.path()), 0) << readFile(dir.path() / "stderr.txt");
}

std::vector<json> requests(const DevServer& server, const std::string& path) {
    std::vector<json> out;
    for (const json& r : server.httpRequests())
        if (r.value("path", "") == path) out.push_back(r);
    return out;
}

// The share of pixels below the menu strip that differ between two pictures of one size.
double changedBelowTheMenu(const fs::path& a, const fs::path& b) {
    auto p = engine::ImageCodec::decodeFile(a.string()), q = engine::ImageCodec::decodeFile(b.string());
    if (!p.ok() || !q.ok() || p.bitmap->width() != q.bitmap->width() ||
        p.bitmap->height() != q.bitmap->height())
        return 0;
    int differ = 0, all = 0;
    for (int y = p.bitmap->height() / 5; y < p.bitmap->height(); y += 2)
        for (int x = 0; x < p.bitmap->width(); x += 2) {
            Rgb c = rgbAt(*p.bitmap, x, y), d = rgbAt(*q.bitmap, x, y);
            ++all;
            differ += std::abs(c.r - d.r) + std::abs(c.g - d.g) + std::abs(c.b - d.b) > 30;
        }
    return double(differ) / all;
}

// The row of the friends' ranking (11 rows, the list scrolled to its end, where the player's row
// is last) that holds the 7th friend, Garrick: rows of 6.9 % of the height up from the list's
// bottom at 86.5 %.
constexpr double kSeventhFriendY = 86.5 - 3.25 - 4 * 6.9;

} // namespace

// A guest opens the profile and the rankings from the menu bar, pages the rankings to the second
// page, switches to the friends' gold ranking and opens a friend's profile from a row. The
// pictures (menu over home, the own profile, everybody's and the friends' gold rankings, a
// friend's profile) stay in build/<preset>/shots/ for a person to look at; docs/ holds copies.
TEST(MenuRun, OpensTheProfileAndTheRankingsFromTheMenuAndPagesTheRankings) {
    DevServer server("default");
    TempDir dir;
    const Viewport vp(960, 640);
    const fs::path home = shotsDir() / "menu-home.png", own = shotsDir() / "profile-own.png",
                   everybody = shotsDir() / "rankings-all-weekly-power.png",
                   friendsGold = shotsDir() / "rankings-friends-gold.png",
                   friendProfile = shotsDir() / "profile-friend.png";
    Script s;
    s.wait(0, "NAVIGATION_COMPLETE").shot(2.5, home);
    s.tap(0, menuButton(vp, 1, false)).wait(0.6, "PROFILE_UPDATED").shot(2, own);
    s.tap(0, menuButton(vp, 4, true)).wait(0.6, "PLAYER_RANK_LOADED").shot(1.5, everybody);
    // Drags to the end of the first page, which asks for the page after it.
    for (int i = 0; i < 8; ++i) s.dragUp(0.3, vp, 80, 50);
    s.wait(1.5, "NAVIGATION_COMPLETE");
    // The friends' ranking, by gold: the friend pair, then the type drop-down's second entry.
    s.tap(0.5, vp.at(19, 34)).wait(0.6, "NAVIGATION_COMPLETE");
    s.tap(0.3, vp.at(61.5, 34))
        .tap(0.5, vp.at(61.5, 42.5 + 7))
        .wait(0.6, "NAVIGATION_COMPLETE")
        .shot(1, friendsGold);
    s.tap(0.3, vp.at(33, kSeventhFriendY)).wait(0.8, "NAVIGATION_COMPLETE").shot(2, friendProfile);
    s.quit(0.1);
    play(server, dir, s, false, 960, 640);

    ASSERT_FALSE(requests(server, "users/profile/1001").empty()) << readFile(server.recordFile());
    auto pages = requests(server, "rankings");
    ASSERT_GE(pages.size(), 3u) << readFile(server.recordFile());
    EXPECT_EQ(pages[0]["query"]["friendFilter"], "all");
    EXPECT_EQ(pages[0]["query"]["startIndex"], "0");
    EXPECT_EQ(pages[1]["query"]["startIndex"], "100") << "the page after the first";
    EXPECT_EQ(pages.back()["query"]["friendFilter"], "friends");
    EXPECT_EQ(pages.back()["query"]["type"], "gold");
    EXPECT_FALSE(requests(server, "user/rankings").empty());
    EXPECT_EQ(requests(server, "users/profile/2007").size(), 1u) << "the friend's profile";
    for (const auto& f : {own, everybody, friendsGold, friendProfile})
        EXPECT_GT(changedBelowTheMenu(f, home), 0.2) << f << " looks like home";
}

namespace {

// The flag of row k of the open language fold-out, which opens from the language button's place
// (home button in sight): rows of 9 % of the height (11 % on phones), a fifth of a row as margin,
// flags 0.7 of a row high and 1.5 times as wide.
json languageFlag(const Viewport& vp, int row, bool phone) {
    const double rowHeight = vp.height * (phone ? 11 : 9) / 100, margin = rowHeight * 0.2;
    const double button = vp.height * 0.1, cell = vp.width * 0.08;
    const double left = vp.x + 5 * cell + (cell - button) / 2;
    const double top = vp.y + (vp.height * 0.15 - button) / 2;
    return json::array({left + margin + rowHeight * 0.7 * 1.5 / 2, top + margin + rowHeight * (row + 0.5)});
}

struct Device {
    const char* name; // "phone" or "tablet"
    int width, height;
};

void PrintTo(const Device& d, std::ostream* out) {
    *out << d.name;
}

} // namespace

// A player signed in through the social network opens the rankings from the menu (on the friends'
// all-time power ranking that home loaded), a friend's profile from its row, with the challenge
// button, and picks German in the menu's language fold-out: the choice goes to the server, the
// German file loads and the profile of the same friend is built again in German. Pictures of the
// friend's profile in English and German for each kind of device.
class MenuLanguageRun : public ::testing::TestWithParam<Device> {};

TEST_P(MenuLanguageRun, AFriendsProfileAndALanguagePickFromTheMenu) {
    const Device& device = GetParam();
    const bool phone = std::string(device.name) == "phone";
    DevServer server("default");
    TempDir dir;
    const Viewport vp(device.width, device.height);
    const fs::path english = shotsDir() / ("profile-friend-" + std::string(device.name) + ".png"),
                   german = shotsDir() / ("profile-friend-" + std::string(device.name) + "-de.png");
    Script s;
    s.wait(0, "INITIAL_RANKINGS_LOADED").wait(1, "NAVIGATION_COMPLETE");
    s.tap(1.5, menuButton(vp, 4, false)).wait(0.6, "PLAYER_RANK_LOADED");
    s.tap(1, vp.at(33, kSeventhFriendY)).wait(0.8, "PROFILE_UPDATED");
    s.wait(0.2, "NAVIGATION_COMPLETE").shot(2, english);
    s.tap(0, menuButton(vp, 5, true)).tap(0.8, languageFlag(vp, 1, phone));
    s.wait(0.5, "LOCALIZATION_CHANGE_COMPLETE").wait(0.8, "NAVIGATION_COMPLETE").shot(2, german);
    s.quit(0.1);
    play(server, dir, s, true, device.width, device.height, device.name);

    auto country = requests(server, "users/country");
    ASSERT_EQ(country.size(), 1u) << readFile(server.recordFile());
    EXPECT_EQ(country[0]["form"]["country"], "de");
    EXPECT_FALSE(requests(server, "static/locale/de.xml").empty()) << readFile(server.recordFile());
    EXPECT_EQ(requests(server, "users/profile/2007").size(), 2u) << "the friend's profile, built again";
    EXPECT_TRUE(requests(server, "users/profile/1001").empty());
    EXPECT_GT(changedBelowTheMenu(english, german), 0.01) << "the texts in German";
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuLanguageRun,
                         ::testing::Values(Device{"phone", 1136, 640}, Device{"tablet", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });
