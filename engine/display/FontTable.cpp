/*
 * Turns a font name and a bold flag into a font file found on disk, or an empty path. Names map to
 * a regular and a bold file, set by the constructor, setFont() or loadTable(), and a later entry
 * replaces an earlier one of the same name. faceFor() tries the name's pair, then the default
 * font's, then the last resort; locate() asks the disk at each try, so nothing found or missed is
 * remembered.
 */
#include "engine/display/FontTable.hpp"
#include "engine/core/ErrorReport.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace engine {
namespace {

const char* kDefaultFont = "Myriad";
const FontTable::Faces kLastResort{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

} // namespace

FontTable::FontTable() {
    // Myriad Pro Condensed and Myriad Pro Bold Condensed are matched by DejaVu Sans Condensed;
    // "MyriadBold" and "MyriadBoldCond" are the same face under two names.
    fonts_["Myriad"] = {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"};
    // The bold file stands in both places, so this name looks bold whatever `bold` says.
    fonts_["MyriadBold"] = {"DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"};
    fonts_["MyriadBoldCond"] = {"DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"};
    fonts_["Helvetica"] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    if (const char* dir = std::getenv("THANE_FONT_DIR"); dir && *dir) folders_.push_back(dir);
    folders_.push_back("/usr/share/fonts/truetype/dejavu");
    folders_.push_back("/usr/share/fonts/dejavu");
}

FontTable& FontTable::instance() {
    static FontTable table;
    return table;
}

void FontTable::setFont(const std::string& name, Faces faces) {
    fonts_[name] = std::move(faces);
}

void FontTable::addSearchFolder(const std::string& folder) {
    // The folder added last is searched first, ahead of the environment's and the system's.
    folders_.insert(folders_.begin(), folder);
}

std::string FontTable::locate(const std::string& file) const {
    if (file.empty()) return {};
    std::error_code ec;
    fs::path p(file);
    // An absolute path skips the folders. With `ec`, a check that fails counts as not found
    // instead of throwing.
    if (p.is_absolute()) return fs::exists(p, ec) ? file : std::string();
    for (const auto& dir : folders_) {
        fs::path candidate = fs::path(dir) / p;
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return {};
}

FontTable::Face FontTable::faceFor(const std::string& name, bool bold) const {
    // Shared by all calls, so each message appears once per name; the "file:" and "name:" prefixes
    // keep the two kinds of message apart.
    static std::set<std::string> reported;
    auto pick = [&](const Faces& f) -> Face {
        if (!bold) return {locate(f.regular), false};
        if (!f.bold.empty())
            if (std::string found = locate(f.bold); !found.empty()) return {found, false};
        std::string regular = locate(f.regular);
        // A regular file that is itself bold, such as "X-Bold.ttf", is not emboldened a second
        // time.
        bool alreadyBold = fs::path(regular).stem().string().find("Bold") != std::string::npos;
        return {regular, !regular.empty() && !alreadyBold};
    };
    auto it = fonts_.find(name);
    if (it != fonts_.end()) {
        if (Face found = pick(it->second); !found.file.empty()) return found;
        if (reported.insert("file:" + name).second)
            reportError("fonts", "no file for font \"" + name + "\"; using the default font");
    } else if (reported.insert("name:" + name).second) {
        reportError("fonts", "unknown font \"" + name + "\"; using the default font");
    }
    auto def = fonts_.find(kDefaultFont);
    if (def != fonts_.end())
        if (Face found = pick(def->second); !found.file.empty()) return found;
    // Reached when the default entry's files cannot be found either, for instance after setFont()
    // pointed it elsewhere. The file may still come back empty.
    return pick(kLastResort);
}

int FontTable::loadTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        reportError("fonts", "cannot read the font table " + path);
        return 0;
    }
    const fs::path folder = fs::path(path).parent_path();
    auto trim = [](std::string s) {
        size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
        return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    int taken = 0, lineNo = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNo;
        // Cut before the blank check, so a line holding just a comment is skipped without a
        // report.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (trim(line).empty()) continue;
        size_t eq = line.find('=');
        std::string name = eq == std::string::npos ? "" : trim(line.substr(0, eq));
        std::string file = eq == std::string::npos ? "" : trim(line.substr(eq + 1));
        std::error_code ec;
        // Joining with an absolute `file` drops the folder and gives that file alone.
        fs::path regular = folder / file;
        if (name.empty() || file.empty() || !fs::exists(regular, ec)) {
            reportError("fonts", path + ":" + std::to_string(lineNo) +
                                     ": skipped (expected \"name = file\" of a file beside the table)");
            continue;
        }
        // "A.ttf" leads to "A-Bold.ttf"; when that is missing the bold name stays empty and
        // faceFor() emboldens the regular file.
        fs::path bold = folder / (regular.stem().string() + "-Bold" + regular.extension().string());
        fonts_[name] = {regular.string(), fs::exists(bold, ec) ? bold.string() : std::string()};
        ++taken;
    }
    return taken;
}

} // namespace engine
