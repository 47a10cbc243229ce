#pragma once
#include "engine/display/Point.hpp"
#include "game/views/battlecomponents/UnitGraphics.hpp"

#include <array>
#include <cstdint>

namespace game {

// One of an army's three towers. All three share one picture frame (the towers' rectangle of the
// battlefield); where a tower stands in it is given by its hit zone, which is its touch area and
// pulses (white, green or red) in place of a glow. It cannot attack or be selected; it explodes
// when it falls and can always be restored once fallen.
class Tower : public UnitGraphics {
public:
    static constexpr double EXPLOSION_FPS = 18;
    static constexpr std::uint32_t RESTORE_TINT = 0x55FF55;
    static constexpr std::uint32_t DESTROY_TINT = 0xFF5555;
    static constexpr double SHIELD_IN_HIT_ZONE = 0.8; // of the hit zone's size from its top left
    // By tower index (unit id - 1), in fractions of the tower picture from its top left.
    static inline const std::array<engine::Point, 3> HIT_ZONE_POSITIONS = {
        engine::Point{0.245, 0.319}, engine::Point{0.542, 0.083}, engine::Point{0.377, 0.135}};
    static inline const std::array<engine::Point, 3> TARGET_ORIGINS = {
        engine::Point{0.347, 0.749}, engine::Point{0.663, 0.432}, engine::Point{0.527, 0.578}};

    using UnitGraphics::UnitGraphics;

    void create() override;
    void createAnimations() override;
    void showAsRestorable(bool on) override;
    void showAsDestructible(bool on) override;
    void showTargetableAnimation() override;
    void hideTargetableAnimation() override;
    bool isRestorable() const override;
    void kill() override;
    // The hit zone's rectangle, whether the view takes touches or not.
    bool isTouchedBy(const engine::Touch& touch) const override;

    const std::shared_ptr<engine::Image>& hitZone() const { return hitZone_; }
    bool isPulsing() const { return pulsing_; }

private:
    size_t index() const;
    void startPulse();
    void stopPulse();

    std::shared_ptr<engine::Image> hitZone_;
    bool pulsing_ = false;
};

} // namespace game
