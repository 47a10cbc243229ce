#pragma once
#include "engine/core/Ease.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/components/BaseComponent.hpp"
#include "game/views/components/ProfileCardToggle.hpp"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class TextField;
class TouchEvent;
} // namespace engine

namespace game {

class Player;
class PlayerAvatar;
class ProfileCard;

// The strip at the top of the battle screen with the two duelling players' avatars and "VS"
// between them. A tap on an avatar opens or closes that player's profile card (battle mode),
// a tap anywhere else closes the cards. showIntro() brings both avatars and the "VS" large into
// the middle of the screen and flies them to their places.
//
// Attach the panel to the stage, then create() with the local player and the opponent.
class BattleAvatarPanel : public BaseComponent {
public:
    // Percent of the visible viewport (x, y, width, height): local player, opponent.
    static inline const std::array<engine::Rectangle, 2> PLAYER_RECTS = {
        engine::Rectangle{57, 0.5, 12, 16.5}, engine::Rectangle{72, 0.5, 12, 16.5}};
    static inline const engine::Rectangle VS_TF_RECT{69, 1, 3, 15};
    static constexpr double AVATAR_WIDTH = 12; // percent of the visible width
    static constexpr double CARD_WIDTH = 32;   // percent of the visible width
    static constexpr double CARD_HEIGHT = 30;  // percent of the visible height
    static constexpr double CARD_FADE = 0.5;
    static constexpr double INTRO_END = 6;

    // The local player first, then the opponent; a null player is skipped.
    void create(const std::vector<std::shared_ptr<Player>>& players);
    // The two avatars and "VS" come large into the middle and fly to the strip (6 s).
    void showIntro();
    void destroy() override;

    struct Seat {
        std::shared_ptr<Player> player;
        std::shared_ptr<PlayerAvatar> avatar;
        std::shared_ptr<ProfileCard> card;
        engine::Point place; // the avatar's resting position
        double scale = 1;    // and its resting scale
    };
    const std::vector<Seat>& seats() const { return seats_; }
    const std::shared_ptr<engine::TextField>& vsTF() const { return vsTF_; }
    const std::shared_ptr<engine::TextField>& vsShadow() const { return vsShadow_; }

private:
    void fly(const std::shared_ptr<engine::DisplayObject>& object, engine::Point place, double scale,
             double leftEdgeAt, double fadeAt, double flyAt, engine::Ease easeX, engine::Ease easeY);

    std::vector<Seat> seats_;
    std::shared_ptr<engine::TextField> vsTF_;
    std::shared_ptr<engine::TextField> vsShadow_;
    engine::Point vsPlace_;
    double vsScale_ = 1;
    double shadowAlpha_ = 1;
    ProfileCardToggle cards_;
};

} // namespace game
