/*
 * Builds a battle screen in memory, with pictures, texts, two players and two armies, and lets a
 * test act on it as a finger would. The constructor prepares everything the screen looks up but
 * does not build the screen; a test may still change units, players or texts, then calls open()
 * and after that drawArmies(). Touches and taps go through the scene's touch queue and are
 * processed before the call returns, while timed steps need advance(). Events named through
 * listen() are copied into one list in the order they arrive, which types() and count() read. The
 * helpers that look for a unit's view need the armies to be drawn first.
 */
#include "tests/game/battlescreen/BattleScene.hpp"

#include "AssetPaths.hpp"
#include "app/DemoArt.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/views/battlecomponents/Tower.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace battlescreen_test {
namespace {

// The battle art's sizes in points.
const std::pair<const char*, std::pair<double, double>> kBattleImages[] = {
    {"battleBg", {480, 360}},
    {"PLAYER_0_KING", {64, 58}},
    {"PLAYER_1_KING", {64, 58}},
    {"KING_true", {64, 58}},
    {"PLAYER_0_SOLDIER_false", {40, 50}},
    {"PLAYER_1_SOLDIER_false", {40, 50}},
    {"PLAYER_0_SOLDIER_true", {40, 50}},
    {"PLAYER_1_SOLDIER_true", {40, 50}},
    {"SoldierKilled", {40, 50}},
    {"SoldierEmpty", {40, 50}},
    {"TOWER_0_true", {240, 240}},
    {"TOWER_1_true", {240, 240}},
    {"TOWER_2_true", {240, 240}},
    {"TOWER_0_false", {240, 240}},
    {"TOWER_1_false", {240, 240}},
    {"TOWER_2_false", {240, 240}},
    {"TOWER_0_hitZone", {46, 100}},
    {"TOWER_1_hitZone", {58, 84}},
    {"TOWER_2_hitZone", {72, 104}},
    {"selectPad_KING", {40, 13}},
    {"selectPad_SOLDIER", {30, 10}},
    {"targetStar", {28, 28}},
    {"targetCircle", {42, 18}},
    {"PLAYER_0_shield", {42, 48}},
    {"PLAYER_1_shield", {42, 48}},
    {"PLAYER_0_arrow", {56, 48}},
    {"PLAYER_1_arrow", {56, 48}},
    {"tutorialArrow", {48, 48}},
    {"ShieldCircle", {48, 48}},
    {"towerShadows", {240, 240}},
    {"bezierDot", {12, 12}},
    {"boosterEffectCircle", {80, 80}},
    {"destroyEffect", {90, 80}},
    {"restoreEffect", {90, 80}},
    {"fastForwardIcon", {40, 28}},
    // The question round, the avatars and the cards.
    {"backspaceIcon", {32, 24}},
    {"enterIcon", {28, 24}},
    {"digitalInputBgPattern", {16, 16}},
    {"downVoteButton", {40, 40}},
    {"upVoteButton", {40, 40}},
    {"target_0", {22, 28}},
    {"target_1", {22, 28}},
    {"battleAttackerIcon", {34, 30}},
    {"answerFluorish", {160, 26}},
    {"particleTexture", {16, 16}},
    {"playerPanelPortraitBgNoPts", {100, 110}},
    {"profilePicBg", {90, 90}},
    {"powerIcon", {20, 20}},
    {"flag_de", {30, 20}},
    // The panels.
    {"coinBig", {24, 24}},
    {"diamondBig", {24, 22}},
    {"moneyBgHorizontal", {100, 50}},
    {"moneyBgVertical", {56, 110}},
    // The windows.
    {"battleButFlourish", {110, 18}},
    {"powerShieldGreen", {100, 120}},
    {"powerShieldRed", {100, 120}},
    {"rankSwordActive", {16, 40}},
    {"categoryStarActive", {24, 24}},
    {"categoryStarInactive", {24, 24}},
};

// Skins that are stretched by a nine-part grid. They have no sizes of their own here; the
// constructor works a size out from the grid that the interface factory gives for the id.
const char* kSkins[] = {"MultipleChoiceBg",
                        "MultipleChoicePercentage",
                        "AnswerInputTextBg",
                        "BaseButtonSepia",
                        "InvertedBaseButtonWhite",
                        "questionBg",
                        "questAuthorBg",
                        "AnswerInputBg",
                        "TimerBg",
                        "BaseButtonWhite",
                        "tutorialBg",
                        "rankingsBackground",
                        "accordionBarInactive",
                        "BaseButtonDisabled",
                        "BaseButtonBlue",
                        "battleEndButton1",
                        "battleEndButton2"};

} // namespace

// The screen object already exists when this body runs, since it is a default member, but it is
// not created until open(). Textures, texts and players therefore only have to be in place by the
// end of the constructor.
BattleScene::BattleScene(bool builtArt, test_support::UiScene::Setup before,
                         engine::Rectangle visibleViewport, bool phone)
    : ui(std::move(before), visibleViewport, phone) {
    game::CacheController::Services services;
    if (builtArt)
        services.fetch = [](const std::string& address, std::function<void(std::string)> loaded,
                            std::function<void(std::string)>) { loaded(app::portraitPng(address)); };
    else
        services.fetch = [](const std::string&, auto, auto) {};
    // Errors of the image cache are dropped here and do not reach the reports that tests check for
    // being empty.
    services.reportError = [](const std::string&) {};
    cache.setServices(services);

    // With the built art the real atlases replace the store, and none of the plain textures below
    // are registered.
    if (builtArt) {
        ui.store = std::make_shared<engine::AssetManager>(2);
        ui.store->enqueue(asset_paths::textures);
        ui.store->loadQueueNow();
        ui.assets().setAssetsManager(ui.store);
    } else {
        for (const auto& [id, size] : kBattleImages) ui.addTexture(id, size.first, size.second);
        for (const char* type : game::C_Booster::TYPES) ui.addTexture(type, 60, 44);
        for (const char* id : kSkins) {
            engine::Rectangle grid = game::UserInterfaceFactory::getScale9Rect(id);
            // The picture must hold the border on both sides of the stretched middle. A grid at x
            // 10 and y 8, 4 wide and 6 high, gives 2 * 10 + 4 + 2 = 26 by 2 * 8 + 6 + 2 = 24, so
            // the grid lies strictly inside.
            ui.addTexture(id, 2 * grid.x + grid.width + 2, 2 * grid.y + grid.height + 2);
        }
        // Frame animations: twelve explosion frames a tower, eight falling frames a side.
        auto frames = [this](const std::string& prefix, int count, double size) {
            for (int f = 0; f < count; ++f) {
                char number[16];
                // Four digits with leading zeros, counted from 0: a tower's twelve frames end in
                // 0000 to 0011, a falling soldier's eight in 0000 to 0007.
                std::snprintf(number, sizeof number, "%04d", f);
                ui.addTexture(prefix + number, size, size);
            }
        };
        for (const char* prefix : {"TOWER_0_explosion_", "TOWER_1_explosion_", "TOWER_2_explosion_"})
            frames(prefix, EXPLOSION_FRAMES, 240);
        for (const char* prefix : {"SOLDIER_PL_0_kill_", "SOLDIER_PL_1_kill_"})
            frames(prefix, FALL_FRAMES, 204);
    }

    game::LocaleController::Table texts;
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces after it could not be deduced by themselves.
    for (auto [id, text] : {std::pair{"VS", "VS"},
                            {"LOC_Quit", "Quit"},
                            {"LOC_QuestionBy", "Question by"},
                            {"rightanswer", "Right answer"},
                            {"youranswer", "Your answer"},
                            {"Enter", "Enter"},
                            {"ratequestion", "Rate this question"},
                            {"LOC_GO", "GO!"},
                            {"LOC_RecruitPart1", "Do you wish"},
                            {"LOC_RecruitPart2", "to recruit more knights?"},
                            {"LOC_RecruitYes", "Get"},
                            {"LOC_RecruitNo", "No"},
                            {"LOC_MainMenu", "Main menu"},
                            {"LOC_EndTurnWinTitle", "Turn over"},
                            {"LOC_WaitingFor", "Waiting for "},
                            {"LOC_Poke", "Poke"},
                            {"LOC_Next", "Next"},
                            {"gameWon_true", "Victory!"},
                            {"gameWon_false", "Defeat"},
                            {"newBattleRank", "New rank"},
                            {"newCategoryRank", "New category rank"},
                            {"NewPower", "Power"},
                            {"Gold gained", "Gold gained"},
                            {"BackToMenu", "Main menu"},
                            {"PlayAnotherGame", "Play again"}})
        texts[id].text = text;
    ui.locale().setTexts("en", texts);

    const char* names[] = {"Asen Local", "Vela Opponent"};
    for (int slot = 0; slot < 2; ++slot) {
        auto p = std::make_shared<game::Player>();
        // The ids 200 and 201 differ from the slots 0 and 1, so code that mixes up a player's id
        // with the slot does not pass by chance.
        p->id = 200 + slot;
        p->name = names[slot];
        p->localId = slot;
        p->color = game::BattleModel::PLAYER_COLORS[static_cast<size_t>(slot)];
        // Slot 0 gets 1200 and slot 1 gets 1240, so the two panels can be told apart.
        p->power = 1200 + 40 * slot;
        p->country = "de";
        p->avatarURL = "http://static.test/avatar" + std::to_string(slot) + ".png";
        players[static_cast<size_t>(slot)] = p;
    }

    // Subscribed before the screen is built, so events sent during open() are heard as well.
    for (const char* type :
         {game::MainGameEvent::QUIT_BATTLE_REQUEST, game::MainGameEvent::QUESTION_SUMMARY_COMPLETE,
          game::MainGameEvent::BOOSTER_REPLAY_COMPLETE, game::MainGameEvent::ATTACK_UNIT_SELECTED,
          game::MainGameEvent::SELECTABLE_UNITS_SHOWN, game::MainGameEvent::TARGETABLE_UNITS_SHOWN,
          game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED,
          game::BattleSelectionEvent::UNIT_RESTORE, game::BattleSelectionEvent::UNIT_DESTROY})
        listen(type);
}

// The handler keeps a pointer to this scene, so the scene must stay where it is while subscribed.
// Calling this for a type that is already listened to adds a second handler, and such an event
// then appears twice in the list.
void BattleScene::listen(const std::string& type) {
    listeners_.push_back(ui.dispatcher().addEventListener(type, [this](engine::Event& e) {
        Heard h;
        h.type = e.type();
        h.data = e.data();
        h.at = ui.clock.now();
        // Only a selection event carries units. For other events, and for a unit that is null, the
        // slot and id keep their -1.
        if (auto* s = dynamic_cast<game::BattleSelectionEvent*>(&e)) {
            if (s->attacker) {
                h.attackerSlot = s->attacker->ownerId;
                h.attackerId = s->attacker->unitId;
            }
            if (s->defender) {
                h.defenderSlot = s->defender->ownerId;
                h.defenderId = s->defender->unitId;
            }
        }
        heard.push_back(h);
    }));
}

// The centre is taken once, before the first touch, so both phases land on the same point even if
// the object moves or shrinks when pressed. No clock time passes between them.
void BattleScene::tapOn(const engine::DisplayObject& object) {
    const engine::Point centre = object.getBounds(ui.stage.get()).center();
    touch(engine::TouchPhase::Began, centre);
    touch(engine::TouchPhase::Ended, centre);
}

// The subscriptions go first, so nothing sent during the screen's teardown is recorded. The screen
// is then destroyed while the stage, dispatcher and clock in ui still exist, because members are
// released only after this body.
BattleScene::~BattleScene() {
    listeners_.clear();
    screen->destroy();
    screen->removeFromParent(true);
}

// Makes new units on each call, so the two armies share none. The type is read back from the unit
// after its constructor has set it. For slot 1 canAttack is false even for soldiers.
Army BattleScene::army(int slot) {
    Army units;
    for (int id = 0; id < game::UnitModel::NUM_UNITS; ++id) {
        auto unit = std::make_shared<game::UnitModel>(true, id, slot);
        unit->wasInStartingArmy = true;
        unit->canAttack = slot == 0 && unit->type == game::UnitModel::SOLDIER;
        units.push_back(unit);
    }
    return units;
}

// Unit numbers are local ids, 0 to 6, while destroyedServerId is a server id. With 0 the list of
// destroyed ids stays empty; otherwise it holds that one id.
std::shared_ptr<game::QuestionSummary> BattleScene::summary(int attackerSlot, int attackUnit, int defendUnit,
                                                            std::int64_t destroyedServerId) const {
    auto question = std::make_shared<game::Question>(game::Question::DIGITAL_INPUT);
    question->text = "In which year did the Danube bridge at Ruse open?";
    question->rightAnswer = "1954";
    question->attackUnitId = attackUnit;
    question->defendUnitId = defendUnit;
    question->destroyedArmyId = destroyedServerId;
    if (destroyedServerId != 0) question->destroyedArmyIds = {destroyedServerId};
    auto summary = std::make_shared<game::QuestionSummary>();
    summary->question = question;
    summary->attackerId = attackerSlot;
    // Turns one slot into the other: 1 - 0 = 1 and 1 - 1 = 0. An attacker slot outside 0 and 1
    // would give a slot without a player.
    summary->defenderId = 1 - attackerSlot;
    const char* values[] = {"1950", "1956"};
    for (int slot = 0; slot < 2; ++slot) {
        auto answer = std::make_shared<game::Answer>();
        answer->givenByPlayer = players[static_cast<size_t>(slot)];
        answer->text = values[slot];
        // Time and rank follow the slot: slot 0 gives 1950 at time 4 with rank 1, slot 1 gives
        // 1956 at time 5 with rank 2. They are set here, not worked out from the values.
        answer->time = 4 + slot;
        answer->rank = slot + 1;
        summary->answers.push_back(answer);
    }
    return summary;
}

game::BattleScreen& BattleScene::open() {
    ui.subLayer->addChild(screen);
    screen->create();
    return *screen;
}

// The screen receives the same unit objects that unit() returns, so state set through unit()
// before this call is what gets drawn.
void BattleScene::drawArmies() {
    screen->updatePlayerUnits(armies[0], 0);
    screen->updatePlayerUnits(armies[1], 1);
}

// A missing view throws, which fails the test with the unit's number instead of dereferencing
// null. The reference is good only as long as the screen keeps the view.
game::UnitGraphics& BattleScene::view(int slot, int unitId) const {
    auto v = screen->unitView(slot, unitId);
    if (!v) throw std::runtime_error("no view of unit " + std::to_string(unitId));
    return *v;
}

// Reads the scene's own armies, without a range check. A screen drawn from a battle model shows
// other unit objects, and changes made here do not reach it.
std::shared_ptr<game::UnitModel> BattleScene::unit(int slot, int unitId) const {
    return armies[static_cast<size_t>(slot)][static_cast<size_t>(unitId)];
}

engine::Point BattleScene::pointOn(int slot, int unitId) const {
    game::UnitGraphics& v = view(slot, unitId);
    if (auto* tower = dynamic_cast<game::Tower*>(&v)) {
        // The towers' zones overlap where the towers stand in front of each other; towards the
        // right of its picture each zone is clear of those drawn over it.
        const engine::Rectangle zone = tower->hitZone()->getBounds(&v);
        // The zone is measured in the tower's own space and then mapped to the stage. A zone at
        // (20, 30) of 46 by 100 gives (20 + 39.1, 30 + 50) = (59.1, 80) before mapping.
        return v.localToGlobal({zone.x + 0.85 * zone.width, zone.y + 0.5 * zone.height});
    }
    return v.imageActive()->getBounds(ui.stage.get()).center();
}

// Queues the touch and processes the queue at the scene's current time, so handlers have run and
// their events are in the list when this returns. The id tells fingers apart; Began and Ended of
// one tap need the same one.
void BattleScene::touch(engine::TouchPhase phase, engine::Point at, int id) {
    ui.touches.enqueue(id, phase, at.x, at.y);
    ui.touches.process(ui.clock.now());
}

std::vector<std::string> BattleScene::types() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.type);
    return out;
}

// Counts from the start of the scene, since nothing here clears the list; a test that wants only
// later events clears it itself.
size_t BattleScene::count(const std::string& type) const {
    return static_cast<size_t>(
        std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.type == type; }));
}

} // namespace battlescreen_test
