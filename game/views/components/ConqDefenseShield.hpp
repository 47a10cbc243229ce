#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

// The shield that rises over a conquest territory whose defender held it: it drops in the
// defender's colour, an arrow flies at it and bounces off, rings spread, and it rises away again,
// with a "+25" when the defender won points. One for the whole map, which moves it to the
// territory before each play. It never takes touches.
class ConqDefenseShield : public BaseComponent {
public:
    static constexpr int RINGS = 3;
    static constexpr const char* POINTS_LABEL = "+25";

    void create();
    // Times from the call: the shield is gone at 2.0 s, the label (with pointsWon) at 2.4 s.
    void playDefenseAnim(std::uint32_t color, bool pointsWon);

    const std::shared_ptr<engine::Image>& background() const { return background_; }
    const std::shared_ptr<engine::Image>& colorLayer() const { return colorLayer_; }
    const std::shared_ptr<engine::Image>& arrow() const { return arrow_; }
    const std::array<std::shared_ptr<engine::Image>, RINGS>& rings() const { return rings_; }
    const std::shared_ptr<engine::TextField>& label() const { return label_; }

private:
    std::shared_ptr<engine::Image> background_;
    std::shared_ptr<engine::Image> colorLayer_;
    std::shared_ptr<engine::Image> arrow_;
    std::array<std::shared_ptr<engine::Image>, RINGS> rings_;
    std::shared_ptr<engine::TextField> label_;
    double ringScale_ = 1;  // the rings' scale at full size
    double dropHeight_ = 0; // how far above the origin the shield drops from and rises to
    engine::Point arrowStart_;
};

} // namespace game
