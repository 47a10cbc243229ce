/*
 * Saves and loads whole files through POSIX calls. write() makes the folder if needed, fills a
 * temporary file beside the target, syncs and closes it, and only then renames it over the target.
 * Errors travel as text: the first one is kept, later steps are skipped, and the temporary file is
 * removed.
 */
#include "engine/system/AtomicFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Reads errno, so it has to be called directly after the failing call, before a close or unlink
// can change it.
std::string systemError(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; EINTR only
// means to try again.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. A failure is ignored, because the new content is already in
// place by then.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// Appends rather than swaps the extension: "save.dat" gives "save.dat.tmp". Being in the same
// folder keeps the rename within one file system.
fs::path AtomicFile::tempPathFor(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

std::string AtomicFile::write(const fs::path& file, std::string_view data, unsigned mode) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();
        ::chmod(folder.c_str(), 0700);
    }
    const fs::path tmp = tempPathFor(file);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return systemError("cannot create", tmp);
    std::string error;
    // A temporary file left by a crash may carry other permission bits.
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) error = systemError("cannot set permissions of", tmp);
    if (error.empty() && !writeAll(fd, data)) error = systemError("cannot write", tmp);
    if (error.empty() && ::fsync(fd) != 0) error = systemError("cannot sync", tmp);
    // Closes on every path, but lets an earlier error stand.
    if (::close(fd) != 0 && error.empty()) error = systemError("cannot close", tmp);
    if (error.empty() && ::rename(tmp.c_str(), file.c_str()) != 0)
        error = systemError("cannot replace", file);
    if (!error.empty()) {
        ::unlink(tmp.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

bool AtomicFile::read(const fs::path& file, std::string& out, std::string& error) {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        error = "there is no file " + file.string();
        return false;
    }
    if (!fs::is_regular_file(file, ec)) {
        error = file.string() + " is not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = systemError("cannot open", file);
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on `content`, not on `in`, so it still reads as an empty
    // text with true.
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    out = std::move(content).str();
    return true;
}

} // namespace engine
