/*
 * Checks how `ImageLoader` shows a picture from the cache and how it behaves when it leaves or
 * rejoins the stage around a load. The loader asks the `CacheController`, which asks the
 * `FakeFetcher`, so each test chooses the moment a picture arrives. Withdrawing a view's interest
 * doesn't stop the load itself: the picture still reaches the memory, and a later request is
 * served from there. The fade runs on the fixture's clock and moves only when a test advances it.
 */
#include "game/views/components/ImageLoader.hpp"

#include "FakeFetcher.hpp"
#include "engine/core/Clock.hpp"
#include "engine/display/Stage.hpp"

#include <gtest/gtest.h>

using game::CacheController;
using game::ImageLoader;

namespace {

// The members are public because the case functions reach them through an `ImageLoaderTest&`,
// which protected access would not allow from the class of a single test. `useClock` follows
// `clock`, and the loader and stage come after the cache, so they are destroyed before it.
class ImageLoaderTest : public ::testing::Test {
public:
    ImageLoaderTest() {
        CacheController::Services services;
        services.fetch = fetcher.fetcher();
        services.reportError = [](const std::string&) {};
        cache.setServices(services);
        stage->addChild(loader);
    }

    const std::string avatarA = "http://127.0.0.1/a.png";
    const std::string avatarB = "http://127.0.0.1/b.png";
    engine::Clock clock;
    engine::Clock::MainScope useClock{clock};
    FakeFetcher fetcher;
    CacheController cache;
    std::shared_ptr<engine::Stage> stage = std::make_shared<engine::Stage>();
    std::shared_ptr<ImageLoader> loader = ImageLoader::create(40, 30);
};

TEST_F(ImageLoaderTest, ThePictureIsStretchedToTheBoxAndFadesIn) {
    loader->load(avatarA);
    EXPECT_EQ(loader->picture(), nullptr);
    fetcher.answer(avatarA, pngBytes(8, 8));
    auto picture = loader->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->parent(), loader.get());
    // The box wins over the proportions: an 8 x 8 picture is scaled by 5 across and by 3.75 down
    // to fill 40 x 30.
    EXPECT_DOUBLE_EQ(picture->width(), 40);
    EXPECT_DOUBLE_EQ(picture->height(), 30);
    // The picture is in place at once but starts fully transparent, so its presence and its
    // visibility are separate things. After 0.35 s the fade is over.
    EXPECT_EQ(picture->alpha(), 0);
    clock.advance(0.35);
    EXPECT_EQ(picture->alpha(), 1);
}

TEST_F(ImageLoaderTest, APictureInMemoryShowsAtOnce) {
    // Given an address and a cache, `create()` starts the load itself, and neither of these
    // loaders has to be on the stage for it.
    auto other = ImageLoader::create(10, 10, avatarA, &cache);
    fetcher.answer(avatarA, pngBytes(4, 4));
    auto again = ImageLoader::create(20, 20, avatarA, &cache);
    // No answer is given for this loader: the picture is there when `create()` returns, because
    // the first load left it in memory.
    ASSERT_TRUE(again->picture());
    EXPECT_NE(again->picture()->texture(), other->picture()->texture()); // each view its own texture
}

TEST_F(ImageLoaderTest, APictureThatArrivesAfterTheViewLetGoIsNotShown) {
    struct Case {
        const char* name;
        std::function<void(ImageLoaderTest&, const std::string& next)> letGo;
    };
    const Case cases[] = {
        {"removeImage", [](ImageLoaderTest& t, const std::string&) { t.loader->removeImage(); }},
        {"left the stage",
         [](ImageLoaderTest& t, const std::string&) { t.stage->removeChild(t.loader.get()); }},
        {"loads another address", [](ImageLoaderTest& t, const std::string& next) { t.loader->load(next); }},
        {"freed", [](ImageLoaderTest& t, const std::string&) { t.loader.reset(); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string first = "http://127.0.0.1/first" + std::to_string(n) + ".png";
        // The number goes up only after both addresses are built, so they belong together. New
        // addresses in each round keep the memory from answering a load that should still be
        // waiting.
        std::string next = "http://127.0.0.1/next" + std::to_string(n++) + ".png";
        loader = ImageLoader::create(40, 30);
        stage->addChild(loader);
        loader->load(first);
        int othersCalled = 0;
        // A second waiter for the same address. It shows that the loader withdraws just its own
        // callback and doesn't cancel the shared load.
        cache.getCachedBitmap(first, [&](const CacheController::Bitmap&) { ++othersCalled; });
        c.letGo(*this, next);
        fetcher.answer(first, pngBytes(8, 8));
        EXPECT_EQ(othersCalled, 1); // the other view still gets it
        // The last case resets the pointer, so there may be no loader left to look at.
        if (loader) {
            EXPECT_EQ(loader->picture(), nullptr);
        }
        // True only for the case that loads another address: its second request is still waiting
        // and has to show its picture as usual.
        if (loader && loader->address() == next) {
            fetcher.answer(next, pngBytes(2, 2));
            EXPECT_TRUE(loader->picture());
        }
    }
}

TEST_F(ImageLoaderTest, LeavingTheStageFreesThePicture) {
    loader->load(avatarA);
    fetcher.answer(avatarA, pngBytes(8, 8));
    // A weak pointer, so that the test itself doesn't keep the picture alive and `expired()`
    // really tells whether it was freed.
    std::weak_ptr<engine::Image> picture = loader->picture();
    ASSERT_FALSE(picture.expired());
    stage->removeChild(loader.get());
    EXPECT_EQ(loader->picture(), nullptr);
    EXPECT_TRUE(picture.expired());
}

TEST_F(ImageLoaderTest, BackOnTheStageItAsksForItsPictureAgain) {
    // Off the stage while the picture loads, or after it showed; then back (a recycled list row).
    for (bool arrivedFirst : {false, true}) {
        SCOPED_TRACE(arrivedFirst);
        // Each round has its own address, as the picture of the first round is in memory by the
        // second and would be shown without a request.
        const std::string address = arrivedFirst ? avatarB : avatarA;
        loader->load(address);
        if (arrivedFirst) fetcher.answer(address, pngBytes(8, 8));
        stage->removeChild(loader.get());
        // The loader withdrew when it left the stage, but the answer still fills the memory. That
        // is why the picture is there as soon as the loader returns.
        if (!arrivedFirst) fetcher.answer(address, pngBytes(8, 8)); // nobody waits for it now
        EXPECT_EQ(loader->picture(), nullptr);
        stage->addChild(loader);
        ASSERT_TRUE(loader->picture()) << "from the memory cache, at once";
        EXPECT_EQ(loader->picture()->parent(), loader.get());
    }
    // Coming back made no request in either round: one per address is all there is.
    EXPECT_EQ(fetcher.requests, (std::vector<std::string>{avatarA, avatarB}));

    // Off while loading and back before the picture came: it arrives.
    const std::string slow = "http://127.0.0.1/slow.png";
    loader->load(slow);
    stage->removeChild(loader.get());
    // The load is still under way although its only waiter had withdrawn, so the loader joins it
    // again instead of starting a second one.
    stage->addChild(loader);
    fetcher.answer(slow, pngBytes(8, 8));
    EXPECT_TRUE(loader->picture());
    EXPECT_EQ(fetcher.requests.size(), 3u) << "one request for the address";
}

TEST_F(ImageLoaderTest, BackOnTheStageItAsksForNothingItLetGoOrThatFailed) {
    loader->load(avatarA);
    fetcher.answer(avatarA, pngBytes(8, 8));
    // Unlike leaving the stage, this also forgets the address, so there is nothing to ask for on
    // return.
    loader->removeImage();
    stage->removeChild(loader.get());
    stage->addChild(loader);
    EXPECT_EQ(loader->picture(), nullptr);

    loader->load(avatarB);
    fetcher.fail(avatarB, "gone");
    stage->removeChild(loader.get());
    stage->addChild(loader);
    // A failed address isn't tried again by returning to the stage. The cache would allow a new
    // request, so it is the loader that holds back; it takes another `load()` to retry.
    EXPECT_EQ(fetcher.requests, (std::vector<std::string>{avatarA, avatarB}));
}

TEST_F(ImageLoaderTest, AFailedLoadShowsNothing) {
    loader->load(avatarA);
    fetcher.fail(avatarA, "gone");
    EXPECT_EQ(loader->picture(), nullptr);
    EXPECT_EQ(loader->numChildren(), 0u);
}

} // namespace
