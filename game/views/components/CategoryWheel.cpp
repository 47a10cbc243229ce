/*
 * Draws a wheel of categories, spins it at constant speed and eases it to rest with a chosen
 * category at 9 o'clock. Disc and labels sit in one layer and icons in another, and setAngle()
 * turns both together whether the frame callback of startSpin() or the tween of stopOn() drives
 * it. Those two drivers must not run at once, so each entry point ends the other's work first.
 * atRest() closes a stop: it unflattens the disc, blinks the label and silences the clicks.
 */
#include "game/views/components/CategoryWheel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::DisplayProps;
constexpr double kPi = std::numbers::pi;
// Category 0 sits at 9 o'clock when the wheel is unturned.
constexpr double kStartAngle = -kPi;
constexpr double kIconWidth = 7.65;   // percent of the viewport's height
constexpr double kIconRadius = 30.6;  // percent of the viewport's height
constexpr double kLabelLength = 0.23; // of the front picture's width
constexpr double kLabelHeight = 4.5;  // percent of the viewport's height
constexpr double kLabelPivot = 0.27;  // of the front picture's width, from the label's left end
constexpr double kBlinkLeg = 0.5;
// An even number of legs makes the blink end on the normal colour: 6 legs of 0.5 s last 3 s.
constexpr int kBlinkLegs = 6;

} // namespace

CategoryWheel::CategoryWheel(std::vector<std::string> categoryIds) : categories_(std::move(categoryIds)) {}

// In radians: 8 categories give pi / 4 each. An empty wheel gives 0 instead of dividing by zero.
double CategoryWheel::sectorAngle() const {
    return categories_.empty() ? 0 : 2 * kPi / static_cast<double>(categories_.size());
}

void CategoryWheel::create() {
    if (backLayer_) return;
    if (!assetsController || !layout || !uiFactory) {
        engine::reportError("CategoryWheel", "create before the services were injected; nothing drawn");
        return;
    }
    setAlpha(0);
    setVisible(false);
    const engine::Rectangle& vp = layout->visVP;
    const double cx = vp.x + vp.width / 2, cy = vp.y + vp.height / 2;
    const double diameter = layout->relHeight(DIAMETER);

    backLayer_ = std::make_shared<engine::Sprite>();
    iconLayer_ = std::make_shared<engine::Sprite>();
    auto disc = assetsController->getImage("catWheelBack");
    front_ = assetsController->getImage("catWheelFront");
    for (auto& image : {disc, front_}) {
        image->setWidth(diameter);
        image->setHeight(diameter);
        // The pivot is in texture pixels, not in the scaled size set above.
        image->setPivot(image->texture()->width() / 2, image->texture()->height() / 2);
    }
    backLayer_->addChild(disc);
    front_->setPosition(cx, cy);
    for (auto& layer : {backLayer_, iconLayer_}) layer->setPosition(cx, cy);

    const double frontWidth = front_->width();
    const double sector = sectorAngle();
    const double radius = layout->relHeight(kIconRadius);
    for (size_t k = 0; k < categories_.size(); ++k) {
        const std::string& id = categories_[k];
        const double a = kStartAngle + static_cast<double>(k) * sector;

        auto icon = assetsController->getImage(id);
        icon->setPivot(icon->texture()->width() / 2, icon->texture()->height() / 2);
        layout->absPropWidthScale(*icon, layout->relHeight(kIconWidth));
        // Categories follow each other counterclockwise on screen. With four of them, k = 1 has a
        // = -pi / 2 and lands at (0, radius), the bottom; a quarter turn clockwise then brings it
        // to 9 o'clock.
        icon->setPosition(std::cos(a) * radius, -std::sin(a) * radius);
        iconLayer_->addChild(icon);
        icons_.push_back(icon);

        auto label =
            uiFactory->getTF(locale ? locale->getString("LOC_" + id) : id, 0, kLabelLength * frontWidth,
                             layout->relHeight(kLabelHeight), false, {}, "Myriad");
        label->setHAlign(engine::HAlign::Left);
        label->setColor(LABEL_COLOR);
        // The pivot lies beyond the label's right end (0.27 against a length of 0.23), so the text
        // stops 0.04 of the front's width short of the hub.
        label->setPivot(kLabelPivot * frontWidth, 0.55 * label->height());
        // Comes to 2 * pi - k * sector: label 0 is level, and the others turn counterclockwise to
        // line up with their icons.
        label->setRotation(-a - kStartAngle);
        backLayer_->addChild(label);
        labels_.push_back(label);
    }
    // The order added is the stacking order: the front covers the disc and labels, and the icons
    // lie over the front.
    addChild(backLayer_);
    addChild(front_);
    addChild(iconLayer_);
}

void CategoryWheel::setAngle(double radians) {
    angle_ = radians;
    if (!backLayer_) return;
    backLayer_->setRotation(radians);
    iconLayer_->setRotation(radians);
    // Turning each icon back by its layer's rotation cancels it, so the icons travel round without
    // tilting.
    const double upright = -iconLayer_->rotation();
    for (auto& icon : icons_) icon->setRotation(upright);
}

void CategoryWheel::startSpin() {
    if (!backLayer_) return;
    auto& juggler = engine::Juggler::main();
    // On a restart this drops the previous frame callback; two of them would double the speed.
    endSpin();
    juggler.killTweensOf(engine::Owner(weak_from_this()), "angle");
    stopping_ = false;
    // A blink cut short can leave a label in any shade between the two colours. The reset has to
    // come before flatten(), or that shade would be baked into the cached picture.
    for (auto& label : labels_) {
        juggler.killTweensOf(label);
        label->setColor(LABEL_COLOR);
    }
    // The disc and its labels turn as one cached picture while they spin.
    backLayer_->flatten();
    spinning_ = true;
    setAngle(backLayer_->rotation());
    spin_ = juggler.animate(weak_from_this(), [this](double seconds) {
        // At 0.5 s per turn, a frame of 1/60 s adds about 0.21 rad, or 12 degrees. The remainder
        // keeps the angle within -pi to pi however long the spin lasts.
        setAngle(std::remainder(angle_ + seconds * 2 * kPi / SPIN_PERIOD, 2 * kPi));
        return true;
    });
    show();
    if (soundController) {
        // A slowdown left from an earlier stop would otherwise keep raising the delay set on the
        // next line.
        juggler.killTweensOf(engine::Owner(weak_from_this()), "wheelClickDelay");
        soundController->wheelClickDelay = SPIN_CLICK_INTERVAL;
        soundController->playWheelSound();
        clicking_ = true;
    }
}

void CategoryWheel::endSpin() {
    spin_.cancel();
    spinning_ = false;
}

void CategoryWheel::stopOn(const std::string& categoryId) {
    auto& juggler = engine::Juggler::main();
    endSpin();
    juggler.killTweensOf(engine::Owner(weak_from_this()), "angle");
    juggler.killTweensOf(engine::Owner(weak_from_this()), "wheelClickDelay");
    auto found = std::find(categories_.begin(), categories_.end(), categoryId);
    if (found == categories_.end()) {
        if (!categories_.empty())
            engine::reportError("CategoryWheel", "the category " + categoryId + " is not on the wheel");
        lastStopDuration_ = 0;
        // Index -1 passes through the same ending but matches no label, so nothing blinks.
        atRest(-1);
        return;
    }
    const int k = static_cast<int>(found - categories_.begin());
    const double current = backLayer_ ? backLayer_->rotation() : std::remainder(angle_, 2 * kPi);
    // The extra full turn keeps the motion clockwise. For k = 2 of 8 from angle 0, the target is 2
    // * pi + pi / 2 = 7.85 rad, reached in 0.2 * 7.85 = 1.57 s.
    const double target = 2 * kPi + k * sectorAngle();
    const double d = target - current;
    const double duration = STOP_TIME_PER_RADIAN * d;
    lastStopDuration_ = duration;
    stopping_ = true;
    angle_ = current;
    // The name "angle" is what killTweensOf() looks for when a new spin or stop replaces this one.
    juggler.tween(weak_from_this(), duration)
        .to({"angle", [this] { return angle_; }, [this](double a) { setAngle(a); }}, current + d)
        .ease(engine::ease::cubicOut)
        .onComplete([this, k] { atRest(k); })
        .start();
    // Same duration and easing as the turn, so the clicks thin out from 0.1 s to 0.3 s apart as
    // the wheel slows. The tween belongs to the wheel although the field is the sound service's,
    // which lets the wheel kill it.
    if (soundController)
        juggler.tween(weak_from_this(), duration)
            .to(engine::Accessor::field("wheelClickDelay", soundController->wheelClickDelay),
                REST_CLICK_INTERVAL)
            .ease(engine::ease::cubicOut)
            .start();
}

void CategoryWheel::atRest(int index) {
    stopping_ = false;
    // The label must be drawn live again for its colour change to show.
    if (backLayer_) backLayer_->unflatten();
    if (index >= 0 && static_cast<size_t>(index) < labels_.size()) {
        const auto& label = labels_[static_cast<size_t>(index)];
        label->setColor(LABEL_COLOR);
        engine::Juggler::main()
            .tween(label, kBlinkLeg)
            .toColor(DisplayProps::color(*label), LABEL_BLINK_COLOR)
            .yoyo()
            .repeat(kBlinkLegs - 1)
            .start();
    }
    silence();
}

void CategoryWheel::silence() {
    // The clicks are the sound service's; stop them even if another call started them.
    if (soundController) soundController->stopWheelSound();
    clicking_ = false;
}

void CategoryWheel::destroy() {
    if (isDestroyed()) return;
    endSpin();
    // The angle tween's callbacks hold a plain pointer to the wheel, so they must end before the
    // rest is released.
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    if (spinning_ || stopping_ || clicking_) silence();
    stopping_ = false;
    if (backLayer_) backLayer_->unflatten();
    BaseComponent::destroy();
}

} // namespace game
