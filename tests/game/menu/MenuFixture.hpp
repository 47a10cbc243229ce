#pragma once
#include "engine/display/DisplayObject.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/net/Network.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/controllers/UserController.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/UserModel.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/TestPaths.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace menu_test {

using nlohmann::json;

// The menu bar, the profile and the rankings screens with their mediators and controllers in a
// started container (the view test scene) against the local game server's default fixtures,
// signed in as the guest, the texts of the English file loaded. Volumes are kept in a real local
// store.
//
//     useServer({{{"path", "users/profile/7"}, {"reply", ...}}});  // optional, in front of the defaults
//     start();                                                     // signed in, the bar shown
class MenuTest : public ::testing::Test, public testing_support::ErrorCapture {
public:
    MenuTest();
    ~MenuTest() override;

    void useServer(const json& http = json::array());
    // `before` registers more objects before the container starts.
    void start(std::function<void(engine::Container&)> before = {});

    // Polls the network until `done` holds; the clock stands still.
    bool until(const std::function<bool()>& done);
    // Polls until no request is in flight.
    void idle();
    // Moves the clock on in steps of a frame, polling the network after each.
    void advance(double seconds);

    // Game actions that reached the server after start(), oldest first.
    std::vector<json> actionsSinceStart() const;
    std::vector<json> requestsTo(const std::string& path) const;
    // Events dispatched on the shared dispatcher, or bubbling to the root view, since the last
    // clearEvents, by type.
    int count(const std::string& type) const;
    std::vector<std::any> payloads(const std::string& type) const;
    void clearEvents() { dispatched_.clear(); }
    void send(const std::string& type, std::any data = {});
    // Requests a screen as a view would, through the shared dispatcher.
    void navigate(const engine::ViewClass& viewClass);
    // A tap at the middle of the object, as it stands on the stage.
    void tapOn(const engine::DisplayObject& object);

    engine::EventDispatcher& dispatcher() { return scene->dispatcher(); }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::DevServer> server;
    engine::Network network;
    engine::FakeSocialNetwork social;
    engine::FakeDeviceIdentity device{"device-1"};

    std::unique_ptr<test_support::UiScene> scene;
    std::shared_ptr<game::CommController> comm;
    std::shared_ptr<game::GameModel> gameModel;
    std::shared_ptr<game::UserModel> userModel;
    std::shared_ptr<game::NavigationController> navigation;
    std::shared_ptr<game::LocalDataController> localData;
    std::shared_ptr<game::RankingController> rankings;
    std::shared_ptr<game::UserController> users;

private:
    struct Dispatched {
        std::string type;
        std::any data;
    };
    std::vector<Dispatched> dispatched_;
    std::vector<engine::Subscription> listeners_;
    std::size_t requestsAtStart_ = 0;
};

} // namespace menu_test
