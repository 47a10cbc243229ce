/*
 * Checks the asset manager's queue, lookups and error reports, and the bitmap and picture codec
 * code that loading rests on. The manager tests write small files into a temporary folder, enqueue
 * them, and load either in one call or frame by frame through advanceTime. Expected errors are
 * gathered through a handler, so a test can tell one report per bad file from a load that stopped
 * early. The codec tests save real pictures and then alter or cut their bytes, to see which check
 * refuses them.
 */
#include "engine/assets/AssetManager.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using testing_support::TempDir;

namespace {

// Colours are written as 0xRRGGBBAA, so 0xFF0000FF is opaque red. An ASSERT in this helper leaves
// only the helper: the calling test records the failure and goes on.
void writePng(const std::filesystem::path& file, int w, int h, uint32_t rgba) {
    Bitmap b(w, h);
    b.fill(rgba);
    ASSERT_EQ(ImageCodec::savePng(b, file.string()), "");
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file.
    std::ofstream(file) << text;
}

// An atlas with two animation frames, a single picture, a sound and a stray XML document.
struct Folder {
    TempDir dir;
    Folder() {
        writePng(dir.path() / "atlas.png", 16, 8, 0xFF0000FF);
        // walk_10 stands before walk_2 on purpose for the order checks: neither document order nor
        // plain alphabetical order gives walk_2 first, only comparing the numbers does.
        writeText(dir.path() / "atlas.xml", R"(<TextureAtlas imagePath="atlas.png">
            <SubTexture name="walk_10" x="0" y="0" width="8" height="8"/>
            <SubTexture name="walk_2" x="8" y="0" width="8" height="8"/>
            </TextureAtlas>)");
        // The logo lies one folder down, so it is found only if enqueueing a folder also goes into
        // its subfolders.
        std::filesystem::create_directories(dir.path() / "more");
        writePng(dir.path() / "more" / "logo.png", 4, 4, 0x00FF00FF);
        // Loading is expected to take these bytes without an error, so a sound's content is not
        // checked at that point.
        writeText(dir.path() / "click.wav", "RIFF not really a wave");
        writeText(dir.path() / "burst.xml", "<particles lifespan='1'/>");
    }
};

TEST(AssetManager, FolderLoadsAtlasesPicturesSoundsAndDocuments) {
    Folder f;
    AssetManager assets(2);
    // The handler drops the messages, but errors() still collects them, and the check after
    // loading relies on that.
    assets.setErrorHandler([](const std::string&) {});
    // Four entries are expected from five files: atlas.xml, logo.png, click.wav and burst.xml.
    assets.enqueue(f.dir.path().string());
    // The atlas picture comes with its atlas, not as a texture of its own.
    EXPECT_EQ(assets.queueLength(), 4u);
    assets.loadQueueNow();
    EXPECT_TRUE(assets.errors().empty());
    EXPECT_EQ(assets.getTextureNames(), (std::vector<std::string>{"logo", "walk_2", "walk_10"}));
    EXPECT_EQ(assets.getTextureNames("walk_"), (std::vector<std::string>{"walk_2", "walk_10"}));
    EXPECT_DOUBLE_EQ(assets.getTexture("logo")->width(), 2); // 4 pixels at scale 2
    EXPECT_TRUE(assets.getAtlas("atlas"));
    ASSERT_TRUE(assets.getSound("click"));
    EXPECT_FALSE(assets.getSound("click")->bytes().empty());
    EXPECT_NE(assets.getXml("burst").find("particles"), std::string::npos);
}

// With three entries queued, each finished one adds a third to the progress, and the missing file
// counts like the others; otherwise the progress would never reach 1.
TEST(AssetManager, ProgressRisesToOneOnceAndAMissingFileFailsAlone) {
    Folder f;
    AssetManager assets(1);
    std::vector<std::string> errors;
    assets.setErrorHandler([&](const std::string& m) { errors.push_back(m); });
    assets.enqueue((f.dir.path() / "more" / "logo.png").string());
    assets.enqueue((f.dir.path() / "missing.png").string());
    // Only the XML is named; its picture is found through imagePath, and walk_2 below proves that
    // it was loaded.
    assets.enqueueAtlas((f.dir.path() / "atlas.xml").string());
    std::vector<double> progress;
    std::vector<bool> logoThere; // at each report
    assets.loadQueue([&](double p) {
        progress.push_back(p);
        // Looking the logo up inside the callback shows that a texture is registered before its
        // own step is reported, not after.
        logoThere.push_back(assets.getTexture("logo") != nullptr);
    });
    // Files are decoded in the background and taken in one a frame, in queue order, whatever
    // the frames the decoding takes.
    ASSERT_TRUE(testing_support::pollUntil([&] { return !assets.isLoading(); },
                                           [&] { assets.advanceTime(1.0 / 60); }));
    // The doubles are compared exactly, so the progress has to be the quotient itself; adding up
    // rounded steps could differ in the last bit.
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(logoThere, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos);
    EXPECT_TRUE(assets.getTexture("logo"));
    EXPECT_TRUE(assets.getTexture("walk_2"));
    EXPECT_FALSE(assets.getTexture("missing"));
}

TEST(AssetManager, EmptyQueueCompletesOnTheNextFrame) {
    AssetManager assets;
    int done = 0;
    // Counts only reports of exactly 1.0, so a second completion would show up as 2.
    assets.loadQueue([&](double p) { done += p == 1.0; });
    EXPECT_EQ(done, 0);
    // No time passes in this step: completion hangs on the call to advanceTime, not on elapsed
    // seconds, and never comes from within loadQueue.
    assets.advanceTime(0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(assets.isLoading());
}

TEST(AssetManager, EmptyTextureAlwaysExistsAndStandsInForMissingIds) {
    AssetManager assets;
    auto empty = assets.getTexture("empty_texture");
    ASSERT_TRUE(empty);
    EXPECT_EQ(assets.getTextureOrEmpty("no such id"), empty);
    EXPECT_EQ(assets.getTexture("no such id"), nullptr);
    // An atlas may bring its own.
    auto own = Texture::fromBitmap(Bitmap(10, 10));
    assets.addTexture("empty_texture", own);
    EXPECT_EQ(assets.getTextureOrEmpty("no such id"), own);
}

TEST(AssetManager, BrokenFilesAreReportedAndSkipped) {
    TempDir dir;
    writeText(dir.path() / "broken.png", "not a png");
    // This document is never closed and its picture does not exist, yet it must produce one
    // report, not two.
    writeText(dir.path() / "broken.xml", "<TextureAtlas imagePath='nope.png'>");
    // The imagePath here climbs out of the atlas's own folder.
    writeText(dir.path() / "escape.xml", "<TextureAtlas imagePath='../../etc/passwd'></TextureAtlas>");
    AssetManager assets;
    std::vector<std::string> errors;
    assets.setErrorHandler([&](const std::string& m) { errors.push_back(m); });
    for (const char* n : {"broken.png", "broken.xml", "escape.xml"})
        assets.enqueue((dir.path() / n).string());
    assets.loadQueueNow();
    EXPECT_EQ(errors.size(), 3u);
    // The built-in empty_texture exists in a new manager too, so an empty list also shows that it
    // is not listed among the names.
    EXPECT_TRUE(assets.getTextureNames().empty());
}

TEST(AssetManager, ANameLoadedTwiceIsReportedAndTheLaterOneKept) {
    Folder f;
    // The single picture is 2 pixels wide and the atlas frame of the same name 8, so the width
    // tells which of them was kept.
    writePng(f.dir.path() / "walk_2.png", 2, 2, 0x0000FFFF);
    AssetManager assets;
    std::vector<std::string> errors;
    assets.setErrorHandler([&](const std::string& m) { errors.push_back(m); });
    // Queue order decides the winner: the atlas goes first, so the single picture replaces its
    // frame.
    assets.enqueueAtlas((f.dir.path() / "atlas.xml").string());
    assets.enqueue((f.dir.path() / "walk_2.png").string());
    assets.loadQueueNow();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"walk_2\" replaces"), std::string::npos);
    EXPECT_DOUBLE_EQ(assets.getTexture("walk_2")->width(), 2);
    // Adding at run time replaces on purpose, without a report.
    assets.addTexture("walk_2", Texture::fromBitmap(Bitmap(5, 5)));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_DOUBLE_EQ(assets.getTexture("walk_2")->width(), 5);
}

TEST(AssetManager, KeepsTheAtlasPixelsWhenAsked) {
    Folder f;
    AssetManager assets;
    assets.enqueueAtlas((f.dir.path() / "atlas.xml").string(), {false, true});
    assets.loadQueueNow();
    auto pixels = assets.getAtlasPixels("atlas");
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 16);
    // The kept bitmap is in picture pixels, with the fill colour unchanged.
    EXPECT_EQ(pixels->pixel(3, 3), 0xFF0000FFu);
}

TEST(Bitmap, PremultiplyingRoundsEachColourTimesAlpha) {
    struct Case {
        uint32_t rgba, premultiplied;
    };
    // Colours are multiplied by alpha / 255 and rounded to the nearest value, while alpha stays as
    // it is. In the last case 51 / 255 is 0.2, so 100, 200, 250 become 20, 40, 50, or 0x14, 0x28,
    // 0x32.
    const Case cases[] = {{0xFF8001FF, 0xFF8001FF},  // opaque: unchanged
                          {0xFF800100, 0x00000000},  // transparent: black
                          {0xFF800180, 0x80400180},  // half: 255 * 128 / 255, 128 * 128 / 255 = 64.25
                          {0x64C8FA33, 0x14283233}}; // 100, 200, 250 times 51 / 255
    for (const Case& c : cases) {
        Bitmap b(1, 1);
        b.setPixel(0, 0, c.rgba);
        b.premultiplyAlpha();
        EXPECT_EQ(b.pixel(0, 0), c.premultiplied) << std::hex << c.rgba;
        b.unpremultiplyAlpha();
        // Only opaque pixels must come back exactly: at alpha 0 the colour is lost, and in between
        // the rounding costs precision.
        if ((c.rgba & 0xFF) == 0xFF) {
            EXPECT_EQ(b.pixel(0, 0), c.rgba);
        }
    }
    // At alpha 128 the blue value 1 becomes 0.502, rounded to 1, and on the way back 1 * 255 / 128
    // = 1.99, rounded to 2. Green goes from 128 to 64 and returns as 127.5, rounded to 128.
    Bitmap half(1, 1);
    half.setPixel(0, 0, 0xFF800180);
    half.premultiplyAlpha();
    half.unpremultiplyAlpha();
    EXPECT_EQ(half.pixel(0, 0), 0xFF800280u); // the way back is close where alpha is below 255
}

TEST(ImageCodec, PngRoundTripAndJpegQuality) {
    TempDir dir;
    Bitmap b(8, 4);
    b.fill(0x336699FF);
    // One translucent pixel shows that alpha and the colour beneath it survive the file.
    b.setPixel(1, 1, 0xFF000080);
    auto png = (dir.path() / "a.png").string();
    ASSERT_EQ(ImageCodec::savePng(b, png), "");
    auto back = ImageCodec::decodeFile(png);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bitmap->pixel(1, 1), 0xFF000080u);
    EXPECT_EQ(back.bitmap->pixel(5, 2), 0x336699FFu);

    auto low = (dir.path() / "low.jpg").string(), high = (dir.path() / "high.jpg").string();
    // Noise makes the quality setting visible in the file size; a flat picture would compress to
    // nearly the same size at both. Only red varies: x = 1, y = 0 gives 37, or 0x258040FF.
    Bitmap noisy(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) noisy.setPixel(x, y, ((x * 37 + y * 91) % 256) << 24 | 0x8040FF);
    ASSERT_EQ(ImageCodec::saveJpeg(noisy, low, 10), "");
    ASSERT_EQ(ImageCodec::saveJpeg(noisy, high, 95), "");
    EXPECT_LT(std::filesystem::file_size(low), std::filesystem::file_size(high));
    EXPECT_TRUE(ImageCodec::decodeFile(high).ok());

    // No data at all is a failed result, not a crash.
    EXPECT_FALSE(ImageCodec::decodeMemory(nullptr, 0).ok());
    const std::string junk = "definitely not an image";
    auto bad = ImageCodec::decodeMemory(junk.data(), junk.size());
    EXPECT_FALSE(bad.ok());
    EXPECT_FALSE(bad.error.empty());
}

// A header that claims a huge picture is refused before decoding (a tiny file could otherwise
// expand into gigabytes); the same files with honest sizes decode.
TEST(ImageCodec, RefusesHugeDimensionsBeforeDecoding) {
    TempDir dir;
    Bitmap b(8, 4);
    b.fill(0x336699FF);
    auto png = (dir.path() / "a.png").string(), jpg = (dir.path() / "a.jpg").string();
    ASSERT_EQ(ImageCodec::savePng(b, png), "");
    ASSERT_EQ(ImageCodec::saveJpeg(b, jpg, 80), "");
    auto bytesOf = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
    };
    auto pngBytes = bytesOf(png), jpgBytes = bytesOf(jpg);
    EXPECT_TRUE(ImageCodec::decodeMemory(pngBytes).ok());
    EXPECT_TRUE(ImageCodec::decodeMemory(jpgBytes).ok());

    // A PNG header holds the width in bytes 16 to 19 and the height in 20 to 23, high byte first.
    // Setting the second byte of each adds 65536 to 8 and to 4. The header's checksum no longer
    // fits, so the "too large" message also shows that the size is judged before the checksum.
    for (int i : {17, 21}) pngBytes[i] = 0x01; // 65544 x 65540
    auto hugePng = ImageCodec::decodeMemory(pngBytes);
    EXPECT_FALSE(hugePng.ok());
    EXPECT_NE(hugePng.error.find("too large"), std::string::npos) << hugePng.error;

    // The search starts after the two-byte start marker and looks for FF C0, the baseline frame
    // header. Height and width are the four bytes from offset 5 in it, after the marker, the
    // length and the sample precision.
    size_t sof = 2;
    while (sof + 9 < jpgBytes.size() && !(jpgBytes[sof] == 0xFF && jpgBytes[sof + 1] == 0xC0)) ++sof;
    // Without a frame header found, the writes below would run past the end of the data.
    ASSERT_LT(sof + 9, jpgBytes.size());
    for (size_t i = sof + 5; i < sof + 9; ++i) jpgBytes[i] = 0xFF; // 65535 x 65535
    auto hugeJpg = ImageCodec::decodeMemory(jpgBytes);
    EXPECT_FALSE(hugeJpg.ok());
    EXPECT_NE(hugeJpg.error.find("too large"), std::string::npos) << hugeJpg.error;
    // The altered bytes replace the honest file, so that reading from disk is held to the same
    // limit as reading from memory.
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(pngBytes.data()), pngBytes.size());
    EXPECT_FALSE(ImageCodec::decodeFile(png).ok());
}

} // namespace

namespace {

// Only PNG and JPEG are decoded, by their content: pictures in other formats whose headers claim
// huge sizes are refused before anything is allocated for them, whatever the file is called.
TEST(ImageCodec, DecodesOnlyPngAndJpegByContent) {
    const auto folder = testing_support::testsDir() / "fixtures" / "hostile" / "pictures";
    for (const char* name : {"huge.gif", "huge.bmp", "huge.ppm", "huge.svg"}) {
        SCOPED_TRACE(name);
        auto fromFile = ImageCodec::decodeFile((folder / name).string());
        EXPECT_FALSE(fromFile.ok());
        EXPECT_NE(fromFile.error.find("not a PNG or JPEG"), std::string::npos) << fromFile.error;
        std::ifstream in(folder / name, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        // A fixture that could not be opened would read as empty and be refused for the wrong
        // reason.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(ImageCodec::sniff(bytes.data(), bytes.size()), ImageCodec::Format::Other);
        EXPECT_FALSE(ImageCodec::decodeMemory(bytes).ok());
    }

    // A PNG called ".gif" and a JPEG called ".png" decode: the name decides nothing.
    TempDir dir;
    Bitmap b(4, 4);
    b.fill(0x336699FF);
    // The extensions are swapped on purpose; savePng and saveJpeg write their own format whatever
    // the name says.
    const auto png = (dir.path() / "a.gif").string(), jpg = (dir.path() / "b.png").string();
    ASSERT_EQ(ImageCodec::savePng(b, png), "");
    ASSERT_EQ(ImageCodec::saveJpeg(b, jpg, 80), "");
    EXPECT_TRUE(ImageCodec::decodeFile(png).ok());
    EXPECT_TRUE(ImageCodec::decodeFile(jpg).ok());

    // A JPEG cut before its frame header has no size to check: refused, not guessed.
    std::ifstream in(jpg, std::ios::binary);
    std::vector<uint8_t> cut((std::istreambuf_iterator<char>(in)), {});
    size_t sof = 2;
    while (sof + 1 < cut.size() && !(cut[sof] == 0xFF && cut[sof + 1] == 0xC0)) ++sof;
    // Everything from the frame header on is dropped, while the start marker stays. The data is
    // therefore still recognised as a JPEG, and the refusal is about the size, not the format.
    cut.resize(sof);
    auto noSize = ImageCodec::decodeMemory(cut);
    EXPECT_FALSE(noSize.ok());
    EXPECT_NE(noSize.error.find("no picture size"), std::string::npos) << noSize.error;
}

} // namespace
