#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/controllers/CacheController.hpp"
#include "game/models/Player.hpp"
#include "game/models/UnitModel.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "tests/support/ErrorCapture.hpp"
#include "tests/support/UiScene.hpp"

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {
class QuestionSummary;
class UnitGraphics;
} // namespace game

namespace battlescreen_test {

using Army = std::vector<std::shared_ptr<game::UnitModel>>;

// What one event on the shared dispatcher said: its type and, for a BattleSelectionEvent, the
// slot and id of each unit it names (-1 for none).
struct Heard {
    std::string type;
    int attackerSlot = -1, attackerId = -1, defenderSlot = -1, defenderId = -1;
    std::any data;
    double at = 0; // clock time
};

// The view wiring of the battle screen with plain pictures of the battle art's sizes (or, with
// builtArt, the built atlases), the two players, the texts the screen shows, an image cache whose
// network does nothing (or draws portraits), and error reports collected. Every event the screen
// sends is listed in `heard`.
struct BattleScene : testing_support::ErrorCapture {
    static constexpr int EXPLOSION_FRAMES = 12;
    static constexpr int FALL_FRAMES = 8;

    // `before` registers more objects in the container (see UiScene); the viewport and the phone
    // flag are the layout's.
    explicit BattleScene(bool builtArt = false, test_support::UiScene::Setup before = {},
                         engine::Rectangle visibleViewport = {0, 0, 480, 320}, bool phone = true);
    ~BattleScene();

    // A living army of the slot: every unit alive and in the starting army, the soldiers able to
    // attack (own army) and every unit but the king able to defend.
    static Army army(int slot);

    // A duel of the opponent's turn: the attacker slot's unit against the other slot's unit, with
    // both players' answers; destroyedServerId 0 when the defender held.
    std::shared_ptr<game::QuestionSummary> summary(int attackerSlot, int attackUnit, int defendUnit,
                                                   std::int64_t destroyedServerId = 0) const;

    // The screen, attached and built.
    game::BattleScreen& open();
    // Both armies drawn.
    void drawArmies();
    game::UnitGraphics& view(int slot, int unitId) const;
    std::shared_ptr<game::UnitModel> unit(int slot, int unitId) const;

    // A point on the unit where no other unit lies over it: the middle of its glow picture, or a
    // point of a tower's hit zone.
    engine::Point pointOn(int slot, int unitId) const;
    // Touches of finger `id` in stage units, processed at once.
    void touch(engine::TouchPhase phase, engine::Point at, int id = 1);
    void tapOn(int slot, int unitId) {
        touch(engine::TouchPhase::Began, pointOn(slot, unitId));
        touch(engine::TouchPhase::Ended, pointOn(slot, unitId));
    }
    // A tap on the middle of the object.
    void tapOn(const engine::DisplayObject& object);
    // Lists the events of the type in `heard` too.
    void listen(const std::string& type);
    // The types heard, in order, and the count of one type.
    std::vector<std::string> types() const;
    size_t count(const std::string& type) const;

    void advance(double seconds) { ui.advance(seconds); }

    test_support::UiScene ui;
    game::CacheController cache;
    std::array<std::shared_ptr<game::Player>, 2> players;
    std::array<Army, 2> armies = {army(0), army(1)};
    std::shared_ptr<game::BattleScreen> screen = std::make_shared<game::BattleScreen>();
    std::vector<Heard> heard;

private:
    std::vector<engine::Subscription> listeners_;
};

} // namespace battlescreen_test
