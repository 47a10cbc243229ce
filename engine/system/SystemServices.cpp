/*
 * Chooses the data folder and reads the platform facts, then installs the error guard before
 * creating the alert and the audio. Headless runs get the scripted alert with echo on.
 */
#include "engine/system/SystemServices.hpp"

#include "engine/system/DesktopNativeAlert.hpp"
#include "engine/system/ScriptedNativeAlert.hpp"

namespace engine {

std::filesystem::path SystemServices::chooseDataDir(const std::filesystem::path& setting) {
    if (!setting.empty()) return setting;
    std::filesystem::path preferred = AppStorage::preferenceFolder();
    if (!preferred.empty()) return preferred;
    // This runs while storage_ is being initialised, before errorGuard_.install(), so the report
    // goes to whichever handler is in place by then. The fallback folder is relative to the
    // working directory.
    reportError("app storage", "no per-user data folder; using ./thanecraft-data");
    return "thanecraft-data";
}

SystemServices::SystemServices(SDL_Window* window, const Settings& settings)
    : storage_(chooseDataDir(settings.dataDir)),
      platform_(PlatformInfo::fromWindow(window, settings.device)) {
    errorGuard_.install();
    if (settings.headless)
        alert_ = std::make_unique<ScriptedNativeAlert>(true);
    else
        alert_ = std::make_unique<DesktopNativeAlert>(window);
    audio_ = std::make_unique<Audio>(Clock::main());
}

} // namespace engine
