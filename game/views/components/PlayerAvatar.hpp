#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace game {

class GameModel;
class ImageLoader;
class Player;

// A player's portrait in one of four looks: the panel portrait with points and first name
// (drawDefault), the plain framed portrait of the profile (drawProfile), the waiting seat of
// matchmaking that fills with a player and empties again (drawLobbyBackground, setLobbyPlayer,
// clear) and the shield of the conquest results (drawConquestRanking). Draw one look on a fresh
// avatar, once it is attached (its services come with the attach).
//
// Before a look shows a player's picture, a player without a usable picture address gets the
// default avatar's address written into the Player record itself, so every later view of the
// same record loads the default too. Usable means an http or https address of bounded length;
// anything else from the server is reported and replaced.
class PlayerAvatar : public BaseComponent {
public:
    static constexpr const char* DEFAULT_AVATAR_PATH = "/externalAssets/defaultAvatar/defaultAvatar.png";
    static constexpr double BLINK_TIME = 0.5;

    explicit PlayerAvatar(std::shared_ptr<Player> player = nullptr);

    void inject(engine::Container& container) override;

    // width in percent of the viewport's width; tfWidth and tfHeight scale the name box.
    void drawDefault(double width, bool pointsVisible = true, bool nameVisible = true, double tfWidth = 1,
                     double tfHeight = 1);
    // The player's current conquest points into the panel portrait's points text (also while it
    // is hidden); nothing for the other looks.
    void updatePoints();
    // defHeight in percent of the viewport's height.
    void drawProfile(double defHeight = 15);
    // An empty seat avatarHeight percent of the viewport's height high, "Searching" blinking
    // under it until a player sits down; leaving the stage stops the blink.
    void drawLobbyBackground(double avatarHeight = 15);
    void setLobbyPlayer(std::shared_ptr<Player> player);
    void clear();
    // width in percent of the viewport's width; color 24-bit RGB.
    void drawConquestRanking(double width, std::uint32_t color);

    const std::shared_ptr<Player>& player() const { return player_; }
    // The shown player's id, 0 when the avatar shows nobody.
    std::int64_t playerId() const;

    // The text before the first space (leading spaces skipped); the whole name when it has none.
    static std::string firstName(const std::string& name);
    // The static file server's default avatar.
    static std::string defaultAvatarURL(const GameModel* gameModel);
    // Writes the default address into the record when its own is empty or not usable.
    static void applyDefaultAvatar(Player& player, const GameModel* gameModel);
    // The address itself when usable, else the default avatar's; an address that is not empty
    // and not usable is reported, naming `whose` picture it is.
    static std::string usableAvatarURL(const std::string& address, const GameModel* gameModel,
                                       const std::string& whose);

    void destroy() override;

    GameModel* gameModel = nullptr;

    // The drawn parts, null where the look has none.
    const std::shared_ptr<engine::Image>& frame() const { return frame_; }
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    const std::shared_ptr<engine::TextField>& pointsTF() const { return pointsTF_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<engine::Image>& seat() const { return seat_; }
    bool isBlinking() const { return blinking_; }

private:
    bool ready(const char* what) const;
    void addPicture(double x, double y, double width, double height, size_t index);
    void addPicture(double x, double y, double width, double height);
    void fitPortraitFrame(double heightPercent);
    void setPivotToBottom(double share);
    void startBlink();
    void stopBlink();
    void showCaption(const std::string& text);

    std::shared_ptr<Player> player_;
    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<engine::TextField> pointsTF_;
    std::shared_ptr<engine::TextField> nameTF_;
    std::shared_ptr<engine::TextField> nameShadow_;
    std::shared_ptr<engine::Image> seat_;
    double seatHeight_ = 0;
    bool drawnDefault_ = false;
    bool blinking_ = false;
    engine::Subscription leftStage_;
};

} // namespace game
