#pragma once
#include "engine/system/AppActivation.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/Audio.hpp"
#include "engine/system/Browser.hpp"
#include "engine/system/KeepAwake.hpp"
#include "engine/system/NativeAlert.hpp"
#include "engine/system/PlatformInfo.hpp"
#include "engine/system/UncaughtErrorGuard.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace engine {

// The runtime services of one run of the app, made by the native root once the window exists.
// Audio runs on the main clock.
class SystemServices {
public:
    struct Settings {
        std::filesystem::path dataDir; // empty: SDL's per-user preference folder
        bool headless = false;         // alerts are recorded instead of shown
        PlatformInfo::Device device = PlatformInfo::Device::Auto;
    };

    SystemServices(SDL_Window* window, const Settings& settings);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    // The folder of local storage and the disk cache: the setting, else the preference folder,
    // else "thanecraft-data" in the working folder.
    static std::filesystem::path chooseDataDir(const std::filesystem::path& setting);

    UncaughtErrorGuard& errorGuard() { return errorGuard_; }
    AppActivation& activation() { return activation_; }
    AppStorage& storage() { return storage_; }
    NativeAlert& nativeAlert() { return *alert_; }
    KeepAwake& keepAwake() { return keepAwake_; }
    const PlatformInfo& platform() const { return platform_; }
    Browser& browser() { return browser_; }
    Audio& audio() { return *audio_; }

private:
    UncaughtErrorGuard errorGuard_{{}, &ReportThrottle::shared()};
    AppActivation activation_;
    AppStorage storage_;
    std::unique_ptr<NativeAlert> alert_;
    KeepAwake keepAwake_;
    PlatformInfo platform_;
    Browser browser_;
    std::unique_ptr<Audio> audio_;
};

} // namespace engine
