#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a reader, or a crash at any moment, sees either the old or the new
// content: write a temporary file beside it, fsync, rename over the old one, fsync the folder.
class AtomicFile {
public:
    // The temporary file used while writing `file`.
    static std::filesystem::path tempPathFor(const std::filesystem::path& file);

    // Writes `data` to `file` with the given permission bits. Returns an empty text on success,
    // else what went wrong; the old file is then untouched and no temporary file is left.
    static std::string write(const std::filesystem::path& file, std::string_view data, unsigned mode = 0600);

    // Reads the whole content of a regular file into `out`; false with `error` set when it cannot.
    static bool read(const std::filesystem::path& file, std::string& out, std::string& error);
};

} // namespace engine
