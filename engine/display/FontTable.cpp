#include "engine/display/FontTable.hpp"
#include "engine/core/ErrorReport.hpp"

#include <cstdlib>
#include <filesystem>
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

void FontTable::setFont(const std::string& name, Faces faces) { fonts_[name] = std::move(faces); }

void FontTable::addSearchFolder(const std::string& folder) { folders_.insert(folders_.begin(), folder); }

std::string FontTable::locate(const std::string& file) const {
    if (file.empty()) return {};
    std::error_code ec;
    fs::path p(file);
    if (p.is_absolute()) return fs::exists(p, ec) ? file : std::string();
    for (const auto& dir : folders_) {
        fs::path candidate = fs::path(dir) / p;
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return {};
}

std::string FontTable::fileFor(const std::string& name, bool bold) const {
    static std::set<std::string> reported;
    auto pick = [&](const Faces& f) { return locate(bold ? f.bold : f.regular); };
    auto it = fonts_.find(name);
    if (it != fonts_.end()) {
        if (std::string found = pick(it->second); !found.empty()) return found;
        if (reported.insert("file:" + name).second)
            reportError("fonts", "no file for font \"" + name + "\"; using the default font");
    } else if (reported.insert("name:" + name).second) {
        reportError("fonts", "unknown font \"" + name + "\"; using the default font");
    }
    auto def = fonts_.find(kDefaultFont);
    if (def != fonts_.end())
        if (std::string found = pick(def->second); !found.empty()) return found;
    return pick(kLastResort);
}

} // namespace engine
