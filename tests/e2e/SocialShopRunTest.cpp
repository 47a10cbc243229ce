#include "tests/support/DevServer.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using nlohmann::json;
using namespace testing_support;

namespace {

namespace fs = std::filesystem;

const fs::path& shots() {
    static const fs::path folder = [] {
        fs::path f = buildDir() / "shots";
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// The program as scripts/play runs it: the local social network and the local store.
fs::path writeSettings(const fs::path& dir, const DevServer& server) {
    fs::path file = dir / "settings.json";
    std::ofstream(file) << json{
        {"serverUrl", server.baseUrl()},
        {"statisticsUrl", "http://127.0.0.1:" + std::to_string(server.httpPort())},
        {"socialNetwork", "local"},
        {"localSocialId", "local-1001"},
        {"localSocialName", "Robin Local"},
        {"localSocialToken", "local-token"},
        {"iosStore", "local"}}.dump();
    return file;
}

std::vector<json> requestsTo(const std::vector<json>& sent, const std::string& path) {
    std::vector<json> out;
    for (const json& r : sent)
        if (r.value("path", "") == path) out.push_back(r);
    return out;
}

// What local storage holds: the one store file of the data folder.
json storedValues(const fs::path& dataDir) {
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        if (entry.path().extension() == ".store") {
            json parsed = json::parse(readFile(entry.path()), nullptr, false);
            if (parsed.is_object()) return parsed;
        }
    return json::object();
}

std::string shot(const std::string& name) {
    fs::path file = shots() / (name + ".png");
    fs::remove(file);
    return file.string();
}

// The default fixtures, and the player's own language kept by the server once it was changed: the
// social player of the local store's purchase, in German.
fs::path fixtures(const fs::path& dir) {
    const fs::path defaults = DevServer::fixturesDir("default");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(defaults))
        if (entry.path().extension() == ".json" && entry.path().filename() != "server.json")
            files.push_back(entry.path().filename().string());
    json purchase = json::parse(readFile(defaults / "purchase.json"));
    json german;
    for (const json& entry : purchase["http"])
        if (entry["path"] == "users/info") german = entry;
    german["after"].push_back("users/country");
    german["reply"]["data"]["user"]["country"] = "de";
    fs::path folder = dir / "fixtures";
    DevServer::writeFixturesInFrontOfDefaults(folder, {{"http", json::array({german})}}, files);
    return folder;
}

using Place = std::pair<double, double>;

// Where the player presses, in design-stage units (480 x 320, of which a tablet of 1024 x 768
// shows 426.7 across from 26.7).
struct Layout {
    const char* device;
    const char* size;
    Place login, acceptFirst, notificationsTab, closeAll, livesPlus, askFriends, firstFriend, send,
        goldHeader, secondPackage, soundButton, soundBar, effectsThumb, effectsNothing, languageBar, german;
};

const Layout kPhone{"phone",   "960x640",  {240, 250}, {308, 131}, {177, 62}, {177, 272},
                    {136, 60}, {260, 190}, {120, 140}, {240, 272}, {430, 22}, {340, 115},
                    {57, 23},  {240, 118}, {316, 170}, {150, 170}, {240, 86}, {139, 150}};
const Layout kTablet{"tablet",  "1024x768", {240, 275}, {290, 131}, {184, 67}, {184, 272},
                     {137, 55}, {257, 189}, {142, 131}, {240, 272}, {401, 22}, {319, 120},
                     {78, 24},  {240, 118}, {308, 170}, {190, 170}, {240, 86}, {150, 150}};

std::string at(Place p) {
    return "[" + std::to_string(p.first) + ", " + std::to_string(p.second) + "]";
}

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.device;
}

} // namespace

// A guest signs in from home's login button, answers a request and reads the
// notifications, asks a friend for a life, buys gold in the local store from the gold header and
// changes the volumes and the language in the settings (held open from the sound button); a
// second start keeps the language. The pictures on the way are for a person to look at.
class SocialShopRun : public ::testing::TestWithParam<Layout> {};

TEST_P(SocialShopRun, APlayerAnswersAsksBuysAndChangesTheSettings) {
    const Layout& l = GetParam();
    const std::string device = l.device;
    TempDir dir;
    DevServer server(fixtures(dir.path()).string());
    fs::path settings = writeSettings(dir.path(), server);
    const fs::path data = dir.path() / "data";
    fs::path script = dir.path() / "input.jsonl";
    const std::string requests = shot("social-notifications-requests-" + device),
                      notifications = shot("social-notifications-" + device),
                      selector = shot("social-friends-" + device), shop = shot("shop-" + device),
                      sound = shot("settings-sound-" + device),
                      language = shot("settings-language-" + device);
    std::ofstream(script)
        // Home as a guest, then the login button.
        << "{\"t\": 0, \"wait\": \"NAVIGATION_COMPLETE\"}\n"
        << "{\"t\": 3, \"tap\": " << at(l.login)
        << "}\n"
        // The notification centre opens on the requests: the first accepted, then the
        // notifications, all read.
        << "{\"t\": 3.1, \"wait\": \"SHOW_NOTIFICATION_WINDOW\"}\n"
        << "{\"t\": 5.1, \"screenshot\": \"" << requests << "\"}\n"
        << "{\"t\": 5.3, \"tap\": " << at(l.acceptFirst) << "}\n"
        << "{\"t\": 6.1, \"tap\": " << at(l.notificationsTab) << "}\n"
        << "{\"t\": 7.1, \"screenshot\": \"" << notifications << "\"}\n"
        << "{\"t\": 7.3, \"tap\": " << at(l.closeAll)
        << "}\n"
        // The conquest tile's get-lives window asks friends: the first one ticked and sent, the
        // local social network's dialog answered OK.
        << "{\"t\": 9.1, \"tap\": " << at(l.livesPlus) << "}\n"
        << "{\"t\": 10.6, \"tap\": " << at(l.askFriends) << "}\n"
        << "{\"t\": 10.7, \"wait\": \"SHOW_FRIEND_SELECTOR\"}\n"
        << "{\"t\": 12.2, \"tap\": " << at(l.firstFriend) << "}\n"
        << "{\"t\": 12.7, \"screenshot\": \"" << selector << "\"}\n"
        << "{\"t\": 12.9, \"tap\": " << at(l.send) << "}\n"
        << "{\"t\": 13.7, \"alert\": 0}\n"
        // The gold header opens the shop; the 600 gold package, bought in the store's dialog.
        << "{\"t\": 15.7, \"tap\": " << at(l.goldHeader) << "}\n"
        << "{\"t\": 15.8, \"wait\": \"SHOW_PURCHASE_WINDOW\"}\n"
        << "{\"t\": 16.8, \"screenshot\": \"" << shop << "\"}\n"
        << "{\"t\": 17, \"tap\": " << at(l.secondPackage) << "}\n"
        << "{\"t\": 17.8, \"alert\": 0}\n"
        // Held, the sound button opens the settings: the effects volume dragged to nothing,
        // then German.
        << "{\"t\": 20.8, \"down\": " << at(l.soundButton) << "}\n"
        << "{\"t\": 22.3, \"up\": " << at(l.soundButton) << "}\n"
        << "{\"t\": 23.8, \"tap\": " << at(l.soundBar) << "}\n"
        << "{\"t\": 24.8, \"down\": " << at(l.effectsThumb) << "}\n"
        << "{\"t\": 25.2, \"move\": " << at(l.effectsNothing) << "}\n"
        << "{\"t\": 25.4, \"up\": " << at(l.effectsNothing) << "}\n"
        << "{\"t\": 25.8, \"screenshot\": \"" << sound << "\"}\n"
        << "{\"t\": 26, \"tap\": " << at(l.languageBar) << "}\n"
        << "{\"t\": 27, \"screenshot\": \"" << language << "\"}\n"
        << "{\"t\": 27.2, \"tap\": " << at(l.german) << "}\n";
    std::vector<std::string> args = {"--headless", "--unpaced",
                                     "--seconds",  "300",
                                     "--until",    "LOCALIZATION_CHANGE_REQUEST",
                                     "--linger",   "3",
                                     "--settings", settings.string(),
                                     "--data-dir", data.string(),
                                     "--input",    script.string(),
                                     "--device",   l.device,
                                     "--size",     l.size};
    ASSERT_EQ(runThanecraft(args, dir.path()), 0) << readFile(dir.path() / "stderr.txt");

    std::vector<json> sent = server.httpRequests();
    // The social login from the button, then the answers.
    ASSERT_FALSE(requestsTo(sent, "users/login/facebook").empty()) << readFile(server.recordFile());
    std::vector<json> accepted = requestsTo(sent, "/users/requests/accept");
    ASSERT_EQ(accepted.size(), 1u) << readFile(server.recordFile());
    EXPECT_EQ(accepted[0]["form"]["ids[0]"], "r1");
    EXPECT_TRUE(requestsTo(sent, "/users/requests/cancel").empty());
    std::vector<json> read = requestsTo(sent, "/users/notifications/read");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["form"]["ids[0]"], "n1");
    EXPECT_EQ(read[0]["form"]["ids[2]"], "n3");
    std::vector<json> asked = requestsTo(sent, "/users/requests/life");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["form"]["facebook_ids[0]"], "local-3001");
    EXPECT_FALSE(asked[0]["form"].contains("facebook_ids[1]"));
    // The purchase: the local store's receipt validated, then the user with the gold.
    std::vector<json> validated = requestsTo(sent, "/payments/ios/validate");
    ASSERT_EQ(validated.size(), 1u);
    EXPECT_EQ(validated[0]["form"]["productId"], "com.thanecraft.gold2");
    EXPECT_EQ(validated[0]["form"]["receipt"], "local-receipt-com.thanecraft.gold2");
    bool refreshed = false;
    for (const json& r : sent)
        refreshed =
            refreshed || (r.value("seq", 0) > validated[0].value("seq", 0) && r["path"] == "users/info");
    EXPECT_TRUE(refreshed);
    for (const json& r : sent)
        if (DevServer::isGameAction(r)) {
            EXPECT_TRUE(r.value("matched", false)) << "no fixture answers " << r["path"];
        }
    // The settings, kept in local storage: no effects, German.
    json stored = storedValues(data);
    EXPECT_EQ(stored.value("soundVolume", ""), "0") << stored.dump();
    EXPECT_EQ(stored.value("musicVolume", ""), "0.5") << stored.dump();
    EXPECT_FALSE(requestsTo(sent, "static/locale/de.xml").empty()) << "German loaded";
    EXPECT_EQ(stored.value("lastLoadedLocale", ""), "de") << stored.dump();
    for (const std::string& picture : {requests, notifications, selector, shop, sound, language})
        EXPECT_TRUE(fs::exists(picture)) << picture;

    // A second start comes up in German (the server keeps the player's language) with the same
    // volumes.
    std::vector<std::string> again = {"--headless", "--unpaced",           "--seconds",  "120",
                                      "--until",    "NAVIGATION_COMPLETE", "--settings", settings.string(),
                                      "--data-dir", data.string(),         "--device",   l.device};
    ASSERT_EQ(runThanecraft(again, dir.path()), 0) << readFile(dir.path() / "stderr.txt");
    std::vector<json> all = server.httpRequests();
    std::vector<json> second(all.begin() + static_cast<long>(std::min(sent.size(), all.size())), all.end());

    EXPECT_FALSE(requestsTo(second, "static/locale/de.xml").empty()) << readFile(server.recordFile());
    EXPECT_TRUE(requestsTo(second, "static/locale/en.xml").empty());
    EXPECT_EQ(storedValues(data).value("lastLoadedLocale", ""), "de");
    EXPECT_EQ(storedValues(data).value("soundVolume", ""), "0");
}

INSTANTIATE_TEST_SUITE_P(Devices, SocialShopRun, ::testing::Values(kPhone, kTablet),
                         [](const auto& info) { return std::string(info.param.device); });
