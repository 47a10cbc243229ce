// Draws the timer, booster and money panels with the built art and the shipped texts into
// build/<preset>/shots/ for a person to look at.
#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Image.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "tests/game/panels/PanelScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using game::C_Booster;

namespace {

// Opens a real window, stacks the three panels over the battle background and saves what is drawn.
// Apart from set-up and saving nothing is asserted; a person judges the pictures. Each test calls
// open() once, brings the panels into a state, lets the clock run and then calls shoot().
class PanelPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A machine without the built art or without a display skips these tests instead of
        // failing them; a skip in SetUp also keeps the test body from running.
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"panels", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
    }

    // The built art and the shipped texts of the language, the battle background and the three
    // panels as a game screen stacks them; the player has `gold`.
    void open(const std::string& language, bool phone, std::int64_t gold) {
        scene = std::make_unique<panels_test::PanelScene>(phone);
        auto file =
            testing_support::testsDir() / "fixtures/server/default/static/locale" / (language + ".xml");
        auto texts = game::LocaleController::parse(testing_support::readFile(file));
        ASSERT_TRUE(texts.entries) << texts.error;
        // Texts and art are in place before any panel is built, so the panels find them when
        // create() runs.
        scene->locale().setTexts(language, *texts.entries);
        scene->store = std::make_shared<engine::AssetManager>(2);
        scene->store->enqueue(asset_paths::textures);
        scene->store->loadQueueNow();
        scene->assets().setAssetsManager(scene->store);
        auto background = scene->assets().getImage("battleBg");
        const engine::Rectangle& vp = scene->layout().visVP;
        // The larger of the two ratios makes the picture cover the area: 480x400 in 960x640 gives
        // 2 and 1.6, so it is drawn at 960x800. The smaller would leave bare strips.
        background->setScale(std::max(vp.width / background->width(), vp.height / background->height()));
        // Centred across and aligned at the top, so any excess height falls off the bottom. The
        // width is read after scaling; a picture 1200 wide in an area of 960 starts 120 to the
        // left of it.
        background->setPosition(vp.x + (vp.width - background->width()) / 2, vp.y);
        scene->subLayer->addChild(background);
        scene->subLayer->addChild(timer);
        timer->create();
        scene->userModel->localPlayer->gold = gold;
        // Needs no create(): its mediator builds it as it is added, which is why the gold is set
        // beforehand.
        scene->subLayer->addChild(money);
        scene->subLayer->addChild(boosters);
        boosters->create();
    }

    void shoot(const std::string& name) {
        // Takes the size the window really has, which may differ from the one asked for.
        SDL_Point size = window->outputSize();
        scene->stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Read before present(), since the drawn frame need not survive it.
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    // Declared first and so destroyed last: the renderer outlives the scene and the panels drawn
    // with it.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<panels_test::PanelScene> scene;
    std::shared_ptr<game::TimerPanel> timer = std::make_shared<game::TimerPanel>();
    std::shared_ptr<game::BoosterPanel> boosters = std::make_shared<game::BoosterPanel>();
    std::shared_ptr<game::MoneyPanel> money = std::make_shared<game::MoneyPanel>();
};

TEST_F(PanelPicturesTest, ANumericQuestionsBoostersOneAffordableOneNot) {
    open("en", true, 45);
    timer->setQuestionMessage(true);
    timer->show();
    timer->start(15);
    // Whether an offer is affordable is passed in, not worked out by the panel, so the flags must
    // be kept in step with the 45 gold: enough for 20, not for 60.
    boosters->activateBooster(C_Booster::AVERAGE, "gold", 20, true);
    boosters->activateBooster(C_Booster::INTERVAL, "gold", 60, false);
    // 6 of the 15 seconds are gone, so the bar is caught on its way.
    scene->advance(6);
    shoot("panels-offer");
}

TEST_F(PanelPicturesTest, AResultAndAFrozenBar) {
    open("en", true, 1250);
    timer->setQuestionMessage(true);
    timer->show();
    timer->start(15);
    boosters->activateBooster(C_Booster::AVERAGE, "gold", 20, true);
    boosters->activateBooster(C_Booster::INTERVAL, "gold", 30, true);
    scene->advance(11.5);
    // Stopped with 3.5 s left. The further second lets the result fade in while the bar has to
    // stay where it is.
    timer->stop();
    boosters->showInfo(C_Booster::INTERVAL, "120-180");
    boosters->deactivateBooster(C_Booster::INTERVAL, false);
    scene->advance(1);
    shoot("panels-result");
}

TEST_F(PanelPicturesTest, ArmyBoostersOnATabletInGerman) {
    open("de", false, 80);
    boosters->activateBooster(C_Booster::DESTROY_TOWER, "gold", 50, true);
    boosters->activateBooster(C_Booster::RESTORE_TOWER, "gold", 120, false);
    scene->advance(1);
    shoot("panels-army-tablet-de");
    // Continues from the first picture in the same scene: with 80 gold the booster for 50 is taken
    // and offers its cancel overlay, and the one for 120 disappears.
    boosters->showCancelButton(C_Booster::DESTROY_TOWER);
    boosters->deactivateBooster(C_Booster::RESTORE_TOWER, false);
    scene->advance(0.5);
    shoot("panels-cancel-tablet-de");
}

} // namespace
