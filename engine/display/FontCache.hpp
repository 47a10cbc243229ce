#pragma once
#include "engine/display/Font.hpp"

#include <list>
#include <memory>
#include <string>

namespace engine {

// Open fonts by file and pixel size, the least recently used let go beyond a limit (those still
// held elsewhere stay open for their holders).
class FontCache {
public:
    static FontCache& instance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the file cannot be opened (reported once per file). Emboldened fonts draw bolder
    // glyphs than the file has.
    std::shared_ptr<Font> get(const std::string& file, int pixelSize, bool emboldened = false);

private:
    FontCache() = default;
    std::shared_ptr<FontLibrary> library_;
    bool failedInit_ = false;
    std::list<std::shared_ptr<Font>> fonts_; // most recently used first
};

} // namespace engine
