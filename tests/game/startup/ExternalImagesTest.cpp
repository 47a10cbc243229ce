/*
 * Starts the game repeatedly against a small picture server and checks which files are requested,
 * which come from the disk cache and which are refused. run() is one start, ending when the asset
 * queue reports completion. The disk storage and the server outlive the root, so a second run()
 * finds what the first one cached. Tests call server.reset() between starts so that fetched()
 * lists the second start's requests alone.
 */
#include "tests/game/startup/StartupFixture.hpp"

#include "game/controllers/CacheController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "tests/support/DevServer.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

using game::MainGameEvent;
using testing_support::DevServer;
namespace fs = std::filesystem;

namespace {

// A static file server with three categories, four flags of which "xx" is missing, and the
// logo characters under two names.
fs::path makeFixtures(const fs::path& dir) {
    // The files are copied into a temporary folder so a test can overwrite them without touching
    // the shared fixtures. The folders must exist before copy_file runs.
    const fs::path from = DevServer::fixturesDir("default") / "static" / "externalAssets";
    const fs::path to = dir / "fixtures" / "static" / "externalAssets";
    for (const char* sub : {"categories", "flags", "chars"}) fs::create_directories(to / sub);
    for (const char* name : {"Category1.png", "Category2.png", "Category3.png"})
        fs::copy_file(from / "categories" / name, to / "categories" / name);
    for (const char* name : {"en.png", "de.png", "fr.png"})
        fs::copy_file(from / "flags" / name, to / "flags" / name);
    fs::copy_file(from / "chars" / "logoChars.png", to / "chars" / "logoChars.png");
    fs::copy_file(from / "chars" / "logoChars.png", to / "chars" / "logoCharslogo.jpg");
    std::ofstream(dir / "fixtures" / "server.json") << R"({"http": []})";
    return dir / "fixtures";
}

class ExternalImagesTest : public StartupFixture {
protected:
    // The server starts on a folder that makeFixtures() fills first, which is why fixturesDir is
    // declared ahead of `server`: members are built in declaration order and destroyed in reverse.
    ExternalImagesTest() : server(makeFixtures(fixturesDir.path()).string()) {}

    // One start of the game up to the end of its asset queue.
    void run(const std::string& logoName = ".png",
             std::vector<std::string> countries = {"en", "de", "fr", "xx"},
             const std::function<void()>& beforeLoading = {}) {
        // Left-over state of the previous start goes first. An ASSETS_LOADED still in `heard`
        // would end the wait below before the new start had loaded anything.
        subscriptions.clear();
        heard.clear();
        dropRoot();
        makeRoot();
        listen({MainGameEvent::ASSETS_LOADED});
        game::GameModel& model = root->container().get<game::GameModel>();
        model.staticUrl = server.baseUrl() + "static";
        model.logoName = logoName;
        model.categoryNames = {"Category1", "Category2", "Category3"};
        model.countries = std::move(countries);
        // With the flag already set, startLoading() begins the queue without a configuration
        // event.
        model.configLoaded = true;
        // Runs after the new root exists and before the first picture is looked for, the one
        // moment when a test can swap a service for this start.
        if (beforeLoading) beforeLoading();
        startLoading();
        // A failed assertion here leaves run() but not the calling test, which carries on with its
        // own checks.
        ASSERT_TRUE(framesUntil([&] { return !heard.empty(); }));
    }

    // Sorted, so expectations list paths alphabetically whatever order the requests arrived in.
    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const auto& r : server.httpRequests()) paths.push_back(r["path"]);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    bool hasTexture(const std::string& id) const { return assets->getTexture(id) != nullptr; }

    testing_support::TempDir fixturesDir;
    DevServer server;
};

} // namespace

TEST_F(ExternalImagesTest, AFirstStartFetchesEveryPictureEvenWhenFilesAreCached) {
    // Files from an earlier install, but no cache version yet: they are not trusted.
    for (const char* name : {"Category1.png", "flag_en.png", "logoChars.png"})
        storage.writeFile(name, "not a picture");
    run();
    // Still false after the run, although the version key checked below has been written by then:
    // the flag describes the cache as this start found it.
    EXPECT_FALSE(root->cacheIsValid());
    const std::string e = "static/externalAssets/";
    EXPECT_EQ(fetched(), (std::vector<std::string>{
                             e + "categories/Category1.png", e + "categories/Category2.png",
                             e + "categories/Category3.png", e + "chars/logoChars.png", e + "flags/de.png",
                             e + "flags/en.png", e + "flags/fr.png", e + "flags/xx.png"}));
    for (const char* id :
         {"logoChars", "Category1", "Category2", "Category3", "flag_en", "flag_de", "flag_fr"})
        EXPECT_TRUE(hasTexture(id)) << id;
    EXPECT_FALSE(hasTexture("flag_xx")); // failed alone; the queue completed
    EXPECT_FALSE(storage.exists("flag_xx.png"));
    // Every picture that loaded is in the disk cache as a PNG now.
    auto cached = storage.readFile("Category1.png");
    ASSERT_TRUE(cached);
    // The first byte of a PNG signature is not a letter; the three after it spell the name.
    EXPECT_EQ(cached->substr(1, 3), "PNG");
    EXPECT_EQ(root->container().get<game::LocalDataController>().getValue("FILE_CACHE_VER_KEY"), "1");
}

TEST_F(ExternalImagesTest, TheNextStartTakesYoungFilesFromTheCache) {
    run();
    server.reset();
    // A file older than two weeks is fetched again.
    fs::last_write_time(storage.pathOf("flag_de.png"),
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 14));
    // The flag's time was set exactly 14 days back, so when this start looks at it the file is
    // slightly older than the limit.
    run();
    EXPECT_TRUE(root->cacheIsValid());
    // The "xx" flag is requested at every start because a picture that failed leaves no file
    // behind to reuse.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"static/externalAssets/flags/de.png",
                                                   "static/externalAssets/flags/xx.png"}));
    for (const char* id :
         {"logoChars", "Category1", "Category2", "Category3", "flag_en", "flag_de", "flag_fr"})
        EXPECT_TRUE(hasTexture(id)) << id;
}

TEST_F(ExternalImagesTest, AFileOfThirteenDaysIsStillCached) {
    run();
    server.reset();
    // The near side of the limit: 312 hours against the 336 of fourteen days, so "de" is missing
    // from the requests.
    fs::last_write_time(storage.pathOf("flag_de.png"),
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 13));
    run();
    EXPECT_EQ(fetched(), std::vector<std::string>{"static/externalAssets/flags/xx.png"});
}

TEST_F(ExternalImagesTest, AnUnreadableCacheFileIsFetchedAgain) {
    run();
    server.reset();
    // The file is young enough to be used, but its content does not load. The game must then turn
    // to the server and still end up with the texture.
    storage.writeFile("Category2.png", "garbage");
    run();
    EXPECT_EQ(fetched(), (std::vector<std::string>{"static/externalAssets/categories/Category2.png",
                                                   "static/externalAssets/flags/xx.png"}));
    EXPECT_TRUE(hasTexture("Category2"));
}

TEST_F(ExternalImagesTest, ALogoNameWithAnotherExtensionAlwaysComesFromTheServer) {
    // No countries means no flags. The second start then finds its three categories cached, which
    // leaves the logo as the single request.
    run("logo.jpg", {});
    // The texture keeps the same id whatever the logo file is called.
    EXPECT_TRUE(hasTexture("logoChars"));
    EXPECT_TRUE(storage.exists("logoCharslogo.png")); // written under this name ...
    server.reset();
    run("logo.jpg", {});
    // ... and looked for under "logoCharslogo.jpg", which is never written.
    EXPECT_EQ(fetched(), std::vector<std::string>{"static/externalAssets/chars/logoCharslogo.jpg"});
}

TEST_F(ExternalImagesTest, ServerNamesThatCouldLeaveTheirFolderAreRefused) {
    // The logo name and two of the three countries would make paths with extra folders. They are
    // dropped before a request is sent, so the server sees three categories and one flag, and each
    // dropped name leaves one report.
    run("/../../secret.png", {"en", "../../etc", "de/x"});
    const std::string e = "static/externalAssets/";
    EXPECT_EQ(fetched(),
              (std::vector<std::string>{e + "categories/Category1.png", e + "categories/Category2.png",
                                        e + "categories/Category3.png", e + "flags/en.png"}));
    EXPECT_TRUE(hasTexture("flag_en"));
    EXPECT_FALSE(hasTexture("logoChars"));
    int refusals = 0;
    for (const auto& r : errors.reports)
        if (r.find("refused") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 3);
}

// Pictures in other formats are refused by their content: a GIF header claiming 65535 x 65535
// served as a category picture loads nothing, and a GIF in the disk cache is deleted, so it does
// not come back at every start.
TEST_F(ExternalImagesTest, PicturesThatAreNotPngOrJpegAreRefusedAndDeletedFromTheCache) {
    // The first start fills the cache. After that one GIF is placed on the server and one in the
    // cache, so the second start meets a refused picture on both paths, which gives the two
    // reports counted below.
    run();
    server.reset();
    const fs::path gif = testing_support::testsDir() / "fixtures/hostile/pictures/huge.gif";
    fs::copy_file(gif, fixturesDir.path() / "fixtures/static/externalAssets/categories/Category3.png",
                  fs::copy_options::overwrite_existing);
    storage.removeFile("Category3.png");
    fs::copy_file(gif, storage.pathOf("flag_xx.png")); // the server has no such flag
    // Drops the first start's reports so that the count covers the second alone.
    errors.reports.clear();
    run();
    EXPECT_FALSE(hasTexture("Category3"));
    EXPECT_FALSE(hasTexture("flag_xx"));
    EXPECT_FALSE(storage.exists("flag_xx.png"));
    EXPECT_FALSE(storage.exists("Category3.png"));
    EXPECT_TRUE(hasTexture("Category1"));
    int refused = 0;
    for (const auto& r : errors.reports)
        if (r.find("not a PNG or JPEG") != std::string::npos) ++refused;
    EXPECT_EQ(refused, 2);
}

TEST_F(ExternalImagesTest, APictureWhoseLoadFailsByAnExceptionStillCountsAsDone) {
    run();
    server.reset();
    // The second look at the disk cache (the first category's file) throws.
    int looks = 0;
    run(".png", {"en", "de", "fr", "xx"}, [&] {
        game::CacheController::Services cache;
        cache.storage = &storage;
        cache.now = [&looks] {
            if (++looks == 2) throw std::runtime_error("clock unavailable");
            return std::chrono::system_clock::now();
        };
        root->container().get<game::CacheController>().setServices(cache);
    });
    // One look each for the logo, three categories and three flags. "xx" has no cached file, so
    // its age is not asked for. Reaching seven shows that the queue went on after the second look
    // threw.
    EXPECT_EQ(looks, 7) << "every cached picture was looked at";
    EXPECT_FALSE(hasTexture("Category1"));
    for (const char* id : {"logoChars", "Category2", "Category3", "flag_en", "flag_de", "flag_fr"})
        EXPECT_TRUE(hasTexture(id)) << id;
}
