#pragma once
#include "engine/system/ErrorReporter.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files in the app's private storage folder (the local store, the disk cache of images, the
// device id). Names are plain file names: a name with a folder part, "..", or control characters
// is refused and reported, so a name from outside cannot reach other files.
class AppStorage {
public:
    explicit AppStorage(std::filesystem::path folder, ErrorReporter reporter = {});

    // The per-user folder SDL suggests for this app; empty when SDL cannot tell.
    static std::filesystem::path preferenceFolder();

    static bool isValidName(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }
    const ErrorReporter& reporter() const { return reporter_; }

    // The full path of a file in the folder; empty for a refused name.
    std::filesystem::path pathOf(std::string_view name) const;

    // Writes or replaces the file atomically. False (and reported) when it could not.
    bool writeFile(std::string_view name, std::string_view data);
    bool exists(std::string_view name) const;
    // Deletes the file; false (and reported) when it is there and cannot be deleted.
    bool removeFile(std::string_view name);
    std::optional<std::chrono::system_clock::time_point> modificationTime(std::string_view name) const;
    // The file's content; nothing (and reported) when it cannot be read, nothing unreported when
    // it does not exist.
    std::optional<std::string> readFile(std::string_view name) const;

private:
    bool checkName(std::string_view name) const;

    std::filesystem::path folder_;
    ErrorReporter reporter_;
};

} // namespace engine
