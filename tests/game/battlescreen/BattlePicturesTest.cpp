// Draws the battle screen with the built art into build/<preset>/shots/ for a person to look at:
// the target choice with both armies, and the replay of an opponent's duel.
#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using battlescreen_test::BattleScene;
using engine::TouchPhase;

namespace {

class BattlePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"battle", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        scene = std::make_unique<BattleScene>(true);
        auto file = testing_support::testsDir() / "fixtures/server/default/static/locale/en.xml";
        auto texts = game::LocaleController::parse(testing_support::readFile(file));
        ASSERT_TRUE(texts.entries) << texts.error;
        scene->ui.locale().setTexts("en", *texts.entries);
        // A battle under way: each side has lost a tower and a soldier.
        scene->unit(0, 3)->setAlive(false);
        scene->unit(0, 6)->setAlive(false);
        scene->unit(1, 1)->setAlive(false);
        scene->unit(1, 5)->setAlive(false);
        scene->unit(0, 4)->canAttack = false;
        scene->open();
        scene->screen->drawAvatars({scene->players[0], scene->players[1]}, false);
        scene->drawArmies();
        scene->advance(1);
    }

    void shoot(const std::string& name) {
        SDL_Point size = window->outputSize();
        scene->ui.stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->ui.stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<BattleScene> scene;
};

} // namespace

TEST_F(BattlePicturesTest, TheTargetChoiceWithBothArmies) {
    auto& screen = *scene->screen;
    screen.startAttackTargetSelection();
    // The player holds soldier 5 and drags towards the opponent's towers.
    scene->touch(TouchPhase::Began, scene->pointOn(0, 5));
    scene->advance(0.3);
    const engine::Point tower = scene->pointOn(1, 2);
    scene->touch(TouchPhase::Moved, {tower.x - 30, tower.y + 25});
    scene->advance(0.45); // the targets' glow near its peak
    shoot("battle-target");
    EXPECT_NE(screen.unitSelected(), nullptr);
}

TEST_F(BattlePicturesTest, TheReplayOfAnOpponentsDuel) {
    auto& screen = *scene->screen;
    screen.showQuestionSummary(scene->summary(1, 4, 2));
    scene->advance(9.5); // the question, both answers ranked, the right value counted up
    shoot("battle-replay");
    EXPECT_TRUE(screen.questionDisplay->visible());
}
