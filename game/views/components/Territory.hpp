#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
class Image;
class MovieClip;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class AnimatedArrow;
class Player;
class TextEffects;

// One territory of the conquest map: its owner's tint, its points, its castle when it is a
// capital, and the marks of the selection phase (target icons, fortify shield, the winged
// air-strike animation), with its AnimatedArrow. It only draws; the map calls it.
//
// It lies at the map's origin: its tint image is the territory's picture from the main atlas,
// whose full frame is the whole map, so the shape shows at its place. Positions are given in map
// units (twice the map's own coordinates). Stacking, bottom to top: tint, number, arrow, castle
// images, flag, explosion, winged animation, fortify shield, target icons.
class Territory : public BaseComponent {
public:
    static constexpr int MAX_CASTLE_LEVEL = 3;
    static constexpr int PLAYER_SLOTS = 3;
    static constexpr std::uint32_t UNOWNED_INACTIVE_COLOR = 0x7A756C;

    // centre in map units; hasCastle: a capital (fixed for the territory's life).
    Territory(int index, engine::Point centre, bool hasCastle = false);

    // Where a territory's parts go. The map gathers the parts of all its territories into three
    // layers, so that the pictures of one atlas follow each other and draw together: the tints,
    // then the numbers, then the marks (arrow, castle, flag, explosion, winged animation, shield,
    // target icons). Each territory's own stacking is kept. Without layers the parts are the
    // territory's own children.
    struct Layers {
        std::shared_ptr<engine::Sprite> tints;
        std::shared_ptr<engine::Sprite> numbers;
        std::shared_ptr<engine::Sprite> marks;
    };

    using BaseComponent::inject;
    void inject(engine::Container& container) override;
    void create(const Layers& layers = {});

    // Shows the number; a change from a positive number counts over 2 s and pulses.
    void setValue(std::int64_t value);
    // Tints the territory for its owner; defeated blinks the colour (a capital fell). None fades
    // the tint out: a free territory.
    void setOwner(const std::shared_ptr<Player>& player, bool playerDefeated = false);
    // Shows the castle at the level (clamped to 0..3), with an explosion when it falls to a level
    // below 3. Nothing for a territory without a castle.
    void setCastleLevel(int level);
    // Reads or stores the level without showing anything.
    int castleLevel() const { return castleLevel_; }
    void setCastleLevelValue(int level) { castleLevel_ = level; }

    void showTarget(int playerSlot);
    void hideTargets();
    void showShield(bool pulse);
    void hideShield();
    void showPegasus();
    void hidePegasus();
    // Ends the selection look: the owner's tint back, or no tint without an owner.
    void stopBlink(const std::shared_ptr<Player>& owner);
    // The greyed look of a territory that may not be chosen.
    void showNonSelectableStatus(std::uint32_t color);
    void playExplosion();

    void destroy() override;

    const int id;
    const engine::Point centre;
    const bool hasCastle;
    TextEffects* textEffects = nullptr;

    const std::shared_ptr<Player>& owner() const { return owner_; }
    std::int64_t value() const { return value_; }
    const std::shared_ptr<engine::Image>& image() const { return image_; }
    const std::shared_ptr<engine::TextField>& numberTF() const { return numberTF_; }
    const std::shared_ptr<AnimatedArrow>& animatedArrow() const { return animatedArrow_; }
    // By level, empty without a castle.
    const std::array<std::shared_ptr<engine::Image>, MAX_CASTLE_LEVEL + 1>& castles() const {
        return castles_;
    }
    const std::shared_ptr<engine::Image>& flag() const { return flag_; }
    const std::array<std::shared_ptr<engine::Image>, 3>& explosions() const { return explosions_; }
    const std::shared_ptr<engine::MovieClip>& pegasus() const { return pegasus_; }
    const std::shared_ptr<engine::Image>& shield() const { return shield_; }
    const std::array<std::shared_ptr<engine::Image>, PLAYER_SLOTS>& targets() const { return targets_; }

private:
    void place(const std::shared_ptr<engine::DisplayObject>& part,
               const std::shared_ptr<engine::Sprite>& layer);
    void addCastle(const std::shared_ptr<engine::Sprite>& layer);
    void pulseNumber();
    void castleBump();

    std::shared_ptr<Player> owner_;
    std::vector<std::shared_ptr<engine::DisplayObject>> parts_; // in the layers, not children
    int castleLevel_ = 0;
    std::int64_t value_ = 0;
    double numberScale_ = 1;
    double shieldScale_ = 1;
    std::shared_ptr<engine::Image> image_;
    std::shared_ptr<engine::TextField> numberTF_;
    std::shared_ptr<AnimatedArrow> animatedArrow_;
    std::array<std::shared_ptr<engine::Image>, MAX_CASTLE_LEVEL + 1> castles_;
    std::shared_ptr<engine::Image> flag_;
    std::array<std::shared_ptr<engine::Image>, 3> explosions_;
    std::shared_ptr<engine::MovieClip> pegasus_;
    std::shared_ptr<engine::Image> shield_;
    std::array<std::shared_ptr<engine::Image>, PLAYER_SLOTS> targets_;
};

} // namespace game
