// The territories and "mapBg" show the same land: every land pixel of the map belongs to a
// territory (up to the seams along the borders), no sea pixel does, and each centre has room
// for its number and marks inside its own territory. A pixel belongs to a territory when its
// alpha is 50 or more, as the map's hit test reads it. Checked in both texture sets.
#include "AtlasFile.hpp"
#include "ConquestMap.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using conquest_map::kCentres;
using conquest_map::kHitAlpha;
using conquest_map::kTerritories;

// A sub-texture put back on its untrimmed canvas.
struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // RGBA bytes, transparent where the atlas trimmed

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t alpha(int x, int y) const { return RgbaImage::alpha(at(x, y)); }
};

Canvas untrimmed(const AtlasFile& atlas, const SubTextureEntry& e) {
    Canvas c;
    c.width = e.framed ? e.frameWidth : e.width;
    c.height = e.framed ? e.frameHeight : e.height;
    c.pixels.assign(static_cast<size_t>(c.width) * c.height, 0);
    const int offX = e.framed ? -e.frameX : 0;
    const int offY = e.framed ? -e.frameY : 0;
    const RgbaImage& img = atlas.image();
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x) {
            int cx = x + offX, cy = y + offY;
            if (cx < 0 || cy < 0 || cx >= c.width || cy >= c.height) continue;
            c.pixels[static_cast<size_t>(cy) * c.width + cx] = img.at(e.x + x, e.y + y);
        }
    return c;
}

std::optional<Canvas> findTexture(const fs::path& folder, const std::string& id) {
    for (const AtlasFile& atlas : AtlasFile::loadFolder(folder))
        if (const SubTextureEntry* e = atlas.find(id)) return untrimmed(atlas, *e);
    return std::nullopt;
}

// The map's sea is blue; land, borders and terrain marks are not.
bool isSea(uint32_t p) {
    int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
    return b > r + 25 && b >= g;
}

// Grows a mask by `radius` pixels in every direction (a square neighbourhood).
std::vector<uint8_t> grow(const std::vector<uint8_t>& mask, int w, int h, int radius) {
    std::vector<uint8_t> rows(mask.size(), 0), out(mask.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[static_cast<size_t>(y) * w + x])
                for (int dx = std::max(0, x - radius); dx <= std::min(w - 1, x + radius); ++dx)
                    rows[static_cast<size_t>(y) * w + dx] = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[static_cast<size_t>(y) * w + x])
                for (int dy = std::max(0, y - radius); dy <= std::min(h - 1, y + radius); ++dy)
                    out[static_cast<size_t>(dy) * w + x] = 1;
    return out;
}

struct MapSet {
    std::string name;
    int scale = 0; // pixels per point
    std::optional<Canvas> map;
    std::vector<std::optional<Canvas>> territories;
};

MapSet loadSet(const std::string& name, const fs::path& embedded, const fs::path& textures, int scale) {
    MapSet set{name, scale, findTexture(textures, "mapBg"), {}};
    for (int i = 1; i <= kTerritories; ++i)
        set.territories.push_back(findTexture(embedded, "territory" + std::to_string(i)));
    return set;
}

class MapLand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::path built = testing_support::buildDir() / "assets";
        sets_ = new std::vector<MapSet>{
            loadSet("textures", built / "embedded", built / "textures", 2),
            loadSet("smallTextures", built / "smallEmbedded", built / "smallTextures", 1),
        };
    }
    static void TearDownTestSuite() {
        delete sets_;
        sets_ = nullptr;
    }

    // The map and every territory are there, on canvases of one size.
    static void checkComplete(const MapSet& set) {
        ASSERT_TRUE(set.map) << set.name << ": no mapBg";
        for (const auto& t : set.territories) {
            ASSERT_TRUE(t) << set.name << ": a territory is missing";
            ASSERT_EQ(t->width, set.map->width);
            ASSERT_EQ(t->height, set.map->height);
        }
    }

    // Number of territories that own each pixel of the map.
    static std::vector<uint8_t> owners(const MapSet& set) {
        const int w = set.map->width, h = set.map->height;
        std::vector<uint8_t> count(static_cast<size_t>(w) * h, 0);
        for (const auto& t : set.territories)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (t->alpha(x, y) >= kHitAlpha) ++count[static_cast<size_t>(y) * w + x];
        return count;
    }

    static std::vector<MapSet>* sets_;
};

std::vector<MapSet>* MapLand::sets_ = nullptr;

} // namespace

TEST_F(MapLand, TheLandIsCoveredUpToTheBorderSeamsAndTheSeaIsNot) {
    for (const MapSet& set : *sets_) {
        ASSERT_NO_FATAL_FAILURE(checkComplete(set));
        const int w = set.map->width, h = set.map->height, s = set.scale;
        std::vector<uint8_t> count = owners(set);
        std::vector<uint8_t> owned(count.size()), sea(count.size()), land(count.size());
        for (size_t p = 0; p < count.size(); ++p) {
            owned[p] = count[p] > 0;
            sea[p] = isSea(set.map->pixels[p]);
            land[p] = !sea[p];
        }
        // A seam may be up to 2 points wide; the coast line and the picture's frame are neither
        // land nor sea for this check.
        std::vector<uint8_t> nearOwned = grow(owned, w, h, 1 * s);
        std::vector<uint8_t> nearSea = grow(sea, w, h, 2 * s);
        std::vector<uint8_t> nearLand = grow(land, w, h, 2 * s);
        const int margin = 12 * s;
        int landPixels = 0, gaps = 0, wet = 0;
        std::string firstGap, firstWet;
        for (int y = margin; y < h - margin; ++y)
            for (int x = margin; x < w - margin; ++x) {
                size_t p = static_cast<size_t>(y) * w + x;
                std::string at = std::to_string(x) + "," + std::to_string(y);
                if (land[p] && !nearSea[p]) {
                    ++landPixels;
                    if (!nearOwned[p] && gaps++ == 0) firstGap = at;
                } else if (sea[p] && !nearLand[p] && owned[p] && wet++ == 0) {
                    firstWet = at;
                }
            }
        EXPECT_GT(landPixels, (w - 2 * margin) * (h - 2 * margin) / 3)
            << set.name << ": the map shows little land";
        EXPECT_EQ(gaps, 0) << set.name << ": land pixels no territory covers, the first at " << firstGap;
        EXPECT_EQ(wet, 0) << set.name << ": sea pixels a territory covers, the first at " << firstWet;
    }
}

TEST_F(MapLand, EachCentreHasRoomInsideItsOwnTerritory) {
    for (const MapSet& set : *sets_) {
        ASSERT_NO_FATAL_FAILURE(checkComplete(set));
        const int s = set.scale;
        for (int i = 0; i < kTerritories; ++i) {
            // the centre and everything within 8 points of it (numbers and marks sit there)
            const int cx = int(kCentres[i].x) * s / 2, cy = int(kCentres[i].y) * s / 2, r = 8 * s;
            int outside = 0, foreign = 0;
            for (int y = cy - r; y <= cy + r; ++y)
                for (int x = cx - r; x <= cx + r; ++x) {
                    if (set.territories[i]->alpha(x, y) < kHitAlpha) ++outside;
                    for (int j = 0; j < kTerritories; ++j)
                        if (j != i && set.territories[j]->alpha(x, y) >= kHitAlpha) ++foreign;
                }
            EXPECT_EQ(outside, 0) << set.name << ": territory" << i + 1 << " does not hold its centre";
            EXPECT_EQ(foreign, 0) << set.name << ": another territory reaches the centre of territory"
                                  << i + 1;
        }
    }
}
