/*
 * Keeps a JSON object in memory and mirrors it to one file. The constructor checks the name,
 * derives the path and loads, falling back to the .bak copy and then to an empty object.
 * getValue() and setValue() touch memory alone; flush() serialises everything, checks the disk
 * space, links the old file as .bak and then writes the new one. Load problems go to the reporter,
 * flush problems into the returned result.
 */
#include "engine/system/KeyValueStore.hpp"

#include "engine/json/JsonReader.hpp"
#include "engine/system/AppStorage.hpp"
#include "engine/system/AtomicFile.hpp"

#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path withSuffix(const fs::path& file, const char* suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

// A failed query counts as 0 bytes, which makes flush() refuse to write. A relative path with no
// existing part shrinks to empty and is asked about as ".".
std::uintmax_t availableSpace(const fs::path& folder) {
    std::error_code ec;
    // The folder may not exist yet: ask about the nearest one that does.
    fs::path probe = folder;
    while (!probe.empty() && !fs::exists(probe, ec)) probe = probe.parent_path();
    fs::space_info info = fs::space(probe.empty() ? fs::path(".") : probe, ec);
    return ec ? 0 : info.available;
}

} // namespace

KeyValueStore::KeyValueStore(fs::path folder, std::string name, ErrorReporter reporter)
    : folder_(std::move(folder)), name_(std::move(name)), reporter_(std::move(reporter)),
      freeSpace_(availableSpace) {
    if (!AppStorage::isValidName(name_)) throw std::invalid_argument("bad store name: \"" + name_ + "\"");
    file_ = folder_ / (name_ + ".store");
    load();
}

bool KeyValueStore::parse(const fs::path& file, nlohmann::json& out, std::string& error) const {
    std::string text;
    if (!AtomicFile::read(file, text, error)) return false;
    JsonReader::Result read = JsonReader::read(text);
    if (!read.ok() || !read.value.is_object()) {
        error = read.ok() ? "not a JSON object" : read.error;
        return false;
    }
    // Set only on success and then always an object, which the key lookups in values_ depend on.
    out = std::move(read.value);
    return true;
}

void KeyValueStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return; // first start
    std::string error;
    nlohmann::json parsed;
    if (parse(file_, parsed, error)) {
        values_ = std::move(parsed);
        return;
    }
    std::string message = file_.string() + " is unreadable (" + error + ")";
    const fs::path aside = withSuffix(file_, ".corrupt");
    // Once the bad file is moved away, the next flush() finds no file to back up and so keeps the
    // good .bak instead of replacing it with the bad contents.
    if (::rename(file_.c_str(), aside.c_str()) == 0) message += "; kept as " + aside.string();
    const fs::path backup = withSuffix(file_, ".bak");
    std::string backupError;
    nlohmann::json previous;
    if (fs::exists(backup, ec) && parse(backup, previous, backupError)) {
        values_ = std::move(previous);
        message += "; using the previous copy " + backup.string();
    } else {
        message += "; starting empty";
    }
    deliverReport(reporter_, {"store \"" + name_ + "\"", message, {}});
}

std::optional<std::string> KeyValueStore::getValue(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void KeyValueStore::setValue(const std::string& key, std::string value) {
    values_[key] = std::move(value);
}

KeyValueStore::FlushResult KeyValueStore::flush(std::uintmax_t minDiskSpace) {
    FlushResult result;
    try {
        // The replace handler substitutes invalid UTF-8; the default one would throw, and a single
        // bad value would block the whole flush.
        const std::string text = values_.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        const std::uintmax_t free = freeSpace_ ? freeSpace_(folder_) : availableSpace(folder_);
        // With minDiskSpace 1000 and 200 bytes of text, 1199 free bytes fail and 1200 pass.
        if (free < minDiskSpace + text.size()) {
            result.ok = false;
            result.error = "store \"" + name_ + "\": not enough disk space in " + folder_.string();
            return result;
        }
        // The file being replaced becomes the previous good copy.
        std::error_code ec;
        const fs::path backup = withSuffix(file_, ".bak");
        if (fs::exists(file_, ec)) {
            // A hard link cannot be made over an existing name, so the old backup goes first.
            // Errors in these two steps do not stop the flush; it then goes on without a new
            // backup.
            fs::remove(backup, ec);
            fs::create_hard_link(file_, backup, ec);
        }
        std::string error = AtomicFile::write(file_, text, 0600);
        if (!error.empty()) {
            result.ok = false;
            result.error = "store \"" + name_ + "\": " + error;
        }
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = "store \"" + name_ + "\": " + e.what();
    }
    return result;
}

} // namespace engine
