#pragma once
#include "app/DevServerClock.hpp"
#include "app/FrameStats.hpp"
#include "app/InputScript.hpp"
#include "app/Options.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/display/SdlKeyInput.hpp"
#include "engine/display/SdlTouchInput.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TouchProcessor.hpp"
#include "engine/kit/KitInput.hpp"
#include "engine/native/NativeServices.hpp"
#include "engine/net/Network.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/system/SystemServices.hpp"
#include "game/DeploymentSettings.hpp"
#include "game/PlatformServices.hpp"

#include <SDL.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
class Mobile;
}

namespace app {

// The native window and the frame loop: input, time, drawing, screenshots.
class AppHost {
public:
    // `script`: the timed input to replay (read from options.input by the caller), in time order.
    explicit AppHost(Options options, game::DeploymentSettings settings = {},
                     std::vector<InputStep> script = {});
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs until the window closes or the frame/time limit is reached. Returns the exit status.
    int run();

    // The runtime services (storage, activation, alerts, error guard); valid while running.
    engine::SystemServices& services() { return *services_; }
    // The phone services: desktop stand-ins; valid while running.
    engine::NativeServices& native() { return *native_; }
    // The 480 x 320 design stage shown "no border" in the window; valid while running.
    engine::Stage& stage() { return *stage_; }

    // HTTP and sockets, polled once per frame after input.
    engine::Network& network() { return network_; }

private:
    bool start();
    void stop();
    void pumpEvents();
    void replayScript();
    void pushStep(const InputStep& step);
    void draw();
    void buildScene();
    // What the game (or a demo wired as the game) takes from the platform.
    game::PlatformServices platformServices();
    void updateViewport();
    bool writeScreenshot(const std::string& file);
    SDL_Point designToWindow(float x, float y) const;
    // --until: the event has come, the time after it has passed and the network is quiet.
    bool untilReached();
    // The events the script waits for, heard from the moment the game exists.
    void listenForWaits();

    Options options_;
    game::DeploymentSettings settings_;
    engine::Network network_;
    engine::BackgroundTasks background_; // decoding and storing pictures off the frame loop
    std::vector<InputStep> script_;      // taps split into a press and a release
    size_t nextStep_ = 0;
    double scriptDelay_ = 0;           // game seconds the script's waits have held it
    std::map<std::string, int> heard_; // how often the game has sent each event of the script's waits
    std::vector<engine::Subscription> waitListeners_;
    bool sdlUp_ = false;
    std::unique_ptr<engine::RenderWindow> window_;
    std::shared_ptr<engine::Stage> stage_;
    std::unique_ptr<engine::Painter> painter_;
    std::unique_ptr<engine::TouchProcessor> touches_;
    std::unique_ptr<engine::SdlTouchInput> pointer_;
    std::unique_ptr<engine::SdlKeyInput> keys_;
    std::unique_ptr<engine::KitInput> kitInput_;     // wheel and composition for the UI controls
    std::shared_ptr<void> scene_;                    // what the stage shows (a demo, or the placeholder)
    std::shared_ptr<game::Mobile> game_;             // the game, when the scene is the game
    std::unique_ptr<DevServerClock> devServerClock_; // with --devserver-clock
    std::function<void()> afterFrame_;
    std::vector<engine::Subscription> subscriptions_;
    std::unique_ptr<engine::SystemServices> services_;
    std::unique_ptr<engine::NativeServices> native_;
    bool quit_ = false;
    long frame_ = 0;
    double gameTime_ = 0;
    std::string pendingShot_;
    std::set<std::string> failedShots_;
    engine::Subscription untilHeard_;
    std::optional<double> untilAt_; // game time at which the --until event came
    std::unique_ptr<FrameStats> stats_;
};

} // namespace app
