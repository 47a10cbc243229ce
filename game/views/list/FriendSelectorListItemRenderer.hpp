#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"

#include <memory>

namespace engine {
class Image;
class Scale9Image;
class TextField;
class TouchEvent;
} // namespace engine

namespace game {

class BaseButton;
class ImageLoader;
class ShortPlayerInfo;

// A friend's tile in the friend selector: a check box, the picture in its frame and the name. A
// tap anywhere on the tile (a touch that ends within 15 points of where it began) flips the
// record's `selected` and the box with it; a drag scrolls the list and ticks nothing. The tick is
// the record's, so it survives searches, tab changes and the panel's closing.
class FriendSelectorListItemRenderer : public BaseListItemRenderer {
public:
    // Of the view: two tiles fit in a row of the friend selector's list.
    static constexpr double TILE_WIDTH = 39;
    static constexpr double TILE_HEIGHT = 12;

    std::shared_ptr<ShortPlayerInfo> record() const;

    std::shared_ptr<engine::Scale9Image> background;
    std::shared_ptr<BaseButton> checkBox;
    std::shared_ptr<engine::Image> frame;
    std::shared_ptr<ImageLoader> picture;
    std::shared_ptr<engine::TextField> nameTF;

protected:
    void initialize() override;
    void commitData() override;

private:
    void onTouch(engine::TouchEvent& e);

    engine::Subscription touch_;
};

} // namespace game
