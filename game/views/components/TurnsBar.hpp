#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

class Player;

// The attack order of a conquest match's attack phase: per round a group of three flags, each in
// the colour of the player who attacks in that place. The active round is drawn at full opacity,
// the others at half, and the active attacker's flags are enlarged. Driven by the mediator.
class TurnsBar : public BaseComponent {
public:
    static constexpr int FLAGS_PER_ROUND = 3;
    static constexpr double INACTIVE_ALPHA = 0.5;
    static constexpr double START_ALPHA = 0.7;
    static constexpr double ACTIVE_SCALE = 1.3;

    // Per round the players in attack order; null is an empty place.
    using AttackOrder = std::vector<std::vector<std::shared_ptr<Player>>>;

    explicit TurnsBar(int rounds);

    void create();
    // Every place given shows its player's flag (or hides it when empty); others keep theirs.
    void setTurnsOrder(const AttackOrder& order);
    // Each listed round at full or half opacity; rounds beyond the list keep theirs.
    void setActiveTurn(const std::vector<bool>& activeRounds);
    // Enlarges the flags of the active player in the active rounds, every other flag at its base.
    void setActivePlayer(const std::vector<bool>& activeRounds, const AttackOrder& order,
                         const std::shared_ptr<Player>& activePlayer);

    const int rounds;

    struct Flag {
        std::shared_ptr<engine::Image> background;
        std::shared_ptr<engine::Image> colored;
    };
    const std::vector<std::shared_ptr<engine::Sprite>>& groups() const { return groups_; }
    // By round, then place.
    const std::vector<std::vector<Flag>>& flags() const { return flags_; }
    double baseScale() const { return baseScale_; }

private:
    std::vector<std::shared_ptr<engine::Sprite>> groups_;
    std::vector<std::vector<Flag>> flags_;
    double baseScale_ = 1;
};

} // namespace game
