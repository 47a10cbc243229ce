/*
 * Reads atlas descriptions and their pictures back into plain data, and writes pictures as PNG. A
 * folder is loaded atlas by atlas: the XML gives the entries and the name of the picture, which is
 * then decoded to RGBA pixels. Failures are returned, not thrown: an unreadable picture has width
 * 0, which becomes the atlas's error text, so callers must look at error() before using the
 * pixels.
 */
#include "AtlasFile.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

RgbaImage RgbaImage::load(const std::filesystem::path& file) {
    RgbaImage img;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return img;
    // Whatever the file's own format, the pixels end up as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * rgba->w],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return img;
}

bool RgbaImage::savePng(const std::filesystem::path& file) const {
    // The surface borrows this buffer through a non-const pointer, so the copy must outlive it.
    std::vector<uint32_t> copy = pixels;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

AtlasFile AtlasFile::load(const std::filesystem::path& xml) {
    AtlasFile atlas;
    atlas.xml_ = xml;
    pugi::xml_document doc;
    auto parsed = doc.load_file(xml.c_str());
    if (!parsed) {
        atlas.error_ = xml.string() + ": " + parsed.description();
        return atlas;
    }
    auto root = doc.child("TextureAtlas");
    if (!root) {
        atlas.error_ = xml.string() + ": no TextureAtlas root";
        return atlas;
    }
    atlas.imagePath_ = root.attribute("imagePath").as_string();
    for (auto st : root.children("SubTexture")) {
        SubTextureEntry e;
        e.name = st.attribute("name").as_string();
        e.x = st.attribute("x").as_int();
        e.y = st.attribute("y").as_int();
        e.width = st.attribute("width").as_int();
        e.height = st.attribute("height").as_int();
        // The presence of frameX marks a trimmed entry; absent numbers read as 0.
        e.framed = !st.attribute("frameX").empty();
        e.frameX = st.attribute("frameX").as_int();
        e.frameY = st.attribute("frameY").as_int();
        e.frameWidth = st.attribute("frameWidth").as_int();
        e.frameHeight = st.attribute("frameHeight").as_int();
        atlas.entries_.push_back(e);
    }
    atlas.image_ = RgbaImage::load(xml.parent_path() / atlas.imagePath_);
    // The entries stay filled in even when the picture fails.
    if (atlas.image_.width == 0) atlas.error_ = xml.string() + ": cannot read " + atlas.imagePath_;
    return atlas;
}

std::vector<AtlasFile> AtlasFile::loadFolder(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> xmls;
    if (std::filesystem::is_directory(dir))
        for (const auto& f : std::filesystem::directory_iterator(dir))
            if (f.path().extension() == ".xml") xmls.push_back(f.path());
    // Directory iteration has no fixed order.
    std::sort(xmls.begin(), xmls.end());
    std::vector<AtlasFile> atlases;
    for (const auto& x : xmls) atlases.push_back(load(x));
    return atlases;
}

// The pointer leads into this atlas and must not outlive it.
const SubTextureEntry* AtlasFile::find(const std::string& name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}
