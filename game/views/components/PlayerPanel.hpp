#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"
#include "game/views/components/ProfileCardToggle.hpp"

#include <memory>
#include <vector>

namespace engine {
class Image;
class TouchEvent;
} // namespace engine

namespace game {

class GameModel;
class Player;
class PlayerAvatar;
class ProfileCard;

// The conquest players' avatars with their points, a knight over each, a glow behind the knight
// of the player whose turn it is, and a profile card per player that a tap on the avatar opens (a
// tap anywhere else closes the cards). The avatars come in one by one from their capitals.
class PlayerPanel : public BaseComponent {
public:
    struct Seat {
        std::shared_ptr<Player> player;
        std::shared_ptr<PlayerAvatar> avatar;
        std::shared_ptr<engine::Image> knight;
        std::shared_ptr<engine::Image> glow;
        std::shared_ptr<ProfileCard> card;
    };

    using BaseComponent::inject;
    void inject(engine::Container& container) override;
    // The players in slot order; attach the panel to the stage first. A guest's own name reads
    // as the text of "LOC_You" (in the match's shared record, so later views agree).
    void drawAvatars(const std::vector<std::shared_ptr<Player>>& players);
    // Brings the player's avatar from a point of the panel (where its capital lies) to its place.
    void showInit(engine::Point point, const std::shared_ptr<Player>& player);
    // The glow behind the player's knight, none behind the others; nothing without a player.
    void setActivePlayer(const std::shared_ptr<Player>& player);
    // Every avatar shows its player's conquest points.
    void updatePoints();
    void destroy() override;

    GameModel* gameModel = nullptr;

    const std::vector<Seat>& seats() const { return seats_; }
    // The avatar's resting place (its bottom centre) in the panel's units.
    engine::Point placeOf(size_t seat) const;

private:
    struct Box {
        double x, y, width, height, gap;
    };
    Box box() const;

    std::vector<Seat> seats_;
    ProfileCardToggle cards_;
};

} // namespace game
