#pragma once
#include "game/DeploymentSettings.hpp"

#include <functional>

namespace engine {
class AppActivation;
class AppStorage;
class Audio;
class BackgroundTasks;
class Browser;
class KeepAwake;
class NativeAlert;
class NativeServices;
class Network;
class PlatformInfo;
class Stage;
} // namespace engine

namespace game {

// What the game is given of the platform for one run. The native root fills it; every service
// outlives the game's objects. Tests fill only what the objects under test use.
struct PlatformServices {
    DeploymentSettings settings;
    engine::Stage* stage = nullptr;
    const engine::PlatformInfo* platform = nullptr;
    engine::AppStorage* storage = nullptr;
    engine::NativeAlert* nativeAlert = nullptr;
    engine::Browser* browser = nullptr;
    engine::Audio* audio = nullptr;
    engine::AppActivation* activation = nullptr;
    engine::KeepAwake* keepAwake = nullptr; // the screen stays on during a conquest match
    engine::Network* network = nullptr;
    engine::NativeServices* native = nullptr;
    // Decoding and storing pictures off the frame loop; null: done at once (tests).
    engine::BackgroundTasks* background = nullptr;
    // Ends the application; empty where the platform cannot.
    std::function<void()> quit;
};

} // namespace game
