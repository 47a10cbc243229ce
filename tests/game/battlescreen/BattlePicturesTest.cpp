// Draws the battle screen with the built art into build/<preset>/shots/ for a person to look at:
// the target choice with both armies and the army boosters offered, and the replay of an
// opponent's duel, on a phone (960 x 640) and on a tablet (1024 x 768).
#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/MiniMediators.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/windows/BattleEndWindow.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

using battlescreen_test::BattleScene;
using engine::TouchPhase;

namespace {

// The suffix ends the name of a shot's file, so "battle-target" becomes "battle-target-tablet" and
// the two devices do not overwrite each other's pictures.
struct Device {
    const char* suffix;
    int width, height;
    bool phone;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter, for example
// "960x640 phone"; without it a failure would show the struct's raw bytes.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.width << "x" << device.height << (device.phone ? " phone" : " tablet");
}

class BattlePicturesTest : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        // A skip returns from SetUp and the test body does not run, so the bodies may use window
        // and scene unchecked.
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        const Device& device = GetParam();
        std::string error;
        window = engine::RenderWindow::open({"battle", device.width, device.height, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        // The part of the 480 x 320 stage that the window shows.
        engine::Stage sized(480, 320);
        // This stage serves only to work out the visible part. The scene wants that rectangle in
        // its constructor, before its own stage can be asked.
        sized.setViewport(device.width, device.height);
        scene = std::make_unique<BattleScene>(
            true,
            [](engine::Container& c) {
                c.make<game::UserModel>();
                c.make<game::TimerPanelMediator>();
                c.make<game::MoneyPanelMediator>();
                c.make<game::MiniMediators>();
            },
            sized.visVP(), device.phone);
        // Set before open(), as are the locale texts and the unit states below, so the screen is
        // built and drawn from the final values.
        scene->ui.container->get<game::UserModel>().localPlayer->gold = 340;
        auto file = testing_support::testsDir() / "fixtures/server/default/static/locale/en.xml";
        auto texts = game::LocaleController::parse(testing_support::readFile(file));
        // A fatal failure in SetUp also keeps the test body from running, and the entries are
        // dereferenced on the next line.
        ASSERT_TRUE(texts.entries) << texts.error;
        scene->ui.locale().setTexts("en", *texts.entries);
        // A battle under way: each side has lost a tower and a soldier.
        scene->unit(0, 3)->setAlive(false);
        scene->unit(0, 6)->setAlive(false);
        scene->unit(1, 1)->setAlive(false);
        scene->unit(1, 5)->setAlive(false);
        // Soldier 6 is dead and 4 may not attack, which leaves soldier 5 as the one living
        // attacker. The target choice drags from that one.
        scene->unit(0, 4)->canAttack = false;
        scene->open();
        scene->screen->drawAvatars({scene->players[0], scene->players[1]}, false);
        scene->drawArmies();
        scene->advance(1);
    }

    // Draws one frame of the stage at the window's real output size and writes it as a PNG,
    // creating the folder if needed. An empty string from screenshot() counts as success; any
    // other text becomes the failure message.
    void shoot(std::string name) {
        name += GetParam().suffix;
        SDL_Point size = window->outputSize();
        scene->ui.stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->ui.stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // The picture is read before present(), because SDL leaves the back buffer's content
        // undefined once it has been presented.
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    // Declared before the scene so that it is destroyed after it: the scene's pictures go while
    // the window's renderer still exists.
    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<BattleScene> scene;
};

} // namespace

TEST_P(BattlePicturesTest, TheTargetChoiceWithBothArmies) {
    auto& screen = *scene->screen;
    screen.boosterPanel->activateBooster(game::C_Booster::DESTROY_TOWER, "gold", 50, true);
    screen.boosterPanel->activateBooster(game::C_Booster::RESTORE_TOWER, "gold", 120, true);
    screen.startAttackTargetSelection();
    // The player holds soldier 5 and drags towards the opponent's towers.
    scene->touch(TouchPhase::Began, scene->pointOn(0, 5));
    scene->advance(0.3);
    const engine::Point tower = scene->pointOn(1, 2);
    // The finger stops 30 left of and 25 below the point on the tower, and no Ended phase follows,
    // so the shot shows a drag still under way.
    scene->touch(TouchPhase::Moved, {tower.x - 30, tower.y + 25});
    scene->advance(0.45); // the targets' glow near its peak
    shoot("battle-target");
    // Holds because the finger was never lifted: soldier 5 is still the selected unit.
    EXPECT_NE(screen.unitSelected(), nullptr);
}

TEST_P(BattlePicturesTest, TheReplayOfAnOpponentsDuel) {
    auto& screen = *scene->screen;
    // The opponent's soldier 4 attacks the local tower 2. The destroyed id is left at 0, so the
    // tower holds.
    screen.showQuestionSummary(scene->summary(1, 4, 2));
    scene->advance(9.5); // the question, both answers ranked, the right value counted up
    shoot("battle-replay");
    EXPECT_TRUE(screen.questionDisplay->visible());
}

TEST_P(BattlePicturesTest, ATutorialHintWithItsArrows) {
    auto& screen = *scene->screen;
    auto& locale = scene->ui.locale();
    screen.showTutorialMessage(game::TutorialEvent(
        game::TutorialEvent::SHOW_STATIC_TUTORIAL, locale.getString("LOC_TutorialBeforeFirstQuestion_Title"),
        locale.getString("LOC_TutorialBeforeFirstQuestion_Text"), 1));
    scene->advance(1.5); // the second arrow on its way
    shoot("battle-tutorial");
    EXPECT_NE(screen.tutorialMessage(), nullptr);
}

TEST_P(BattlePicturesTest, TheRecruitOffer) {
    auto& screen = *scene->screen;
    // Five living units: two knights to recruit.
    screen.showRecruitBoosterWindow(2, 4, 40, 0);
    scene->advance(2);
    shoot("battle-recruit");
    EXPECT_NE(screen.recruitWindow(), nullptr);
}

TEST_P(BattlePicturesTest, TheEndOfATurn) {
    auto& screen = *scene->screen;
    screen.addEndTurnWindow(true, "Vela", false, true);
    scene->advance(2);
    shoot("battle-endturn");
    EXPECT_NE(screen.endTurnWindow(), nullptr);
}

TEST_P(BattlePicturesTest, TheEndOfABattle) {
    auto& screen = *scene->screen;
    // A model of the test's own, not one from the container; the window is given its figures
    // through the constructor.
    game::BattleModel model;
    model.isGameWinner = true;
    model.eloWon = 18;
    model.goldWon = 25;
    model.catRank = model.catRankNew = 2;
    // Both ranks stay the same while their stars go from 1 to 2, so the window has a gained star
    // to show for each.
    model.catRankStars = 1;
    model.catRankStarsNew = 2;
    model.batRank = model.batRankNew = 3;
    model.batRankStars = 1;
    model.batRankStarsNew = 2;
    scene->ui.container->get<game::UserModel>().localPlayer->power = 1258;
    auto window = std::make_shared<game::BattleEndWindow>(model);
    // Attached first and created second, the same order as BattleScene::open() uses for the
    // screen.
    screen.addChild(window);
    window->create();
    scene->advance(13.5);
    shoot("battle-end");
    EXPECT_TRUE(window->rematchButton()->visible());
}

// GoogleTest accepts only letters, digits and underscores in these names and they must be unique,
// so the file suffixes, one empty and one with a hyphen, could not serve here.
INSTANTIATE_TEST_SUITE_P(Devices, BattlePicturesTest,
                         ::testing::Values(Device{"", 960, 640, true}, Device{"-tablet", 1024, 768, false}),
                         [](const auto& info) { return info.param.phone ? "Phone" : "Tablet"; });
