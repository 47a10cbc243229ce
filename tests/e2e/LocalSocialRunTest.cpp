/*
 * Plays a whole sign-in against a local DevServer and then checks the requests the server
 * recorded. The server comes first because the settings file is made from it, and the game reads
 * that file at its start. The checks run after the game has exited, on one copy of the request
 * list.
 */
#include "tests/support/DevServer.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using nlohmann::json;
using testing_support::DevServer;
using testing_support::readFile;
using testing_support::runThanecraft;
using testing_support::TempDir;

namespace {

const json* find(const std::vector<json>& requests, const std::string& path) {
    // Returns the first match as a pointer into the caller's vector, so that vector must outlive
    // it; null means no such request.
    for (const json& r : requests)
        if (r.value("path", "") == path) return &r;
    return nullptr;
}

} // namespace

// The program as scripts/play runs it: with the local social network, which signs the player in
// as its test profile once the home screen is asked for; the battle lists follow the login.
TEST(LocalSocialRun, SignsInThroughTheLocalSocialNetworkAndLoadsTheFriends) {
    DevServer server("default");
    TempDir dir;
    auto settings = dir.path() / "settings.json";
    std::ofstream(settings) << localSocialSettings(server).dump();
    // No event is awaited, so reaching the 15 seconds is a normal end with status 0.
    int status = runThanecraft({"--headless", "--seconds", "15", "--settings", settings.string(),
                                "--data-dir", (dir.path() / "data").string()},
                               dir.path());
    ASSERT_EQ(status, 0) << readFile(dir.path() / "stderr.txt");

    std::vector<json> sent = server.httpRequests();
    const json* login = find(sent, "users/login/facebook");
    ASSERT_TRUE(login) << readFile(server.recordFile());
    EXPECT_EQ((*login)["method"], "POST");
    EXPECT_EQ((*login)["form"]["facebook_id"], "local-1001");
    EXPECT_EQ((*login)["form"]["facebook_token"], "local-token");
    EXPECT_TRUE(find(sent, "users/1001/friends")) << readFile(server.recordFile());
    EXPECT_TRUE(find(sent, "battles/list")) << readFile(server.recordFile());
    for (const json& r : sent) {
        if (DevServer::isGameAction(r)) {
            // A request without a "matched" entry counts as unanswered.
            EXPECT_TRUE(r.value("matched", false)) << "no fixture answers " << r["path"];
        }
    }
}
