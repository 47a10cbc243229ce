#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A built atlas page read back for checks: its sub-textures and its RGBA pixels.
struct SubTextureEntry {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool framed = false;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // bytes R, G, B, A in memory order

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    static uint8_t alpha(uint32_t p) { return static_cast<uint8_t>(p >> 24); }
    // Reads a PNG or JPEG; an empty image (width 0) when it cannot be read.
    static RgbaImage load(const std::filesystem::path& file);
    // Writes a PNG; false on failure.
    bool savePng(const std::filesystem::path& file) const;
};

class AtlasFile {
public:
    // Reads <xml> and the picture its imagePath names; error() tells what went wrong.
    static AtlasFile load(const std::filesystem::path& xml);
    // Every atlas description (*.xml) in a folder, sorted by file name.
    static std::vector<AtlasFile> loadFolder(const std::filesystem::path& dir);

    const std::string& error() const { return error_; }
    const std::filesystem::path& xmlPath() const { return xml_; }
    const std::string& imagePath() const { return imagePath_; }
    const std::vector<SubTextureEntry>& entries() const { return entries_; }
    const RgbaImage& image() const { return image_; }
    const SubTextureEntry* find(const std::string& name) const;

private:
    std::filesystem::path xml_;
    std::string imagePath_;
    std::vector<SubTextureEntry> entries_;
    RgbaImage image_;
    std::string error_;
};
