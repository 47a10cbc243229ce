#pragma once
#include "engine/system/KeyValueStore.hpp"
#include "game/controllers/BaseController.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The values that survive a restart ("sessionId", "lastLoadedLocale", "soundVolume",
// "musicVolume", "FILE_CACHE_VER_KEY"), in the local store "Thanecraft". Every save is written
// through to disk at once; a failed write keeps the value for the rest of the run and is reported.
// A corrupt store is reported and read as empty.
class LocalDataController : public BaseController {
public:
    static constexpr const char* kStoreName = "Thanecraft";
    static constexpr std::uintmax_t kMinDiskSpace = 10000;

    // Opens the store in the app's storage folder.
    explicit LocalDataController(const std::filesystem::path& folder);

    // Nothing when the key was never written or holds no text.
    std::optional<std::string> getValue(const std::string& key) const;
    // Never throws.
    void saveValue(const std::string& key, const std::string& value);

    // Tests act out a full disk with it.
    engine::KeyValueStore& store() { return store_; }

private:
    void report(const std::string& message) const;

    engine::KeyValueStore store_;
};

} // namespace game
