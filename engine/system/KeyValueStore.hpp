#pragma once
#include "engine/system/ErrorReporter.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A persistent store of text values by key, opened by name in the app's storage folder.
// Values are visible at once; flush() writes the whole store atomically (mode 0600).
// A corrupt file is reported, set aside as "<file>.corrupt" and the copy of the previous good
// flush ("<file>.bak") is used instead, or nothing when there is none.
class KeyValueStore {
public:
    struct FlushResult {
        bool ok = true;
        std::string error; // what went wrong when !ok
    };

    // `name` must be a plain file name (no folders); the file is "<folder>/<name>.store".
    KeyValueStore(std::filesystem::path folder, std::string name, ErrorReporter reporter = {});

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // The text stored under the key; nothing when never written or when it holds no text.
    std::optional<std::string> getValue(const std::string& key) const;
    void setValue(const std::string& key, std::string value);

    // Writes the store to disk, first making sure at least `minDiskSpace` bytes are free beyond
    // what the file needs. Never throws; a failure leaves the values in memory and the old file.
    FlushResult flush(std::uintmax_t minDiskSpace = 0);

    // How much disk space flush() sees as free; tests replace it to act out a full disk.
    void setFreeSpaceProbe(std::function<std::uintmax_t(const std::filesystem::path&)> probe) {
        freeSpace_ = std::move(probe);
    }

private:
    void load();
    bool parse(const std::filesystem::path& file, nlohmann::json& out, std::string& error) const;

    std::filesystem::path folder_;
    std::string name_;
    std::filesystem::path file_;
    ErrorReporter reporter_;
    nlohmann::json values_ = nlohmann::json::object();
    std::function<std::uintmax_t(const std::filesystem::path&)> freeSpace_;
};

} // namespace engine
