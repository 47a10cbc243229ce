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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        out.error = "cannot convert " + what + ": " + SDL_GetError();
        return out;
    }
    Bitmap bitmap(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba) == 0) {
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

uint32_t bigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Width and height from a PNG or JPEG header, without decoding; nullopt for other formats or a
// header that cannot be read (the decoder then decides). The stream is left where it was.
std::optional<std::pair<int64_t, int64_t>> peekSize(SDL_RWops* rw) {
    const Sint64 start = SDL_RWtell(rw);
    auto rewind = [&] { SDL_RWseek(rw, start, RW_SEEK_SET); };
    uint8_t head[24] = {};
    if (SDL_RWread(rw, head, 1, sizeof head) != sizeof head) return rewind(), std::nullopt;
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, png, 8) == 0) {
        rewind();
        return std::make_pair(int64_t(bigEndian(head + 16, 4)), int64_t(bigEndian(head + 20, 4)));
    }
    if (head[0] != 0xFF || head[1] != 0xD8) return rewind(), std::nullopt;
    // JPEG: walk the segments to the first start-of-frame marker.
    SDL_RWseek(rw, start + 2, RW_SEEK_SET);
    for (int guard = 0; guard < 1000; ++guard) {
        uint8_t marker[4];
        if (SDL_RWread(rw, marker, 1, 4) != 4 || marker[0] != 0xFF) break;
        const uint8_t m = marker[1];
        const uint32_t length = bigEndian(marker + 2, 2);
        const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            uint8_t sof[5];
            if (SDL_RWread(rw, sof, 1, 5) != 5) break;
            rewind();
            return std::make_pair(int64_t(bigEndian(sof + 3, 2)), int64_t(bigEndian(sof + 1, 2)));
        }
        if (length < 2 || SDL_RWseek(rw, length - 2, RW_SEEK_CUR) < 0) break;
    }
    rewind();
    return std::nullopt;
}

ImageCodec::Decoded load(SDL_RWops* rw, const std::string& what) {
    if (!rw) return fromSurface(nullptr, what);
    if (auto size = peekSize(rw); size && size->first * size->second > ImageCodec::kMaxPixels) {
        SDL_RWclose(rw);
        return {std::nullopt, "cannot decode " + what + ": " + std::to_string(size->first) + "x" +
                                  std::to_string(size->second) + " pixels is too large"};
    }
    return fromSurface(IMG_Load_RW(rw, 1), what);
}

// A surface that shares the bitmap's pixels; valid while the bitmap lives.
SDL_Surface* wrap(const Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.data()), bitmap.width(),
                                              bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

ImageCodec::Decoded ImageCodec::decodeFile(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return {std::nullopt, "cannot decode " + path + ": " + SDL_GetError()};
    return load(rw, path);
}

ImageCodec::Decoded ImageCodec::decodeMemory(const void* data, size_t size) {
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
    SDL_FreeSurface(s);
    return rc == 0 ? std::string() : "cannot write " + path + ": " + IMG_GetError();
}

std::string ImageCodec::saveJpeg(const Bitmap& bitmap, const std::string& path, int quality) {
    if (bitmap.empty()) return "cannot write " + path + ": empty bitmap";
    SDL_Surface* s = wrap(bitmap);
    if (!s) return std::string("cannot write ") + path + ": " + SDL_GetError();
    int rc = IMG_SaveJPG(s, path.c_str(), std::clamp(quality, 0, 100));
    SDL_FreeSurface(s);
    return rc == 0 ? std::string() : "cannot write " + path + ": " + IMG_GetError();
}

} // namespace engine
