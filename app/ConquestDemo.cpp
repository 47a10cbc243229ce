/*
 * Plays a fixed conquest match by calling the map, turns bar, player panel, wheel and podium views
 * directly. The constructor loads the art, wires the container and builds the scene, in that order
 * because each step relies on the one before; it then schedules the script or leaves the scene
 * still for loopAttacks(). Delayed calls run on the main juggler under token_, so cancelling that
 * token stops the sequence. The steps share players_, indexed by slot with the local player in
 * slot 0, and states_, indexed by territory id.
 */
#include "app/ConquestDemo.hpp"
#include "app/DemoArt.hpp"
#include "app/DemoWiring.hpp"

#include "AssetPaths.hpp"
#include "engine/assets/AssetManager.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Stage.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/EmbeddedAssets.hpp"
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
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/CategoryWheel.hpp"
#include "game/views/components/ConquestMap.hpp"
#include "game/views/components/ConquestRankings.hpp"
#include "game/views/components/PlayerPanel.hpp"
#include "game/views/components/TurnsBar.hpp"

#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;
using game::ConquestMap;

// This table and the next two are indexed by slot. The capitals must stay in step with
// kAttackRoundOwners, which gives territories 3, 10 and 16 to slots 0, 1 and 2.
constexpr std::uint32_t kColors[] = {0xFF4C16, 0x9DD711, 0x58A3FF};
constexpr std::uint32_t kPale[] = {0xFBD4C9, 0xE7F4C7, 0xD7E7FB};
constexpr int kCapitals[] = {3, 10, 16};
// Who holds each territory in the attack round, by slot.
constexpr int kAttackRoundOwners[18] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
// The territories taken by the start of the free selection.
constexpr int kFirstPicks[][2] = {{0, 0}, {4, 0}, {11, 1}, {9, 1}, {14, 2}, {17, 2}};
// The game model and the wheel both get this list, and spinWheel() stops on one of its entries by
// name, so a renamed entry has to be changed there too.
const std::vector<std::string> kCategories = {"Category1", "Category2", "Category3", "Category4",
                                              "Category5", "Category6", "Category7", "Category8"};

} // namespace

ConquestDemo::ConquestDemo(engine::Stage& stage, const std::filesystem::path& storageFolder, bool scripted)
    : stage_(stage), store_(std::make_shared<engine::AssetManager>(2)) {
    // Set before loadArt(), so that errors the store raises while loading are already reported.
    store_->setErrorHandler([](const std::string& m) { engine::reportError("conquest demo", m); });
    loadArt();
    wire(storageFolder);
    build();
    // An unscripted scene has its views and its tap listener but no running steps.
    if (!scripted) return;
    auto& juggler = engine::Juggler::main();
    introduceCapitals();
    // The times count from construction, not from the end of the previous step, so a longer step
    // would overlap the next one.
    juggler.delayedCall(token_, FREE_SELECTION_AT, [this] { freeSelection(); });
    juggler.delayedCall(token_, ATTACK_ROUND_AT, [this] { attackRound(); });
    juggler.delayedCall(token_, WHEEL_AT, [this] { spinWheel(); });
    juggler.delayedCall(token_, PODIUM_AT, [this] { showPodium(); });
}

ConquestDemo::~ConquestDemo() {
    // The delayed calls and the tap listener capture this and use the views, so both are stopped
    // before any view is destroyed.
    engine::Juggler::main().cancelAll(token_);
    subscriptions_.clear();
    // The casts give the braced list one element type, which the range-for needs. podium_ is null
    // unless the script got as far as showPodium(), hence the check.
    for (auto* c :
         {static_cast<game::BaseComponent*>(map_.get()), static_cast<game::BaseComponent*>(turnsBar_.get()),
          static_cast<game::BaseComponent*>(playerPanel_.get()),
          static_cast<game::BaseComponent*>(wheel_.get()), static_cast<game::BaseComponent*>(podium_.get())})
        if (c) c->destroy();
    root_->removeFromParent(true);
    container_.reset();
    // Drops the bitmap taken from the store in loadArt(); store_ is a member and is released only
    // after this body has run.
    game::EmbeddedAssets::setMainAtlasBitmap(nullptr);
}

void ConquestDemo::loadArt() {
    // The main atlas keeps its pixels for the map's hit test, as at the game's start.
    store_->enqueueAtlas(std::string(asset_paths::embedded) + "/MainAtlas.xml", {false, true});
    store_->enqueue(asset_paths::textures);
    // What the game gets from the static file server: category pictures and flags.
    const fs::path external(asset_paths::external);
    store_->enqueue((external / "categories").string());
    for (const char* country : {"de", "en", "bg"})
        store_->enqueue((external / "flags" / (std::string(country) + ".png")).string(),
                        std::string("flag_") + country);
    // The enqueue calls only fill the queue; the atlas pixels asked for next come from what is
    // loaded here.
    store_->loadQueueNow();
    game::EmbeddedAssets::setMainAtlasBitmap(store_->getAtlasPixels("MainAtlas"));
}

void ConquestDemo::wire(const std::filesystem::path& storageFolder) {
    // The cache schedules its deliveries on the script's token, so cancelAll(token_) drops pending
    // pictures along with pending steps. token_ is declared before cache_ and therefore outlives
    // it.
    cache_ = makeDemoPictureCache(token_, "conquest demo");

    root_ = std::make_shared<engine::Sprite>();
    // Appends a new sprite to root_, so the order of the calls below fixes the sibling order:
    // screen, main view, tooltips.
    auto layer = [this] {
        auto s = std::make_shared<engine::Sprite>();
        root_->addChild(s);
        return s;
    };
    screen_ = layer();
    subView_ = std::make_shared<engine::ViewManager>(screen_);
    mainView_ = std::make_shared<engine::ViewManager>(layer());
    tooltipView_ = std::make_shared<engine::ViewManager>(layer());
    stage_.addChild(root_);

    container_ = makeDemoContainer(stage_, store_, storageFolder, {subView_, mainView_, tooltipView_},
                                   "conquest demo");
    auto& c = *container_;
    // Filled in before start(), so the names are in the model when the container starts.
    c.get<game::GameModel>().categoryNames = kCategories;
    c.addRootView(root_);
    c.start();
}

void ConquestDemo::build() {
    auto& assets = container_->get<game::AssetsController>();
    const engine::Rectangle vis = stage_.visVP();
    auto background = assets.getImage("conquestBg");
    // Setting the height changes the vertical scale, which is then copied to the horizontal one to
    // keep the proportions. The picture is centred: at a visible width of 1024 and a scaled width
    // of 1200, x is vis.x - 88, so equal strips overhang on both sides.
    background->setHeight(vis.height);
    background->setScaleX(background->scaleY());
    background->setPosition(vis.x + (vis.width - background->width()) / 2, vis.y);
    background->setBlendMode(engine::BlendMode::None);
    screen_->addChild(background);

    const char* names[] = {"Asen Local", "Boyana Krum", "Vela Stone"};
    for (int slot = 0; slot < 3; ++slot) {
        auto p = std::make_shared<game::Player>();
        // Gives ids 7001 to 7003 and, below, powers of 1480, 1515 and 1550. localId equals the
        // slot, and attackRound() computes with it.
        p->id = 7001 + slot;
        p->name = names[slot];
        p->localId = slot;
        p->color = kColors[slot];
        p->inactiveColor = kPale[slot];
        p->capitalIndex = kCapitals[slot];
        p->conquestPoints = 1000;
        p->power = 1480 + 35 * slot;
        p->country = slot == 1 ? "en" : "de";
        // The demo's picture cache draws from the text of the address and does not fetch it, so
        // the slot number is there to make the three addresses differ.
        p->avatarURL = "http://127.0.0.1:8470/static/avatars/" + std::to_string(slot) + ".png";
        players_[static_cast<size_t>(slot)] = p;
    }
    // Pushed in id order, so states_[i] has id i; the later steps index by territory on that
    // basis. The 40 points are replaced by 100 for the capitals below.
    for (int i = 0; i < ConquestMap::NUM_TERRITORIES; ++i) {
        auto state = std::make_shared<game::TerritoryState>();
        state->id = i;
        state->points = 40;
        states_.push_back(state);
    }
    for (int slot = 0; slot < 3; ++slot) {
        auto& capital = *states_[static_cast<size_t>(kCapitals[slot])];
        capital.castleLevel = 3;
        capital.ownedBy = players_[static_cast<size_t>(slot)];
        capital.points = 100;
    }

    // Each view joins the screen before it is initialised, so by then it already sits under the
    // root view given to the container.
    map_ = std::make_shared<ConquestMap>();
    screen_->addChild(map_);
    map_->init(states_);

    turnsBar_ = std::make_shared<game::TurnsBar>(4);
    screen_->addChild(turnsBar_);
    turnsBar_->create();

    playerPanel_ = std::make_shared<game::PlayerPanel>();
    screen_->addChild(playerPanel_);
    playerPanel_->drawAvatars({players_.begin(), players_.end()});

    wheel_ = std::make_shared<game::CategoryWheel>(kCategories);
    screen_->addChild(wheel_);
    wheel_->create();

    // A tap on a territory: the local player's knight rides there and back.
    subscriptions_.push_back(container_->dispatcher().addEventListener(
        game::MainGameEvent::TERRITORY_SELECTED, [this](engine::Event& e) {
            const int* index = e.dataAs<int>();
            // Skips events that carry no index, and taps that come before introduceCapitals() has
            // drawn the first knight, 0.2 s into the script.
            if (!index || !map_->knights()[0]) return;
            map_->showAttack(*index, players_[0]);
            engine::Juggler::main().delayedCall(token_, 1.6, [this] { map_->showKnightReturn(players_[0]); });
        }));
}

// Answers from the fixed attack-round table, not from the current ownedBy in states_. The
// territory must be 0 to 17; ownerOf(8), for example, is the player in slot 1.
const std::shared_ptr<game::Player>& ConquestDemo::ownerOf(int territory) const {
    return players_[static_cast<size_t>(kAttackRoundOwners[territory])];
}

// ---- the script -----------------------------------------------------------------------------

void ConquestDemo::introduceCapitals() {
    for (const auto& state : states_) map_->setTerritoryValue(state->id, state->points);
    // The capitals appear at 0.2, 0.7 and 1.2 s, all before the free selection at 2 s.
    for (int slot = 0; slot < 3; ++slot)
        engine::Juggler::main().delayedCall(token_, 0.2 + 0.5 * slot, [this, slot] {
            const auto& player = players_[static_cast<size_t>(slot)];
            const int capital = kCapitals[slot];
            map_->showTerritorySelection(capital, player);
            map_->setCastleLevel(capital, 3);
            map_->drawAttackKnight(capital, player);
            // localToGlobal() takes map coordinates, and the table's values are twice those, hence
            // the half. The point then goes through global coordinates because the map and the
            // panel are separate siblings.
            const engine::Point centre = ConquestMap::TERRITORY_CENTERS[static_cast<size_t>(capital)] * 0.5;
            playerPanel_->showInit(playerPanel_->globalToLocal(map_->localToGlobal(centre)), player);
        });
}

void ConquestDemo::freeSelection() {
    for (auto [territory, slot] : kFirstPicks) {
        map_->setTerritoryOwner(territory, players_[static_cast<size_t>(slot)], false);
        // The marking loop below reads ownedBy, so a pick missing here would be offered as free
        // although the map shows its owner.
        states_[static_cast<size_t>(territory)]->ownedBy = players_[static_cast<size_t>(slot)];
    }
    playerPanel_->setActivePlayer(players_[0]);
    // The local player chooses: the free territories are marked, the others greyed.
    for (const auto& state : states_) {
        if (state->ownedBy)
            map_->showUnselectableStatus(state->id, state->ownedBy);
        else
            map_->showSelectableStatus(players_[0], nullptr, state->id);
    }
    // Territory 5 is neither a capital nor a first pick, so it is still marked as free when the
    // local player takes it. The null owner repeats what was passed when the mark was shown.
    engine::Juggler::main().delayedCall(token_, 1, [this] {
        map_->hideSelectableStatus(5, nullptr);
        map_->showTerritorySelection(5, players_[0]);
        states_[5]->ownedBy = players_[0];
    });
}

void ConquestDemo::attackRound() {
    for (int i = 0; i < ConquestMap::NUM_TERRITORIES; ++i) {
        // Clears the free selection's marks using the old owner, so it has to come before ownedBy
        // is overwritten.
        map_->hideSelectableStatus(i, states_[static_cast<size_t>(i)]->ownedBy);
        map_->setTerritoryOwner(i, ownerOf(i), false);
        states_[static_cast<size_t>(i)]->ownedBy = ownerOf(i);
        // Changes only the displayed value: territories 0, 3, 6 and so on show 120 and the others
        // 80, while the points in states_ stay as build() set them.
        map_->setTerritoryValue(i, i % 3 == 0 ? 120 : 80);
    }
    const auto& r = players_[0];
    const auto& g = players_[1];
    const auto& b = players_[2];
    // One row per round, in attacking order; the last round has two attackers and a null in the
    // third place.
    const game::TurnsBar::AttackOrder order = {{r, g, b}, {g, b, r}, {b, r, g}, {r, b, nullptr}};
    turnsBar_->setTurnsOrder(order);
    // Marks the second round as active, where the red player comes third in the order above.
    const std::vector<bool> rounds = {false, true, false, false};
    turnsBar_->setActiveTurn(rounds);
    turnsBar_->setActivePlayer(rounds, order, r);
    playerPanel_->setActivePlayer(r);
    // Takes the starting 1000 points to 1140, 1280 and 1420. It adds to the current score, so
    // running attackRound() again adds the same amounts again.
    for (auto& p : players_) p->conquestPoints += 140 * (p->localId + 1);
    playerPanel_->updatePoints();

    map_->showShield(12);                         // fortified
    map_->showAirStrikeSelectableStatus(g, r, 1); // an air strike being chosen
    map_->showAttackFail(13, true);               // blue held a territory (the knights fade)
    // Then the local player's knight rides out.
    engine::Juggler::main().delayedCall(token_, 0.8, [this] { map_->showAttack(8, players_[0]); });
}

void ConquestDemo::spinWheel() {
    // Removes the air strike mark that attackRound() put on territory 1, passing the same owner.
    map_->hideSelectableStatus(1, ownerOf(1));
    map_->showKnightReturn(players_[0]);
    wheel_->startSpin();
    // Counted from the start of the wheel at 8 s, the stop comes at 9.2 s and the hiding at 12.5
    // s, half a second before the podium.
    engine::Juggler::main().delayedCall(token_, 1.2, [this] { wheel_->stopOn("Category3"); });
    engine::Juggler::main().delayedCall(token_, 4.5, [this] { wheel_->hide(); });
}

void ConquestDemo::showPodium() {
    turnsBar_->hide();
    playerPanel_->hide();
    podium_ = std::make_shared<game::ConquestRankings>();
    screen_->addChild(podium_);
    // The ranking order is fixed here and not worked out from conquestPoints.
    podium_->create({players_[1], players_[0], players_[2]}, 120, 25, 1, players_[0]->power);
}

// ---- the benchmark's endless attacks --------------------------------------------------------

void ConquestDemo::loopAttacks() {
    // Removes the script's remaining steps, or the next step of a loop already running, so that
    // two sequences never drive the views together. It must come first, as the calls below
    // schedule new work on the same token.
    engine::Juggler::main().cancelAll(token_);
    introduceCapitals();
    attackRound();
    for (int i : {2, 6, 15}) map_->showSelectableStatus(players_[0], ownerOf(i), i);
    // introduceCapitals() draws the knights only after 0.2 to 1.2 s, but attackStep(0) needs them
    // at once.
    for (int slot = 0; slot < 3; ++slot)
        map_->drawAttackKnight(kCapitals[slot], players_[static_cast<size_t>(slot)]);
    attackStep(0);
}

void ConquestDemo::attackStep(int step) {
    static constexpr int kTargets[3][2] = {{7, 13}, {5, 16}, {4, 12}};
    // The attacker changes with each step and the target column after every three, so the pattern
    // repeats after six. Step 4 gives slot 1 and column 4 / 3 % 2 = 1, so that player rides to
    // territory 16 while slot (1 + 2) % 3 = 0, the previous attacker, rides home. The targets
    // belong to other players in kAttackRoundOwners.
    const int slot = step % 3;
    const auto& attacker = players_[static_cast<size_t>(slot)];
    map_->showAttack(kTargets[slot][step / 3 % 2], attacker);
    map_->showKnightReturn(players_[static_cast<size_t>((slot + 2) % 3)]);
    const game::TurnsBar::AttackOrder order = {
        {players_[0], players_[1], players_[2]}, {players_[1], players_[2], players_[0]}, {}, {}};
    const std::vector<bool> rounds = {step % 2 == 0, step % 2 == 1};
    turnsBar_->setActiveTurn(rounds);
    turnsBar_->setActivePlayer(rounds, order, attacker);
    playerPanel_->setActivePlayer(attacker);
    // The juggler calls the next step later, so the stack does not grow; only cancelling token_ or
    // destroying the demo ends the chain.
    engine::Juggler::main().delayedCall(token_, 2.4, [this, step] { attackStep(step + 1); });
}

} // namespace app
