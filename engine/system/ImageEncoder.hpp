#pragma once
#include "engine/assets/Bitmap.hpp"

#include <SDL.h>

#include <optional>
#include <string>

namespace engine {

// Encodes bitmaps as PNG or JPEG bytes, for the disk cache (written with AppStorage::writeFile).
class ImageEncoder {
public:
    static std::optional<std::string> encodePng(const Bitmap& bitmap, std::string* error = nullptr);
    static std::optional<std::string> encodeJpeg(const Bitmap& bitmap, int quality,
                                                 std::string* error = nullptr);

    // The encoded bytes; nothing (with `error` set) when the bitmap cannot be encoded.
    static std::optional<std::string> encodePng(SDL_Surface* bitmap, std::string* error = nullptr);
    // `quality` from 0 to 100; values outside are clamped.
    static std::optional<std::string> encodeJpeg(SDL_Surface* bitmap, int quality,
                                                 std::string* error = nullptr);
};

} // namespace engine
