#pragma once
#include "engine/assets/Bitmap.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// PNG and JPEG decoding and encoding through SDL2_image. Decoding takes PNG and JPEG only, known by
// their first bytes whatever a file is called; any other content is refused with a clear error.
class ImageCodec {
public:
    enum class Format { Png, Jpeg, Other };
    struct Decoded {
        std::optional<Bitmap> bitmap;
        std::string error; // why decoding failed, when there is no bitmap
        bool ok() const { return bitmap.has_value(); }
    };

    // Pictures larger than this many pixels (by their header) are refused before they are
    // decoded, so a small compressed file cannot expand into a huge bitmap.
    static constexpr int64_t kMaxPixels = 4096LL * 4096LL;

    // The format by the first bytes of the content.
    static Format sniff(const void* data, size_t size);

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
