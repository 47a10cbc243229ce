/*
 * Stores small named files in one folder. Each method that takes a name turns it into a path
 * through pathOf(), which reports a refused name and returns an empty path, so callers just stop
 * on that. File contents go through AtomicFile, and failures reach the reporter rather than the
 * caller, who sees false or no value.
 */
#include "engine/system/AppStorage.hpp"

#include "engine/system/AtomicFile.hpp"

#include <SDL.h>

namespace fs = std::filesystem;

namespace engine {

AppStorage::AppStorage(fs::path folder, ErrorReporter reporter)
    : folder_(std::move(folder)), reporter_(std::move(reporter)) {}

fs::path AppStorage::preferenceFolder() {
    char* path = SDL_GetPrefPath("Thanecraft", "Thanecraft");
    if (!path) return {};
    fs::path folder = path;
    // SDL allocated the string, so it is freed with SDL_free once the path has copied it.
    SDL_free(path);
    return folder;
}

bool AppStorage::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (char c : name) {
        // Where char is signed, bytes of UTF-8 letters are negative and would pass for control
        // characters; unsigned they are 0x80 and up and are accepted.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool AppStorage::checkName(std::string_view name) const {
    if (isValidName(name)) return true;
    deliverReport(reporter_, {"app storage", "refused file name \"" + std::string(name) + "\"", {}});
    return false;
}

fs::path AppStorage::pathOf(std::string_view name) const {
    if (!checkName(name)) return {};
    return folder_ / fs::path(std::string(name));
}

bool AppStorage::writeFile(std::string_view name, std::string_view data) {
    fs::path file = pathOf(name);
    if (file.empty()) return false;
    std::string error = AtomicFile::write(file, data, 0600);
    if (error.empty()) return true;
    deliverReport(reporter_, {"app storage", error, {}});
    return false;
}

bool AppStorage::exists(std::string_view name) const {
    fs::path file = pathOf(name);
    std::error_code ec;
    // With an error code the check does not throw; a failed lookup counts as not there.
    return !file.empty() && fs::is_regular_file(file, ec);
}

bool AppStorage::removeFile(std::string_view name) {
    fs::path file = pathOf(name);
    if (file.empty()) return false;
    std::error_code ec;
    // remove() returns false without an error when the file was not there, which counts as success
    // here.
    if (fs::remove(file, ec) || !ec) return true;
    deliverReport(reporter_, {"app storage", "cannot delete " + file.string() + ": " + ec.message(), {}});
    return false;
}

std::optional<std::chrono::system_clock::time_point>
AppStorage::modificationTime(std::string_view name) const {
    fs::path file = pathOf(name);
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    // A missing file is an ordinary answer and is not reported.
    if (!fs::exists(file, ec)) return std::nullopt;
    auto time = fs::last_write_time(file, ec);
    if (ec) {
        deliverReport(reporter_,
                      {"app storage", "cannot read the age of " + file.string() + ": " + ec.message(), {}});
        return std::nullopt;
    }
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before its precision is adjusted.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(time));
}

std::optional<std::string> AppStorage::readFile(std::string_view name) const {
    fs::path file = pathOf(name);
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::string content, error;
    if (AtomicFile::read(file, content, error)) return content;
    deliverReport(reporter_, {"app storage", error, {}});
    return std::nullopt;
}

} // namespace engine
