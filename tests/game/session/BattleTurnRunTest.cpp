// A whole first turn of a new battle on the built art, as a player plays it: the battle
// controller's playback of the local game server's script (battle-turn.json) through the battle
// screen's mediator onto the real screen, its panels and windows, with taps and a drag. Pictures
// of the question, the booster used, the target choice and the end of the turn go to
// build/<preset>/shots/.
#include "tests/game/session/BattleFixture.hpp"

#include "AssetPaths.hpp"
#include "app/DemoArt.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/data/Question.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/Player.hpp"
#include "game/models/UnitModel.hpp"
#include "game/views/battlecomponents/Tower.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "game/views/components/Numpad.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "game/views/components/TutorialMessage.hpp"
#include "game/views/windows/BattleEndTurnWindow.hpp"
#include "game/views/windows/RecruitBoosterWindow.hpp"

#include <filesystem>

using game::C_Booster;
using game::MainGameEvent;

namespace {

class BattleTurnRunTest : public session_test::BattleTest {
protected:
    BattleTurnRunTest() {
        defaultFiles = {"social.json", "battle.json", "battle-turn.json"};
        realWindows = true;
        moreObjects = [](engine::Container& c) {
            c.make<game::TimerPanelMediator>();
            c.make<game::MoneyPanelMediator>();
        };
    }

    void SetUp() override {
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"battle turn", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        // Portraits drawn for the players' picture addresses.
        game::CacheController::Services images;
        images.fetch = [](const std::string& address, std::function<void(std::string)> loaded,
                          std::function<void(std::string)>) { loaded(app::portraitPng(address)); };
        images.reportError = [](const std::string&) {};
        cache.setServices(images);
    }

    // Signed in with the built art; the player's answers and unit choices are counted too.
    void signInWithArt() {
        signIn();
        useBuiltArt();
        for (const char* type :
             {game::QuestionEvent::SEND_ANSWER, game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED})
            choices.push_back(
                dispatcher().addEventListener(type, [this](engine::Event& e) { ++chosen[e.type()]; }));
    }

    // The built art in place of the scene's plain pictures.
    void useBuiltArt() {
        scene->store = std::make_shared<engine::AssetManager>(2);
        scene->store->enqueue(asset_paths::textures);
        scene->store->loadQueueNow();
        scene->assets().setAssetsManager(scene->store);
    }

    // Frame by frame; what is sent on the way gets its reply in the frame it was sent.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            scene->frames(1);
            idle();
        }
    }
    // Until the event has come `times` times in all (at most two minutes of game time).
    bool runUntil(const std::string& type, int times = 1) {
        for (int i = 0; i < 7200 && count(type) < times; ++i) {
            scene->frames(1);
            idle();
        }
        return count(type) >= times;
    }
    bool runUntilNext(const std::string& type) { return runUntil(type, count(type) + 1); }

    void shoot(const std::string& name) {
        SDL_Point size = window->outputSize();
        scene->stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    engine::Point centreOf(const engine::DisplayObject& object) const {
        return object.getBounds(scene->stage.get()).center();
    }
    void tapOn(const engine::DisplayObject& object) {
        const engine::Point at = centreOf(object);
        scene->tap(at.x, at.y);
    }
    // A point on a unit where no other unit lies over it.
    engine::Point pointOn(int slot, int unitId) const {
        auto view = screen()->unitView(slot, unitId);
        if (auto* tower = dynamic_cast<game::Tower*>(view.get())) {
            const engine::Rectangle zone = tower->hitZone()->getBounds(view.get());
            return view->localToGlobal({zone.x + 0.85 * zone.width, zone.y + 0.5 * zone.height});
        }
        return centreOf(*view->imageActive());
    }
    std::shared_ptr<game::BattleScreen> screen() const { return battleScreen(); }
    // The actions of one battle since a mark, e.g. "POST battles/801/answer".
    std::vector<std::string> battleWire(std::int64_t id, std::size_t since) {
        std::vector<std::string> out;
        const std::string part = "battles/" + std::to_string(id) + "/";
        for (const std::string& path : pathsSince(since))
            if (path.find(part) != std::string::npos) out.push_back(path);
        return out;
    }

    std::unique_ptr<engine::RenderWindow> window;
    game::CacheController cache;
    std::map<std::string, int> chosen;
    std::vector<engine::Subscription> choices;
};

bool shown(const engine::DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

} // namespace

TEST_F(BattleTurnRunTest, ANewBattlesFirstTurnFromTheQuestionsToTheEndOfTheTurn) {
    signInWithArt();
    send(MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST);
    flush();
    const std::size_t wire = mark();
    send(MainGameEvent::CATEGORY_SELECTED, 3);

    // The introduction, the armies, and the first hint, which holds the question until it is
    // dismissed with its button.
    ASSERT_TRUE(runUntil(game::TutorialEvent::SHOW_STATIC_TUTORIAL));
    ASSERT_TRUE(screen());
    run(1);
    ASSERT_TRUE(screen()->tutorialMessage());
    tapOn(*screen()->tutorialMessage()->goButton());
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION));

    // The question with its countdown and the two boosters of a multiple-choice question.
    run(5);
    shoot("battle-run-question");
    auto& s = *screen();
    EXPECT_TRUE(shown(*s.timerPanel));
    EXPECT_TRUE(shown(*s.questionDisplay));
    auto fifty = s.boosterPanel->button(C_Booster::FIFTY_FIFTY);
    EXPECT_TRUE(shown(*fifty->mainButton()));
    EXPECT_TRUE(shown(*s.boosterPanel->button(C_Booster::DISTRIBUTION)->mainButton()));

    // 50:50 tapped: two options go, the gold counts down to the new balance.
    tapOn(*fifty->mainButton());
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT));
    run(1.2);
    shoot("battle-run-booster");
    const auto& options = s.questionDisplay->answerButtons();
    EXPECT_TRUE(shown(*options[0]));
    EXPECT_FALSE(shown(*options[1]));
    EXPECT_TRUE(shown(*options[2]));
    EXPECT_FALSE(shown(*options[3]));
    EXPECT_EQ(s.moneyPanel->goldTF()->text(), std::to_string(userModel->localPlayer->gold));

    // The right option wins a soldier; the second hint, dismissed, and a question left to time
    // out: the bar empties, the controller answers for the player.
    tapOn(*options[0]);
    ASSERT_TRUE(runUntil(game::TutorialEvent::SHOW_STATIC_TUTORIAL, 2));
    run(0.5);
    tapOn(*screen()->tutorialMessage()->goButton());
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION, 2));
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER, 2));
    EXPECT_FALSE(s.questionDisplay->inputEnabled());

    // The attack: drag from soldier 4 to the opponent's tower 3.
    ASSERT_TRUE(runUntil(MainGameEvent::START_TARGET_SELECTION));
    run(0.5);
    EXPECT_TRUE(s.unitsContainer()->touchable());
    const engine::Point from = pointOn(0, 4), to = pointOn(1, 3);
    scene->press(from.x, from.y);
    run(0.3);
    scene->move((from.x + to.x) / 2, (from.y + to.y) / 2);
    run(0.2);
    scene->move(to.x - 20, to.y + 15);
    run(0.45);
    shoot("battle-run-target");
    scene->release(to.x, to.y);
    EXPECT_EQ(chosen[game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED], 1);

    // The numeric attack question, typed on the keypad: 1968.
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_BATTLE_QUESTION, 3));
    run(1);
    const auto& keys = s.questionDisplay->numpad()->digitKeys();
    for (int digit : {1, 9, 6, 8}) tapOn(*keys[static_cast<std::size_t>((digit + 9) % 10)]);
    EXPECT_EQ(s.questionDisplay->typedText(), "1968");
    tapOn(*s.questionDisplay->numpad()->enterKey());
    // The option tapped and the number typed; the controller answered the timed-out question itself.
    EXPECT_EQ(chosen[game::QuestionEvent::SEND_ANSWER], 2);

    // The recruit offer at the end of the turn; the player says no, and the end of the turn
    // comes over the battlefield with the gold counter gone.
    ASSERT_TRUE(runUntil(MainGameEvent::SHOW_RECRUIT_ARMY_PROMPT));
    run(2);
    ASSERT_TRUE(s.recruitWindow());
    tapOn(*s.recruitWindow()->noButton());
    ASSERT_TRUE(runUntil(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN));
    run(1.5);
    shoot("battle-run-endturn");
    ASSERT_TRUE(s.endTurnWindow());
    EXPECT_FALSE(shown(*s.moneyPanel));

    EXPECT_EQ(battleWire(801, wire),
              (std::vector<std::string>{"POST battles/801/answer/start", "POST battles/801/booster",
                                        "POST battles/801/answer", "POST battles/801/answer/start",
                                        "POST battles/801/answer", "POST battles/801/armies",
                                        "POST battles/801/answer/start", "POST battles/801/answer"}));
    EXPECT_TRUE(reports.empty()) << ::testing::PrintToString(reports);
}
