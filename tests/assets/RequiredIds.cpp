/*
 * Gathers the ids the game needs from two sources into the one vector ids_: a hand-kept list and
 * the literals found in C++ sources. Both methods append, so they may run in either order or
 * repeatedly, and duplicates stay. Lines of the list that do not parse go to errors_ instead,
 * while the scan adds no errors. The reader of pending ids stands apart and shares no state with
 * the class.
 */
#include "RequiredIds.hpp"

#include <cctype>
#include <fstream>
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
    // Counting happens in the loop header, so skipped blank and comment lines still advance n and
    // the reported number is the one an editor shows.
    for (int n = 1; std::getline(in, line); ++n) {
        std::istringstream words(line);
        RequiredId r;
        if (!(words >> r.kind) || r.kind[0] == '#') continue;
        r.where = file.filename().string() + ":" + std::to_string(n);
        double v;
        words >> r.id;
        while (words >> v) r.numbers.push_back(v);
        // The number loop ends either at the end of the line or at a word that is no number, and
        // eof() tells the two apart. "texture two words" takes "two" as the id, stops at "words"
        // and is refused.
        bool ok = kinds.count(r.kind) && !r.id.empty() && words.eof() &&
                  (r.kind == "grid" ? r.numbers.size() == 4 : r.numbers.empty());
        if (!ok)
            errors_.push_back(r.where + ": cannot read '" + line + "'");
        else
            ids_.push_back(r);
    }
}

namespace {

// Calls in a line to one of `names` whose first argument is a plain string literal:
// (name, literal) in the order they stand, as in `getImage("coin")` or `playSound("clickSnd", x)`.
std::vector<std::pair<std::string, std::string>> literalCalls(const std::string& line,
                                                              const std::vector<std::string>& names) {
    // The cast matters: isalnum is undefined for a negative char, such as a byte of UTF-8 text.
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto skipBlanks = [&line](std::size_t at) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        return at;
    };
    std::vector<std::pair<std::string, std::string>> calls;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A name counts when it starts a word, not as the tail of a longer identifier.
        if (i > 0 && isWord(line[i - 1])) continue;
        for (const std::string& name : names) {
            if (line.compare(i, name.size(), name) != 0) continue;
            std::size_t open = skipBlanks(i + name.size());
            // Demanding the bracket here keeps "getTexture" from matching the start of
            // "getTextures(".
            if (open >= line.size() || line[open] != '(') continue;
            std::size_t quote = skipBlanks(open + 1);
            if (quote >= line.size() || line[quote] != '"') continue;
            std::size_t end = quote + 1;
            while (end < line.size() && line[end] != '"' && line[end] != '\\') ++end;
            if (end >= line.size() || line[end] != '"' || end == quote + 1) continue;
            std::size_t after = skipBlanks(end + 1);
            // The literal must be the whole argument: in getImage("flag_" + code) a '+' follows,
            // so the part is dropped.
            if (after >= line.size() || (line[after] != ',' && line[after] != ')')) continue;
            calls.emplace_back(name, line.substr(quote + 1, end - quote - 1));
        }
    }
    return calls;
}

} // namespace

void RequiredIds::scanSources(const fs::path& dir) {
    if (!fs::is_directory(dir)) return;
    static const std::vector<std::string> textureCalls = {
        "getImage", "getTexture", "getTextures", "getScale9Image", "getScale9Texture", "getMovieClip"};
    static const std::vector<std::string> soundCalls = {"playSound", "setMusic"};
    for (const auto& f : fs::recursive_directory_iterator(dir)) {
        auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".hpp") continue;
        std::ifstream in(f.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            // Paths are relative to the parent of dir, so they begin with the scanned folder's own
            // name.
            std::string where = fs::relative(f.path(), dir.parent_path()).string() + ":" + std::to_string(n);
            for (const auto& [call, id] : literalCalls(line, textureCalls))
                ids_.push_back(
                    {call == "getTextures" || call == "getMovieClip" ? "frames" : "texture", id, {}, where});
            for (const auto& [call, id] : literalCalls(line, soundCalls))
                ids_.push_back({"sound", id, {}, where});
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
