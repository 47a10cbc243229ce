/*
 * Turns pixels into PNG or JPEG bytes in memory by giving SDL_image a stream whose callbacks write
 * into a string instead of a file. The Bitmap overloads wrap the pixels in a temporary surface and
 * pass it to the SDL_Surface overloads, which differ in the save function they hand to encode().
 * encode() builds the stream, runs the save and moves the string out. A null surface takes the
 * same path and comes back as the error "no bitmap".
 */
#include "engine/system/ImageEncoder.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// An SDL stream that appends everything written to a string.
struct GrowingBuffer {
    std::string bytes;
    size_t position = 0;
};

// Overwrites from the current position and grows the string only by what passes its end: with 10
// bytes held and position 8, writing 4 gives 12 bytes. After a seek past the end, resize fills the
// gap with zeros.
size_t SDLCALL bufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    if (buffer->position + n > buffer->bytes.size()) buffer->bytes.resize(buffer->position + n);
    std::memcpy(buffer->bytes.data() + buffer->position, data, n);
    buffer->position += n;
    return count;
}

Sint64 SDLCALL bufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer->position)
                                          : static_cast<Sint64>(buffer->bytes.size());
    Sint64 target = base + offset;
    // A target before the start is refused and the position stays; one past the end is accepted,
    // and the string grows only at the next write.
    if (target < 0) return -1;
    buffer->position = static_cast<size_t>(target);
    return target;
}

Sint64 SDLCALL bufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<GrowingBuffer*>(rw->hidden.unknown.data1)->bytes.size());
}

size_t SDLCALL bufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Frees the SDL_RWops alone; the string belongs to encode(), which still needs it after the save
// has closed the stream.
int SDLCALL bufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

template <class Save>
std::optional<std::string> encode(SDL_Surface* bitmap, std::string* error, Save save) {
    if (!bitmap) {
        if (error) *error = "no bitmap";
        return std::nullopt;
    }
    GrowingBuffer buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream points at a local, so it must be closed before this function returns; the save
    // functions do that because they are passed 1 as their free flag.
    rw->hidden.unknown.data1 = &buffer;
    rw->write = bufferWrite;
    rw->read = bufferRead;
    rw->seek = bufferSeek;
    rw->size = bufferSize;
    rw->close = bufferClose;
    if (save(bitmap, rw) != 0) { // closes the stream in every case
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    return std::move(buffer.bytes);
}

// The bitmap's pixels seen as a surface (no copy); null for an empty bitmap.
SDL_Surface* surfaceOf(const Bitmap& bitmap) {
    if (bitmap.empty()) return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.data()), bitmap.width(),
                                              bitmap.height(), 32, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32);
}

} // namespace

std::optional<std::string> ImageEncoder::encodePng(const Bitmap& bitmap, std::string* error) {
    SDL_Surface* surface = surfaceOf(bitmap);
    auto bytes = encodePng(surface, error);
    // SDL_FreeSurface accepts null, and it leaves the pixels alone because the surface only
    // borrowed them from the bitmap.
    SDL_FreeSurface(surface);
    return bytes;
}

std::optional<std::string> ImageEncoder::encodeJpeg(const Bitmap& bitmap, int quality, std::string* error) {
    SDL_Surface* surface = surfaceOf(bitmap);
    auto bytes = encodeJpeg(surface, quality, error);
    SDL_FreeSurface(surface);
    return bytes;
}

std::optional<std::string> ImageEncoder::encodePng(SDL_Surface* bitmap, std::string* error) {
    return encode(bitmap, error, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::string> ImageEncoder::encodeJpeg(SDL_Surface* bitmap, int quality, std::string* error) {
    quality = std::clamp(quality, 0, 100);
    return encode(bitmap, error,
                  [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

} // namespace engine
