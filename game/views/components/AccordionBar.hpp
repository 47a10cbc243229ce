#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/kit/Control.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <string>

namespace engine {
class Image;
class Scale9Image;
class TextField;
class TouchEvent;
} // namespace engine

namespace game {

class AssetsController;
class BaseButton;
class LayoutController;
class LocaleController;
class SoundController;
class UserInterfaceFactory;

// One collapsible section: a bar with a title and an open icon, and below it, while open, the
// section's content on a paper skin. The bar only reports touches ("ACCORDION_BAR_TOUCH" on
// itself when a touch that began on it ends, unless a scrolling menu took the touch for a drag);
// whoever holds it decides to open or close it. Opening and closing take 0.3 s; the bar's height
// follows the animation (0.9 x the closed height + the content's height when open), and a
// container laying bars out hears the size change.
//
// The services come with the attach, so add the bar to an attached menu first, then create it.
class AccordionBar : public engine::Control, public engine::Injectable {
public:
    static constexpr const char* ACCORDION_BAR_TOUCH = "ACCORDION_BAR_TOUCH";
    static constexpr double ANIMATION_TIME = 0.3;

    void inject(engine::Container& container) override;

    void create(const std::string& titleLocId, double closedWidth, double closedHeight,
                const std::string& skinTextureId,
                const std::string& skinActiveTextureId = "accordionBarActive", double xOffset = 0,
                bool touchable = true);
    // The section's content, shown below the bar while open; its height now is the open height.
    void setContent(std::shared_ptr<engine::DisplayObject> content);
    // Extra objects in the title strip, shown only while open.
    void setTitleContent(std::shared_ptr<engine::DisplayObject> titleContent);

    void open();
    void close();
    bool isOpen() const { return isOpen_; }
    // Reads the title again by its id (after a change of language).
    void swapLanguage();

    void destroy() override;

    double closedWidth = 0;
    double closedHeight = 0;
    double xOffset = 0;
    std::string titleLocId;
    double contentOpenHeight = 0;

    AssetsController* assetsController = nullptr;
    LayoutController* layoutController = nullptr;
    UserInterfaceFactory* userInterfaceFactory = nullptr;
    LocaleController* localeController = nullptr;
    SoundController* soundController = nullptr;

    const std::shared_ptr<BaseButton>& barButton() const { return button_; }
    const std::shared_ptr<engine::TextField>& titleTF() const { return title_; }
    const std::shared_ptr<engine::Image>& openIcon() const { return icon_; }
    const std::shared_ptr<engine::Sprite>& contentLayer() const { return contentLayer_; }
    const std::shared_ptr<engine::Sprite>& titleContentLayer() const { return titleContentLayer_; }
    const std::shared_ptr<engine::Scale9Image>& contentSkin() const { return contentSkin_; }

private:
    void onButtonTouch(engine::TouchEvent& e);
    void animateTo(bool opening);
    void followProxy();

    std::shared_ptr<engine::Scale9Image> contentSkin_;
    std::shared_ptr<engine::Sprite> contentLayer_;
    std::shared_ptr<BaseButton> button_;
    std::shared_ptr<engine::TextField> title_;
    std::shared_ptr<engine::Image> icon_;
    std::shared_ptr<engine::Sprite> titleContentLayer_;
    // The tweened stand-in for the bar's height: its top and its height.
    double proxyY_ = 0;
    double proxyHeight_ = 0;
    bool isOpen_ = false;
    engine::Subscription buttonTouch_;
};

} // namespace game
