#pragma once
#include "game/views/battlecomponents/UnitGraphics.hpp"

#include <cstdint>

namespace game {

// A soldier (knight) of an army: it glows to be chosen as attacker, as target, for a restore
// (green, when it fell from the starting army) or a destroy (red); it falls with its own animation.
// A place that never held a soldier shows an empty spot and cannot be restored.
class Soldier : public UnitGraphics {
public:
    static constexpr double ANCHOR_X = 0.43;
    static constexpr double ANCHOR_Y = 0.76;
    // The fall's anchor in its frames and its height, in soldier heights.
    static constexpr double FALL_ANCHOR_X = 0.46;
    static constexpr double FALL_ANCHOR_Y = 0.53;
    static constexpr double FALL_HEIGHT = 4.09;
    static constexpr std::uint32_t RESTORE_TINT = 0x55FF55;
    static constexpr std::uint32_t DESTROY_TINT = 0xFF5555;

    using UnitGraphics::UnitGraphics;

    void create() override;
    void createAnimations() override;
    void setSelectable(bool on) override;
    void selected(bool on) override;
    void showAsRestorable(bool on) override;
    void showAsDestructible(bool on) override;
    void showTargetableAnimation() override;
    void hideTargetableAnimation() override;
    bool isRestorable() const override;
    bool isDestructible() const override;
    void kill() override;
    void playTutorialArrowAnim() override;
};

} // namespace game
