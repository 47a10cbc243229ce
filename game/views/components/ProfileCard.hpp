#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class GameModel;
class ImageLoader;
class Player;

// The small card that pops up over a player's avatar: picture, full name in the player's colour,
// power with its icon and the country's flag, and the player's slot icon: a king in mode
// "BATTLE", a mirrored knight in any other mode ("CONQUEST"). Only the icon of the player's slot
// (localId) shows. Create once, after attaching; the user shows and hides it.
class ProfileCard : public BaseComponent {
public:
    static constexpr const char* BATTLE = "BATTLE";
    static constexpr const char* CONQUEST = "CONQUEST";
    static constexpr std::uint32_t POWER_COLOR = 0xD22B03;

    // width and height in stage units.
    ProfileCard(std::shared_ptr<Player> player, std::string mode, double width, double height);

    void inject(engine::Container& container) override;
    void create();

    const std::shared_ptr<Player>& player() const { return player_; }
    const std::string& mode() const { return mode_; }

    const std::shared_ptr<engine::Image>& frame() const { return frame_; }
    const std::shared_ptr<ImageLoader>& picture() const { return picture_; }
    const std::shared_ptr<engine::TextField>& nameTF() const { return nameTF_; }
    const std::shared_ptr<engine::TextField>& powerTF() const { return powerTF_; }
    const std::shared_ptr<engine::Image>& flag() const { return flag_; }
    // The kings or knights, by slot number.
    const std::vector<std::shared_ptr<engine::Image>>& slotIcons() const { return slotIcons_; }

    void destroy() override;

    GameModel* gameModel = nullptr;

private:
    void addSlotIcons(size_t index);

    std::shared_ptr<Player> player_;
    std::string mode_;
    std::shared_ptr<engine::Scale9Image> panel_;
    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<ImageLoader> picture_;
    std::shared_ptr<engine::TextField> nameTF_;
    std::shared_ptr<engine::TextField> powerTF_;
    std::shared_ptr<engine::Image> powerIcon_;
    std::shared_ptr<engine::Image> flag_;
    std::vector<std::shared_ptr<engine::Image>> slotIcons_;
};

} // namespace game
