#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Bitmap;
class Image;
class Sprite;
class TouchEvent;
} // namespace engine

namespace game {

class ConqDefenseShield;
class Player;
class Territory;
class TerritoryState;

// The map of a conquest match: the background, eighteen Territory views stacked in a fixed order,
// a knight per player slot and one defence shield. A tap on a territory's opaque pixels sends
// "TERRITORY_SELECTED" with its index (0 to 17) on the shared dispatcher; whether the choice
// counts is the controller's business. Everything else is animation the mediator orders.
//
// Geometry is given in map units: twice the map's own coordinates, which are the points of the
// background "mapBg" (the pixels of the 2x art). Every territory view lies at the map's origin.
//
// The hit test reads the territory pictures' pixels in the decoded main atlas: the territory
// textures must be sub-textures of it (the atlas never rotates them).
class ConquestMap : public BaseComponent {
public:
    static constexpr int NUM_TERRITORIES = 18;
    static constexpr std::uint8_t HIT_ALPHA = 50;
    static constexpr std::uint32_t UNOWNED_INACTIVE_COLOR = 0x7A756C;

    // By territory index, in map units: where the number, castle, arrow and knights go; where
    // the target icons and the defence shield go.
    static const std::array<engine::Point, NUM_TERRITORIES> TERRITORY_CENTERS;
    static const std::array<engine::Point, NUM_TERRITORIES> TARGET_CENTERS;
    // Territory numbers (1-based) in the order their views are added, bottom first.
    static const std::array<int, NUM_TERRITORIES> TERRITORY_Z_ORDER;

    // Builds the map from the territories' states by index: a castle where castleLevel is above 0.
    void init(const std::vector<std::shared_ptr<TerritoryState>>& states);

    void setTerritoryValue(int index, std::int64_t value);
    // The owner at once; 0.5 s later the territory's arrow is withdrawn if it is still shown.
    void setTerritoryOwner(int index, const std::shared_ptr<Player>& player, bool playerDefeated);
    // The arrow drops and fades in the player's colour; the owner is taken 0.3 s later.
    void showTerritorySelection(int index, const std::shared_ptr<Player>& player);
    // The attacker's knight rides out and the arrow is planted in its colour.
    void showAttack(int index, const std::shared_ptr<Player>& player);
    void showKnightAttack(int index, const std::shared_ptr<Player>& player);
    void showKnightReturn(const std::shared_ptr<Player>& player);
    // The knights fade, the arrow flies off, and the shield rises in the owner's colour.
    void showAttackFail(int index, bool defensePointsWon);
    void setCastleLevel(int index, int level);
    // The player's knight, placed on the capital and hidden.
    void drawAttackKnight(int index, const std::shared_ptr<Player>& player);

    void showSelectableStatus(const std::shared_ptr<Player>& selectingPlayer,
                              const std::shared_ptr<Player>& owner, int index);
    void showUnselectableStatus(int index, const std::shared_ptr<Player>& owner);
    void showAirStrikeSelectableStatus(const std::shared_ptr<Player>& selectingPlayer,
                                       const std::shared_ptr<Player>& owner, int index);
    void showFortifySelectableStatus(const std::shared_ptr<Player>& selectingPlayer,
                                     const std::shared_ptr<Player>& owner, int index);
    void hideSelectableStatus(int index, const std::shared_ptr<Player>& owner);
    void showShield(int index);
    void hideShield(int index);

    // The territory whose opaque atlas pixels lie under a stage point, lowest index first.
    std::optional<int> territoryAt(const engine::Point& stagePoint) const;

    // Stops the map's pending steps, then releases everything.
    void destroy() override;

    // By territory index; empty before init.
    const std::vector<std::shared_ptr<Territory>>& territories() const { return territories_; }
    const std::shared_ptr<engine::Image>& background() const { return background_; }
    // The layers of the territories' parts: tints, numbers, marks.
    const std::shared_ptr<engine::Sprite>& tintLayer() const { return tints_; }
    const std::shared_ptr<engine::Sprite>& markLayer() const { return marks_; }
    const std::array<std::shared_ptr<engine::Image>, 3>& knights() const { return knights_; }
    const std::shared_ptr<ConqDefenseShield>& defenseShield() const { return shield_; }

private:
    void build(const std::vector<int>& castleLevels);
    Territory* territory(int index, const char* what) const;
    bool fromMainAtlas(const engine::Image& image) const;
    std::shared_ptr<engine::Image> knightOf(const std::shared_ptr<Player>& player) const;
    void ride(const std::shared_ptr<engine::Image>& knight, int toIndex, bool vanish);
    void onTouch(engine::TouchEvent& e);

    std::shared_ptr<engine::Image> background_;
    std::shared_ptr<engine::Sprite> tints_, numbers_, marks_; // the territories' parts, see Territory
    std::shared_ptr<const engine::Bitmap> atlas_;
    std::vector<std::shared_ptr<Territory>> territories_;
    std::array<std::shared_ptr<engine::Image>, 3> knights_;
    std::shared_ptr<ConqDefenseShield> shield_;
    engine::Subscription touch_;
};

} // namespace game
