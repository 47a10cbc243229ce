/*
 * Hands out shared open fonts, found by a linear scan of a list in order of use and opened on a
 * miss. The font library starts with the first miss and is shared by the fonts made after it. A
 * hit and a newly opened font both end up at the front of the list.
 */
#include "engine/display/FontCache.hpp"
#include "engine/core/ErrorReport.hpp"

#include <set>

namespace engine {
namespace {

constexpr size_t kMaxFonts = 64;

} // namespace

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

std::shared_ptr<Font> FontCache::get(const std::string& file, int pixelSize, bool emboldened) {
    if (file.empty() || pixelSize <= 0) return nullptr;
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it) {
        const Font& f = **it;
        if (f.pixelSize() == pixelSize && f.emboldened() == emboldened && f.file() == file) {
            // Relinks the node in place, so `it` stays valid and no entry is copied.
            fonts_.splice(fonts_.begin(), fonts_, it);
            return fonts_.front();
        }
    }
    if (!library_) {
        if (failedInit_) return nullptr;
        library_ = Font::makeLibrary();
        if (!library_) {
            failedInit_ = true;
            reportError("fonts", "cannot start the font renderer");
            return nullptr;
        }
    }
    std::shared_ptr<Font> font(new Font(library_, file, pixelSize, emboldened));
    // A font that fails to open is not cached, so a later call tries the file again.
    if (!font->open()) {
        static std::set<std::string> reported;
        if (reported.insert(file).second) reportError("fonts", "cannot open " + file);
        return nullptr;
    }
    fonts_.push_front(font);
    while (fonts_.size() > kMaxFonts) fonts_.pop_back();
    return font;
}

} // namespace engine
