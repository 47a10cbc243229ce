/*
 * Builds two captioned sliders and ties them to the sound controller. inject collects the
 * services, and postConstruct then makes both rows through addSlider, giving each a function that
 * sets its own volume. While a slider moves, its value goes to the controller with a flag that
 * says whether to store it; the end of the interaction asks for a save.
 */
#include "game/views/components/SoundSettings.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/Slider.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {

SoundSettings::SoundSettings(double width, double height) : width_(width), height_(height) {
    // The transparent quad gives the sprite its full size before a slider exists, and lets touches
    // pass.
    auto filler = std::make_shared<engine::Quad>(width, height, 0x000000);
    filler->setAlpha(0);
    filler->setTouchable(false);
    addChild(filler);
}

SoundSettings::~SoundSettings() = default;

void SoundSettings::inject(engine::Container& c) {
    layout_ = &c.get<LayoutController>();
    locale_ = &c.get<LocaleController>();
    sound_ = &c.get<SoundController>();
    uiFactory_ = &c.get<UserInterfaceFactory>();
}

void SoundSettings::postConstruct() {
    // built_ stays false when a service is missing, so a later call can still build; after a
    // build, another call adds no second pair.
    if (built_ || !layout_ || !locale_ || !sound_ || !uiFactory_) return;
    built_ = true;
    // The lambdas capture this local pointer to the controller instead of this.
    SoundController* sound = sound_;
    effects_ = addSlider("Effects volume", sound->getSoundVolume(), 0.2,
                         [sound](double v, bool store) { sound->setSoundVolume(v, store); });
    music_ = addSlider("Music volume", sound->getMusicVolume(), 0.6,
                       [sound](double v, bool store) { sound->setMusicVolume(v, store); });
}

std::shared_ptr<engine::Slider> SoundSettings::addSlider(const std::string& captionId, double value,
                                                         double top,
                                                         std::function<void(double, bool)> apply) {
    const double thumb = layout_->relHeight(THUMB_SIZE);
    const double trackW = layout_->relWidth(TRACK_WIDTH);
    const double captionW = layout_->relWidth(CAPTION_WIDTH);
    const double gap = layout_->relWidth(2);
    // Centres the row: with a width of 1000, a caption of 300, a gap of 20 and a track of 500, it
    // starts at 90. A row wider than the panel starts at 0 and runs out on the right.
    const double left = std::max(0.0, (width_ - captionW - gap - trackW) / 2);
    const double y = top * height_;

    auto caption =
        uiFactory_->getTF(locale_->getString(captionId), 0, captionW, thumb, false, {}, "MyriadBoldCond");
    caption->setHAlign(engine::HAlign::Right);
    caption->setPosition(left, y);
    addChild(caption);

    auto slider = std::make_shared<engine::Slider>();
    auto thumbSkin = uiFactory_->getScale9Image("BaseButtonBlue");
    thumbSkin->setWidth(layout_->relWidth(THUMB_SIZE));
    thumbSkin->setHeight(thumb);
    auto track = uiFactory_->getScale9Image("TimerBg");
    track->setWidth(trackW);
    track->setHeight(thumb);
    slider->setThumbSkin(thumbSkin);
    slider->setTrackSkin(track);
    slider->setMinimum(0);
    slider->setMaximum(1);
    // Set before the change listener is added, so the starting volume is not sent back to the
    // controller.
    slider->setValue(value);
    slider->setPosition(left + captionW + gap, y);
    addChild(slider);
    // A bare pointer, because a shared one held in the slider's own listener could keep the slider
    // alive for good.
    engine::Slider* raw = slider.get();
    subscriptions_.push_back(slider->addEventListener(engine::KitEvent::CHANGE, [raw, apply](engine::Event&) {
        apply(raw->value(), !raw->isDragging()); // a drag stores its value once, when it ends
    }));
    SoundController* sound = sound_;
    // Covers a drag whose last change came while isDragging was still true and so was passed on
    // without storing.
    subscriptions_.push_back(slider->addEventListener(engine::KitEvent::END_INTERACTION,
                                                      [sound](engine::Event&) { sound->saveVolumes(); }));
    return slider;
}

} // namespace game
