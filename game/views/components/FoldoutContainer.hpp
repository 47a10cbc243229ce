#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <string>

namespace engine {
class Scale9Image;
}

namespace game {

// A panel that unfolds from a small box: closed, nothing shows; open, a nine-slice background
// grows from the closed box to the open size and the content fades in over it. The expand vector
// says which way it grows: x -1 to the left (keeping the right edge), y -1 upwards (keeping the
// bottom edge); any other value grows right or down.
//
// open and close only act from the other state, so a repeated call does not restart the
// animation; the state changes at the call, the animation follows (0.2 s steps).
class FoldoutContainer : public BaseComponent {
public:
    static constexpr double STEP_TIME = 0.2;

    FoldoutContainer(double closedWidth, double closedHeight, double openWidth, double openHeight,
                     engine::Point expVect = {1, 1}, std::string bgSkin = "TimerBg");

    // Adds the background, hidden, at the closed size. Needs the services (attach first).
    void create();
    // The content goes to the open origin, hidden and untouchable until opened; a content set
    // before is removed and disposed. The margins are not used.
    void setContent(std::shared_ptr<engine::DisplayObject> content, double hMargin = 0, double vMargin = 0);

    void open();
    void close();
    void toggle();
    bool isOpen() const { return isOpen_; }

    void destroy() override;

    const double closedWidth;
    const double closedHeight;
    const double openWidth;
    const double openHeight;
    const engine::Point expandVector;
    // Where the open panel's top-left corner lies in the closed box's units.
    const double openX;
    const double openY;
    const std::string bgSkin;

    const std::shared_ptr<engine::Scale9Image>& background() const { return bg_; }
    const std::shared_ptr<engine::DisplayObject>& content() const { return content_; }

private:
    void stopTweens();

    std::shared_ptr<engine::Scale9Image> bg_;
    std::shared_ptr<engine::DisplayObject> content_;
    bool isOpen_ = false;
};

} // namespace game
