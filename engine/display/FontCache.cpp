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

FontCache::~FontCache() {
    for (auto& e : entries_) TTF_CloseFont(e.font);
    entries_.clear();
    if (initialised_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& file, int pixelSize, bool emboldened) {
    if (file.empty() || pixelSize <= 0) return nullptr;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->size == pixelSize && it->bold == emboldened && it->file == file) {
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().font;
        }
    }
    if (!initialised_) {
        if (failedInit_) return nullptr;
        if (TTF_Init() != 0) {
            failedInit_ = true;
            reportError("fonts", std::string("cannot start the font renderer: ") + TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        static std::set<std::string> reported;
        if (reported.insert(file).second) reportError("fonts", "cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    entries_.push_front({file, pixelSize, emboldened, font});
    while (entries_.size() > kMaxFonts) {
        TTF_CloseFont(entries_.back().font);
        entries_.pop_back();
    }
    return font;
}

} // namespace engine
