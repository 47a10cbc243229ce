#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/list/BaseListItemRenderer.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;
class ImageLoader;

// What the notification centre's two kinds of row share: the tile "categorySelectBg", the
// sender's picture in its frame on the left, the text after it and buttons at the right end
// (added by the subclass, right to left). A new record first takes the old picture away.
class SocialRowRenderer : public BaseListItemRenderer {
public:
    // Of the view: the row fills the notification centre's list across.
    static constexpr double ROW_WIDTH = 78;
    static constexpr double ROW_HEIGHT = 12;

    std::shared_ptr<engine::Scale9Image> background;
    std::shared_ptr<engine::Image> frame;
    std::shared_ptr<ImageLoader> picture;
    std::shared_ptr<engine::TextField> textTF;

protected:
    void initialize() override;
    // A button on the skin left of those added before, pressing `action`.
    std::shared_ptr<BaseButton> addButton(const std::string& textId, const std::string& skin,
                                          std::function<void()> action);
    // After the buttons: the text fills the row between the picture and them.
    void placeText();
    // The old picture goes; the new one loads when the address is a picture's.
    void showPicture(const std::string& address);
    template <class Event>
    void dispatchSocial(Event&& event) {
        if (dispatcher) dispatcher->dispatchEvent(event);
    }

private:
    double rowHeight_ = 0;
    double buttonsLeft_ = 0;
    std::vector<engine::Subscription> presses_;
};

} // namespace game
