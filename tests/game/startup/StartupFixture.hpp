#pragma once
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Stage.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"
#include "engine/wiring/Container.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/GameMain.hpp"
#include "game/PlatformServices.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A root view on a 960 x 640 stage with real storage in a temporary folder, a real network, a
// scripted native alert and a manual clock.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() { stage->setViewport(960, 640); }
    ~StartupFixture() override { dropRoot(); }

    game::PlatformServices& services() {
        // Nothing listens on port 1: the session's requests fail instead of reaching a game server
        // that happens to run on the default port.
        platform.settings.serverUrl = "http://127.0.0.1:1/";
        platform.settings.statisticsUrl = "http://127.0.0.1:1";
        platform.stage = stage.get();
        platform.platform = &platformInfo;
        platform.storage = &storage;
        platform.nativeAlert = &alert;
        platform.network = &network;
        platform.background = &background;
        platform.quit = [this] { ++quits; };
        return platform;
    }

    std::shared_ptr<game::GameMain> makeRoot() {
        root = game::GameMain::create(services());
        stage->addChild(root);
        return root;
    }

    void dropRoot() {
        if (!root) return;
        root->removeFromParent();
        root->dispose();
        root.reset();
    }

    static std::shared_ptr<engine::Texture> embeddedTexture(const std::string& member, double scale = 2) {
        auto decoded = engine::ImageCodec::decodeFile(game::EmbeddedAssets::file(member));
        return engine::Texture::fromBitmap(std::move(*decoded.bitmap), scale);
    }

    // An asset queue of `files` small pictures: one progress report per frame.
    std::shared_ptr<engine::AssetManager> smallQueue(int files = 3) {
        auto assets = std::make_shared<engine::AssetManager>(2);
        const char* members[] = {"AlertBg", "NoNetButton", "Logo"};
        for (int i = 0; i < files; ++i)
            assets->enqueue(game::EmbeddedAssets::file(members[i % 3]), "queued" + std::to_string(i));
        return assets;
    }

    void startLoading(std::shared_ptr<engine::AssetManager> assets = nullptr) {
        if (!root) makeRoot();
        this->assets = assets ? assets : smallQueue();
        root->start(embeddedTexture("LoadingBackground"), embeddedTexture("Logo"), this->assets);
    }

    // One frame: the network and the pictures decoded in the background, then the clock.
    void frame() {
        network.poll();
        background.poll();
        clock.tick();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    bool framesUntil(const std::function<bool()>& done) {
        return testing_support::pollUntil(done, [this] { frame(); });
    }

    // Types heard on the shared dispatcher, in order.
    void listen(const std::vector<std::string>& types) {
        for (const auto& type : types)
            subscriptions.push_back(root->container().dispatcher().addEventListener(
                type, [this](engine::Event& e) { heard.push_back(e.type()); }));
    }

    template <class T = engine::DisplayObject>
    std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(root->childByName(name));
    }

    testing_support::ErrorCapture
        errors; // reports of the run (an empty configuration names no picture server)
    engine::Clock clock;
    engine::Clock::MainScope scope{clock};
    testing_support::TempDir dir;
    engine::BackgroundTasks background;
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>(480, 320);
    engine::PlatformInfo platformInfo{
        {.appVersion = "1.0.0", .osText = "Linux", .screenWidth = 960, .screenHeight = 640, .dpi = 326}};
    engine::AppStorage storage{dir.path()};
    engine::ScriptedNativeAlert alert;
    engine::Network network;
    game::PlatformServices platform;
    int quits = 0;

    std::shared_ptr<game::GameMain> root;
    std::shared_ptr<engine::AssetManager> assets;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
};
