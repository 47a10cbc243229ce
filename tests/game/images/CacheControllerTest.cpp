/*
 * Checks the picture cache in three roles: joining requests for one address, keeping up to 80
 * decoded bitmaps in memory, and storing picture files on disk that expire after two weeks. Most
 * tests drive it through `FakeFetcher`, so a load stays under way until the test answers it. The
 * HTTP tests use a local server and must poll the client for anything to arrive. Failures reach
 * the waiting callbacks as a null bitmap and are also passed to `reportError`, which the fixture
 * collects in `reports`.
 */
#include "game/controllers/CacheController.hpp"

#include "FakeFetcher.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/BackgroundTasks.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/system/AppStorage.hpp"
#include "tests/support/DevServer.hpp"
#include "tests/support/PollUntil.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

using game::CacheController;
using Bitmap = game::CacheController::Bitmap;
using namespace std::chrono_literals;

namespace {

// The order of the members matters. `storage` is built from `dir`, and `cache` comes last so that
// it is destroyed first, while the fetcher, storage, reports and clock it refers to still exist.
class CacheControllerTest : public ::testing::Test {
protected:
    CacheControllerTest() {
        CacheController::Services services;
        services.fetch = fetcher.fetcher();
        services.storage = &storage;
        services.reportError = [this](const std::string& m) { reports.push_back(m); };
        // Reads the member at each call, so a test moves the cache's clock simply by assigning to
        // `now`.
        services.now = [this] { return now; };
        cache.setServices(services);
    }

    static std::string address(int n) { return "http://127.0.0.1/avatar" + std::to_string(n) + ".png"; }

    // Asks for the address and counts the deliveries into `got`.
    CacheController::CallbackId ask(const std::string& url, std::vector<Bitmap>& got) {
        // Keeps a reference to `got`, so the vector has to outlive the load or the callback has to
        // be withdrawn first.
        return cache.getCachedBitmap(url, [&got](const Bitmap& b) { got.push_back(b); });
    }

    // Loads n addresses (0..n-1) through to the memory.
    void loadAll(int from, int to) {
        // The range is half open: `loadAll(80, 81)` loads address 80 alone. None of the addresses
        // may be in memory yet, as a hit makes no request and `answer()` would then record a
        // failure. Each load finishes before the next starts, so the highest number ends up the
        // most recently used.
        for (int n = from; n < to; ++n) {
            std::vector<Bitmap> got;
            ask(address(n), got);
            fetcher.answer(address(n), pngBytes(2, 2));
            ASSERT_EQ(got.size(), 1u);
        }
    }

    FakeFetcher fetcher;
    testing_support::TempDir dir;
    engine::AppStorage storage{dir.path()};
    std::vector<std::string> reports;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    CacheController cache;
};

TEST_F(CacheControllerTest, ViewsAskingWhileItLoadsShareOneRequestAndOneBitmapInOrder) {
    std::vector<int> order;
    std::vector<Bitmap> bitmaps;
    for (int view = 0; view < 3; ++view)
        cache.getCachedBitmap(address(1), [&, view](const Bitmap& b) {
            order.push_back(view);
            bitmaps.push_back(b);
        });
    // Three calls have been made, but only the first one reached the network; the other two joined
    // its load.
    EXPECT_EQ(fetcher.requests, std::vector<std::string>{address(1)});
    EXPECT_TRUE(order.empty());
    fetcher.answer(address(1), pngBytes(3, 2));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(bitmaps[0]);
    EXPECT_EQ(bitmaps[0]->width(), 3);
    // Comparing the pointers shows that the waiters share one bitmap rather than getting equal
    // copies.
    EXPECT_EQ(bitmaps[1], bitmaps[0]);
    EXPECT_EQ(bitmaps[2], bitmaps[0]);
}

TEST_F(CacheControllerTest, AMemoryHitCallsBackInsideTheCallAndBecomesTheMostRecent) {
    loadAll(0, 80);
    std::vector<Bitmap> got;
    // From oldest to newest the memory held 0, 1, ..., 79. This hit moves 0 to the end, giving 1,
    // 2, ..., 79, 0, so the next new address pushes out 1 and not 0.
    ask(address(0), got); // in memory
    EXPECT_EQ(got.size(), 1u);
    loadAll(80, 81); // the 81st: the least recently used (now address 1) goes
    // Forgets the 81 requests made so far, so that the checks below see just the ones that follow.
    fetcher.requests.clear();
    ask(address(0), got);
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(fetcher.requests.empty());
    ask(address(1), got);
    EXPECT_EQ(fetcher.requests, std::vector<std::string>{address(1)});
}

TEST_F(CacheControllerTest, AfterEightyOneAddressesTheFirstIsLoadedAgain) {
    loadAll(0, 81);
    fetcher.requests.clear();
    std::vector<Bitmap> got;
    ask(address(0), got);
    // No delivery yet: the address was dropped from memory and its new load hasn't been answered.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(fetcher.requests, std::vector<std::string>{address(0)});
    ask(address(80), got); // the newest is still there
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(CacheControllerTest, LoadsUnderWayAreNeitherCountedNorDropped) {
    std::vector<Bitmap> pending;
    ask(address(999), pending);
    // A hundred finished loads are more than the memory holds, so address 999 would have been
    // pushed out if waiting loads took up places in it.
    loadAll(0, 100);
    fetcher.answer(address(999), pngBytes(1, 1));
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(CacheControllerTest, WithdrawingLeavesTheOtherWaitersInPlace) {
    std::vector<Bitmap> first, second, third;
    ask(address(1), first);
    auto secondId = ask(address(1), second);
    ask(address(1), third);
    // An id counts only together with its own address. The unknown id, the wrong address and the
    // repeated withdrawal must all leave the first and third waiter alone.
    cache.clearCallback(address(1), 12345);    // never given
    cache.clearCallback(address(2), secondId); // another address
    cache.clearCallback(address(1), secondId); // withdrawn
    cache.clearCallback(address(1), secondId); // twice
    fetcher.answer(address(1), pngBytes(1, 1));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(third.size(), 1u);
    // Delivered already: withdrawing it changes nothing for later callers.
    auto firstAgain = ask(address(1), first);
    // The picture was in memory, so the callback ran before `ask()` returned and the id was
    // already spent. The count of 2 is one delivery from the load and one from this hit.
    cache.clearCallback(address(1), firstAgain);
    EXPECT_EQ(first.size(), 2u);
}

TEST_F(CacheControllerTest, AFailedLoadTellsItsWaitersAndIsTriedAgain) {
    for (bool transport : {true, false}) {
        SCOPED_TRACE(transport ? "transport failure" : "not a picture");
        reports.clear();
        fetcher.requests.clear();
        std::vector<Bitmap> a, b;
        ask(address(7), a);
        ask(address(7), b);
        if (transport)
            fetcher.fail(address(7), "connection refused");
        else
            fetcher.answer(address(7), "<html>not found</html>");
        ASSERT_EQ(a.size(), 1u);
        // A failure still calls the waiters, with a null bitmap, so each callback has to check for
        // null before using it.
        EXPECT_EQ(a[0], nullptr);
        EXPECT_EQ(b.size(), 1u);
        // One report per failed load, not per waiter: two views were waiting here.
        EXPECT_EQ(reports.size(), 1u);
        std::vector<Bitmap> retry;
        ask(address(7), retry);
        // The first request was shared by `a` and `b`. The second is the retry, which shows that a
        // failure isn't kept in memory.
        EXPECT_EQ(fetcher.requests, (std::vector<std::string>{address(7), address(7)}));
        // Ends the retry, so that the next round starts without a load under way. Otherwise its
        // `ask()` would join this one and make no request of its own.
        fetcher.fail(address(7), "again");
    }
}

TEST_F(CacheControllerTest, ACallbackThatThrowsDoesNotStopTheOthers) {
    std::vector<Bitmap> after;
    // This callback is registered first, so its exception is thrown before the second waiter has
    // been served.
    cache.getCachedBitmap(address(1), [](const Bitmap&) { throw std::runtime_error("row gone"); });
    ask(address(1), after);
    fetcher.answer(address(1), pngBytes(1, 1));
    EXPECT_EQ(after.size(), 1u);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("row gone"), std::string::npos);
}

TEST_F(CacheControllerTest, DiskFilesCountAsCachedForTwoWeeks) {
    engine::Bitmap bitmap(4, 4);
    ASSERT_TRUE(cache.storeFile("Category3", "png", bitmap));
    struct Case {
        std::chrono::hours age;
        bool cached;
    };
    for (Case c : {Case{0h, true}, Case{13 * 24h, true}, Case{14 * 24h - 1h, true}, Case{14 * 24h, false},
                   Case{30 * 24h, false}}) {
        // The file is written once, and its age is simulated by moving the clock ahead. The limit
        // is exclusive: 14 * 24 - 1 = 335 hours still count as cached, 336 hours no longer do.
        now = std::chrono::system_clock::now() + c.age;
        EXPECT_EQ(cache.fileIsCached("Category3.png"), c.cached) << c.age.count() << " h";
    }
    // The last case left the clock 30 days ahead. Without this reset the checks below would be
    // false because of age and would say nothing about the names.
    now = std::chrono::system_clock::now();
    EXPECT_FALSE(cache.fileIsCached("Category3"));     // the whole name, extension included
    EXPECT_FALSE(cache.fileIsCached("Category4.png")); // never written
    EXPECT_FALSE(cache.fileIsCached("../Category3.png"));
}

TEST_F(CacheControllerTest, StoredFilesArePngOrJpegAndReplaceEarlierOnes) {
    engine::Bitmap red(6, 5);
    red.fill(0xFF0000FF);
    ASSERT_TRUE(cache.storeFile("flag_de", "png", red));
    ASSERT_TRUE(cache.storeFile("logoChars", "jpg", red));
    auto png = storage.readFile("flag_de.png");
    auto jpg = storage.readFile("logoChars.jpg");
    ASSERT_TRUE(png && jpg);
    // A PNG file starts with a byte that isn't text, followed by the letters PNG, hence the offset
    // of 1. A JPEG file starts with the bytes FF D8.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<unsigned char>((*jpg)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*jpg)[1]), 0xD8);
    auto decoded = engine::ImageCodec::decodeMemory(png->data(), png->size());
    ASSERT_TRUE(decoded.ok());
    // PNG is lossless, so the pixel can be compared exactly; the JPEG is checked by its first
    // bytes alone.
    EXPECT_EQ(decoded.bitmap->pixel(2, 2), 0xFF0000FFu);

    ASSERT_TRUE(cache.storeFile("flag_de", "png", engine::Bitmap(2, 2)));
    auto replaced = storage.readFile("flag_de.png");
    auto again = engine::ImageCodec::decodeMemory(replaced->data(), replaced->size());
    // The earlier picture was 6 wide, so a width of 2 shows that the second file took its place.
    EXPECT_EQ(again.bitmap->width(), 2);
}

TEST_F(CacheControllerTest, NamesWithAFolderPartAreRefused) {
    engine::Bitmap bitmap(2, 2);
    for (std::string name : {"../evil", "sub/flag", ""}) {
        // Cleared in each round, so every refused name has to produce a report of its own. The
        // empty name is refused as well.
        reports.clear();
        EXPECT_FALSE(cache.storeFile(name, "png", bitmap)) << name;
        EXPECT_FALSE(reports.empty()) << name;
    }
    // The extension becomes part of the file name too, so a folder part in it is refused even when
    // the name is plain.
    EXPECT_FALSE(cache.storeFile("flag", "png/../../x", bitmap));
}

TEST_F(CacheControllerTest, TheOneInstanceIsTheLastMade) {
    EXPECT_EQ(CacheController::getInstance(), &cache);
    {
        CacheController other;
        EXPECT_EQ(CacheController::getInstance(), &other);
    }
    // When the newest controller goes, the instance becomes null and doesn't fall back to the
    // fixture's `cache`, which still exists. Callers have to expect null.
    EXPECT_EQ(CacheController::getInstance(), nullptr);
}

// The real fetcher against the local game server's external images.
TEST(CacheControllerHttpTest, LoadsAPictureOnceOverHttp) {
    testing_support::DevServer server("default");
    engine::HttpClient http;
    CacheController cache;
    CacheController::Services services;
    services.fetch = CacheController::httpFetcher(http);
    cache.setServices(services);
    std::string url = server.url("static/externalAssets/flags/de.png");
    std::vector<Bitmap> got;
    // All three calls are made before the first poll, so they find the load under way and share
    // it. The server's own log confirms this below with a count of one.
    for (int i = 0; i < 3; ++i) cache.getCachedBitmap(url, [&got](const Bitmap& b) { got.push_back(b); });
    ASSERT_TRUE(testing_support::pollUntil([&] { return got.size() == 3; }, [&] { http.poll(); }));
    ASSERT_TRUE(got[0]);
    EXPECT_GT(got[0]->width(), 0);
    int requests = 0;
    // The comparison adds 1 for a matching path and 0 for any other.
    for (auto& r : server.httpRequests()) requests += r["path"] == "static/externalAssets/flags/de.png";
    EXPECT_EQ(requests, 1);

    std::vector<Bitmap> missing;
    cache.getCachedBitmap(server.url("static/externalAssets/flags/none.png"),
                          [&missing](const Bitmap& b) { missing.push_back(b); });
    ASSERT_TRUE(testing_support::pollUntil([&] { return !missing.empty(); }, [&] { http.poll(); }));
    EXPECT_EQ(missing[0], nullptr);
}

TEST(CacheControllerHttpTest, APictureLongerThanTheCapFailsAndIsReported) {
    testing_support::DevServer server("default");
    engine::HttpClient http;
    CacheController cache;
    std::vector<std::string> reports;
    CacheController::Services services;
    // The second argument limits the length of an answer. Going over it ends like any other failed
    // load: one null bitmap and one report.
    services.fetch = CacheController::httpFetcher(http, 64); // the flag is larger
    services.reportError = [&reports](const std::string& m) { reports.push_back(m); };
    cache.setServices(services);
    std::string url = server.url("static/externalAssets/flags/de.png");
    std::vector<Bitmap> got;
    cache.getCachedBitmap(url, [&got](const Bitmap& b) { got.push_back(b); });
    ASSERT_TRUE(testing_support::pollUntil([&] { return !got.empty(); }, [&] { http.poll(); }));
    EXPECT_EQ(got[0], nullptr);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CacheControllerTest, PicturesDecodedInTheBackgroundArriveOnPollAndLatecomersShareThem) {
    engine::BackgroundTasks background;
    CacheController::Services services;
    services.fetch = fetcher.fetcher();
    services.reportError = [this](const std::string& m) { reports.push_back(m); };
    services.background = &background;
    // Replaces the services set by the fixture. With `background` given, `answer()` only hands
    // over the bytes, and the callbacks run later from `background.poll()`.
    cache.setServices(services);
    std::vector<Bitmap> first, second, broken;
    ask(address(1), first);
    ask(address(2), broken);
    fetcher.answer(address(1), pngBytes(4, 3));
    fetcher.answer(address(2), "no picture");
    // The fetcher has already answered this address, but the cache still counts it as under way
    // until the bitmap is delivered, so the new caller joins the others.
    ask(address(1), second); // while it decodes: no second request
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(fetcher.requests.size(), 2u);
    // The loop waits for the second address only; the checks below also need the first, which was
    // handed over earlier, to be delivered by then.
    ASSERT_TRUE(testing_support::pollUntil([&] { return !broken.empty(); }, [&] { background.poll(); }));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(first[0]);
    EXPECT_EQ(first[0]->width(), 4);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(broken[0], nullptr);
    EXPECT_EQ(reports.size(), 1u);

    // A controller gone before its picture is decoded calls nobody.
    std::vector<Bitmap> late;
    {
        CacheController gone;
        gone.setServices(services);
        gone.getCachedBitmap(address(3), [&late](const Bitmap& b) { late.push_back(b); });
        // Hands the bytes over and leaves the scope at once, so the controller is destroyed before
        // its picture could be delivered by a poll.
        fetcher.answer(address(3), pngBytes(2, 2));
    }
    background.finishAll();
    EXPECT_TRUE(late.empty());
}

} // namespace
