#pragma once
#include "engine/native/FakeAndroidBilling.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeIosStore.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/net/Network.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/PurchaseController.hpp"
#include "game/controllers/RankingController.hpp"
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
#include <memory>
#include <string>
#include <vector>

namespace shop_test {

using nlohmann::json;

// The rankings and purchase controllers in a started container (the view test scene) against the
// local game server with the default and "shop" fixture sets, the session controller signed in as
// a guest, and fake stores and a fake social network.
//
//     useServer({{{"path", "rankings"}, {"reply", ...}}});   // optional: in front of the sets
//     start();                                               // signed in when it returns
class ShopTest : public ::testing::Test, public testing_support::ErrorCapture {
protected:
    ShopTest();
    ~ShopTest() override;

    // The local game server with `http` entries in front of the fixture sets (they answer first
    // where they name as many parameters). Call again, after dropping `scene` and `server`, for
    // another server.
    void useServer(const json& http = json::array());
    // Builds the container, starts it and waits for the guest sign-in; the stores are started
    // by the purchase controller on the way.
    void start();

    // Polls the network until `done` holds; the clock stands still.
    bool until(const std::function<bool()>& done);
    // Polls for a while so that what is on its way arrives; the clock stands still.
    void settle(double seconds = 0.2);
    // Polls until no request is in flight.
    void idle();
    void advance(double seconds) { scene->advance(seconds); }

    // Game actions that reached the server after start(), oldest first, as "GET rankings".
    std::vector<json> actionsSinceStart() const;
    std::vector<json> requestsTo(const std::string& path) const;

    void send(const std::string& type, std::any data = {});
    int count(const std::string& type) const;
    // Types of the events dispatched since the last clearEvents, in order, without the HTTP
    // start and complete notices.
    std::vector<std::string> events() const;
    void clearEvents() { dispatched_.clear(); }
    // An engine report or an error-log post that holds the text (waiting a little for the post).
    bool reported(const std::string& part);
    // The alert windows on the window layer, oldest first.
    std::vector<std::shared_ptr<game::AlertWindow>> alertWindows() const;
    // Takes every window off the layer.
    void closeWindows();

    engine::EventDispatcher& dispatcher() { return scene->dispatcher(); }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::DevServer> server;
    engine::Network network;
    engine::FakeIosStore ios;
    engine::FakeAndroidBilling android;
    engine::FakeSocialNetwork social;
    engine::FakeDeviceIdentity device{"device-1"};
    bool useIos = false;
    bool useAndroid = false;
    std::string billingKey = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA";

    std::unique_ptr<test_support::UiScene> scene;
    std::shared_ptr<game::CommController> comm;
    std::shared_ptr<game::GameModel> gameModel;
    std::shared_ptr<game::UserModel> userModel;
    std::shared_ptr<game::RankingController> rankings;
    std::shared_ptr<game::PurchaseController> purchases;

private:
    std::vector<std::string> dispatched_;
    std::vector<engine::Subscription> listeners_;
    std::size_t requestsAtStart_ = 0;
    int serverCount_ = 0;
};

} // namespace shop_test
