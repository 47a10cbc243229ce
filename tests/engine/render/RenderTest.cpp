/*
 * Draws small scenes in a hidden window and judges them by the pixels read back and by the
 * renderer's counters. A test puts objects on the fixture's stage and calls frame(), which draws,
 * stores that frame's counts in the fixture and presents. The next frame() overwrites the counts,
 * so they have to be checked or summed before it. Tests of kept pictures draw several frames,
 * because reuse shows only in the counts of the frames after the first.
 */
#include "engine/assets/TextureAtlas.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TiledImage.hpp"
#include "engine/display/WaveFilter.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "tests/support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// A hidden 480 x 320 window showing a stage at scale 1, so stage units are pixels.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = RenderWindow::open({"test", 480, 320, true, false}, &error);
        ASSERT_TRUE(window) << error;
        SDL_Point size = window->outputSize();
        // The viewport follows the size the window really has, since the tests address single
        // pixels of its output.
        stage->setViewport(size.x, size.y);
        stage->setColor(0x000000);
    }

    Bitmap frame() {
        Painter painter(window->renderer());
        stage->drawFrame(painter);
        drawCalls = window->renderer().drawCalls();
        counts = window->renderer().frameCounts();
        // Pixels are read before present(), because SDL does not promise that the back buffer
        // keeps its contents afterwards. The counts are copied first, so they describe the drawing
        // of the stage and not the read-back.
        Bitmap shot = window->renderer().readPixels();
        window->renderer().present();
        return shot;
    }

    // An atlas picture of cells of the given colours, 8 x 8 pixels each, named "c0", "c1", ...
    static std::shared_ptr<TextureAtlas> atlasOf(const std::vector<uint32_t>& colours) {
        // One row of cells: cell i starts at x = i * 8, so "c2" covers columns 16 to 23. The
        // regions added below repeat the same arithmetic.
        Bitmap b(static_cast<int>(colours.size()) * 8, 8);
        for (size_t i = 0; i < colours.size(); ++i)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) b.setPixel(static_cast<int>(i) * 8 + x, y, colours[i]);
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(b)));
        for (size_t i = 0; i < colours.size(); ++i)
            atlas->addRegion("c" + std::to_string(i), {double(i) * 8, 0, 8, 8});
        return atlas;
    }

    // Pixels hold red in the top byte and alpha in the lowest. Dropping alpha turns 0xFF0000FF
    // into 0xFF0000, the form that setColor and setTint take.
    static uint32_t rgb(const Bitmap& b, int x, int y) { return b.pixel(x, y) >> 8; }
    static Bitmap solidBitmap(int w, int h, uint32_t rgba) {
        Bitmap b(w, h);
        b.fill(rgba);
        return b;
    }

    std::unique_ptr<RenderWindow> window;
    // Declared after the window and therefore destroyed before it, so the display objects go while
    // the renderer still exists.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(480, 320);
    int drawCalls = 0;
    Renderer::FrameCounts counts;
};

// Compares each of the three colour bytes on its own and ignores higher bits. With 0x808080 and a
// tolerance of 3, every channel may lie between 0x7D and 0x83, which leaves room for the rounding
// of blending.
MATCHER_P2(ColourNear, expected, tolerance, "") {
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((arg >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) return false;
    }
    return true;
}

TEST_F(RenderTest, ImagesOfOneAtlasGoOutAsOneDrawCall) {
    auto atlas = atlasOf({0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF});
    for (int i = 0; i < 200; ++i) {
        auto img = std::make_shared<Image>(atlas->getTexture("c" + std::to_string(i % 4)));
        // Twenty pictures to a row, 20 pixels apart. Region, position, rotation and alpha all
        // differ between neighbours, and none of them may break the batch; only the texture is
        // shared.
        img->setPosition((i % 20) * 20, (i / 20) * 20);
        img->setRotation(i * 0.1);
        img->setAlpha(0.5 + (i % 2) * 0.5);
        stage->addChild(img);
    }
    frame();
    EXPECT_EQ(drawCalls, 1);
}

TEST_F(RenderTest, AlternatingTexturesBatchApartUnlessTheyOverlap) {
    auto a = atlasOf({0xFF0000FF});
    auto b = atlasOf({0x00FF00FF});
    const int n = 30;
    // 8-pixel pictures 10 apart overlap nothing and join the batch of their texture; 4 apart,
    // each overlaps the one before and the order must stay.
    for (auto [step, calls] : {std::pair{10, 2}, {4, n}}) {
        // Empties the stage, so that the second pass counts its own pictures only.
        stage->removeChildren();
        for (int i = 0; i < n; ++i) {
            auto img = std::make_shared<Image>((i % 2 ? b : a)->getTexture("c0"));
            img->setX(i * step);
            stage->addChild(img);
        }
        Bitmap shot = frame();
        EXPECT_EQ(drawCalls, calls) << step;
        EXPECT_EQ(rgb(shot, (n - 1) * step + 1, 4), 0x00FF00u) << step; // the last one, on top
        // With a step of 4, the red picture 28 starts at x = 112 and the green picture 29 at 116.
        // Column 113 lies in the strip that stays uncovered, and is red only if picture 28 was
        // drawn over picture 27, which is green and reaches to 115.
        EXPECT_EQ(rgb(shot, (n - 2) * step + 1, 4), 0xFF0000u) << step;
    }
}

TEST_F(RenderTest, BlendModeAndClipSplitBatches) {
    auto atlas = atlasOf({0xFF0000FF});
    auto group = std::make_shared<Sprite>();
    // A parent by itself does not split a batch: these three share texture, blend mode and clip,
    // and go out together.
    for (int i = 0; i < 3; ++i) group->addChild(std::make_shared<Image>(atlas->getTexture("c0")));
    stage->addChild(group);
    auto added = std::make_shared<Image>(atlas->getTexture("c0"));
    added->setBlendMode(BlendMode::Add);
    stage->addChild(added);
    auto clipped = std::make_shared<Sprite>();
    clipped->setClipRect(Rectangle{0, 0, 100, 100});
    clipped->addChild(std::make_shared<Image>(atlas->getTexture("c0")));
    stage->addChild(clipped);
    frame();
    EXPECT_EQ(drawCalls, 3); // the three plain images, the added one, the clipped one
}

TEST_F(RenderTest, PixelsShowPositionTintAlphaAndClip) {
    auto red = std::make_shared<Quad>(40, 20, 0xFF0000);
    red->setPosition(10, 10);
    stage->addChild(red);
    auto atlas = atlasOf({0xFFFFFFFF});
    auto tinted = std::make_shared<Image>(atlas->getTexture("c0"));
    tinted->setPosition(100, 10);
    // The 8-pixel cell becomes 32 x 32 and covers x from 100 to 132. It is white, so the tint
    // alone decides the colour seen.
    tinted->setScale(4);
    tinted->setTint(0x00FF00);
    stage->addChild(tinted);
    auto half = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    half->setPosition(200, 10);
    // White at half strength over the black stage gives about 0x80 in each channel.
    half->setAlpha(0.5);
    stage->addChild(half);
    auto clip = std::make_shared<Sprite>();
    clip->setPosition(300, 10);
    // The clip is in the sprite's own coordinates, so on the stage it spans 300 to 310 across and
    // 10 to 20 down. The blue quad would reach 330 and 40 without it.
    clip->setClipRect(Rectangle{0, 0, 10, 10});
    clip->addChild(std::make_shared<Quad>(30, 30, 0x0000FF));
    stage->addChild(clip);

    Bitmap shot = frame();
    ASSERT_EQ(shot.width(), 480);
    EXPECT_THAT(rgb(shot, 20, 20), ColourNear(0xFF0000u, 2));
    EXPECT_THAT(rgb(shot, 5, 5), ColourNear(0x000000u, 2));
    EXPECT_THAT(rgb(shot, 110, 20), ColourNear(0x00FF00u, 2));
    EXPECT_THAT(rgb(shot, 210, 20), ColourNear(0x808080u, 3));
    EXPECT_THAT(rgb(shot, 305, 15), ColourNear(0x0000FFu, 2));
    EXPECT_THAT(rgb(shot, 315, 25), ColourNear(0x000000u, 2)); // cut by the clip
}

TEST_F(RenderTest, BlendModes) {
    stage->setColor(0x808080);
    auto atlas = atlasOf({0xFF000080}); // red at half alpha
    // "None" replaces the grey entirely: no grey shows through the half-transparent picture
    // (its colour is taken as stored, premultiplied where the backend premultiplies).
    // Without premultiplied colours (the software fallback) multiply cannot weigh a
    // half-transparent picture's colour by its alpha and comes out lighter.
    const bool pm = window->renderer().premultipliedAlpha();
    // Premultiplied, the red byte is stored as 0xFF * 0x80 / 0xFF = 0x80. Otherwise it stays 0xFF
    // and, as this mode ignores alpha, appears at full strength.
    const uint32_t replaced = pm ? 0x800000 : 0xFF0000;
    // Multiply adds source times grey to grey times (1 - alpha). Premultiplied red gives 0x40 +
    // 0x40 = 0x80, while unweighted red gives 0x80 + 0x40, about 0xBF. Green and blue are zero in
    // the source, so just the second part, about 0x40, remains.
    const uint32_t multiplied = pm ? 0x804040 : 0xBF3F3F;
    const struct {
        BlendMode mode;
        uint32_t expected;
    } cases[] = {
        {BlendMode::Normal, 0xBF4040}, // half red over grey
        {BlendMode::None, replaced},
        {BlendMode::Add, 0xFF8080},        // grey + half red
        {BlendMode::Multiply, multiplied}, // grey times red, half strength
    };
    // The pictures are 32 pixels wide and start 40 apart, so each one blends with the bare grey
    // and not with its neighbour. The check below reads the middle of each, away from smoothed
    // edges.
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto img = std::make_shared<Image>(atlas->getTexture("c0"));
        img->setPosition(double(i) * 40, 0);
        img->setScale(4);
        img->setBlendMode(cases[i].mode);
        stage->addChild(img);
    }
    Bitmap shot = frame();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(rgb(shot, int(i) * 40 + 16, 16), ColourNear(cases[i].expected, 4))
            << blendModeName(cases[i].mode);
}

TEST_F(RenderTest, MaskShowsOnlyWhereTheMaskIsOpaque) {
    // A mask picture: opaque left half, transparent right half.
    Bitmap m(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) m.setPixel(x, y, 0xFFFFFFFF);
    auto maskImage = std::make_shared<Image>(Texture::fromBitmap(std::move(m)));
    maskImage->setScale(5); // 80 x 80, opaque on the left 40
    auto content = std::make_shared<Sprite>();
    content->setPosition(100, 100);
    content->addChild(std::make_shared<Quad>(80, 80, 0xFFFF00));
    // The mask is placed in the content's coordinates without being its child. Its opaque part
    // therefore covers stage x from 100 to 140, and its transparent part 140 to 180.
    content->setMask(maskImage);
    stage->addChild(content);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 120, 140), ColourNear(0xFFFF00u, 3));
    // A renderer without masking clips instead. The point at 160 lies inside the mask's 80 x 80
    // area, though over its transparent half, so it is checked only where real masking works. The
    // point at 190 is outside the quad and black either way.
    if (window->renderer().supportsMasking()) {
        EXPECT_THAT(rgb(shot, 160, 140), ColourNear(0x000000u, 3));
    }
    EXPECT_THAT(rgb(shot, 190, 140), ColourNear(0x000000u, 3));
}

TEST_F(RenderTest, FlattenedSubtreeShowsItsCachedPicture) {
    auto group = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(20, 20, 0xFF0000);
    group->addChild(q);
    group->setPosition(50, 50);
    stage->addChild(group);
    group->flatten();
    Bitmap first = frame();
    q->setColor(0x0000FF);                // not shown until flattened again
    // Half a turn about the group's origin at (50, 50) moves the 20 x 20 quad from 50..70 to
    // 30..50 on both axes, which is why the later checks read (40, 40).
    group->setRotation(3.14159265358979); // but the cached picture moves with the object
    Bitmap second = frame();
    EXPECT_THAT(rgb(first, 60, 60), ColourNear(0xFF0000u, 3));
    EXPECT_THAT(rgb(second, 40, 40), ColourNear(0xFF0000u, 3));
    group->flatten();
    EXPECT_THAT(rgb(frame(), 40, 40), ColourNear(0x0000FFu, 3));
    // From here the children are drawn live again, so the next colour change shows without another
    // flatten().
    group->unflatten();
    q->setColor(0x00FF00);
    EXPECT_THAT(rgb(frame(), 40, 40), ColourNear(0x00FF00u, 3));
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 12 x 12 picture: a 4-pixel red border around green.
    Bitmap b(12, 12);
    b.fill(0xFF0000FF);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) b.setPixel(x, y, 0x00FF00FF);
    auto tex = Texture::fromBitmap(std::move(b));
    auto nine = std::make_shared<Scale9Image>(Scale9Textures{tex, {4, 4, 4, 4}}, 1);
    // Without smoothing, red and green do not mix where the slices meet, and the colours can be
    // compared closely.
    nine->setSmoothing(false);
    nine->setWidth(100);
    // At 100 x 40 the borders stay 4 pixels thick. The green middle spans 4 to 96 across and 4 to
    // 36 down, so (98, 38) falls in the far corner and (50, 2) on the top edge.
    nine->setHeight(40);
    stage->addChild(nine);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 2, 2), ColourNear(0xFF0000u, 2));
    EXPECT_THAT(rgb(shot, 50, 20), ColourNear(0x00FF00u, 2));
    EXPECT_THAT(rgb(shot, 98, 38), ColourNear(0xFF0000u, 2));
    EXPECT_THAT(rgb(shot, 50, 2), ColourNear(0xFF0000u, 2));
    EXPECT_DOUBLE_EQ(nine->width(), 100);
}

TEST_F(RenderTest, TiledImageRepeatsItsTexture) {
    Bitmap b(4, 4);
    b.fill(0x0000FFFF);
    b.setPixel(0, 0, 0xFFFFFFFF);
    // Ten pixels hold two and a half tiles each way. White corners fall at 0, 4 and 8, and the
    // third tile is cut at 10, leaving (11, 11) to the stage.
    auto tiles = std::make_shared<TiledImage>(Texture::fromBitmap(std::move(b)), 10, 10);
    tiles->setSmoothing(false);
    stage->addChild(tiles);
    Bitmap shot = frame();
    for (int p : {0, 4, 8}) EXPECT_THAT(rgb(shot, p, p), ColourNear(0xFFFFFFu, 2)) << p;
    EXPECT_THAT(rgb(shot, 5, 5), ColourNear(0x0000FFu, 2));
    EXPECT_THAT(rgb(shot, 11, 11), ColourNear(0x000000u, 2));
}

TEST_F(RenderTest, ScreenshotWritesAPng) {
    stage->addChild(std::make_shared<Quad>(10, 10, 0xFFFFFF));
    testing_support::TempDir dir;
    // Draws by hand instead of through frame(), which would present the picture before
    // screenshot() could read it.
    Painter painter(window->renderer());
    stage->drawFrame(painter);
    auto file = (dir.path() / "shot.png").string();
    EXPECT_EQ(window->renderer().screenshot(file), "");
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // The directories on this path were not made, so the write has to report an error instead of
    // creating them.
    EXPECT_NE(window->renderer().screenshot((dir.path() / "no" / "such" / "dir.png").string()), "");
    window->renderer().present();
}

TEST_F(RenderTest, TexturesOfDeadSourcesAreFreed) {
    {
        auto img = std::make_shared<Image>(Texture::fromBitmap(Bitmap(4, 4)));
        stage->addChild(img);
        frame();
        // Leaving the scope then drops the image, and with it the last use of its texture source.
        img->removeFromParent();
    }
    // Counted while the dead source's texture is still held; the drawing of the next frame is what
    // lets it go.
    size_t held = window->renderer().textureCount();
    frame();
    EXPECT_LT(window->renderer().textureCount(), held);
}

TEST_F(RenderTest, MipmapsAverageAPictureDrawnSmall) {
    // Columns of four white and four black pixels; drawn at an eighth of its size.
    Bitmap b(256, 64);
    // Eight picture columns shrink into one screen pixel, four of them white and four black, so a
    // true average is about 128.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) b.setPixel(x, y, x % 8 < 4 ? 0xFFFFFFFF : 0x000000FF);
    auto plain = std::make_shared<Image>(Texture::fromBitmap(b, 1, false));
    auto mipmapped = std::make_shared<Image>(Texture::fromBitmap(b, 1, true));
    for (auto& img : {plain, mipmapped}) {
        img->setScale(1.0 / 8);
        // The centre of screen pixel 1 maps to (1.5 - 0.25) * 8 = 10 in the picture, the middle of
        // a white column. Without the shift it would map to 12, the border between white and
        // black, where smoothing gives grey even without mipmaps.
        img->setX(0.25); // plain sampling then lands inside a column, not between two
    }
    mipmapped->setY(20);
    stage->addChild(plain);
    stage->addChild(mipmapped);
    Bitmap shot = frame();
    // The largest distance from middle grey along one row. Drawn small, each picture is 32 x 8, so
    // rows 4 and 24 run through the middle of each, and x from 1 to 30 leaves out the outer edges.
    int plainSpread = 0, mipSpread = 0;
    for (int x = 1; x < 31; ++x) {
        plainSpread = std::max(plainSpread, std::abs(int(rgb(shot, x, 4) & 0xFF) - 128));
        mipSpread = std::max(mipSpread, std::abs(int(rgb(shot, x, 24) & 0xFF) - 128));
    }
    EXPECT_LT(mipSpread, 20); // an even grey
    EXPECT_GT(plainSpread, mipSpread);
}

TEST_F(RenderTest, PicturesPremultipliedBeforehandLookTheSame) {
    // Half-transparent orange over blue, from pixels as decoded and from premultiplied ones.
    stage->setColor(0x0000FF);
    Bitmap b = solidBitmap(8, 8, 0xFF802080);
    auto plain = std::make_shared<Image>(Texture::fromSource(TextureSource::fromBitmap(b)));
    auto ready = std::make_shared<Image>(Texture::fromSource(TextureSource::fromBitmap(b, true, true)));
    // Makes sure that the two sources really differ in form; otherwise the equal colours below
    // would prove nothing.
    EXPECT_TRUE(ready->texture()->source()->pixelsPremultiplied());
    ready->setX(20);
    stage->addChild(plain);
    stage->addChild(ready);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 24, 4), ColourNear(rgb(shot, 4, 4), 2));
    // Red is 0xFF / 2 = 0x80 and green 0x80 / 2 = 0x40. Blue is half of 0x20 plus half of the
    // stage's 0xFF, 16 + 127 = 143 or 0x8F. Multiplying by alpha twice would darken the first two.
    EXPECT_THAT(rgb(shot, 4, 4), ColourNear(0x80408Fu, 3)); // half of each
}

TEST_F(RenderTest, AnInvisibleMaskStillMasks) {
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    auto mask = std::make_shared<Quad>(20, 40, 0xFFFFFF);
    // Visibility decides whether an object is drawn for itself, not whether it masks: the left 20
    // pixels must still show and the rest stay hidden.
    mask->setVisible(false);
    auto content = std::make_shared<Quad>(40, 40, 0x00FF00);
    content->setMask(mask);
    stage->addChild(content);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 10, 20), ColourNear(0x00FF00u, 3));
    EXPECT_THAT(rgb(shot, 30, 20), ColourNear(0x000000u, 3));
}

TEST_F(RenderTest, AFlattenedMaskedObjectIsMaskedOnceThenOneDrawCall) {
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    auto content = std::make_shared<Sprite>();
    content->addChild(std::make_shared<Quad>(40, 40, 0x00FF00));
    content->setMask(std::make_shared<Quad>(20, 40, 0xFFFFFF));
    content->flatten();
    stage->addChild(content);
    // This frame fills the cache and draws the mask. The counts that matter are those of the next
    // frame, which has only the finished picture to draw.
    frame();
    Bitmap shot = frame();
    EXPECT_EQ(drawCalls, 1);
    EXPECT_THAT(rgb(shot, 10, 20), ColourNear(0x00FF00u, 3));
    EXPECT_THAT(rgb(shot, 30, 20), ColourNear(0x000000u, 3));
}

// A 40 x 40 green quad masked by a quad over its left half.
std::shared_ptr<Sprite> halfMasked(std::shared_ptr<Quad>* quad = nullptr) {
    auto content = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(40, 40, 0x00FF00);
    content->addChild(q);
    content->setMask(std::make_shared<Quad>(20, 40, 0xFFFFFF));
    // Gives the caller the inner quad, so that it can change what is masked; the mask itself can
    // be reached through mask().
    if (quad) *quad = q;
    return content;
}

TEST_F(RenderTest, AMaskedObjectKeepsItsPictureWhileItMovesTurnsFadesAndTints) {
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    auto masked = halfMasked();
    // The pivot is the middle of the 40 x 40 object, so position, turning and scaling below all
    // refer to its centre.
    masked->setPivot(20, 20);
    masked->setPosition(100, 100);
    stage->addChild(masked);
    frame();
    EXPECT_EQ(counts.texturesMade, 2); // the mask's picture and the masked picture
    // Each of these changes applies to the finished picture as it is put on the stage. By the last
    // step the object has moved to (166, 114), turned by one radian and faded to 0.6, with one
    // draw call a frame and no offscreen drawing.
    for (int i = 1; i <= 20; ++i) {
        masked->setPosition(100 + i * 3.3, 100 + i * 0.7);
        masked->setRotation(i * 0.05);
        masked->setAlpha(1 - i * 0.02);
        masked->setTint(i % 2 ? 0xFF8080 : 0xFFFFFF);
        frame();
        EXPECT_EQ(counts.targetSwitches, 0) << "frame " << i;
        EXPECT_EQ(counts.texturesMade, 0) << "frame " << i;
        EXPECT_EQ(counts.drawCalls, 1) << "frame " << i;
    }
    // A scale tween there and back draws the picture once more (larger) at most.
    int switches = 0, made = 0;
    for (int i = 0; i <= 40; ++i) {
        // Rises from 1 to 1.2 at i = 20 and falls back to 1 at i = 40. The sums cover all 41
        // frames, so redrawing the picture at every new scale would go far past the limits.
        masked->setScale(1 + 0.2 * (i <= 20 ? i : 40 - i) / 20.0);
        frame();
        switches += counts.targetSwitches;
        made += counts.texturesMade;
    }
    EXPECT_LE(switches, 4); // the mask and the masked picture, into their targets and back
    EXPECT_LE(made, 1);
    // Still masked where it is now.
    masked->setRotation(0);
    masked->setAlpha(1);
    masked->setTint(0xFFFFFF);
    // With the pivot at 220 and the scale back at 1, the object spans 200 to 240. The mask covers
    // 200 to 220, so 210 shows and 230 does not.
    masked->setPosition(220, 120);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 210, 120), ColourNear(0x00FF00u, 8));
    EXPECT_THAT(rgb(shot, 230, 120), ColourNear(0x000000u, 3));
}

// A glyph page gains glyphs after it was drawn: writing into a texture the driver may still be
// drawing from would make the frame wait for it, so the picture goes up as a new copy.
TEST_F(RenderTest, APictureChangedAfterItWasDrawnGoesUpAsANewCopy) {
    auto source = TextureSource::fromBitmap(solidBitmap(16, 16, 0xFF0000FF), false, true);
    auto image = std::make_shared<Image>(Texture::fromSource(source));
    image->setScale(4);
    stage->addChild(image);
    frame();
    // Taken once the first copy exists, as the level to which the count must return after the
    // change.
    const size_t alive = window->renderer().texturesAlive();

    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) source->editablePixels()->setPixel(x, y, 0x00FF00FF);
    // Names the edited rectangle, the left half. The new copy must still carry the untouched right
    // half: x = 50 on the stage is picture column 12 at scale 4, and has to stay red.
    source->pixelsChanged(0, 0, 8, 16);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 10, 30), ColourNear(0x00FF00u, 2));
    EXPECT_THAT(rgb(shot, 50, 30), ColourNear(0xFF0000u, 2));
    EXPECT_EQ(counts.texturesMade, 1);
    EXPECT_EQ(window->renderer().texturesAlive(), alive); // the old copy is let go
    frame();
    EXPECT_EQ(counts.texturesMade, 0);
}

TEST_F(RenderTest, AStaticMaskIsDrawnOnceWhileWhatItMasksChanges) {
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    std::shared_ptr<Quad> quad;
    auto masked = halfMasked(&quad);
    stage->addChild(masked);
    // Makes both targets and draws the mask, so the counts in the loop contain nothing but
    // redrawing.
    frame();
    for (uint32_t colour : {0xFF0000u, 0x0000FFu, 0xFFFF00u}) {
        quad->setColor(colour);
        Bitmap shot = frame();
        // The masked picture is drawn again (into its target and back: two switches); the mask is not.
        EXPECT_EQ(counts.targetSwitches, 2);
        EXPECT_EQ(counts.texturesMade, 0);
        EXPECT_THAT(rgb(shot, 10, 20), ColourNear(colour, 3));
        EXPECT_THAT(rgb(shot, 30, 20), ColourNear(0x000000u, 3));
    }
    frame(); // nothing changed: nothing drawn offscreen
    EXPECT_EQ(counts.targetSwitches, 0);
    // A mask that changes is drawn again.
    masked->mask()->setWidth(30);
    Bitmap shot = frame();
    // Two switches for the mask, into its target and back, and two for the masked picture that
    // depends on it.
    EXPECT_EQ(counts.targetSwitches, 4);
    EXPECT_THAT(rgb(shot, 25, 20), ColourNear(0xFFFF00u, 3));
    EXPECT_THAT(rgb(shot, 35, 20), ColourNear(0x000000u, 3));
}

TEST_F(RenderTest, MaskTargetsGrowWithSlackAndAreFreedSoonAfterTheirObjectGoes) {
    if (!window->renderer().supportsMasking()) GTEST_SKIP() << "masks fall back to clipping here";
    std::shared_ptr<Quad> quad;
    auto masked = halfMasked(&quad);
    // Wider than the quad ever gets, so the mask cuts nothing off and the quad's last column can
    // be checked as it grows.
    masked->mask()->setWidth(100);
    stage->addChild(masked);
    frame();
    const size_t alive = window->renderer().texturesAlive();
    // The target was made for a width of 40 with about a tenth to spare, so growth up to 44 fits
    // it without a new texture. Reading column w - 1 shows that the added column is really drawn.
    for (int w = 41; w <= 44; ++w) {
        quad->setWidth(w);
        Bitmap shot = frame();
        EXPECT_EQ(counts.texturesMade, 0) << w;
        EXPECT_THAT(rgb(shot, w - 1, 20), ColourNear(0x00FF00u, 3)) << w;
    }
    masked->removeFromParent(true);
    // Both the stage and the test have to let go of the object before its targets can return to
    // the pool.
    masked.reset();
    for (int i = 0; i <= RenderTargetPool::kIdleFrames; ++i) frame();
    // The two targets are the mask's picture and the masked picture, freed after they lay idle for
    // long enough.
    EXPECT_EQ(window->renderer().texturesAlive(), alive - 2);
}

TEST_F(RenderTest, AWaveMovesAKeptPictureOfWhatDoesNotChange) {
    auto flag = std::make_shared<Sprite>();
    auto cloth = std::make_shared<Quad>(60, 40, 0xCC2222);
    flag->addChild(cloth);
    flag->setPosition(100, 100);
    auto wave = std::make_shared<WaveFilter>(std::vector<WaveSource>{WaveSource{}});
    flag->setFilter(wave);
    stage->addChild(flag);
    frame();
    for (int i = 0; i < 5; ++i) {
        // Time changes only how the kept picture is bent when drawn. The cloth is not drawn into a
        // target again, and the waving picture still takes one draw call.
        wave->advanceTime(0.1);
        frame();
        EXPECT_EQ(counts.targetSwitches, 0) << i;
        EXPECT_EQ(counts.drawCalls, 1) << i;
    }
    cloth->setColor(0x2222CC); // what it shows changed: drawn again once
    Bitmap shot = frame();
    EXPECT_EQ(counts.targetSwitches, 2);
    EXPECT_THAT(rgb(shot, 110, 120), ColourNear(0x2222CCu, 40)); // shaded by the wave
}

TEST_F(RenderTest, LeavesHaveClipsToo) {
    auto clipped = std::make_shared<Quad>(40, 40, 0xFF0000);
    clipped->setPosition(100, 0);
    // Measured from the quad's own corner, so stage columns 100 to 110 remain visible.
    clipped->setClipRect(Rectangle{0, 0, 10, 40});
    stage->addChild(clipped);
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 105, 20), ColourNear(0xFF0000u, 3));
    EXPECT_THAT(rgb(shot, 120, 20), ColourNear(0x000000u, 3));
    // The reported width is that of the clipped part, not the quad's full 40.
    EXPECT_DOUBLE_EQ(clipped->width(), 10);
}

TEST_F(RenderTest, LostTexturesAndTargetsComeBack) {
    auto kept = TextureSource::fromBitmap(solidBitmap(8, 8, 0x0000FFFF));
    auto released = TextureSource::fromBitmap(solidBitmap(8, 8, 0xFF0000FF));
    // Once uploaded, this source keeps no pixels, so nothing is left to make its texture from
    // after a loss.
    released->setKeepPixels(false);
    auto a = std::make_shared<Image>(Texture::fromSource(kept));
    auto b = std::make_shared<Image>(Texture::fromSource(released));
    b->setX(20);
    auto group = std::make_shared<Sprite>();
    group->addChild(std::make_shared<Quad>(8, 8, 0x00FF00));
    group->setX(40);
    group->flatten();
    auto masked = halfMasked();
    masked->setX(60);
    for (auto& o : std::initializer_list<std::shared_ptr<DisplayObject>>{a, b, group, masked})
        stage->addChild(o);
    // Textures and targets have to exist before they can be lost, so one complete frame comes
    // first.
    frame();
    // The two losses reach different things: targets hold the flattened group and the masked
    // picture, textures the uploaded images.
    window->renderer().targetsLost();
    window->renderer().texturesLost();
    Bitmap shot = frame();
    EXPECT_THAT(rgb(shot, 4, 4), ColourNear(0x0000FFu, 2));  // uploaded again from its pixels
    // A source that cannot be restored leaves its place to the black stage and does not stop the
    // other objects from being drawn.
    EXPECT_THAT(rgb(shot, 24, 4), ColourNear(0x000000u, 2)); // its pixels were gone
    EXPECT_THAT(rgb(shot, 44, 4), ColourNear(0x00FF00u, 2)); // the cache is drawn again
    if (window->renderer().supportsMasking()) {
        EXPECT_THAT(rgb(shot, 70, 20), ColourNear(0x00FF00u, 2)); // so is the masked picture
        EXPECT_THAT(rgb(shot, 90, 20), ColourNear(0x000000u, 2));
    }
}

} // namespace
