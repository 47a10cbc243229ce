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
class BattleScreen;
class CacheController;
class Player;
class UnitModel;
} // namespace game

namespace app {

// `--demo battle`: the battle screen on the built art, wired by a container as in the game, with
// both armies (each has lost a tower and a soldier) and the two players' panel. It plays the
// opponent's last duel (0 to 15 s; a tap skips), then the player's attack choice: drag from a
// glowing soldier onto an opponent unit, or tap one and then the other. The chosen target falls
// or holds (in turn), comes back 3 s later and the choice starts again.
//
// For the benchmark, loopIdle() replaces the script by the attack choice with the targets'
// pulses, the glows and an opponent tower exploding and rising again every 2 s.
class BattleDemo {
public:
    static constexpr double CHOICE_AT = 15.5;

    // scripted: false builds the scene without starting the script (call loopIdle then).
    BattleDemo(engine::Stage& stage, const std::filesystem::path& storageFolder, bool scripted = true);
    ~BattleDemo();
    BattleDemo(const BattleDemo&) = delete;
    BattleDemo& operator=(const BattleDemo&) = delete;

    void loopIdle();
    const std::shared_ptr<game::BattleScreen>& screen() const { return screen_; }

private:
    void wire(const std::filesystem::path& storageFolder);
    void build();
    void replayDuel();
    void startChoice();
    void onAttack(int slot, int unitId);
    void explodeLoop();

    engine::Stage& stage_;
    engine::OwnerToken token_;
    std::shared_ptr<engine::AssetManager> store_;
    std::unique_ptr<game::CacheController> cache_;
    std::shared_ptr<engine::Sprite> root_;
    std::shared_ptr<engine::Sprite> screenLayer_;
    std::shared_ptr<engine::ViewManager> subView_, mainView_, tooltipView_;
    std::unique_ptr<engine::Container> container_;
    std::array<std::shared_ptr<game::Player>, 2> players_;
    std::array<std::vector<std::shared_ptr<game::UnitModel>>, 2> armies_;
    std::shared_ptr<game::BattleScreen> screen_;
    std::vector<engine::Subscription> subscriptions_;
    bool fallNext_ = true;
};

} // namespace app
