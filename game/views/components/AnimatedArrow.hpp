#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

namespace game {

// The arrow that drops onto a conquest territory when it is chosen or attacked, with three rings
// spreading from where it lands. It sits at its territory's centre and never takes touches.
// Positions are in map units (twice the map's own coordinates); every duration and delay is
// multiplied by the speed factor.
class AnimatedArrow : public BaseComponent {
public:
    static constexpr int RINGS = 3;
    // A capital's arrow lands this far above the centre, its rings start this far above it.
    static constexpr double CASTLE_LANDING = 25;
    static constexpr double CASTLE_RINGS = 10;

    // centre: the territory's centre in map units.
    explicit AnimatedArrow(engine::Point centre);

    void create();

    // The arrow drops in the colour and stays, or fades out again when `fade`.
    void playAttack(std::uint32_t color, bool fade, bool hasCastle);
    // The arrow flies up from the centre and fades out.
    void playFailedAttack();
    // Withdraws an arrow that is still shown; nothing when it is already gone.
    void hideAfterSuccess();

    double speedFactor = 1;

    const std::shared_ptr<engine::Image>& arrow() const { return arrow_; }
    const std::shared_ptr<engine::Image>& overlay() const { return overlay_; }
    const std::array<std::shared_ptr<engine::Image>, RINGS>& rings() const { return rings_; }

private:
    void stopAll();
    void placeAtCentre();
    double t(double seconds) const { return seconds * speedFactor; }

    engine::Point centre_;
    std::shared_ptr<engine::Image> arrow_;
    std::shared_ptr<engine::Image> overlay_;
    std::array<std::shared_ptr<engine::Image>, RINGS> rings_;
};

} // namespace game
