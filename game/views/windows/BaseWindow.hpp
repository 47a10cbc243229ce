#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Rectangle.hpp"
#include "game/views/screens/BaseScreen.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Quad;
class ScrollContainer;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class BaseButton;

// A screen that lays a panel over whatever is shown: when modal, a black shade over the viewport
// that takes every touch; above it a panel built row by row on a nine-slice background and
// centred. A subclass's create runs: the base create, then addRow and its elements for each row,
// finishDrawing, drawCloseButton where it has one, and fadeIn. Closing fades the whole window out,
// announces "WINDOW_FADEOUT_COMPLETE" and takes it off its layer through the window controller,
// whose mediator then destroys it. Once closing has begun, further presses and closes do nothing.
//
// Percentages are of the layout rectangle (the visible viewport unless `rectangle` is set).
class BaseWindow : public BaseScreen {
public:
    static constexpr const char* WINDOW_FADEIN_COMPLETE = "WINDOW_FADEIN_COMPLETE";
    static constexpr const char* WINDOW_FADEOUT_COMPLETE = "WINDOW_FADEOUT_COMPLETE";
    static constexpr double FADE_IN_TIME = 0.35;
    static constexpr double FADE_OUT_TIME = 0.2;

    explicit BaseWindow(bool modal = true, std::string backgroundTexture = "BaseButtonGreen");

    // The shade, the panel, its background and the row container.
    void create() override;
    // The panel's nine-slice background of backgroundTexture, at the bottom of the panel.
    void drawBackground(std::shared_ptr<engine::Image> bg = nullptr) override;
    // Closes the current row and opens a new one; a width above 0 makes the row at least that
    // wide and high (stage units). The gap, in percent of the layout width, separates the elements
    // placed with autoX.
    void addRow(double width = 0, double height = 0, double horizontalGap = 2);
    // Adds the element to the current row (on top, or at elementIndex); with autoX it goes right
    // of the previous autoX element, one gap further.
    void addElement(std::shared_ptr<engine::DisplayObject> element, bool autoX = false,
                    int elementIndex = -1);
    // The localised title in a TITLE_WIDTH x TITLE_HEIGHT box, into the current row.
    void drawTitle(const std::string& title, const std::string& font = "MyriadBold");
    // Closes the last row, sizes the background to the rows plus the margins and, with position,
    // centres the panel (about its centre) in the layout rectangle.
    void finishDrawing(bool position = true);
    // The round close button near the panel's top right; it closes the window.
    virtual void drawCloseButton();
    // The panel grows from half size and transparent to full in 0.35 s, then onFadeInComplete.
    virtual void fadeIn();
    virtual void onFadeInComplete();
    // Starts closing: the whole window fades out in 0.2 s, then onFadeOutComplete. Only the first
    // call counts.
    virtual void onClose(engine::Event* e = nullptr);
    void close() { onClose(nullptr); }
    // "WINDOW_FADEOUT_COMPLETE" on the window, then off its layer.
    virtual void onFadeOutComplete();
    bool isClosing() const { return closing_; }
    // The screen's destroy, and the window's own listeners.
    void destroy() override;

    // The layout rectangle; unset means the visible viewport.
    std::optional<engine::Rectangle> rectangle;

    double TITLE_HEIGHT = 6;
    double TITLE_WIDTH = 40;
    double HORIZONTAL_MARGIN = 3;
    double VERTICAL_MARGIN = 6;
    double VERTICAL_GAP = 1.5;
    double HORIZONTAL_GAP = 4.5;
    double ROW_WIDTH = 86;
    double ROW_HEIGHT = 7;
    double TF_HEIGHT = 4;
    double BUTTON_WIDTH = 16;
    double BUTTON_HEIGHT = 7;

    const bool modal;
    const std::string backgroundTexture;

    std::shared_ptr<engine::Quad> windowShade;
    std::shared_ptr<engine::Sprite> windowContainer;
    std::shared_ptr<engine::DisplayObject> windowBackground;
    std::shared_ptr<engine::ScrollContainer> scrollContainer;
    std::vector<std::shared_ptr<engine::Sprite>> rows;
    std::shared_ptr<engine::Sprite> currentRow;
    std::shared_ptr<engine::TextField> title;
    std::shared_ptr<BaseButton> closeButton;

    double currentWidth = 0;
    double currentHeight = 0;
    double horizontalPointer = 0;
    double horizontalGap = 0;

protected:
    // Keeps a listener on one of the window's parts until destroy().
    void keep(engine::Subscription subscription);
    double relW(double percent) const;
    double relH(double percent) const;
    const engine::Rectangle& layoutRect() const;

private:
    bool closing_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
