/*
 * Runs the built atlaspacker program on generated PNG files and reads its pages back through
 * AtlasFile to compare them with the sources. The packing tests work in a temporary folder of
 * their own: they save pictures, run the packer with its output going to a log, then check its
 * exit status and the pages. One shared check looks for geometry errors on a page, and the last
 * test applies it to the atlases of the real build.
 */
#include "AtlasFile.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

fs::path packerExe() {
    return testing_support::buildDir() / "tools" / "atlaspacker" / "atlaspacker";
}

// A picture whose pixels encode their own position, so a misplaced copy shows.
RgbaImage patterned(int w, int h, int left = 0, int top = 0, int right = 0, int bottom = 0) {
    // Everything starts transparent and the margins stay so. Inside them pixel (2, 3) gets red 5,
    // green 39, blue 14 and full alpha. Margins that use up the whole width leave the picture
    // blank.
    RgbaImage img{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0)};
    for (int y = top; y < h - bottom; ++y)
        for (int x = left; x < w - right; ++x)
            img.pixels[static_cast<size_t>(y) * w + x] =
                0xFF000000u | (static_cast<uint32_t>(x * 7 % 256) << 16) |
                (static_cast<uint32_t>(y * 13 % 256) << 8) | static_cast<uint32_t>((x + y) % 256);
    return img;
}

int pack(const std::vector<std::string>& args, const fs::path& log) {
    // The program's own path goes first, as argv[0], and the arguments follow.
    std::vector<std::string> argv{packerExe().string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return testing_support::runProcess(argv, {}, log);
}

// Problems of a page: entries outside the picture, overlapping entries (with their extrusion),
// frames that do not hold their region.
std::vector<std::string> problems(const AtlasFile& atlas, int extrude) {
    std::vector<std::string> found;
    // Without a readable picture the page size is 0 and every entry would seem to lie outside, so
    // the load error is returned alone.
    if (!atlas.error().empty()) return {atlas.error()};
    const auto& e = atlas.entries();
    for (const auto& s : e) {
        // The extruded border has to fit on the page as well: with extrude 1 a region at x = 0 is
        // already outside.
        if (s.width <= 0 || s.height <= 0 || s.x - extrude < 0 || s.y - extrude < 0 ||
            s.x + s.width + extrude > atlas.image().width || s.y + s.height + extrude > atlas.image().height)
            found.push_back(s.name + " lies outside the page");
        // A frame offset is zero or negative: frameX -5 means the region starts 5 pixels into the
        // frame. With width 32 it ends at 37, which a frameWidth of 40 holds.
        if (s.framed && (s.frameX > 0 || s.frameY > 0 || -s.frameX + s.width > s.frameWidth ||
                         -s.frameY + s.height > s.frameHeight))
            found.push_back(s.name + " has a frame that does not hold it");
    }
    // Starting at i + 1 visits each pair once and never compares an entry with itself.
    for (size_t i = 0; i < e.size(); ++i)
        for (size_t j = i + 1; j < e.size(); ++j) {
            const auto &a = e[i], &b = e[j];
            // A gap on one axis is enough. With extrude 1, a region from x = 10 of width 20
            // reaches 31 with its border, so its right neighbour may start at 32: borders may
            // touch but not overlap.
            bool apart =
                a.x + a.width + extrude <= b.x - extrude || b.x + b.width + extrude <= a.x - extrude ||
                a.y + a.height + extrude <= b.y - extrude || b.y + b.height + extrude <= a.y - extrude;
            if (!apart) found.push_back(a.name + " overlaps " + b.name);
            if (a.name == b.name) found.push_back(a.name + " appears twice");
        }
    return found;
}

// No problems give an empty string, so a comparison with "" prints the whole list when it fails.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

} // namespace

TEST(AtlasPacker, PacksEveryPictureInsideThePageWithoutOverlapAndTheXmlMatchesThePixels) {
    TempDir dir;
    std::map<std::string, RgbaImage> sources;
    std::vector<std::string> args{"--out", (dir.path() / "atlas").string(), "--padding", "2", "--extrude",
                                  "1"};
    // Mixed sizes: tiny, wide, tall, big, some with transparent borders to trim.
    const int sizes[][6] = {{1, 1, 0, 0, 0, 0},    {7, 3, 0, 0, 0, 0},       {300, 12, 0, 0, 0, 0},
                            {12, 300, 0, 0, 0, 0}, {128, 128, 0, 0, 0, 0},   {90, 60, 10, 5, 3, 20},
                            {33, 77, 0, 0, 0, 0},  {64, 64, 30, 30, 30, 30}, {200, 150, 1, 0, 0, 1}};
    // Counts across all sizes, so the nine sizes with four copies each become pic0 to pic35. The
    // copies have equal pixels but different ids, and each must get its own entry.
    int n = 0;
    for (const auto& s : sizes) {
        for (int copy = 0; copy < 4; ++copy) {
            std::string id = "pic" + std::to_string(n++);
            RgbaImage img = patterned(s[0], s[1], s[2], s[3], s[4], s[5]);
            ASSERT_TRUE(img.savePng(dir.path() / (id + ".png")));
            args.push_back((dir.path() / (id + ".png")).string());
            sources[id] = img;
        }
    }
    ASSERT_EQ(pack(args, dir.path() / "log.txt"), 0);
    AtlasFile atlas = AtlasFile::load(dir.path() / "atlas.xml");
    ASSERT_EQ(atlas.error(), "");
    EXPECT_EQ(atlas.imagePath(), "atlas.png");
    EXPECT_EQ(joined(problems(atlas, 1)), "");
    // Equal counts, together with known names and no name twice, mean that each source was packed
    // exactly once.
    ASSERT_EQ(atlas.entries().size(), sources.size());

    for (const auto& e : atlas.entries()) {
        ASSERT_TRUE(sources.count(e.name)) << e.name;
        const RgbaImage& src = sources[e.name];
        // Turns a position in the region into one in the source. The 90x60 picture with margins
        // 10, 5, 3, 20 should be trimmed to 77x35 with frame offsets -10 and -5, so its region
        // pixel (0, 0) is compared with source pixel (10, 5).
        int ox = e.framed ? -e.frameX : 0, oy = e.framed ? -e.frameY : 0;
        if (e.framed) {
            EXPECT_EQ(e.frameWidth, src.width) << e.name;
            EXPECT_EQ(e.frameHeight, src.height) << e.name;
        }
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x)
                ASSERT_EQ(atlas.image().at(e.x + x, e.y + y), src.at(ox + x, oy + y))
                    << e.name << " at " << x << "," << y;
        // The extruded border repeats the edge pixels.
        for (int x = 0; x < e.width; ++x) {
            // One row or column on each side is enough to look at, since the packer was run with
            // an extrusion of 1.
            EXPECT_EQ(atlas.image().at(e.x + x, e.y - 1), atlas.image().at(e.x + x, e.y)) << e.name;
            EXPECT_EQ(atlas.image().at(e.x + x, e.y + e.height),
                      atlas.image().at(e.x + x, e.y + e.height - 1))
                << e.name;
        }
        for (int y = 0; y < e.height; ++y) {
            EXPECT_EQ(atlas.image().at(e.x - 1, e.y + y), atlas.image().at(e.x, e.y + y)) << e.name;
            EXPECT_EQ(atlas.image().at(e.x + e.width, e.y + y), atlas.image().at(e.x + e.width - 1, e.y + y))
                << e.name;
        }
    }
}

TEST(AtlasPacker, TrimsTransparentBordersUnlessTheIdIsExempt) {
    // The region is the size expected in the atlas. For "margins" that is 40 - 5 - 3 = 32 by 30 -
    // 7 - 2 = 21, while an exempt picture keeps its full 40x30.
    struct Case {
        std::string id;
        int w, h, left, top, right, bottom;
        bool framed;
        int regionW, regionH;
    };
    const std::vector<Case> cases = {
        {"plain", 20, 10, 0, 0, 0, 0, false, 20, 10},
        {"margins", 40, 30, 5, 7, 3, 2, true, 32, 21},
        {"leftOnly", 40, 30, 9, 0, 0, 0, true, 31, 30},
        {"blank", 10, 10, 10, 0, 0, 0, false, 10, 10},     // fully transparent keeps its size
        {"skinButton", 40, 30, 5, 5, 5, 5, false, 40, 30}, // exempt by pattern "skin*"
        {"keepMe", 40, 30, 5, 5, 5, 5, false, 40, 30},     // exempt by name
    };
    TempDir dir;
    // The option is given once for each pattern or name.
    std::vector<std::string> args{"--out", (dir.path() / "a").string(), "--no-trim", "skin*", "--no-trim",
                                  "keepMe"};
    for (const auto& c : cases) {
        ASSERT_TRUE(
            patterned(c.w, c.h, c.left, c.top, c.right, c.bottom).savePng(dir.path() / (c.id + ".png")));
        args.push_back((dir.path() / (c.id + ".png")).string());
    }
    ASSERT_EQ(pack(args, dir.path() / "log.txt"), 0);
    AtlasFile atlas = AtlasFile::load(dir.path() / "a.xml");
    // No extrusion is passed in this run, so checking with 1 also requires the packer's default to
    // leave room for a border of one pixel.
    ASSERT_EQ(joined(problems(atlas, 1)), "");
    for (const auto& c : cases) {
        const SubTextureEntry* e = atlas.find(c.id);
        // Has to be fatal, because the lines below go through the pointer.
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->framed, c.framed) << c.id;
        EXPECT_EQ(e->width, c.regionW) << c.id;
        EXPECT_EQ(e->height, c.regionH) << c.id;
        if (c.framed) {
            EXPECT_EQ(e->frameX, -c.left) << c.id;
            EXPECT_EQ(e->frameY, -c.top) << c.id;
            EXPECT_EQ(e->frameWidth, c.w) << c.id;
            EXPECT_EQ(e->frameHeight, c.h) << c.id;
        }
    }
}

TEST(AtlasPacker, SpillsIntoFurtherPagesAndRemovesStalePagesOfAnEarlierRun) {
    TempDir dir;
    std::vector<std::string> pictures;
    for (int i = 0; i < 7; ++i) {
        std::string file = (dir.path() / ("tile" + std::to_string(i) + ".png")).string();
        // Fully opaque, so trimming cannot shrink a tile. On a page of 96 pixels two tiles of 40
        // fit side by side and three would need 120, so a page holds at most four and seven tiles
        // need two pages or more.
        ASSERT_TRUE(patterned(40, 40).savePng(file));
        pictures.push_back(file);
    }
    // Both runs write to the same output name in the same folder, so the second one meets the
    // pages of the first.
    auto run = [&](size_t count) {
        std::vector<std::string> args{"--out", (dir.path() / "big").string(), "--max-size", "96"};
        args.insert(args.end(), pictures.begin(), pictures.begin() + static_cast<long>(count));
        return pack(args, dir.path() / "log.txt");
    };
    ASSERT_EQ(run(7), 0);
    std::set<std::string> seen;
    int pages = 0;
    // Only .xml files are picked up, so the tile pictures in this folder do no harm.
    for (const auto& atlas : AtlasFile::loadFolder(dir.path())) {
        ++pages;
        EXPECT_EQ(joined(problems(atlas, 1)), "") << atlas.xmlPath();
        EXPECT_LE(atlas.image().width, 96);
        EXPECT_LE(atlas.image().height, 96);
        // The insertion fails for an id that an earlier page already held.
        for (const auto& e : atlas.entries()) EXPECT_TRUE(seen.insert(e.name).second) << e.name;
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_GE(pages, 2);

    ASSERT_EQ(run(1), 0);
    // One tile needs one page; a description left over from the first run would be counted here
    // too.
    EXPECT_EQ(AtlasFile::loadFolder(dir.path()).size(), 1u);
}

TEST(AtlasPacker, RefusesBadInputWithAnErrorAndWritesNothing) {
    TempDir dir;
    // An id is the file name without its folder and extension, so these two files both claim the
    // id "same".
    fs::create_directories(dir.path() / "other");
    ASSERT_TRUE(patterned(8, 8).savePng(dir.path() / "same.png"));
    ASSERT_TRUE(patterned(8, 8).savePng(dir.path() / "other" / "same.png"));
    ASSERT_TRUE(patterned(200, 8).savePng(dir.path() / "wide.png"));
    {
        std::FILE* f = std::fopen((dir.path() / "broken.png").c_str(), "wb");
        std::fputs("not a png", f);
        std::fclose(f);
    }
    const std::string out = (dir.path() / "out").string();
    // In order: a file that does not exist, one that is no picture, two files with one id, a
    // picture of 200 pixels for a page of 64, a padding that is no number, an unknown option, and
    // no output name.
    const std::vector<std::vector<std::string>> cases = {
        {"--out", out, (dir.path() / "missing.png").string()},
        {"--out", out, (dir.path() / "broken.png").string()},
        {"--out", out, (dir.path() / "same.png").string(), (dir.path() / "other" / "same.png").string()},
        {"--out", out, "--max-size", "64", (dir.path() / "wide.png").string()},
        {"--out", out, "--padding", "lots", (dir.path() / "same.png").string()},
        {"--bogus", "--out", out},
        {(dir.path() / "same.png").string()},
    };
    for (const auto& args : cases) {
        fs::path log = dir.path() / "log.txt";
        EXPECT_NE(pack(args, log), 0) << args.back();
        // The cases share one output name, so a page written by one of them would also fail those
        // after it.
        EXPECT_FALSE(fs::exists(out + ".xml")) << args.back();
        EXPECT_GT(fs::file_size(log), 0u) << "no error report for " << args.back();
    }
}

TEST(AtlasPacker, BuiltAtlasesAreWellFormed) {
    const fs::path root = testing_support::buildDir() / "assets";
    for (const char* set : {"embedded", "smallEmbedded", "textures", "smallTextures"}) {
        // Starts empty for each folder: the same id is expected in the normal and the small set,
        // but only once within a folder.
        std::set<std::string> ids;
        for (const auto& atlas : AtlasFile::loadFolder(root / set)) {
            EXPECT_EQ(joined(problems(atlas, 1)), "") << atlas.xmlPath();
            for (const auto& e : atlas.entries())
                EXPECT_TRUE(ids.insert(e.name).second) << e.name << " is in two atlases of " << set;
        }
    }
}
