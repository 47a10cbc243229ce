// Plays a battle turn on the built art through the battle screen's mediator with the events the
// battle controller's playback sends, and draws it into build/<preset>/shots/ for a person to
// look at: the question with its timer bar and boosters, a booster's result, and the target choice.
#include "AssetPaths.hpp"
#include "engine/display/FontTable.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Painter.hpp"
#include "engine/render/RenderWindow.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/BattleController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/mediators/BattleScreenMediator.hpp"
#include "game/mediators/MoneyPanelMediator.hpp"
#include "game/mediators/TimerPanelMediator.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BoosterButton.hpp"
#include "game/views/components/BoosterPanel.hpp"
#include "game/views/components/MoneyPanel.hpp"
#include "game/views/components/MultipleChoiceButton.hpp"
#include "game/views/components/QuestionDisplay.hpp"
#include "game/views/components/TimerPanel.hpp"
#include "tests/game/battlescreen/BattleScene.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using battlescreen_test::BattleScene;
using engine::TouchPhase;
using game::C_Booster;
using game::MainGameEvent;
using json = nlohmann::json;

namespace {

// The controller's side of a question booster: its result comes back at once.
class BoosterAnswers : public game::BattleController {
public:
    // Both references are kept, not copied, so the scene and the model have to outlive this
    // object. The fixture declares `answers` after `scene`, which makes it go first when the
    // members are destroyed.
    explicit BoosterAnswers(BattleScene& scene, game::BattleModel& model) : scene_(scene), model_(model) {}
    std::vector<std::string> requested;
    // Records the request, then answers it inside the same call. The ids go onto the model before
    // the event is sent, because the event carries just the booster's type and its listeners have
    // to find the ids in place.
    void requestBoosterUse(const std::string& type) override {
        requested.push_back(type);
        // These are the options that stay, not the ones that go: the test below expects the button
        // of id 1 hidden and that of id 2 shown.
        if (type == C_Booster::FIFTY_FIFTY) model_.fiftyFiftyAnswerIds = {2, 3};
        MainGameEvent result(MainGameEvent::SHOW_BATTLE_BOOSTER_RESULT, false, type);
        scene_.ui.dispatcher().dispatchEvent(result);
    }

private:
    BattleScene& scene_;
    game::BattleModel& model_;
};

class BattleTurnPicturesTest : public ::testing::Test {
protected:
    // Builds the window, the scene and a model in mid-battle. A machine without the built textures
    // or without a window skips the test instead of failing it; GTEST_SKIP leaves SetUp at once
    // and the test body does not run.
    void SetUp() override {
        if (!std::filesystem::is_directory(asset_paths::textures)) GTEST_SKIP() << "assets not built";
        std::string error;
        window = engine::RenderWindow::open({"battle turn", 960, 640, true, false}, &error);
        if (!window) GTEST_SKIP() << error;
        engine::FontTable::instance().loadTable(asset_paths::fontTable);
        // The code further down fetches the user model, the battle model and the screen's mediator
        // from this container by type, so they have to be made here.
        scene = std::make_unique<BattleScene>(true, [](engine::Container& c) {
            c.make<game::UserModel>();
            c.make<game::BattleModel>();
            c.make<game::BattleScreenMediator>();
            c.make<game::TimerPanelMediator>();
            c.make<game::MoneyPanelMediator>();
        });
        auto file = testing_support::testsDir() / "fixtures/server/default/static/locale/en.xml";
        auto texts = game::LocaleController::parse(testing_support::readFile(file));
        // Guards the dereference of `entries` on the next line; on a parse error the test stops
        // here with the parser's message.
        ASSERT_TRUE(texts.entries) << texts.error;
        scene->ui.locale().setTexts("en", *texts.entries);

        auto& c = *scene->ui.container;
        model = &c.get<game::BattleModel>();
        // The amount the test later expects to read in the gold counter, "120".
        c.get<game::UserModel>().localPlayer->gold = 120;
        answers = std::make_unique<BoosterAnswers>(*scene, *model);
        // A plain pointer: the fixture's `answers` keeps the ownership. With it in place a tap on
        // a booster ends in BoosterAnswers above.
        c.get<game::BattleScreenMediator>().battleController = answers.get();
        model->localPlayer = scene->players[0];
        model->opponent = scene->players[1];
        // The first turn of a battle: the player leads five units (a tower and a soldier short),
        // the opponent all seven.
        auto ids = [](std::initializer_list<int> local) {
            // The tests count units 0 to 6 for each player, while the unit lists are given to the
            // model in server ids, so each id is converted first.
            std::vector<std::int64_t> out;
            for (int id : local) out.push_back(game::BattleModel::localToServerUnitId(id));
            return out;
        };
        // Units 3 and 6 are the two the player lacks. Unit 6 comes back later in the test through
        // UPDATE_UNITS.
        const auto own = ids({0, 1, 2, 4, 5}), all = ids({0, 1, 2, 3, 4, 5, 6}), none = ids({});
        model->updatePlayerUnits(own, 0, &own, &none);
        model->updatePlayerUnits(all, 1, &all);
        // Starts at 1, so the opponent's unit 0 is not made a target here. The drag in the test
        // ends on unit 2, which is.
        for (int id = 1; id < game::BattleModel::NUM_UNITS; ++id) model->getUnit(1, id)->canDefend = true;

        // The handlers append to `heard` through `this`. `heard` is declared before `listening`,
        // so the subscriptions are gone before the list they write to.
        for (const char* type : {MainGameEvent::NAVIGATION_COMPLETE, game::QuestionEvent::SEND_ANSWER,
                                 game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED})
            listening.push_back(scene->ui.dispatcher().addEventListener(
                type, [this](engine::Event& e) { heard.push_back(e.type()); }));
    }

    // The payload travels as std::any, which gives its value back just for the exact type put in.
    // Callers therefore choose the type on purpose, as with the explicit std::string around the
    // phase names; without data the any is empty.
    void send(const std::string& type, std::any data = {}) {
        MainGameEvent e(type, false, std::move(data));
        scene->ui.dispatcher().dispatchEvent(e);
    }

    // Draws one frame of the stage at the window's real output size and writes it as a PNG into
    // "shots", beside the asset root. The clock is not moved, so the picture shows the moment the
    // last advance() reached.
    void shoot(const std::string& name) {
        SDL_Point size = window->outputSize();
        scene->ui.stage->setViewport(size.x, size.y);
        engine::Painter painter(window->renderer());
        scene->ui.stage->drawFrame(painter);
        std::filesystem::path file =
            std::filesystem::path(asset_paths::root).parent_path() / "shots" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        // screenshot() returns an error text, empty on success. It comes before present(), since
        // SDL does not promise the back buffer's contents after presenting.
        EXPECT_EQ(window->renderer().screenshot(file.string()), "");
        window->renderer().present();
    }

    // Presses and releases at the centre of the object's bounds in stage coordinates, with no time
    // passing in between. The touch goes through the scene, so whatever lies on top at that point
    // can take it.
    void tapOn(const engine::DisplayObject& object) {
        const engine::Point at = object.getBounds(scene->ui.stage.get()).center();
        scene->touch(TouchPhase::Began, at);
        scene->touch(TouchPhase::Ended, at);
    }

    std::unique_ptr<engine::RenderWindow> window;
    std::unique_ptr<BattleScene> scene;
    game::BattleModel* model = nullptr;
    std::unique_ptr<BoosterAnswers> answers;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> listening;
};

// Looks at the object's own flags, not at its parents': a child of a hidden container still counts
// as shown. An object in the middle of a fade counts as shown too.
bool shown(const engine::DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

} // namespace

TEST_F(BattleTurnPicturesTest, AQuestionABoosterAndTheTargetChoice) {
    // Navigation puts the screen in its layer: the mediator builds it and reports it ready.
    scene->ui.subLayer->addChild(scene->screen);
    // Comparing the whole list also proves that the event came once and that no answer or target
    // choice was sent before it.
    ASSERT_EQ(heard, std::vector<std::string>{MainGameEvent::NAVIGATION_COMPLETE});
    auto& screen = *scene->screen;
    send(MainGameEvent::DRAW_BATTLE_UNITS);
    // The std::string is spelled out so that the any holds a string whatever the constant's own
    // type is.
    send(MainGameEvent::BATTLE_PHASE_CHANGE, std::string(game::BattleModel::PRELIMINARY_PHASE));
    scene->advance(2);

    // A multiple-choice question of the preliminary phase with its two boosters.
    auto question = std::make_shared<game::Question>(game::Question::MULTIPLE_SELECTION);
    question->id = 9103;
    question->text = "Which planet is known as the Red Planet?";
    question->localUserIsActive = true;
    const char* options[] = {"Venus", "Mars", "Jupiter", "Mercury"};
    // Ids count from 1 and are strings, the buttons from 0: "Mars" has id "2" and button index 1.
    for (int i = 0; i < 4; ++i) {
        auto option = std::make_shared<game::Answer>();
        option->id = std::to_string(i + 1);
        option->text = options[i];
        question->multipleSelectAnswers.push_back(option);
    }
    // The event that follows carries no payload, so the question has to be on the model first.
    model->currentQuestion = question;
    send(MainGameEvent::SHOW_BATTLE_QUESTION);
    // Clears the row before the two offers, the same order as for the attack's boosters below.
    send(MainGameEvent::HIDE_BOOSTERS);
    send(MainGameEvent::ACTIVATE_BOOSTER,
         json{{"type", C_Booster::DISTRIBUTION}, {"currency", "diamonds"}, {"price", 3}, {"usable", true}});
    send(MainGameEvent::ACTIVATE_BOOSTER,
         json{{"type", C_Booster::FIFTY_FIFTY}, {"currency", "gold"}, {"price", 20}, {"usable", true}});
    scene->advance(6); // 9 of the 15 s left
    shoot("battle-turn-question");
    EXPECT_TRUE(shown(*screen.timerPanel));
    EXPECT_TRUE(shown(*screen.questionDisplay));
    EXPECT_EQ(screen.moneyPanel->goldTF()->text(), "120");

    // The player takes 50/50: two wrong options go, its button goes, the other stays offered.
    tapOn(*screen.boosterPanel->button(C_Booster::FIFTY_FIFTY)->mainButton());
    // One entry proves that the tap reached the controller once and with the right type.
    EXPECT_EQ(answers->requested, std::vector<std::string>{C_Booster::FIFTY_FIFTY});
    scene->advance(1);
    shoot("battle-turn-booster");
    const auto& optionButtons = screen.questionDisplay->answerButtons();
    EXPECT_FALSE(shown(*optionButtons[0]));
    EXPECT_TRUE(shown(*optionButtons[1]));
    EXPECT_FALSE(shown(*screen.boosterPanel->button(C_Booster::FIFTY_FIFTY)->mainButton()));
    EXPECT_TRUE(shown(*screen.boosterPanel->button(C_Booster::DISTRIBUTION)->mainButton()));

    // "Mars": the answer goes out once and the bar freezes; the reveal, then the question goes.
    tapOn(*optionButtons[1]);
    // The count is taken before the clock moves, so the answer has to go out with the tap itself.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), game::QuestionEvent::SEND_ANSWER), 1);
    auto mine = std::make_shared<game::Answer>();
    mine->givenByPlayer = scene->players[0];
    // The choice is a number here and the right answer a string, but both name option 2, "Mars".
    mine->multipleChoiceId = 2;
    mine->isCorrect = true;
    // The given answer and the right one are filled in before the reveal is sent, as that event
    // has no payload either.
    model->answers = {mine};
    question->rightAnswer = "2";
    send(MainGameEvent::HIDE_BOOSTERS);
    send(MainGameEvent::SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER);
    scene->advance(3);
    send(MainGameEvent::HIDE_BATTLE_QUESTION);
    send(MainGameEvent::UPDATE_UNITS, json{{"playerId", 0}, {"unitId", 6}}); // a soldier won
    scene->advance(1);
    EXPECT_FALSE(shown(*screen.timerPanel));

    // The attack: the army boosters on offer, the player drags from a soldier to a tower.
    send(MainGameEvent::BATTLE_PHASE_CHANGE, std::string(game::BattleModel::ATTACK_PHASE));
    scene->advance(3);
    // The three units that may attack, among them unit 6 that was just won. These flags and
    // `shouldChooseTarget` are set before START_TARGET_SELECTION, so that the selection starts
    // from the finished state.
    for (int id : {4, 5, 6}) model->getUnit(0, id)->canAttack = true;
    model->shouldChooseTarget = true;
    send(MainGameEvent::HIDE_BOOSTERS);
    // The offer is a BoosterOffer this time, not json as for the question's boosters, so the test
    // sends ACTIVATE_BOOSTER with both kinds of payload.
    send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{C_Booster::DESTROY_TOWER, 40, true});
    send(MainGameEvent::ACTIVATE_BOOSTER, game::BoosterOffer{C_Booster::RESTORE_TOWER, 30, true});
    send(MainGameEvent::START_TARGET_SELECTION);
    scene->advance(0.5);
    scene->touch(TouchPhase::Began, scene->pointOn(0, 5));
    scene->advance(0.3);
    const engine::Point tower = scene->pointOn(1, 2);
    // Stops a little short of the tower with the finger still down, so that the picture catches
    // the drag in progress. The release below lands on the tower's own point.
    scene->touch(TouchPhase::Moved, {tower.x - 30, tower.y + 25});
    scene->advance(0.45);
    shoot("battle-turn-target");
    scene->touch(TouchPhase::Ended, tower);
    EXPECT_EQ(
        std::count(heard.begin(), heard.end(), game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED),
        1);
    // Once the pair is chosen the units take no more touches, so a second drag cannot start in
    // this turn.
    EXPECT_FALSE(screen.unitsContainer()->touchable());

    // The end of the turn: the gold counter makes room for the overlay.
    send(MainGameEvent::ACTIVE_BATTLES_LOADED_AT_ENDTURN);
    scene->advance(0.5);
    EXPECT_FALSE(shown(*screen.moneyPanel));
    // The streamed text is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(scene->reports.empty()) << scene->reports.front();
}
