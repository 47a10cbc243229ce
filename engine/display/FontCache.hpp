#pragma once
#include <SDL_ttf.h>

#include <list>
#include <string>

namespace engine {

// Open SDL_ttf fonts by file and pixel size, the least recently used closed beyond a limit.
class FontCache {
public:
    static FontCache& instance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be opened (reported once per file). Emboldened fonts draw bolder
    // glyphs than the file has.
    TTF_Font* get(const std::string& file, int pixelSize, bool emboldened = false);

private:
    FontCache() = default;
    struct Entry {
        std::string file;
        int size;
        bool bold;
        TTF_Font* font;
    };
    std::list<Entry> entries_; // most recently used first
    bool initialised_ = false;
    bool failedInit_ = false;
};

} // namespace engine
