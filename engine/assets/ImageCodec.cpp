/*
 * Decodes PNG and JPEG content into Bitmaps and writes Bitmaps back to files. Both decode methods
 * open an SDL_RWops and pass it to load, which sniffs the format, reads the size from the header,
 * rewinds and lets SDL_image decode. fromSurface then copies the result into a Bitmap. Ownership
 * moves along: load closes the stream it is given, and fromSurface frees the surface. Failures
 * come back as text in Decoded::error.
 */
#include "engine/assets/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

ImageCodec::Decoded fromSurface(SDL_Surface* loaded, const std::string& what) {
    ImageCodec::Decoded out;
    if (!loaded) {
        out.error = "cannot decode " + what + ": " + IMG_GetError();
        return out;
    }
    // RGBA32 means bytes in the order R, G, B, A on either endianness, which is the layout of
    // Bitmap.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface has its own pixels, so the source can go before the result is even
    // checked.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        out.error = "cannot convert " + what + ": " + SDL_GetError();
        return out;
    }
    Bitmap bitmap(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba) == 0) {
        // Copied row by row because a surface may pad its rows: three pixels take 12 bytes, but
        // its pitch may be larger.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(bitmap.data() + static_cast<size_t>(y) * bitmap.pitch(),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(bitmap.pitch()));
        SDL_UnlockSurface(rgba);
        out.bitmap = std::move(bitmap);
    } else {
        out.error = "cannot read " + what + ": " + SDL_GetError();
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Bytes 0x01 0x02 give 258, whatever the machine's own byte order.
uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

using Size = std::pair<int64_t, int64_t>;

// Width and height from a PNG header (the IHDR chunk right after the signature).
std::optional<Size> pngSize(SDL_RWops* rw, Sint64 start) {
    // 8 bytes of signature, 4 of chunk length, 4 of chunk type at offset 12, then width at 16 and
    // height at 20.
    uint8_t head[24] = {};
    SDL_RWseek(rw, start, RW_SEEK_SET);
    if (SDL_RWread(rw, head, 1, sizeof head) != sizeof head) return std::nullopt;
    if (std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    return Size{bigEndian(head + 16, 4), bigEndian(head + 20, 4)};
}

// Width and height from a JPEG's first start-of-frame segment, walking the segments before it.
std::optional<Size> jpegSize(SDL_RWops* rw, Sint64 start) {
    // Skips the two-byte start-of-image marker.
    SDL_RWseek(rw, start + 2, RW_SEEK_SET);
    // The bound ends the walk on content that is an endless run of segments.
    for (int guard = 0; guard < 1000; ++guard) {
        uint8_t byte = 0;
        if (SDL_RWread(rw, &byte, 1, 1) != 1 || byte != 0xFF) return std::nullopt;
        uint8_t m = 0xFF;
        while (m == 0xFF) // fill bytes may stand before a marker
            if (SDL_RWread(rw, &m, 1, 1) != 1) return std::nullopt;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue; // markers without a length
        if (m == 0xD9 || m == 0xDA) return std::nullopt;     // image end or data before any frame
        uint8_t len[2];
        if (SDL_RWread(rw, len, 1, 2) != 2) return std::nullopt;
        const uint32_t length = bigEndian(len, 2);
        // C4, C8 and CC lie within the range but do not start a frame.
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            // One byte of precision, then height before width: 08 01 E0 02 80 is 640 wide and 480
            // high.
            uint8_t sof[5];
            if (SDL_RWread(rw, sof, 1, 5) != 5) return std::nullopt;
            return Size{bigEndian(sof + 3, 2), bigEndian(sof + 1, 2)};
        }
        // The length counts its own two bytes, so 16 means 14 more to skip, and less than 2 is
        // malformed.
        if (length < 2 || SDL_RWseek(rw, length - 2, RW_SEEK_CUR) < 0) return std::nullopt;
    }
    return std::nullopt;
}

// Closes the stream, so load can return this directly.
ImageCodec::Decoded refused(SDL_RWops* rw, const std::string& what, const std::string& why) {
    SDL_RWclose(rw);
    return {std::nullopt, "cannot decode " + what + ": " + why};
}

// Only PNG and JPEG are decoded, chosen by the content (never by a name), and only once the
// header's size is known and within the cap: the image library would take any format it knows.
ImageCodec::Decoded load(SDL_RWops* rw, const std::string& what) {
    if (!rw) return fromSurface(nullptr, what);
    // The picture need not begin at offset 0, so later seeks are relative to this position.
    const Sint64 start = SDL_RWtell(rw);
    uint8_t head[8] = {};
    const size_t got = SDL_RWread(rw, head, 1, sizeof head);
    const ImageCodec::Format format = ImageCodec::sniff(head, got);
    if (format == ImageCodec::Format::Other) return refused(rw, what, "not a PNG or JPEG picture");
    std::optional<Size> size = format == ImageCodec::Format::Png ? pngSize(rw, start) : jpegSize(rw, start);
    if (!size) return refused(rw, what, "its header gives no picture size");
    if (size->first <= 0 || size->second <= 0 || size->first * size->second > ImageCodec::kMaxPixels)
        return refused(rw, what,
                       std::to_string(size->first) + "x" + std::to_string(size->second) +
                           " pixels is too large");
    // The loader must see the signature again, which sniffing and the size check have read past.
    SDL_RWseek(rw, start, RW_SEEK_SET);
    SDL_Surface* loaded = format == ImageCodec::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // These loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    return fromSurface(loaded, what);
}

// A surface that shares the bitmap's pixels; valid while the bitmap lives.
SDL_Surface* wrap(const Bitmap& bitmap) {
    // The const_cast is only for SDL's signature; the save methods below just read the pixels.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.data()), bitmap.width(),
                                              bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

ImageCodec::Format ImageCodec::sniff(const void* data, size_t size) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Null data counts as Other; a short read simply fails the length tests below.
    if (!bytes) return Format::Other;
    if (size >= sizeof png && std::memcmp(bytes, png, sizeof png) == 0) return Format::Png;
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    return Format::Other;
}

ImageCodec::Decoded ImageCodec::decodeFile(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return {std::nullopt, "cannot decode " + path + ": " + SDL_GetError()};
    return load(rw, path);
}

ImageCodec::Decoded ImageCodec::decodeMemory(const void* data, size_t size) {
    // SDL takes the size as an int, so larger buffers are turned away before the cast.
    if (!data || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {std::nullopt, "cannot decode image: no data"};
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return load(rw, "image in memory");
}

std::string ImageCodec::savePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) return "cannot write " + path + ": empty bitmap";
    SDL_Surface* s = wrap(bitmap);
    if (!s) return std::string("cannot write ") + path + ": " + SDL_GetError();
    int rc = IMG_SavePNG(s, path.c_str());
    // Frees only the wrapper; SDL leaves pixels it did not allocate to their owner, the bitmap.
    SDL_FreeSurface(s);
    return rc == 0 ? std::string() : "cannot write " + path + ": " + IMG_GetError();
}

// JPEG has no alpha channel, so transparency is lost in the written file.
std::string ImageCodec::saveJpeg(const Bitmap& bitmap, const std::string& path, int quality) {
    if (bitmap.empty()) return "cannot write " + path + ": empty bitmap";
    SDL_Surface* s = wrap(bitmap);
    if (!s) return std::string("cannot write ") + path + ": " + SDL_GetError();
    int rc = IMG_SaveJPG(s, path.c_str(), std::clamp(quality, 0, 100));
    SDL_FreeSurface(s);
    return rc == 0 ? std::string() : "cannot write " + path + ": " + IMG_GetError();
}

} // namespace engine
