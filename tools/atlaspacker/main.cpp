// atlaspacker: packs PNG pictures (id = file stem) into atlas pages with an XML description.
#include "AtlasWriter.hpp"
#include "Picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Goes to stdout for --help and to stderr after an error message.
const char* usageText =
    "usage: atlaspacker --out BASE [--padding N] [--extrude N] [--max-size N]\n"
    "                   [--no-trim PATTERN]... [--no-trim-file FILE] [--list FILE] PNG...\n"
    "Writes BASE.png and BASE.xml (and BASE_1... when one page is not enough).\n"
    "PATTERN may use '*' as a wildcard; FILE holds one entry a line.\n";

// Matches the whole text, not a part of it. On a mismatch it returns to the last '*' and lets that
// take one more character: for a*c and abcc the star first takes b, then bc, and the final c
// reaches the end of the text. Only the last star is retried, so no recursion is needed.
bool matches(const std::string& pattern, const std::string& text) {
    size_t p = 0, t = 0, star = std::string::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Spaces and carriage returns at the end are cut first, so files with Windows line endings work
// and a line of spaces is skipped like one starting with '#'.
std::vector<std::string> readLines(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

int number(const std::string& flag, const char* value) {
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    // Takes whole numbers from 0 to 16384. *end is not '\0' when text follows the digits, as in
    // 12px, and a value too large for long comes back from strtol as its limit and fails the range
    // test.
    if (*value == '\0' || *end != '\0' || n < 0 || n > 16384)
        throw std::runtime_error("bad value for " + flag);
    return static_cast<int>(n);
}

} // namespace

int main(int argc, char** argv) {
    try {
        tools::PackOptions options;
        std::string out;
        std::vector<std::string> noTrim;
        std::vector<std::string> inputs;
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            // Moves i on to the value, so the loop does not read it again as an option or a
            // picture.
            auto value = [&]() -> const char* {
                if (i + 1 >= argc) throw std::runtime_error("missing value for " + arg);
                return argv[++i];
            };
            if (arg == "--out")
                out = value();
            else if (arg == "--padding")
                options.padding = number(arg, value());
            else if (arg == "--extrude")
                options.extrude = number(arg, value());
            else if (arg == "--max-size")
                options.maxSize = number(arg, value());
            else if (arg == "--no-trim")
                noTrim.push_back(value());
            else if (arg == "--no-trim-file") {
                for (auto& l : readLines(value())) noTrim.push_back(l);
            } else if (arg == "--list") {
                for (auto& l : readLines(value())) inputs.push_back(l);
            } else if (arg == "--help") {
                std::fputs(usageText, stdout);
                return 0;
            } else if (!arg.empty() && arg[0] == '-')
                throw std::runtime_error("unknown option " + arg);
            else
                inputs.push_back(arg);
        }
        if (out.empty()) throw std::runtime_error("--out is required");
        // number accepts 0 and up, so the lower limit for a page side is set here.
        if (options.maxSize < 16) throw std::runtime_error("--max-size is too small");

        // Loaded after all options are read, so --no-trim also covers pictures named before it.
        // Placements point to Picture objects, so this vector must stay alive and unchanged until
        // write is done.
        std::vector<tools::Picture> pictures;
        pictures.reserve(inputs.size());
        for (const std::string& file : inputs) {
            tools::Picture p = tools::Picture::load(file);
            bool keep = false;
            for (const std::string& pattern : noTrim) keep = keep || matches(pattern, p.id());
            if (!keep) p.trim();
            pictures.push_back(std::move(p));
        }
        tools::AtlasWriter writer(options);
        auto pages = writer.pack(pictures);
        writer.write(pages, out);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspacker: %s\n%s", e.what(), usageText);
        return 1;
    }
}
