#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"
#include "game/interfaces/IBeanInjectable.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scale9Image;
class TextField;
} // namespace engine

namespace game {

class AssetsController;
class BaseButton;
class LayoutController;
class LocaleController;
class UserInterfaceFactory;

// One booster of the booster panel: the main button (the booster's picture, its description
// across the top and the price with a coin or a diamond in the lower right corner, on a brown
// skin that pulses while offered) and an overlay button of the same size over it, which shows a
// booster's result (yellow, a display only) or offers to cancel a target choice (red). It
// dispatches ACTIVATE on itself when the main button is pressed (once per offer) and CANCEL when
// the cancel overlay is.
class BoosterButton : public engine::Sprite, public engine::Injectable, public IBeanInjectable {
public:
    static constexpr const char* ACTIVATE = "ACTIVATE";
    static constexpr const char* CANCEL = "CANCEL";

    static constexpr std::uint32_t BASE_COLOR = 0x5C2400;
    static constexpr std::uint32_t PULSE_COLOR = 0xB84800;
    static constexpr std::uint32_t PRESS_COLOR = 0xFFD800;
    static constexpr std::uint32_t INFO_COLOR = 0xFFE70B;
    static constexpr std::uint32_t INFO_TEXT_COLOR = 0xD42800;
    static constexpr std::uint32_t CANCEL_COLOR = 0xD42800;
    static constexpr double FADE_TIME = 0.2;
    static constexpr double PULSE_LEG = 0.5;
    static constexpr double PRESS_LEG = 0.3;
    static constexpr double UNUSABLE_ALPHA = 0.5;

    explicit BoosterButton(std::string type);
    ~BoosterButton() override;

    void inject(engine::Container& container) override;
    void injectBeans(LayoutController* layout, AssetsController* assetsController,
                     UserInterfaceFactory* uiFactory, LocaleController* locale) override;

    // Builds both buttons at the size in stage units, invisible and untouchable.
    void create(double width, double height);
    // Offers the booster: currency icon ("gold" a coin, "diamonds" a diamond, "" neither, any
    // other leaves them), the price cut to a whole number (none shown for 0), the pulse; pressable
    // only when usable (else at half opacity). A fresh offer also takes away an overlay left over.
    void activate(const std::string& currency, double price, bool usable);
    // Untouchable, the pulse fades back to the base colour, the main button fades out; the
    // overlay too when asked.
    void hide(bool hideOverlayButton);
    // The yellow result panel over the button, showing the text; it takes no touches.
    void showBoosterInfo(const std::string& info);
    // The red cancel control over the button.
    void showCancelButton();
    // Stops the skin's colour animations. Safe to call twice.
    void destroy();

    const std::string& type() const { return type_; }
    const std::shared_ptr<BaseButton>& mainButton() const { return main_; }
    const std::shared_ptr<BaseButton>& overlayButton() const { return overlay_; }
    const std::shared_ptr<engine::Scale9Image>& mainSkin() const { return mainSkin_; }
    const std::shared_ptr<engine::Scale9Image>& overlaySkin() const { return overlaySkin_; }
    const std::shared_ptr<engine::Image>& coin() const { return coin_; }
    const std::shared_ptr<engine::Image>& diamond() const { return diamond_; }
    const std::shared_ptr<engine::TextField>& priceTF() const { return priceTF_; }
    const std::shared_ptr<engine::TextField>& descriptionTF() const { return descriptionTF_; }
    const std::shared_ptr<engine::Image>& picture() const { return picture_; }
    // Pressed since the last offer: further presses do nothing until the next activate.
    bool pressed() const { return pressed_; }

private:
    void onMainTriggered();
    void onOverlayTriggered();
    void startPulse();
    void stopPulse();
    void fade(engine::DisplayObject& object, double alpha);
    void dispatchOnSelf(const char* type);

    const std::string type_;
    LayoutController* layout_ = nullptr;
    AssetsController* assets_ = nullptr;
    UserInterfaceFactory* uiFactory_ = nullptr;
    LocaleController* locale_ = nullptr;

    std::shared_ptr<BaseButton> main_;
    std::shared_ptr<BaseButton> overlay_;
    std::shared_ptr<engine::Scale9Image> mainSkin_;
    std::shared_ptr<engine::Scale9Image> overlaySkin_;
    std::shared_ptr<engine::Image> picture_;
    std::shared_ptr<engine::TextField> descriptionTF_;
    std::shared_ptr<engine::Image> coin_;
    std::shared_ptr<engine::Image> diamond_;
    std::shared_ptr<engine::TextField> priceTF_;
    std::shared_ptr<engine::TextField> overlayTF_;
    engine::Subscription mainPress_;
    engine::Subscription overlayPress_;
    bool pressed_ = false;
    bool destroyed_ = false;
};

} // namespace game
