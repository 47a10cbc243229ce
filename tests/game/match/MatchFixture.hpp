#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/net/Network.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ConquestController.hpp"
#include "game/mediators/HomeScreenMediator.hpp"
#include "game/mediators/LobbyWindowMediator.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {
class Answer;
}

namespace match_test {

using nlohmann::json;

// What the local player does in a match, keyed by the order of things: the n-th question shown
// (from 1), the n-th choice the player makes.
struct PlayerScript {
    struct Action {
        std::string value; // the typed number, the option's id, or the booster type
        double after = 0;  // seconds after the question shows
    };
    std::map<int, Action> answers;
    std::map<int, std::vector<Action>> boosters;
    std::vector<int> picks; // territory numbers, in the order the player is asked to choose
    double pickAfter = 1.5; // seconds after "START_TERR_SELECTION"
    // The first time another player chooses, the player taps territory 1 as well.
    bool tapWhileOthersChoose = true;

    // The player of the default match: the answers of the scripted results, three boosters that
    // it can pay for and one that it cannot.
    static PlayerScript defaultMatch();
};

// A conquest match against the local game server on the manual clock: the session, conquest and
// navigation controllers, the user and conquest models, the lobby's mediator and the home and
// conquest screens' mediators in a started container, and the game's own windows. The server's
// socket scripts wait on a clock that follows the test's (DevServer::stepClock after each frame
// that sent a line or reached a server wait), so every line arrives in the frame it would in a
// real run. Home's mediator puts the lobby up on "CONQUEST_ENTER_MATCHMAKING"; a PlayerScript
// plays the local player.
//
//     startMatch();                      // signed in, on the home screen
//     send(MainGameEvent::START_CONQUEST_GAME_REQUEST);
//     ASSERT_TRUE(runUntil([&] { return count(MainGameEvent::CONQUEST_END) == 1; }, 600));
class MatchTest : public ::testing::Test, public testing_support::ErrorCapture {
protected:
    struct Dispatched {
        std::string type;
        double time;
        std::any data;
    };

    MatchTest();
    ~MatchTest() override;

    // The default set's HTTP fixtures with the match of `variant` ("" for the default match,
    // else the folder conquest-<variant>); the container started and signed in as the guest, on
    // the home screen. The guest's next heart is 300 s away, so the hearts change only by the
    // match. `user` changes members of the guest's user-info reply.
    void startMatch(const std::string& variant = "", PlayerScript player = PlayerScript::defaultMatch(),
                    const json& user = json::object());

    // Writes a message to the match's connection now, outside the server's scripts, and reads it.
    void push(const json& message);
    // One frame, then the server's clock to the same time and what it sent read.
    void frame();
    void run(double seconds);
    // Frames until `done` holds; false after `seconds` of game time.
    bool runUntil(const std::function<bool()>& done, double seconds);
    double now() const { return scene->clock.now(); }

    void send(const std::string& type, std::any data = {});
    void clearEvents() { dispatched_.clear(); }
    int count(const std::string& type) const;
    std::vector<double> times(const std::string& type) const;
    std::vector<std::any> payloads(const std::string& type) const;
    // Every event since `from` seconds, types listed (empty: all recorded).
    std::vector<Dispatched> since(double from, const std::vector<std::string>& types = {}) const;
    // The lines the client sent over the socket, in order.
    std::vector<json> clientLines() const;
    // The game actions that reached the server ("users/info", ...), in order.
    std::vector<std::string> actionPaths() const;
    // The alert windows on the window layer, oldest first, and their texts.
    std::vector<std::shared_ptr<game::AlertWindow>> alerts() const;
    // Presses an alert's OK and lets its fade-out end.
    void dismiss(const std::shared_ptr<game::AlertWindow>& alert);
    bool reported(const std::string& part) const;
    engine::EventDispatcher& dispatcher() { return scene->dispatcher(); }
    bool onHome() const;
    bool onConquestScreen() const;

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::DevServer> server;
    engine::Network network;
    engine::FakeSocialNetwork social;
    engine::FakeDeviceIdentity device{"device-1"};
    engine::EventDispatcher activation; // the app's "activate" and "deactivate"
    std::vector<bool> keepAwake;        // what the controller asked of the screen, in order
    PlayerScript player;

    game::CacheController cache; // loads nothing: the seats show no pictures
    std::unique_ptr<test_support::UiScene> scene;
    std::shared_ptr<game::CommController> comm;
    std::shared_ptr<game::UserModel> userModel;
    std::shared_ptr<game::GameModel> gameModel;
    std::shared_ptr<game::ConquestModel> model;
    std::shared_ptr<game::ConquestController> controller;
    std::shared_ptr<game::LobbyWindowMediator> lobbyMediator;
    std::shared_ptr<game::HomeScreenMediator> homeMediator;
    std::weak_ptr<game::LobbyWindow> lobby;                  // the last one put up
    std::vector<std::shared_ptr<game::Answer>> answersShown; // of "ANSWER_BY_PLAYER", in order

private:
    void sync();
    void record(engine::Event& e);
    void playPlayer(engine::Event& e);
    void later(double seconds, std::function<void()> fn);

    std::vector<Dispatched> dispatched_;
    std::vector<engine::Subscription> listeners_;
    engine::OwnerToken owner_;

    // Keeping the server's clock in step.
    std::shared_ptr<game::CommunicatorSocket> countedSocket_;
    int connections_ = 0;
    int syncedConnections_ = 0;
    long long syncedLines_ = 0;
    std::optional<double> serverNext_;

    int questionsShown_ = 0;
    std::size_t picksMade_ = 0;
    bool tappedForOthers_ = false;
};

} // namespace match_test
