#pragma once
#include "app/InputScript.hpp"
#include "app/Options.hpp"
#include "engine/net/Network.hpp"
#include "engine/system/SystemServices.hpp"

#include <SDL.h>
#include <memory>
#include <string>

namespace app {

// The native window and the frame loop: input, time, drawing, screenshots.
class AppHost {
public:
    explicit AppHost(Options options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs until the window closes or the frame/time limit is reached. Returns the exit status.
    int run();

    // The runtime services (storage, activation, alerts, error guard); valid while running.
    engine::SystemServices& services() { return *services_; }

    // HTTP and sockets, polled once per frame after input.
    engine::Network& network() { return network_; }

private:
    bool start();
    void stop();
    void pumpEvents();
    void replayScript();
    void pushStep(const InputStep& step);
    void draw();
    bool writeScreenshot(const std::string& file);
    SDL_Point designToWindow(float x, float y) const;

    Options options_;
    engine::Network network_;
    InputScriptResult script_;
    size_t nextStep_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SystemServices> services_;
    bool quit_ = false;
    long frame_ = 0;
    double gameTime_ = 0;
    std::string pendingShot_;
    SDL_Point lastTouch_{-1, -1};
};

} // namespace app
