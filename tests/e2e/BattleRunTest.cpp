// Whole battle turns as a player plays them, in the real program against the local game server
// with its default fixtures (the same battles scripts/play offers): taps in design-stage units,
// each step held until the game has sent the event it follows, and the wire checked afterwards.
#include "engine/assets/ImageCodec.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/InputScriptBuilder.hpp"
#include "tests/support/Pixels.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Places on the tablet layout at 960 x 640, in design-stage units.
struct Place {
    double x, y;
};
constexpr Place kBattleTile{402, 85};
constexpr Place kRandomBar{240, 285}, kRandomButton{240, 225}, kFirstCategory{170, 77};
constexpr Place kYourTurn{372, 105}; // the first battle row's button (501, the player's turn)
constexpr Place kTutorialGo{321, 31};
constexpr Place kFirstOption{151, 176}, kSecondOption{328, 176};
constexpr Place kLeftBooster{295, 290}, kRightBooster{372, 290};
constexpr Place kSkip{40, 49};
constexpr Place kRecruitGet{180, 212};
constexpr Place kEndTurnNext{425, 297};
constexpr Place kEndMainMenu{168, 259};
// The keypad of a numeric question.
constexpr Place kDigits[] = {{389, 221}, {303, 165}, {332, 165}, {360, 165}, {303, 193},
                             {332, 193}, {360, 193}, {303, 221}, {332, 221}, {360, 221}};
constexpr Place kEnter{346, 250};
// Units: the own soldier 4; the opponent's tower 3 (server id 8) and tower 1 (server id 2); the
// own fallen tower 1.
constexpr Place kOwnSoldier4{216, 120};
constexpr Place kOpponentTower3{400, 100}, kOpponentTower1{450, 160};
constexpr Place kOwnTower1{50, 190};

// The script's steps, timed from the wait before them.
struct Play {
    InputScriptBuilder script;
    double t = 0;

    Play& tap(double after, Place p) {
        t += after;
        script.tap(t, p.x, p.y);
        return *this;
    }
    Play& wait(const std::string& event, int count = 1, double after = 0.1) {
        t += after;
        script.wait(t, event, count);
        return *this;
    }
    Play& shot(double after, const fs::path& file) {
        t += after;
        script.shot(t, file);
        return *this;
    }
    Play& alert(double after, int button) {
        t += after;
        script.alert(t, button);
        return *this;
    }
    // Types the digits on the keypad, the first `after` s from the last step, then Enter.
    Play& answer(const std::string& digits, double after = 1) {
        t += after - 0.3;
        for (char d : digits) tap(0.3, kDigits[d - '0']);
        return tap(0.5, kEnter);
    }
    Play& quit(double after) {
        t += after;
        script.quit(t);
        return *this;
    }
};

// The player signed in through the local social network, at home once the lists are in, then
// in the battle lobby.
Play toTheLobby() {
    Play play;
    play.wait("ACTIVE_BATTLES_LOADED", 1, 0).wait("FRIENDS_LIST_LOADED", 1, 0);
    play.tap(6, kBattleTile).wait("GOTO_BATTLE_LOBBY_REQUEST");
    return play;
}

// Runs the game headless with the script, as scripts/play runs it, at most 600 s of game time.
int run(const fs::path& dir, const DevServer& server, const Play& play) {
    fs::path settings = dir / "settings.json";
    std::ofstream(settings) << json{
        {"serverUrl", server.baseUrl()},
        {"statisticsUrl", "http://127.0.0.1:" + std::to_string(server.httpPort())},
        {"socialNetwork", "local"},
        {"localSocialId", "local-1001"},
        {"localSocialName", "Robin Local"},
        {"localSocialToken", "local-token"},
        {"socialSignInAtStart",
         true}}.dump();
    fs::path input = dir / "input.jsonl";
    play.script.write(input);
    return runThanecraft({"--headless", "--unpaced", "--seconds", "600", "--settings", settings.string(),
                          "--data-dir", (dir / "data").string(), "--input", input.string(), "--device",
                          "tablet", "--size", "960x640"},
                         dir);
}

// The battle actions as they reached the server, in order: "path form-values" with the values that
// matter (the platform fields left out).
std::vector<std::string> battleWire(const DevServer& server) {
    std::vector<std::string> out;
    for (const json& r : server.httpRequests()) {
        const std::string path = r.value("path", "");
        if (!DevServer::isGameAction(r) || path.rfind("battles/", 0) != 0 || path == "battles/list") continue;
        std::string line = path;
        if (r.contains("form"))
            for (const auto& [key, value] : r["form"].items())
                if (key != "os" && key != "platform" && key != "doit" && key != "time" && key != "token")
                    line += " " + key + "=" + value.get<std::string>();
        out.push_back(line);
    }
    return out;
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

void expectEveryActionAnswered(const DevServer& server) {
    for (const json& r : server.httpRequests()) {
        if (DevServer::isGameAction(r)) {
            EXPECT_TRUE(r.value("matched", false)) << "no fixture answers " << r["path"];
        }
    }
}

} // namespace

// A new battle's first turn: a random opponent and a category; the two tutorial hints; two
// multiple-choice questions (the first with the 50/50 booster); the unit won attacks the
// opponent's tower; a numeric question typed on the keypad; the recruit offer taken; the
// end-of-turn overlay, whose Next sends the turn reminder and opens the battle awaiting the player.
TEST(BattleRun, AWholeTurnOfANewBattleToTheEndOfTurnWindowAndTheNextBattle) {
    TempDir dir;
    DevServer server("default");
    const fs::path question = shots() / "run-battle-question.png",
                   recruit = shots() / "run-battle-recruit.png", endTurn = shots() / "run-battle-endturn.png";
    for (const auto& f : {question, recruit, endTurn}) fs::remove(f);
    Play play = toTheLobby();
    play.tap(2, kRandomBar).tap(1, kRandomButton).wait("FIND_RANDOM_BATTLE_OPPONENT_REQUEST");
    play.tap(2.6, kFirstCategory).wait("CATEGORY_SELECTED");
    // The first question, after its hint.
    play.wait("SHOW_STATIC_TUTORIAL").tap(0.7, kTutorialGo).wait("SHOW_BATTLE_QUESTION");
    play.tap(1, kRightBooster).shot(1, question).tap(0.5, kFirstOption);
    // The second, after the second hint.
    play.wait("SHOW_STATIC_TUTORIAL", 2).tap(0.7, kTutorialGo).wait("SHOW_BATTLE_QUESTION", 2);
    play.tap(2, kSecondOption);
    // The one soldier able to attack is chosen at once: the target.
    play.wait("TARGETABLE_UNITS_SHOWN").tap(1, kOpponentTower3).wait("UNIT_SELECTED");
    play.wait("SHOW_BATTLE_QUESTION", 3).answer("1969");
    // The recruit offer at the end of the turn, taken; then the end of the turn.
    play.wait("SHOW_RECRUIT_ARMY_PROMPT").shot(2, recruit).tap(0.1, kRecruitGet);
    play.wait("ACTIVE_BATTLES_LOADED_AT_ENDTURN").shot(2, endTurn).tap(0.5, kEndTurnNext);
    // The turn reminder's message box of the local social network: OK.
    play.wait("ENDTURN_NEXT_BATTLE_REQUEST").alert(1, 0).wait("SHOW_QUESTION_SUMMARY").quit(1);
    ASSERT_EQ(run(dir.path(), server, play), 0) << readFile(dir.path() / "stderr.txt");

    expectEveryActionAnswered(server);
    const std::vector<std::string> expected = {
        "battles/start category_id=5 opponent_id=5001",
        "battles/801/answer/start",
        "battles/801/booster type=question5050",
        "battles/801/answer answer=1",
        "battles/801/answer/start",
        "battles/801/answer answer=2",
        "battles/801/armies army=16 target=8",
        "battles/801/answer/start",
        "battles/801/answer answer=1969",
        "battles/801/booster type=recruit",
        // The turn reminder's notice and the next battle go out together, in either order.
        "battles/501/continue",
        "battles/notify battle_id=801",
    };
    std::vector<std::string> wire = battleWire(server);
    wire.erase(std::remove_if(wire.begin(), wire.end(),
                              [](const std::string& s) { return s.rfind("battles/start/random", 0) == 0; }),
               wire.end());
    if (wire.size() >= 2) std::sort(wire.end() - 2, wire.end());
    EXPECT_EQ(wire, expected) << readFile(server.recordFile());
    // Each picture shows another step.
    EXPECT_GT(changed(load(question), load(recruit)), 0.2);
    EXPECT_GT(changed(load(recruit), load(endTurn)), 0.2);
}

// The last turn of a battle, opened from the lobby: the opponent's duels replayed (skipped), a
// numeric duel defended, the restore booster on the fallen tower, an attacker and its target, the
// winning answer, the end-of-battle window and its main-menu button back home.
TEST(BattleRun, TheLastTurnOfABattleToTheEndOfBattleWindowAndBackHome) {
    TempDir dir;
    DevServer server("default");
    const fs::path target = shots() / "run-battle-target.png", end = shots() / "run-battle-end.png",
                   home = shots() / "run-battle-home.png";
    for (const auto& f : {target, end, home}) fs::remove(f);
    Play play = toTheLobby();
    play.tap(2, kYourTurn).wait("LOAD_BATTLE_REQUEST");
    // Three skips bring each duel to its end.
    play.wait("SHOW_QUESTION_SUMMARY").tap(1.5, kSkip).tap(0.5, kSkip).tap(0.5, kSkip);
    play.wait("QUESTION_SUMMARY_COMPLETE").tap(0.5, kSkip).tap(0.5, kSkip).tap(0.5, kSkip);
    play.wait("ALL_SUMMARY_COMPLETE").wait("SHOW_BATTLE_QUESTION").answer("21196");
    // The target choice, with the army boosters offered: the tower comes back first.
    play.wait("START_TARGET_SELECTION").shot(1, target).tap(0.5, kRightBooster).wait("SELECT_RESTORE_TARGET");
    play.tap(1, kOwnTower1).wait("UNIT_RESTORE").wait("START_TARGET_SELECTION", 2);
    play.tap(0.5, kOwnSoldier4).tap(0.7, kOpponentTower1).wait("UNIT_SELECTED");
    play.wait("SHOW_BATTLE_QUESTION", 2).answer("1989");
    // The window's buttons come 11 s after it opens, the coins 9.2 s.
    play.wait("SHOW_BATTLE_END").wait("MONEY_GAIN_ANIM").shot(3, end).tap(0.5, kEndMainMenu);
    play.wait("BATTLE_RESULTS_ACCEPTED").shot(4, home).quit(0.5);
    ASSERT_EQ(run(dir.path(), server, play), 0) << readFile(dir.path() / "stderr.txt");

    expectEveryActionAnswered(server);
    const std::vector<std::string> expected = {
        "battles/501/continue",
        "battles/501/answer/start",
        "battles/501/answer answer=21196",
        "battles/501/booster data[army]=2 type=restore_tower",
        "battles/501/armies army=16 target=2",
        "battles/501/answer/start",
        "battles/501/answer answer=1989",
    };
    EXPECT_EQ(battleWire(server), expected) << readFile(server.recordFile());
    // Home again after the window: the user's data asked for anew, another picture than the
    // window's.
    EXPECT_GT(changed(load(end), load(home)), 0.3);
    EXPECT_GT(changed(load(target), load(end)), 0.3);
}
