/*
 * Runs game::Mobile against a local server process or a closed port, and checks that the engine
 * starts once a network probe has been answered. The fixture's services() fills a PlatformServices
 * with pointers to the fixture's own stage, storage, alert, network and native fakes. A Mobile is
 * built in the test body, so it is destroyed before the objects it was given. Replies, decoded
 * pictures and time are moved on by hand: the tests wait by running frames until a condition
 * holds.
 */
#include "game/Mobile.hpp"

#include "engine/assets/AssetManager.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/native/FakeAndroidBilling.hpp"
#include "engine/native/FakeDeviceIdentity.hpp"
#include "engine/native/FakeIosStore.hpp"
#include "engine/native/FakePushNotifications.hpp"
#include "engine/native/FakeSocialNetwork.hpp"
#include "engine/native/NativeServices.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/GameMain.hpp"
#include "game/events/AssetsEvent.hpp"
#include "tests/engine/net/Ports.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using game::Mobile;
using testing_support::pollUntil;

namespace {

// The local game server on a port chosen by the test, so that it can come up after the client
// has found it down.
class ServerOnPort {
public:
    explicit ServerOnPort(int port) {
        std::string exe = testing_support::devserverExe().string();
        std::string fixtures = testing_support::DevServer::fixturesDir("default").string();
        std::string portText = std::to_string(port);
        // The strings are built before the fork, so the child finds them ready and has little left
        // to do before it turns into the server.
        pid_ = ::fork();
        if (pid_ == 0) {
            // The socket takes any free port: the one after `port` may be in use.
            const char* argv[] = {exe.c_str(),     "--fixtures", fixtures.c_str(), "--port", portText.c_str(),
                                  "--socket-port", "0",          nullptr};
            ::freopen("/dev/null", "w", stdout);
            ::execv(exe.c_str(), const_cast<char* const*>(argv));
            ::_exit(127);
        }
        // Up once it accepts connections.
        pollUntil([port] {
            // Each attempt opens a new socket, because one whose connect has failed cannot be
            // reliably used again.
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a = net_test::loopback(port);
            bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            ::close(fd);
            return up;
        });
    }
    // Stops the server and then waits for it, so that no child process is left over when the test
    // ends.
    ~ServerOnPort() {
        // pid_ is -1 when the fork failed, and kill() with -1 would signal every process the user
        // may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

class MobileTest : public ::testing::Test {
protected:
    // The result holds plain pointers into the fixture. A second call replaces platformInfo, so
    // the pointer in an earlier result is no longer valid after it.
    game::PlatformServices services(const std::string& serverUrl, int screenWidth = 960) {
        platformInfo =
            std::make_unique<engine::PlatformInfo>(engine::PlatformInfo::Facts{.appVersion = "1.0.0",
                                                                               .osText = "Linux",
                                                                               .screenWidth = screenWidth,
                                                                               .screenHeight = 640,
                                                                               .dpi = 326});
        // The stage is created at 480 x 320, so it has to be brought to the same size that the
        // platform facts report.
        stage->setViewport(screenWidth, 640);
        game::PlatformServices p;
        p.settings.serverUrl = serverUrl;
        p.settings.pushSenderId = "sender-1";
        p.stage = stage.get();
        p.platform = platformInfo.get();
        p.storage = &storage;
        p.nativeAlert = &alert;
        p.network = &network;
        p.native = &native;
        p.background = &background;
        return p;
    }

    // Both polls come before the tick, so what they deliver is in place when the clock runs its
    // work for this frame.
    void frame() {
        network.poll();
        background.poll();
        clock.tick();
    }
    bool framesUntil(const std::function<bool()>& done) {
        return pollUntil(done, [this] { frame(); });
    }

    testing_support::ErrorCapture errors;
    engine::Clock clock;
    // Built from clock, so it must stay below it: members are built from top to bottom and
    // destroyed in reverse. The same holds for storage and dir.
    engine::Clock::MainScope scope{clock};
    testing_support::TempDir dir;
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(480, 320);
    std::unique_ptr<engine::PlatformInfo> platformInfo;
    engine::AppStorage storage{dir.path()};
    engine::ScriptedNativeAlert alert;
    engine::Network network;
    engine::BackgroundTasks background; // the start's pictures are decoded here
    // Owned by native, which takes it over just below. This plain pointer is kept so that a test
    // can read the sender ids and answer the registration.
    engine::FakePushNotifications* push = new engine::FakePushNotifications;
    engine::NativeServices native{
        std::make_unique<engine::FakeSocialNetwork>(), std::make_unique<engine::FakeIosStore>(),
        std::make_unique<engine::FakeAndroidBilling>(), std::unique_ptr<engine::PushNotifications>(push),
        std::make_unique<engine::FakeDeviceIdentity>()};
};

} // namespace

TEST(MobileAssetSet, ScreensUpTo480PixelsWideTakeTheSmallSet) {
    struct Case {
        int width;
        double scale;
        bool small;
    };
    // 480 and 481 stand on the two sides of the limit: the first still takes the small set at
    // scale 1, the next pixel takes scale 2.
    const Case cases[] = {{320, 1, true}, {480, 1, true}, {481, 2, false}, {960, 2, false}, {2048, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Mobile::chooseAssetSet(c.width).scaleFactor, c.scale);
        EXPECT_EQ(Mobile::chooseAssetSet(c.width).small, c.small);
    }
}

TEST_F(MobileTest, AnAnsweringServerStartsTheEngineWithTheLoadingScreen) {
    testing_support::DevServer server("default");
    std::shared_ptr<engine::AssetManager> handed;
    // Subscribed before Mobile exists, so the event cannot be missed however early it is sent.
    auto sub = stage->on<game::AssetsEvent>(game::AssetsEvent::SET_ASSETS_MANAGER,
                                            [&](game::AssetsEvent& e) { handed = e.assetManager(); });
    Mobile mobile(services(server.baseUrl()));
    // Building Mobile is not enough: the answer to the probe arrives only while frames are run.
    EXPECT_FALSE(mobile.engineStarted());
    ASSERT_TRUE(framesUntil([&] { return mobile.engineStarted(); }));
    EXPECT_EQ(mobile.root()->parent(), stage.get());
    EXPECT_NE(mobile.root()->childByName("background"), nullptr);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->scaleFactor(), 2);
    EXPECT_GT(handed->queueLength(), 5u); // the embedded set, its atlas, sounds and textures, not started
    EXPECT_FALSE(handed->isLoading());
    EXPECT_NE(game::EmbeddedAssets::getMainAtlasBitmap(), nullptr);
    auto probes = server.httpRequests();
    // One answered probe is enough; there is no second request.
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0]["method"], "GET");
    EXPECT_EQ(probes[0]["path"], "");
    EXPECT_FALSE(alert.isOpen());
}

TEST_F(MobileTest, ASmallScreenLoadsTheSmallSet) {
    testing_support::DevServer server("default");
    std::shared_ptr<engine::AssetManager> handed;
    auto sub = stage->on<game::AssetsEvent>(game::AssetsEvent::SET_ASSETS_MANAGER,
                                            [&](game::AssetsEvent& e) { handed = e.assetManager(); });
    // 480 is the widest screen that still takes the small set, hence scale 1 below instead of the
    // 2 of the default 960.
    Mobile mobile(services(server.baseUrl(), 480));
    ASSERT_TRUE(framesUntil([&] { return mobile.engineStarted(); }));
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->scaleFactor(), 1);
}

TEST_F(MobileTest, ProbeFailuresShowTheAlertUntilAProbeSucceeds) {
    // Nothing listens on this port, so the probe fails without any server being involved.
    int port = net_test::closedPort();
    Mobile mobile(services("http://127.0.0.1:" + std::to_string(port) + "/"));
    ASSERT_TRUE(framesUntil([&] { return alert.isOpen(); }));
    EXPECT_EQ(alert.current()->title, "No network");
    EXPECT_EQ(alert.current()->message, "Connect to internet and play");
    EXPECT_EQ(alert.current()->buttons, std::vector<std::string>{"Retry"});
    // Retry sends a new probe. The port is still closed, so the alert opens a second time and the
    // history grows to 2.
    ASSERT_TRUE(alert.press(0));
    ASSERT_TRUE(framesUntil([&] { return alert.isOpen(); }));
    EXPECT_EQ(alert.history().size(), 2u);
    EXPECT_FALSE(mobile.engineStarted());

    // The server comes up while the second alert is open; the press after it sends the probe that
    // succeeds.
    ServerOnPort server(port);
    ASSERT_TRUE(alert.press(0));
    ASSERT_TRUE(framesUntil([&] { return mobile.engineStarted(); }));
    // Still the two alerts of the failed probes: success adds none.
    EXPECT_EQ(alert.history().size(), 2u);
}

TEST_F(MobileTest, WithoutAlertsTheProbeIsRetriedByItself) {
    alert.setSupported(false);
    int port = net_test::closedPort();
    Mobile mobile(services("http://127.0.0.1:" + std::to_string(port) + "/"));
    // Let the first probe fail, then bring the server up.
    for (int i = 0; i < 30; ++i) {
        // The clock is not ticked in these 30 rounds of at least 1 ms, so a retry that waits on
        // the clock cannot come due before the server is up.
        network.poll();
        usleep(1000);
    }
    ServerOnPort server(port);
    ASSERT_TRUE(framesUntil([&] { return mobile.engineStarted(); }));
    // The clock must have come close to the retry delay, which shows that the start waited for the
    // timed retry. The 0.1 is slack.
    EXPECT_GE(clock.now(), Mobile::kRetryWithoutAlert - 0.1);
}

TEST_F(MobileTest, APushTokenIsKeptWhenTheDeviceRegisters) {
    // The token is static and outlives the fixture, so it is cleared before and after to keep the
    // tests independent.
    game::GameMain::PUSH_NOTIF_TOKEN.clear();
    testing_support::DevServer server("default");
    Mobile mobile(services(server.baseUrl()));
    // The registration is asked for during construction: no frame has run yet.
    EXPECT_EQ(push->senderIds, std::vector<std::string>{"sender-1"});
    EXPECT_TRUE(push->answer({true, "token-42", ""}));
    EXPECT_EQ(game::GameMain::PUSH_NOTIF_TOKEN, "token-42");
    game::GameMain::PUSH_NOTIF_TOKEN.clear();
}
