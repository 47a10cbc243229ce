/*
 * Shows the battle screen with two made-up players and armies, and plays a fixed scene on it
 * without a server. The constructor loads the art, wires the container and builds the screen, in
 * that order. From there events and timed calls lead on: the end of the duel summary opens the
 * attack choice, a chosen target leads to onAttack(), and that opens the choice again. loopIdle()
 * is the other way in, with an endless explosion instead of the duel. All timed calls carry
 * token_, so the destructor can cancel them together.
 */
#include "app/BattleDemo.hpp"
#include "app/DemoArt.hpp"
#include "app/DemoWiring.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/MainGameController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/screens/BattleScreen.hpp"

#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

} // namespace

BattleDemo::BattleDemo(engine::Stage& stage, const std::filesystem::path& storageFolder, bool scripted)
    : stage_(stage), store_(std::make_shared<engine::AssetManager>(2)) {
    // Set before the queue is loaded, so that loading errors are reported too.
    store_->setErrorHandler([](const std::string& m) { engine::reportError("battle demo", m); });
    store_->enqueue(asset_paths::textures);
    // Loads on the spot, because wire() and build() below already work with the store.
    store_->loadQueueNow();
    wire(storageFolder);
    build();
    if (scripted) replayDuel();
}

BattleDemo::~BattleDemo() {
    // Comes first: the pending calls capture this and use screen_, so none may fire once the
    // teardown has begun.
    engine::Juggler::main().cancelAll(token_);
    subscriptions_.clear();
    // The screen is destroyed while the container that wired it is still there.
    if (screen_) screen_->destroy();
    root_->removeFromParent(true);
    container_.reset();
}

void BattleDemo::wire(const std::filesystem::path& storageFolder) {
    cache_ = makeDemoPictureCache(token_, "battle demo");

    root_ = std::make_shared<engine::Sprite>();
    // Each call adds a sprite above the earlier ones, so the order of calls sets the order of
    // drawing: screen at the bottom, then the main view, then tooltips.
    auto layer = [this] {
        auto s = std::make_shared<engine::Sprite>();
        root_->addChild(s);
        return s;
    };
    screenLayer_ = layer();
    subView_ = std::make_shared<engine::ViewManager>(screenLayer_);
    mainView_ = std::make_shared<engine::ViewManager>(layer());
    tooltipView_ = std::make_shared<engine::ViewManager>(layer());
    stage_.addChild(root_);

    container_ =
        makeDemoContainer(stage_, store_, storageFolder, {subView_, mainView_, tooltipView_}, "battle demo");
    auto& c = *container_;
    // The root has to be known to the container before start().
    c.addRootView(root_);
    c.start();
}

void BattleDemo::build() {
    const char* names[] = {"Asen Local", "Vela Stone"};
    // Slot 0 is the local player and slot 1 the opponent. The slot also drives the sample values:
    // ids 8001 and 8002, power 1480 and 1480 + 35 = 1515.
    for (int slot = 0; slot < 2; ++slot) {
        auto p = std::make_shared<game::Player>();
        p->id = 8001 + slot;
        p->name = names[slot];
        p->localId = slot;
        p->color = game::BattleModel::PLAYER_COLORS[static_cast<size_t>(slot)];
        p->power = 1480 + 35 * slot;
        p->country = slot == 1 ? "en" : "de";
        p->avatarURL = "http://127.0.0.1:8470/static/avatars/" + std::to_string(slot) + ".png";
        players_[static_cast<size_t>(slot)] = p;
        // Units are added in id order, so an index into armies_ is also the unit's id. The lines
        // below and loopIdle() rely on this.
        for (int id = 0; id < game::UnitModel::NUM_UNITS; ++id) {
            auto unit = std::make_shared<game::UnitModel>(true, id, slot);
            unit->wasInStartingArmy = true;
            armies_[static_cast<size_t>(slot)].push_back(unit);
        }
    }
    // Each side has lost a tower and a soldier.
    armies_[0][3]->setAlive(false);
    armies_[0][6]->setAlive(false);
    armies_[1][1]->setAlive(false);
    armies_[1][5]->setAlive(false);

    screen_ = std::make_shared<game::BattleScreen>();
    screenLayer_->addChild(screen_);
    screen_->create();
    screen_->setUnitsTouchable(false);
    screen_->drawAvatars({players_[0], players_[1]}, false);
    // Follows the setAlive calls above, so the screen is handed armies that already have their
    // losses.
    screen_->updatePlayerUnits(armies_[0], 0);
    screen_->updatePlayerUnits(armies_[1], 1);

    auto& dispatcher = container_->dispatcher();
    subscriptions_.push_back(
        dispatcher.addEventListener(game::MainGameEvent::QUESTION_SUMMARY_COMPLETE, [this](engine::Event&) {
            // Leaves half a second between the end of the duel and the choice.
            engine::Juggler::main().delayedCall(token_, 0.5, [this] { startChoice(); });
        }));
    subscriptions_.push_back(dispatcher.on<game::BattleSelectionEvent>(
        game::BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, [this](game::BattleSelectionEvent& e) {
            if (e.defender) onAttack(e.defender->ownerId, e.defender->unitId);
        }));
}

// Replays a finished duel in which the opponent's unit 4 attacks the local player's unit 2.
void BattleDemo::replayDuel() {
    auto question = std::make_shared<game::Question>(game::Question::DIGITAL_INPUT);
    question->text = "How many steps lead up to the Rila Monastery's bell tower?";
    question->rightAnswer = "120";
    question->attackUnitId = 4;
    question->defendUnitId = 2;
    auto summary = std::make_shared<game::QuestionSummary>();
    summary->question = question;
    summary->attackerId = 1;
    summary->defenderId = 0;
    const char* values[] = {"118", "135"};
    for (int slot = 0; slot < 2; ++slot) {
        auto answer = std::make_shared<game::Answer>();
        answer->givenByPlayer = players_[static_cast<size_t>(slot)];
        answer->text = values[slot];
        answer->time = 3.5 + 2 * slot;
        // The rank comes from the slot and is not worked out from the texts. It fits them because
        // 118 is 2 away from the right answer 120 and 135 is 15 away; changed values have to keep
        // that order.
        answer->rank = slot + 1;
        summary->answers.push_back(answer);
    }
    screen_->showQuestionSummary(summary);
}

void BattleDemo::startChoice() {
    // Set anew for each round, so that only soldiers alive at that moment may attack.
    for (const auto& unit : armies_[0])
        unit->canAttack = unit->alive() && unit->type == game::UnitModel::SOLDIER;
    screen_->startAttackTargetSelection();
}

// Ends the choice, plays the outcome after 1.5 s, and after 4.5 s undoes a fall and opens the next
// choice.
void BattleDemo::onAttack(int slot, int unitId) {
    screen_->endAttackTargetSelection();
    auto& juggler = engine::Juggler::main();
    // Unit 0 never falls, yet it uses up a turn. Attacks on units 3, 3, 0 and 3 give: falls,
    // holds, holds, holds.
    const bool fall = fallNext_ && unitId != 0;
    fallNext_ = !fallNext_;
    // fall is captured by value, since fallNext_ has already flipped and the later call must
    // restore exactly what this one killed.
    juggler.delayedCall(token_, 1.5, [this, slot, unitId, fall] {
        if (fall)
            screen_->killUnit(slot, unitId);
        else
            screen_->playDefenseAnim(slot, unitId);
    });
    juggler.delayedCall(token_, 4.5, [this, slot, unitId, fall] {
        if (fall) screen_->restoreUnit(slot, unitId);
        startChoice();
    });
}

void BattleDemo::loopIdle() {
    for (const auto& unit : armies_[0])
        unit->canAttack = unit->alive() && unit->type == game::UnitModel::SOLDIER;
    screen_->startAttackTargetSelection();
    // Unit 5 is alive in the local army, which lost units 3 and 6.
    screen_->selectDefaultUnit(5);
    explodeLoop();
}

// Kills the opponent's unit 3, one of its living units, restores it after 1 s and starts over
// after 2 s. Each pass books the next one, so a second call to loopIdle() would set a second chain
// going beside the first.
void BattleDemo::explodeLoop() {
    auto& juggler = engine::Juggler::main();
    screen_->killUnit(1, 3);
    juggler.delayedCall(token_, 1, [this] {
        screen_->restoreUnit(1, 3);
        // Comes after the restore, so the unit is back when its side's targets are shown again.
        screen_->targetableUnitsShown(true, 1);
    });
    juggler.delayedCall(token_, 2, [this] { explodeLoop(); });
}

} // namespace app
