#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/wiring/Injectable.hpp"

#include <memory>
#include <vector>

namespace engine {
class Slider;
}

namespace game {

class LayoutController;
class LocaleController;
class SoundController;
class UserInterfaceFactory;

// The settings screen's volumes: "Effects volume" and "Music volume", each a caption and a slider
// from 0 to 1 that starts at the sound controller's volume. A move applies the volume at once
// (the effects slider also plays its preview); the volumes are stored when a drag ends, not on
// every move. It reports exactly the size it is made with and builds its sliders once, when first
// attached.
class SoundSettings : public engine::Sprite, public engine::Injectable {
public:
    static constexpr double THUMB_SIZE = 9;     // percent of the view, both ways
    static constexpr double TRACK_WIDTH = 50;   // percent of the view
    static constexpr double CAPTION_WIDTH = 30; // percent of the view

    SoundSettings(double width, double height);
    ~SoundSettings() override;

    void inject(engine::Container& container) override;
    void postConstruct() override;

    const std::shared_ptr<engine::Slider>& effectsSlider() const { return effects_; }
    const std::shared_ptr<engine::Slider>& musicSlider() const { return music_; }

private:
    std::shared_ptr<engine::Slider> addSlider(const std::string& captionId, double value, double top,
                                              std::function<void(double value, bool store)> apply);

    LayoutController* layout_ = nullptr;
    LocaleController* locale_ = nullptr;
    SoundController* sound_ = nullptr;
    UserInterfaceFactory* uiFactory_ = nullptr;
    bool built_ = false;
    double width_, height_;
    std::shared_ptr<engine::Slider> effects_, music_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace game
