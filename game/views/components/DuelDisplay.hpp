#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class TextField;
}

namespace game {

class Player;
class PlayerAvatar;

// Two players' avatars with "VS" between them, shown while two other players answer a numeric
// question that the local player sits out. Never takes touches; starts hidden.
class DuelDisplay : public BaseComponent {
public:
    // Builds an avatar per match player (attach first: the avatars need the services).
    void create(const std::vector<std::shared_ptr<Player>>& players);
    // The first player's avatar on the left, the second's on the right; an id of no match player
    // leaves its side empty.
    void showDuel(std::int64_t leftId, std::int64_t rightId);
    void hideDuel();

    const std::map<std::int64_t, std::shared_ptr<PlayerAvatar>>& avatars() const { return avatars_; }
    const std::shared_ptr<engine::TextField>& vsTF() const { return vsTF_; }

private:
    void place(std::int64_t id, const engine::Rectangle& rect);

    std::map<std::int64_t, std::shared_ptr<PlayerAvatar>> avatars_;
    std::shared_ptr<engine::TextField> vsTF_;
    engine::Rectangle left_, middle_, right_;
};

} // namespace game
