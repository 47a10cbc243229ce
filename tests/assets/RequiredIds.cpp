#include "RequiredIds.hpp"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

void RequiredIds::readList(const fs::path& file) {
    static const std::set<std::string> kinds = {"texture", "main",     "grid",    "frames",
                                                "sound",   "embedded", "external"};
    std::ifstream in(file);
    if (!in) {
        errors_.push_back("cannot read " + file.string());
        return;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream words(line);
        RequiredId r;
        if (!(words >> r.kind) || r.kind[0] == '#') continue;
        r.where = file.filename().string() + ":" + std::to_string(n);
        double v;
        words >> r.id;
        while (words >> v) r.numbers.push_back(v);
        bool ok = kinds.count(r.kind) && !r.id.empty() && words.eof() &&
                  (r.kind == "grid" ? r.numbers.size() == 4 : r.numbers.empty());
        if (!ok)
            errors_.push_back(r.where + ": cannot read '" + line + "'");
        else
            ids_.push_back(r);
    }
}

void RequiredIds::scanSources(const fs::path& dir) {
    if (!fs::is_directory(dir)) return;
    static const std::regex texture(
        R"re(\b(getImage|getTexture|getTextures|getScale9Image|getScale9Texture|getMovieClip)\s*\(\s*"([^"\\]+)"\s*[,)])re");
    static const std::regex sound(R"re(\b(playSound|setMusic)\s*\(\s*"([^"\\]+)"\s*[,)])re");
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
        auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(f.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string where = fs::relative(f.path(), dir.parent_path()).string() + ":" + std::to_string(n);
            for (std::sregex_iterator it(line.begin(), line.end(), texture), end; it != end; ++it) {
                std::string call = (*it)[1];
                ids_.push_back({call == "getTextures" || call == "getMovieClip" ? "frames" : "texture",
                                (*it)[2],
                                {},
                                where});
            }
            for (std::sregex_iterator it(line.begin(), line.end(), sound), end; it != end; ++it)
                ids_.push_back({"sound", (*it)[2], {}, where});
        }
    }
}

std::vector<std::string> readPendingIds(const fs::path& file) {
    std::vector<std::string> ids;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string id;
        if (words >> id && id[0] != '#') ids.push_back(id);
    }
    return ids;
}
