// Draws the battle lobby (each section open) and the category screen with the built art and the
// shipped texts into build/<preset>/shots/ for a person to look at.
#include "AssetPaths.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/kit/List.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "tests/game/lobby/LobbyScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using lobby_test::battleEntry;
using lobby_test::friendEntry;
using lobby_test::LobbyScene;
using nlohmann::json;

namespace {

// Each test fills the models, opens a screen, lets its animations run and calls shoot. Apart from
// checking that the screen opened and the file was written, nothing judges the result.
class LobbyPicturesTest : public ::testing::Test {
protected:
    // GTEST_SKIP leaves SetUp at once and gtest then does not run the test body, so the tests may
    // use window and scene without checking for null. The folder check comes first, so no window
    // opens when the art is absent.
    void SetUp() override {
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"lobby", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        // Created here instead of as a plain member, so a skipped test never builds a scene.
        scene = std::make_unique<LobbyScene>();
        // The built art, the category pictures and the default avatar of the local game server.
        scene->store = std::make_shared<engine::AssetManager>(2);
        scene->store->enqueue(asset_paths::textures);
        // Enqueueing alone loads nothing; this call loads the queued textures before SetUp goes
        // on.
        scene->store->loadQueueNow();
        const auto external = testing_support::testsDir() / "fixtures/server/default/static/externalAssets";
        for (int id = 1; id <= 12; ++id) {
            auto decoded = engine::ImageCodec::decodeFile(
                (external / "categories" / ("Category" + std::to_string(id) + ".png")).string());
            // A picture that fails to decode is left out of the store without failing the test.
            if (decoded.bitmap)
                scene->store->addTexture("Category" + std::to_string(id),
                                         engine::Texture::fromBitmap(*decoded.bitmap, 2));
        }
        // Handed over once the art and category pictures are in, and before any test opens a
        // screen.
        scene->assets().setAssetsManager(scene->store);
        // With these bytes set, the scene's fetch answers every address with this one picture.
        scene->pictureBytes = testing_support::readFile(external / "defaultAvatar/defaultAvatar.png");
    }

    // Draws the stage as it stands, without advancing time, so callers must let animations finish
    // first. A second call with the same name writes to the same path.
    void shoot(const std::string& name) {
        // Uses the window's real output size rather than assuming the 960 by 640 asked for.
        SDL_Point size = window->outputSize();
        scene->stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // An empty string means success; otherwise the failure message shows the error text. The
        // picture is taken before present, because SDL does not keep the drawn contents
        // afterwards.
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    // Declared before the scene and therefore destroyed after it, so the window outlives what the
    // scene holds.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<LobbyScene> scene;
};

TEST_F(LobbyPicturesTest, EachSectionOfTheLobby) {
    // The entries mix states, sides and rematch and poke flags to show different rows. The times
    // are seconds after LIST_TIME: 82800 is 23 hours, 9000 is two and a half, and 0 expires at
    // that very moment. The Cyrillic name draws letters outside ASCII.
    lobby_test::loadBattles(
        scene->battleModel(),
        json::array({battleEntry(501, 3, "attacker", 82800, false, false, "Aldric Vane"),
                     battleEntry(502, 1, "defender", 81000, false, false, "Brenna Holt"),
                     battleEntry(504, 2, "attacker", 0, true, false, "Aldric Vane"),
                     battleEntry(503, 4, "defender", 9000, false, true, "Ёлка Жукова"),
                     battleEntry(505, 1, "attacker", 85500, false, true, "Brenna Holt")}));
    // Three friends are in the game, one of them in a battle, and two are not, the last of whom
    // cannot be invited.
    lobby_test::loadFriends(
        scene->battleModel(),
        json::array({friendEntry(3001, "Aldric Vane", true), friendEntry(3002, "Brenna Holt", true, true),
                     friendEntry(3003, "Ёлка Жукова", true), friendEntry(4001, "Corwin Ashe", false),
                     friendEntry(4002, "Élodie Marchand", false, false, false)}));
    auto view = scene->subView->setScreen(engine::ViewClass::of<game::BattleLobbyScreen>());
    auto lobby = std::dynamic_pointer_cast<game::BattleLobbyScreen>(view);
    ASSERT_TRUE(lobby);
    scene->advance(0.8);
    shoot("lobby-battles");

    // Each section is opened by tapping its bar, then given 0.8 s so that the picture does not
    // catch it half open.
    scene->tapOn(*lobby->friendsBar()->barButton());
    scene->advance(0.8);
    shoot("lobby-friends");

    scene->tapOn(*lobby->randomBar()->barButton());
    scene->advance(0.8);
    shoot("lobby-random");
}

TEST_F(LobbyPicturesTest, TheCategoryScreen) {
    const char* titles[] = {"History",    "Geography", "Science", "Sports",    "Arts",       "Music",
                            "Literature", "Nature",    "Cinema",  "Mythology", "Technology", "Food"};
    json categories = json::array(), prices = json::array();
    for (int id = 1; id <= 12; ++id) {
        // Categories 1 to 5 are open with ranks falling from 5 to 1, and the rest are locked with
        // no rank or stars. Both 11 and 12 are not for sale.
        categories.push_back({{"id", id},
                              {"title", titles[id - 1]},
                              {"icon", "Category" + std::to_string(id)},
                              {"locked", id > 5},
                              {"price", 50},
                              {"rank", id > 5 ? 0 : 6 - id},
                              {"stars", id > 5 ? 0 : id % 4},
                              {"canBuy", id < 11}});
        // id / 3 is integer division: 6 to 8 cost 100, 9 to 11 cost 150 and 12 costs 200. Open
        // categories cost 0.
        prices.push_back({{"id", id}, {"price", id > 5 ? 50 * (id / 3) : 0}});
    }
    scene->gameModel().setConfig({{"data", {{"categories", prices}}}});
    scene->battleModel().setCategories(categories);
    scene->battleModel().challengedOpponent = game::ShortPlayerInfo::fromObject(
        {{"id", 5001},
         {"name", "Tamsin Reed"},
         {"avatar", "http://127.0.0.1:8470/static/externalAssets/defaultAvatar/defaultAvatar.png"},
         {"power", 2400},
         {"battleRank", 2},
         {"battleStars", 1}});
    auto view = scene->subView->setScreen(engine::ViewClass::of<game::CategorySelectScreen>());
    auto screen = std::dynamic_pointer_cast<game::CategorySelectScreen>(view);
    ASSERT_TRUE(screen);
    screen->setPlayerRanks(3, 2);
    scene->advance(1.6);
    shoot("category-select");

    // Further down: the last open categories, one of them chosen, and locked ones (Food not for sale).
    screen->list()->scrollToIndex(3);
    // The tap below aims at a row's current place, so the list has to stop moving first.
    scene->advance(0.5);
    // Category 4 is Sports. If it has no renderer at this scroll position, nothing is tapped and
    // the picture shows no choice.
    for (const auto& row : screen->list()->renderers())
        if (auto category = row->data().as<game::QuestionCategoryInfo>(); category && category->id == 4)
            scene->tapOn(*row);
    scene->advance(0.5);
    shoot("category-select-locked");
}

} // namespace
