#pragma once
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Subscription.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class AssetManager;
class Container;
class Sprite;
class Stage;
class ViewManager;
} // namespace engine

namespace game {
class CacheController;
class CategoryWheel;
class ConquestMap;
class ConquestRankings;
class Player;
class PlayerPanel;
class TerritoryState;
class TurnsBar;
} // namespace game

namespace app {

// `--demo conquest`: the conquest map and its heads-up views on the built art, wired by a
// container as in the game, playing a scripted match: the capitals come in (0 to 2 s), the free
// selection with the local player choosing (2 to 5 s), an attack round with a riding knight, a
// fortified and an air-strike territory and a held defence (5 to 8 s), the category wheel
// spinning and stopping on a category (8 to 13 s), and the results podium (from 13 s, its buttons
// at 24 s). A tap on a territory lets the local player's knight ride there.
//
// For the benchmark, loopAttacks() replaces the script by attacks that go on for ever.
class ConquestDemo {
public:
    static constexpr double FREE_SELECTION_AT = 2;
    static constexpr double ATTACK_ROUND_AT = 5;
    static constexpr double WHEEL_AT = 8;
    static constexpr double PODIUM_AT = 13;

    // scripted: false builds the scene without starting the match's script.
    ConquestDemo(engine::Stage& stage, const std::filesystem::path& storageFolder, bool scripted = true);
    ~ConquestDemo();
    ConquestDemo(const ConquestDemo&) = delete;
    ConquestDemo& operator=(const ConquestDemo&) = delete;

    // Every territory owned and marked, a knight riding out and back every 2.4 s, the turns bar's
    // active flag moving, the selection marks pulsing.
    void loopAttacks();

private:
    void loadArt();
    void wire(const std::filesystem::path& storageFolder);
    void build();
    void introduceCapitals();
    void freeSelection();
    void attackRound();
    void spinWheel();
    void showPodium();
    void attackStep(int step);
    const std::shared_ptr<game::Player>& ownerOf(int territory) const;

    engine::Stage& stage_;
    engine::OwnerToken token_;
    std::shared_ptr<engine::AssetManager> store_;
    std::unique_ptr<game::CacheController> cache_;
    std::shared_ptr<engine::Sprite> root_;
    std::shared_ptr<engine::Sprite> screen_;
    std::shared_ptr<engine::ViewManager> subView_, mainView_, tooltipView_;
    std::unique_ptr<engine::Container> container_;
    std::array<std::shared_ptr<game::Player>, 3> players_;
    std::vector<std::shared_ptr<game::TerritoryState>> states_;
    std::shared_ptr<game::ConquestMap> map_;
    std::shared_ptr<game::TurnsBar> turnsBar_;
    std::shared_ptr<game::PlayerPanel> playerPanel_;
    std::shared_ptr<game::CategoryWheel> wheel_;
    std::shared_ptr<game::ConquestRankings> podium_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace app
