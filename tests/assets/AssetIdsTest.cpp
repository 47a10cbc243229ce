// Every id the game asks for exists in the built assets; the two texture sets agree.
#include "AtlasFile.hpp"
#include "RequiredIds.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The root that holds tests/ and, next to it, the assets/, game/ and app/ folders the checks read.
fs::path sourceDir() {
    return testing_support::testsDir().parent_path();
}
fs::path builtAssets() {
    return testing_support::buildDir() / "assets";
}
// These files come from the test fixtures in the source tree, not from the build output.
fs::path externalAssets() {
    return testing_support::testsDir() / "fixtures/server/default/static/externalAssets";
}

struct TextureSet {
    // Keyed by id, so when two atlases hold the same name the one read later stays.
    std::map<std::string, SubTextureEntry> all;
    std::set<std::string> main;
};

// A folder that does not exist adds no entries, so it shows up later as missing ids.
TextureSet readSet(const fs::path& embedded, const fs::path& textures) {
    TextureSet set;
    for (const fs::path& dir : {embedded, textures})
        for (const auto& atlas : AtlasFile::loadFolder(dir))
            for (const auto& e : atlas.entries()) {
                set.all[e.name] = e;
                // rfind with position 0 is a "starts with" test: a file MainAtlas2.xml has the
                // stem MainAtlas2 and counts. The folder comparison keeps pages under the textures
                // folder out of the main set.
                if (dir == embedded && atlas.xmlPath().stem().string().rfind("MainAtlas", 0) == 0)
                    set.main.insert(e.name);
            }
    return set;
}

class BuiltAssets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the atlas pictures are decoded once and the
    // tests share the result, which they only read.
    static void SetUpTestSuite() {
        normal_ = new TextureSet(readSet(builtAssets() / "embedded", builtAssets() / "textures"));
        small_ = new TextureSet(readSet(builtAssets() / "smallEmbedded", builtAssets() / "smallTextures"));
    }
    static void TearDownTestSuite() {
        delete normal_;
        delete small_;
    }

    // Why an id is not there, or "" when it is.
    static std::string missing(const RequiredId& r) {
        // For a grid only the presence of the texture is settled here; its numbers are compared
        // with the size in the nine-slice test.
        if (r.kind == "texture" || r.kind == "grid") {
            if (!normal_->all.count(r.id)) return "not in textures/";
            if (!small_->all.count(r.id)) return "not in smallTextures/";
        } else if (r.kind == "main") {
            // Being in some other embedded atlas is not enough: both sets need the id on a
            // MainAtlas page.
            if (!normal_->main.count(r.id) || !small_->main.count(r.id)) return "not in both main atlases";
        } else if (r.kind == "frames") {
            // An animation counts as present when its first frame is: "walk" needs "walk0000".
            // Gaps after it are found by the frame numbering test.
            if (!normal_->all.count(r.id + "0000") || !small_->all.count(r.id + "0000"))
                return "no frame " + r.id + "0000";
        } else if (r.kind == "sound") {
            if (!fs::exists(builtAssets() / "sound" / (r.id + ".ogg"))) return "no sound/" + r.id + ".ogg";
        } else if (r.kind == "embedded") {
            // Here the id is itself a path below the folder, with its extension, whereas a sound
            // id gets ".ogg" appended.
            if (!fs::exists(builtAssets() / "embedded" / r.id) ||
                !fs::exists(builtAssets() / "smallEmbedded" / r.id))
                return "not in both embedded sets";
        } else if (r.kind == "external") {
            if (!fs::exists(externalAssets() / r.id)) return "no externalAssets/" + r.id;
        }
        // A kind without a branch above ends here too and counts as present, so a new kind needs
        // its own branch.
        return "";
    }

    static RequiredIds required() {
        RequiredIds ids;
        ids.readList(sourceDir() / "assets" / "required-ids.txt");
        ids.scanSources(sourceDir() / "game");
        ids.scanSources(sourceDir() / "app");
        return ids;
    }

    // Size in points of a texture of the normal set (untrimmed frame).
    static std::pair<double, double> points(const SubTextureEntry& e) {
        // The normal set has two pixels per point. A picture of 40x30 trimmed to 32x21 still gives
        // 20x15, and an odd width of 33 gives 16.5.
        return {(e.framed ? e.frameWidth : e.width) / 2.0, (e.framed ? e.frameHeight : e.height) / 2.0};
    }

    static TextureSet* normal_;
    static TextureSet* small_;
};

TextureSet* BuiltAssets::normal_ = nullptr;
TextureSet* BuiltAssets::small_ = nullptr;

} // namespace

TEST_F(BuiltAssets, EveryRequiredIdIsBuilt) {
    RequiredIds ids = required();
    for (const auto& e : ids.errors()) ADD_FAILURE() << e;
    // Guards against a list or scan that yields next to nothing, with which the loop below would
    // pass without checking much.
    ASSERT_GT(ids.ids().size(), 100u);
    std::vector<std::string> pendingList = readPendingIds(sourceDir() / "assets" / "pending-ids.txt");
    std::set<std::string> pending(pendingList.begin(), pendingList.end());
    std::string failures, waiting, drawn;
    for (const auto& r : ids.ids()) {
        std::string why = missing(r);
        // Only an id that is missing and not pending fails the test. A pending one is merely
        // printed, either as still waiting or as ready to leave the list.
        if (why.empty()) {
            if (pending.count(r.id)) drawn += " " + r.id;
        } else if (pending.count(r.id)) {
            waiting += " " + r.id;
        } else {
            failures += "  " + r.kind + " " + r.id + " (" + r.where + "): " + why + "\n";
        }
    }
    if (!waiting.empty()) std::printf("Not drawn yet (pending-ids.txt):%s\n", waiting.c_str());
    if (!drawn.empty()) std::printf("Drawn now, can leave pending-ids.txt:%s\n", drawn.c_str());
    // Compared once after the loop, so that one run names every missing id.
    EXPECT_EQ(failures, "") << "Missing ids:\n" << failures;
}

TEST_F(BuiltAssets, BothSetsHoldTheSameTexturesAtTheirScale) {
    std::string only;
    for (const auto& [id, e] : normal_->all) {
        auto it = small_->all.find(id);
        if (it == small_->all.end()) {
            only += " " + id + " (textures only)";
            continue;
        }
        auto [w, h] = points(e);
        // The small set has one pixel per point, so its pixel size compares directly with points.
        // The tolerance of 1 absorbs rounding: 33 pixels are 16.5 points, and 16 or 17 both pass.
        double sw = it->second.framed ? it->second.frameWidth : it->second.width;
        double sh = it->second.framed ? it->second.frameHeight : it->second.height;
        EXPECT_LE(std::fabs(sw - w), 1.0) << id << ": small set width " << sw << " for " << w << " points";
        EXPECT_LE(std::fabs(sh - h), 1.0) << id << ": small set height " << sh << " for " << h << " points";
    }
    for (const auto& [id, e] : small_->all)
        if (!normal_->all.count(id)) only += " " + id + " (smallTextures only)";
    EXPECT_EQ(only, "");
}

TEST_F(BuiltAssets, NineSliceTexturesHoldTheirGridAndAreNotTrimmed) {
    RequiredIds ids = required();
    for (const auto& r : ids.ids()) {
        // Absent textures are skipped because the first test already reports them.
        if (r.kind != "grid" || !normal_->all.count(r.id)) continue;
        const SubTextureEntry& e = normal_->all.at(r.id);
        auto [w, h] = points(e);
        EXPECT_FALSE(e.framed) << r.id << " is trimmed, so its grid would shift";
        // The numbers are left, top, width and height of the stretched centre, in points.
        EXPECT_GE(w, r.numbers[0] + r.numbers[2]) << r.id << " is narrower than its grid";
        EXPECT_GE(h, r.numbers[1] + r.numbers[3]) << r.id << " is lower than its grid";
        // A grid with a left (top) border needs a right (bottom) border too.
        if (r.numbers[0] > 0) {
            // Left 10 and width 20 on a texture 30 points wide pass the check above but fail here,
            // as nothing remains for the right border. With left 0 the centre may fill the whole
            // width.
            EXPECT_GT(w - r.numbers[0] - r.numbers[2], 0.0) << r.id << " has no right border";
        }
        if (r.numbers[1] > 0) {
            EXPECT_GT(h - r.numbers[1] - r.numbers[3], 0.0) << r.id << " has no bottom border";
        }
    }
}

TEST_F(BuiltAssets, AnimationFramesAreNumberedWithoutGapsOnOneCanvas) {
    RequiredIds ids = required();
    for (const auto& r : ids.ids()) {
        if (r.kind != "frames") continue;
        for (const TextureSet* set : {normal_, small_}) {
            std::vector<std::string> names;
            // Every name that starts with the id is taken as a frame of it, so no other texture
            // may begin with an animation's id.
            for (const auto& [id, e] : set->all)
                if (id.rfind(r.id, 0) == 0) names.push_back(id);
            std::sort(names.begin(), names.end());
            for (size_t i = 0; i < names.size(); ++i) {
                char expected[24];
                std::snprintf(expected, sizeof expected, "%04zu", i);
                // The zero padding makes text order equal number order. With 0000 and 0002
                // present, index 1 expects 0001 and fails.
                EXPECT_EQ(names[i], r.id + expected)
                    << "frames of " << r.id << " are not numbered 0000, 0001, ...";
                const SubTextureEntry& a = set->all.at(names[i]);
                const SubTextureEntry& b = set->all.at(names[0]);
                // Frames may be trimmed to different regions as long as their untrimmed sizes
                // agree. Both sides are halved alike, so this also works for the small set.
                EXPECT_EQ(points(a), points(b)) << names[i] << " has another canvas than " << names[0];
            }
        }
    }
}

TEST_F(BuiltAssets, NineSliceSkinsDoNotChangeAcrossTheirStretchedColumns) {
    // Every row of a nine-slice picture is stretched between the grid's left and right lines,
    // so it must keep one colour there or the stretch smears it.
    RequiredIds ids = required();
    std::map<std::string, const RequiredId*> grids;
    for (const auto& r : ids.ids())
        if (r.kind == "grid") grids[r.id] = &r;
    // Read again from disk because TextureSet keeps the entries but not the pixels.
    std::vector<AtlasFile> atlases = AtlasFile::loadFolder(builtAssets() / "textures");
    for (auto& a : AtlasFile::loadFolder(builtAssets() / "embedded")) atlases.push_back(std::move(a));
    for (const auto& atlas : atlases) {
        for (const auto& e : atlas.entries()) {
            auto it = grids.find(e.name);
            // In a trimmed region the columns no longer line up with the grid; the trimming itself
            // is reported by the nine-slice grid test.
            if (it == grids.end() || e.framed) continue;
            const auto& g = it->second->numbers;
            // Points become pixels of the normal set, moved inwards from the grid lines. Left 10
            // and width 20 give columns 21 to 59; a centre one point wide gives 21 to 21, which
            // leaves nothing to compare.
            int from = static_cast<int>(std::ceil(g[0] * 2)) + 1,
                to = static_cast<int>(std::floor((g[0] + g[2]) * 2)) - 1;
            int worst = 0, worstRow = 0;
            for (int y = 0; y < e.height; ++y) {
                // Each pixel is compared with the first of its row, not with its neighbour, so a
                // slow gradient adds up and is noticed.
                uint32_t first = atlas.image().at(e.x + from, e.y + y);
                for (int x = from + 1; x <= to; ++x) {
                    uint32_t p = atlas.image().at(e.x + x, e.y + y);
                    // Takes the four channels one byte at a time, alpha included.
                    for (int shift = 0; shift < 32; shift += 8) {
                        int d = std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                         static_cast<int>((first >> shift) & 0xFF));
                        if (d > worst) worst = d, worstRow = y;
                    }
                }
            }
            EXPECT_LE(worst, 8) << e.name << " changes by " << worst
                                << " across its stretched columns in row " << worstRow;
        }
    }
}
