/*
 * Passes reads and writes of single text values to a store on disk and turns a failed save into a
 * report. A save sets the value and flushes it in one call.
 */
#include "game/controllers/LocalDataController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/controllers/ErrorController.hpp"

namespace game {

// The callback holds `this`, so the controller has to stay at one address while the store can call
// it.
LocalDataController::LocalDataController(const std::filesystem::path& folder)
    : store_(folder, kStoreName, [this](const engine::ErrorReport& r) { report(r.message); }) {}

std::optional<std::string> LocalDataController::getValue(const std::string& key) const {
    return store_.getValue(key);
}

void LocalDataController::saveValue(const std::string& key, const std::string& value) {
    try {
        store_.setValue(key, value);
        engine::KeyValueStore::FlushResult result = store_.flush(kMinDiskSpace);
        if (!result.ok) report("local store: " + result.error);
    } catch (const std::exception& e) {
        report(std::string("local store: ") + e.what());
    } catch (...) {
        report("local store: unknown failure");
    }
}

// Without an errorController the message goes to the engine's own report.
void LocalDataController::report(const std::string& message) const {
    if (errorController)
        errorController->handleError(message);
    else
        engine::reportError("LocalDataController", message);
}

} // namespace game
