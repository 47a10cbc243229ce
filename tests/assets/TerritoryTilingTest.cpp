// The conquest territories tile the map: no pixel belongs to two of them, no hole is left
// between them, and each one holds its centre. The map's hit test reads these alpha values.
#include "AtlasFile.hpp"
#include "ConquestMap.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace fs = std::filesystem;

namespace {

using conquest_map::kCentres;
using conquest_map::kHitAlpha;
using conquest_map::kTerritories;

// Both vectors are row by row, with pixel (x, y) at y * width + x. A width of 0 means that no
// territory has been found yet.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> count; // territories with alpha >= 50 on each pixel
    std::vector<int8_t> owner;  // the last such territory, -1 for none
    std::vector<std::string> problems;
};

// Lays every territory into its untrimmed frame (the map's coordinates).
Coverage cover(const AtlasFile& atlas) {
    Coverage c;
    for (int i = 0; i < kTerritories; ++i) {
        const SubTextureEntry* e = atlas.find("territory" + std::to_string(i + 1));
        if (!e) {
            c.problems.push_back("territory" + std::to_string(i + 1) + " is missing");
            continue;
        }
        int fw = e->framed ? e->frameWidth : e->width, fh = e->framed ? e->frameHeight : e->height;
        // The first territory found sets the size of the whole map.
        if (c.width == 0) {
            c.width = fw;
            c.height = fh;
            c.count.assign(static_cast<size_t>(fw) * fh, 0);
            c.owner.assign(static_cast<size_t>(fw) * fh, -1);
        }
        // Another frame size would make the index below point at wrong pixels, so such a territory
        // is reported and left out.
        if (fw != c.width || fh != c.height) {
            c.problems.push_back(e->name + " has another frame than territory1");
            continue;
        }
        // The frame offset is stored as zero or negative, so its negation is where the trimmed
        // picture sits: a frameX of -12 puts it 12 pixels from the left.
        int ox = e->framed ? -e->frameX : 0, oy = e->framed ? -e->frameY : 0;
        for (int y = 0; y < e->height; ++y)
            for (int x = 0; x < e->width; ++x)
                if (RgbaImage::alpha(atlas.image().at(e->x + x, e->y + y)) >= kHitAlpha) {
                    size_t at = static_cast<size_t>(oy + y) * c.width + ox + x;
                    ++c.count[at];
                    c.owner[at] = static_cast<int8_t>(i);
                }
    }
    return c;
}

// Uncovered pixels that the sea around the map cannot reach once every territory is grown by
// `grow` pixels: gaps between neighbours wider than twice that, or holes inside the land.
int enclosedHoles(const Coverage& c, int grow, int& sampleX, int& sampleY) {
    const int w = c.width, h = c.height;
    // Growth reads c.count and writes here, so grown pixels do not grow again.
    std::vector<uint8_t> land(c.count.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.count[static_cast<size_t>(y) * w + x])
                for (int dy = -grow; dy <= grow; ++dy)
                    for (int dx = -grow; dx <= grow; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        // Grows by a disc, not a square: with grow 1 a pixel gains its four direct
                        // neighbours and no diagonal ones.
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && dx * dx + dy * dy <= grow * grow)
                            land[static_cast<size_t>(ny) * w + nx] = 1;
                    }
    std::vector<uint8_t> sea(land.size(), 0);
    std::deque<std::pair<int, int>> todo;
    // Marks a pixel when it is queued, not when it is taken out, so none is queued twice. Callers
    // keep x and y inside the map.
    auto push = [&](int x, int y) {
        size_t at = static_cast<size_t>(y) * w + x;
        if (!land[at] && !sea[at]) {
            sea[at] = 1;
            todo.emplace_back(x, y);
        }
    };
    // The sea starts from all four edges, since land touching the border may split it into
    // separate parts.
    for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
    for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        // Spreads to direct neighbours only, so the sea cannot slip between two land pixels that
        // touch at a corner.
        if (x > 0) push(x - 1, y);
        if (x + 1 < w) push(x + 1, y);
        if (y > 0) push(x, y - 1);
        if (y + 1 < h) push(x, y + 1);
    }
    int holes = 0;
    for (size_t i = 0; i < land.size(); ++i)
        if (!land[i] && !sea[i]) {
            // Counts pixels, not separate gaps. The sample is the first one in row order and stays
            // untouched when there is none.
            if (holes++ == 0) sampleX = static_cast<int>(i % w), sampleY = static_cast<int>(i / w);
        }
    return holes;
}

class TerritoryTiling : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(TerritoryTiling, TerritoriesTileTheMapWithoutOverlapsOrHolesAndHoldTheirCentres) {
    const fs::path dir = testing_support::buildDir() / "assets" / GetParam();
    // Pixels per point in this set. The conversion to std::string makes == compare text; two const
    // char* would compare addresses.
    const int scale = std::string(GetParam()) == "embedded" ? 2 : 1;
    AtlasFile atlas = AtlasFile::load(dir / "MainAtlas.xml");
    ASSERT_EQ(atlas.error(), "");
    if (!atlas.find("territory1")) GTEST_SKIP() << "the territories are not drawn yet";

    Coverage c = cover(atlas);
    for (const auto& p : c.problems) ADD_FAILURE() << p;
    // Stops here when nothing was laid out, as the code below divides by the width.
    ASSERT_GT(c.width, 0);

    // The territories' frame is the map background's size.
    bool mapFound = false;
    for (const char* folder : {"textures", "smallTextures"})
        for (const auto& other : AtlasFile::loadFolder(testing_support::buildDir() / "assets" / folder))
            if (const SubTextureEntry* map = other.find("mapBg");
                map && (std::string(folder) == "textures") == (scale == 2)) {
                mapFound = true;
                EXPECT_EQ(map->framed ? map->frameWidth : map->width, c.width) << "territory frame width";
                EXPECT_EQ(map->framed ? map->frameHeight : map->height, c.height) << "territory frame height";
            }
    EXPECT_TRUE(mapFound) << "no mapBg in the " << (scale == 2 ? "normal" : "small") << " set";

    int overlaps = 0, ox = 0, oy = 0;
    for (size_t i = 0; i < c.count.size(); ++i)
        if (c.count[i] > 1 && overlaps++ == 0)
            ox = static_cast<int>(i % c.width), oy = static_cast<int>(i / c.width);
    EXPECT_EQ(overlaps, 0) << "pixels in two territories, the first at (" << ox << ", " << oy
                           << "): inset shared borders by half a point on each side (assets/README.md)";

    for (int i = 0; i < kTerritories; ++i) {
        // The centres are in pixels of the larger set: an x of 301 stays 301 at scale 2 and
        // becomes 150 at scale 1.
        int x = int(kCentres[i].x) * scale / 2, y = int(kCentres[i].y) * scale / 2;
        ASSERT_LT(x, c.width);
        ASSERT_LT(y, c.height);
        // Where territories overlap, the owner is the highest numbered, so an overlap on a centre
        // fails here too for the lower one.
        EXPECT_EQ(c.owner[static_cast<size_t>(y) * c.width + x], i)
            << "the centre of territory" << i + 1 << " (" << x << ", " << y << ") lies outside it";
    }

    int hx = 0, hy = 0;
    // Growing by `scale` pixels is one point from each side: at scale 2 a gap of 4 pixels closes
    // and a wider one is counted.
    int holes = enclosedHoles(c, scale, hx, hy); // gaps up to 2 points between neighbours close
    EXPECT_EQ(holes, 0) << "uncovered pixels enclosed by the territories, the first at (" << hx << ", " << hy
                        << ")";
}

INSTANTIATE_TEST_SUITE_P(BothSets, TerritoryTiling, ::testing::Values("embedded", "smallEmbedded"));
