#pragma once
#include "MaxRectsPacker.hpp"
#include "Picture.hpp"

#include <string>
#include <vector>

namespace tools {

struct PackOptions {
    int padding = 2;    // transparent pixels between pictures
    int extrude = 1;    // edge pixels repeated around each picture against filtering bleed
    int maxSize = 4096; // largest page side
};

struct Placement {
    const Picture* picture = nullptr;
    Rect region; // where the kept part of the picture lies in the page
};

struct Page {
    int width = 1;
    int height = 1;
    std::vector<Placement> placements;
};

// Packs pictures into as few pages as it can and writes each page as <base>.png + <base>.xml
// (later pages <base>_1, <base>_2, ...).
class AtlasWriter {
public:
    explicit AtlasWriter(PackOptions options) : options_(options) {}

    // Throws std::runtime_error when a picture is larger than a page or ids repeat.
    std::vector<Page> pack(const std::vector<Picture>& pictures) const;
    // Writes the pages; removes stale later pages of an earlier run. Throws on a write failure.
    void write(const std::vector<Page>& pages, const std::string& base) const;

    static std::string pageBase(const std::string& base, size_t index);

private:
    bool fillPage(std::vector<const Picture*>& rest, int w, int h, bool partial, Page& page) const;
    std::string describe(const Page& page, const std::string& imageFile) const;
    void paint(const Page& page, std::vector<uint32_t>& pixels) const;

    PackOptions options_;
};

} // namespace tools
