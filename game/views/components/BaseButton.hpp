#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Point.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/Button.hpp"
#include "engine/wiring/Injectable.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture;
class Timer;
class TouchEvent;
class ViewManager;
} // namespace engine

namespace game {

class AssetsController;
class LayoutController;
class SoundController;
class Tooltip;
class UserInterfaceFactory;

// The system's button: sized to its skin, with its own text label whose colour follows the
// selection, a click sound on every press, a short bounce and then a bubbling
// "BASE_BUTTON_CLICKED" on the next frame; optionally a tooltip in the tooltip layer, shown while a
// press is held, and a striped overlay. The kit's "triggered" goes out at once on every press.
class BaseButton : public engine::Button, public engine::Injectable {
public:
    static constexpr const char* BASE_BUTTON_CLICKED = "BASE_BUTTON_CLICKED";
    static constexpr double TOOLTIP_GAP = 5;
    static constexpr double TOOLTIP_DELAY = 0.5;
    static constexpr double BOUNCE_TIME = 0.1;
    // The web build's press and hover; off on the devices.
    static bool webBuild;

    explicit BaseButton(std::shared_ptr<engine::DisplayObject> skin);
    ~BaseButton() override;

    void inject(engine::Container& container) override;
    // Puts the tooltip, if one is set, into the tooltip layer.
    void postConstruct() override;

    // Free payload: a language code, a filter name, a digit. ButtonGroup compares text with a name.
    std::any data = std::any(std::string());
    bool clickAnimationEnabled = true;
    // Grows while the pointer hovers over it (web build only).
    bool rolloverAnimationEnabled = false;
    void setClickSndId(std::string soundId) { clickSndId_ = std::move(soundId); }

    // The selection, then the label's colour: white when selected, black when not.
    void setIsSelected(bool selected) override;
    // Enabled, or disabled and at half opacity.
    bool enabled() const { return isEnabled(); }
    void setEnabled(bool on);

    // Replaces the label (the old one is disposed); autoPosition centres it on the button's size.
    // A label whose text is "" stays hidden.
    void setLabel(std::shared_ptr<engine::TextField> tf, bool autoPosition = true);
    void setLabelText(const std::string& text);
    void setLabelHAlign(engine::HAlign align);
    void setLabelHAlign(const std::string& align) {
        setLabelHAlign(engine::TextField::hAlignFromName(align));
    }
    void setLabelColor(std::uint32_t color);
    const std::shared_ptr<engine::TextField>& labelTF() const { return labelTF_; }

    // Replaces the tooltip (the old one leaves the layer and is destroyed); the new one is
    // transparent and untouchable until shown.
    void setTooltip(std::shared_ptr<Tooltip> tooltip, engine::Point align = {1, 0},
                    engine::Point outside = {1, 0});
    // Beside the button toward the stage's centre, fading in.
    void showTooltip();
    void hideTooltip();
    bool hasTooltip() const { return tooltip_ != nullptr; }
    const std::shared_ptr<Tooltip>& tooltip() const { return tooltip_; }

    // A tiled pattern over the skin, clipped to the mask, rebuilt at each resize until the button
    // leaves the stage.
    void setPattern(std::shared_ptr<engine::Texture> pattern, engine::Scale9Textures mask);

    // Drops the payload, the tooltip, the timer, the filter, every listener and child.
    void destroy() override;

    engine::ViewManager* tooltipView = nullptr;
    LayoutController* layoutController = nullptr;
    AssetsController* assetsController = nullptr;
    UserInterfaceFactory* userInterfaceFactory = nullptr;

protected:
    void trigger() override;
    void removedFromStage() override;

private:
    void onTouch(engine::TouchEvent& e);
    void onTooltipTimer();
    void onHover(engine::TouchEvent& e);
    void rollOut();
    void bounce();
    void sendClicked();
    void buildPattern();
    double localWidth() const;
    double localHeight() const;

    std::string clickSndId_ = "clickSnd";
    SoundController* sound_ = nullptr;
    std::shared_ptr<engine::TextField> labelTF_;
    std::shared_ptr<engine::Sprite> patternLayer_;
    std::shared_ptr<engine::Texture> patternTexture_;
    engine::Scale9Textures patternMask_;
    engine::Subscription resize_;

    std::shared_ptr<Tooltip> tooltip_;
    engine::Point tooltipAlign_{1, 0};
    engine::Point tooltipOutside_{1, 0};
    std::unique_ptr<engine::Timer> tooltipTimer_;
    engine::Subscription timerDone_;
    bool tooltipShown_ = false;
    bool tooltipCheckArmed_ = false;
    std::uint64_t tooltipPress_ = 0;
    bool rolledOver_ = false;

    bool clicked_ = false;
    double savedScaleX_ = 1, savedScaleY_ = 1, savedX_ = 0, savedY_ = 0;
    engine::Subscription touch_;
};

} // namespace game
