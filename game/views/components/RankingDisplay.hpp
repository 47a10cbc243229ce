#pragma once
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class ImageLoader;
class ShortPlayerInfo;

// The tablet home screen's summary of the local player: a band with the rank, the picture in a
// gold frame, the name and the power. setPlayer keeps the record; drawLocalPlayerDescription
// draws it (nothing without one). A record without a picture address shows the empty frame; one
// that is no ranking row (made from the player alone) shows no rank, and its power without "+".
class RankingDisplay : public BaseComponent {
public:
    static constexpr std::uint32_t OWN_COLOR = 0xD42800;

    void setPlayer(std::shared_ptr<ShortPlayerInfo> info) { player = std::move(info); }
    // Draws the record held into a band of width x height stage units; a second call draws the
    // record again in place of the first drawing.
    void drawLocalPlayerDescription(double width, double height);

    void destroy() override;

    std::shared_ptr<ShortPlayerInfo> player;
    std::shared_ptr<engine::Scale9Image> background;
    std::shared_ptr<engine::TextField> rankTF;
    std::shared_ptr<engine::Image> avatarFrame;
    std::shared_ptr<ImageLoader> avatar;
    std::shared_ptr<engine::TextField> nameTF;
    std::shared_ptr<engine::Image> powerIcon;
    std::shared_ptr<engine::TextField> powerTF;

private:
    void clear();
};

} // namespace game
