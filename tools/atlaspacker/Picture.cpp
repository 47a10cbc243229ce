/*
 * Loads pictures into RGBA pixel arrays and finds the area worth keeping. load decodes a file,
 * converts it and hands tightly packed pixels to fromPixels, which checks the size and keeps the
 * whole area until trim narrows kept_. The pixels themselves are never cut.
 */
#include "Picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace tools {

Picture Picture::load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("cannot read picture " + path + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("cannot convert picture " + path + ": " + SDL_GetError());
    std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    // Copied row by row because pitch, the byte length of a surface row, can be larger than width
    // * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    Picture p = fromPixels(std::filesystem::path(path).stem().string(), rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return p;
}

Picture Picture::fromPixels(std::string id, int width, int height, std::vector<uint32_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height)
        throw std::runtime_error("picture " + id + " has no pixels");
    Picture p;
    p.id_ = std::move(id);
    p.width_ = width;
    p.height_ = height;
    p.rgba_ = std::move(rgba);
    p.kept_ = {0, 0, width, height};
    return p;
}

void Picture::trim() {
    // Starts with an empty box, so maxX stays -1 when no pixel has alpha above 0.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (alpha(pixel(x, y)) != 0) {
                if (x < minX) minX = x;
                if (x > maxX) maxX = x;
                if (y < minY) minY = y;
                if (y > maxY) maxY = y;
            }
    if (maxX < 0) {
        kept_ = {0, 0, width_, height_};
        return;
    }
    // Both ends are inclusive: columns 3 to 7 give a width of 5.
    kept_ = {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

} // namespace tools
