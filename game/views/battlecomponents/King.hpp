#pragma once
#include "game/views/battlecomponents/UnitGraphics.hpp"

namespace game {

// The king of an army: it glows when it may attack and can be selected, but it can be neither
// targeted, destroyed nor restored, has no fall and plays no defence.
class King : public UnitGraphics {
public:
    // The unit, killed and glow pictures' anchor: the king's feet.
    static constexpr double ANCHOR_X = 0.225;
    static constexpr double ANCHOR_Y = 0.845;

    using UnitGraphics::UnitGraphics;

    void create() override;
    void createAnimations() override;
    void setSelectable(bool on) override;
    void selected(bool on) override;
    bool isDestructible() const override { return false; }
    void kill() override {}
    void playDefenseAnimation() override {}
};

} // namespace game
