#pragma once
#include "engine/display/Rectangle.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <vector>

namespace engine {
class Image;
class List;
} // namespace engine

namespace game {

class BaseButton;
class TabPair;

// Base of the two full-screen social panels, the friend selector and the notification centre: a
// kit of building steps that a subclass calls from its own create, in its own order, over three
// rectangles (percent of the visible view) that it sets in its constructor. The panel's mediator
// adds it to a layer first (which injects its services) and then creates it.
//
// Closing: close(seconds, done) makes the panel take no touches at once, fades it out and then
// releases it and takes it out of its layer; destroy() does both at once (a subclass may make its
// destroy a fade through close).
class FacebookAbstractWin : public BaseComponent {
public:
    static constexpr double BG_FADE_TIME = 0.5;
    static constexpr double CHAR_RISE = 0.8; // of the character's height
    static constexpr double CHAR_RISE_TIME = 0.4;
    static constexpr double LEFT_CHAR_DELAY = 0.5;
    static constexpr double RIGHT_CHAR_DELAY = 1.1;
    // The tabs: share of the view, and the label's box in the tab's upper part.
    static constexpr double TAB_WIDTH = 26;
    static constexpr double TAB_HEIGHT = 14;

    FacebookAbstractWin() : BaseComponent(0, 0) {}

    // No touches from now on; fades out over `seconds`, then destroys the panel (which leaves its
    // layer) and runs `done`. A second call does nothing.
    void close(double seconds, std::function<void()> done = {});
    bool isClosing() const { return closing_; }

    // Releases children and listeners at once and takes the panel out of its layer. Idempotent.
    void destroy() override;
    // However the panel goes, it is released at once.
    void dispose() override;

    const std::shared_ptr<engine::Sprite>& background() const { return bg; }
    const std::shared_ptr<BaseButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<engine::Image>& leftChar() const { return leftChar_; }
    const std::shared_ptr<engine::Image>& rightChar() const { return rightChar_; }

protected:
    engine::Rectangle BG_RECT{0, 0, 100, 100};
    engine::Rectangle LIST_BG_RECT{5, 25, 90, 60};
    engine::Rectangle LIST_RECT{5, 35, 85, 40};

    // The paper with its corner ornaments over BG_RECT, fading in over 0.5 s; it takes every
    // touch aimed at what lies below it.
    void drawBg();
    // "LOC_AskForLives" at the top, centred, over a half-opaque shadow.
    void drawTitle();
    // The two characters rising from behind the list frame ("char1" or "char2" on the left,
    // "char3" or "char4" on the right); call before drawListAndBg.
    void drawChars();
    // The frame "rankingsBackground" over LIST_BG_RECT and on it a list over LIST_RECT with the
    // system's scroll bar; the subclass gives the layout and the rows.
    std::shared_ptr<engine::List> drawListAndBg();
    // "close_button" at the top right corner of the background; after drawBg.
    void drawCloseButton();
    // The close button: "CLOSE_FACEBOOK_WIN".
    virtual void onClosePressed();

    // A tab in the panels' style: bold, striped, its label in the upper part, no bounce.
    std::shared_ptr<BaseButton> makeTab(const std::string& textId, const std::string& skin);
    // The tabs' line: the centre of the view across, the frame's top edge down (stage units).
    double centreX() const;
    double frameTop() const;
    // Listens to a button's press for the panel's life; ignored while closing.
    void onTriggered(const std::shared_ptr<BaseButton>& button, std::function<void()> action);
    void send(const char* type);
    // The subclass lets go of its own parts; runs once, before the base's release.
    virtual void releaseParts() {}

    std::shared_ptr<engine::Sprite> bg;

private:
    std::shared_ptr<BaseButton> closeButton_;
    std::shared_ptr<engine::Image> leftChar_;
    std::shared_ptr<engine::Image> rightChar_;
    std::vector<engine::Subscription> presses_;
    bool closing_ = false;
};

} // namespace game
