#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class BaseButton;

// A hint of the battle tutorial: a panel on "tutorialBg" with a title, a short text and a square
// go button at its right. draw() builds it and fades it in; the go button fades it out and then
// sends "TUTORIAL_MESSAGE_DISMISSED" (a TutorialEvent with empty texts and id 0) on the shared
// dispatcher, once; hideAndDestroy() fades it out without the event. Either way the panel then
// leaves its parent and empties itself; it is released at the end of the frame, so the callback
// that closed it returns on a live object.
class TutorialMessage : public BaseComponent {
public:
    static constexpr double FADE_IN_TIME = 0.3;
    static constexpr double FADE_OUT_TIME = 0.25;
    // Percent of the visible viewport.
    static constexpr double PHONE_WIDTH = 58;
    static constexpr double PHONE_HEIGHT = 26;
    static constexpr double TABLET_WIDTH = 46;
    static constexpr double TABLET_HEIGHT = 18;
    static constexpr double MARGIN = 3; // percent of the viewport's height
    static constexpr std::uint32_t TITLE_COLOR = 0xFD8F2B;

    TutorialMessage(std::string title, std::string text);
    ~TutorialMessage() override;

    void draw();
    void hideAndDestroy();
    // The panel is fading out (or gone).
    bool isClosing() const { return closing_; }

    const std::string title;
    const std::string text;

    const std::shared_ptr<BaseButton>& goButton() const { return goButton_; }
    const std::shared_ptr<engine::TextField>& titleTF() const { return titleTF_; }
    const std::shared_ptr<engine::TextField>& textTF() const { return textTF_; }
    const std::shared_ptr<engine::Scale9Image>& background() const { return background_; }

    void destroy() override;

private:
    void onGo();
    void close(bool dismissed);
    void onFadedOut(bool dismissed);

    std::shared_ptr<engine::Scale9Image> background_;
    std::shared_ptr<BaseButton> goButton_;
    std::shared_ptr<engine::TextField> titleTF_;
    std::shared_ptr<engine::TextField> textTF_;
    engine::Subscription goPress_;
    bool closing_ = false;
};

} // namespace game
