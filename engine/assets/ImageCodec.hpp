#pragma once
#include "engine/assets/Bitmap.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// PNG and JPEG decoding and encoding through SDL2_image.
class ImageCodec {
public:
    struct Decoded {
        std::optional<Bitmap> bitmap;
        std::string error; // why decoding failed, when there is no bitmap
        bool ok() const { return bitmap.has_value(); }
    };

    // Pictures larger than this many pixels are refused before they are decoded, so a small
    // compressed file cannot expand into a huge bitmap.
    static constexpr int64_t kMaxPixels = 4096LL * 4096LL;

    static Decoded decodeFile(const std::string& path);
    static Decoded decodeMemory(const void* data, size_t size);
    static Decoded decodeMemory(const std::vector<uint8_t>& bytes) {
        return decodeMemory(bytes.data(), bytes.size());
    }

    // Each returns an empty string on success, else what went wrong.
    static std::string savePng(const Bitmap& bitmap, const std::string& path);
    // quality 0..100 (clamped).
    static std::string saveJpeg(const Bitmap& bitmap, const std::string& path, int quality);
};

} // namespace engine
