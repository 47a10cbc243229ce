#include "engine/assets/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>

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

// A surface that shares the bitmap's pixels; valid while the bitmap lives.
SDL_Surface* wrap(const Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.data()), bitmap.width(),
                                              bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

ImageCodec::Decoded ImageCodec::decodeFile(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()), path);
}

ImageCodec::Decoded ImageCodec::decodeMemory(const void* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {std::nullopt, "cannot decode image: no data"};
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return fromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, "image in memory");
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
