/*
 * Shows one answer option as a stack of layers over the button's skin: a white background, a
 * percentage bar and player stripes clipped together, then the text and the player markers. create
 * builds the stack and setAnswer binds an option to it; the reveal methods then animate the layers
 * through the main juggler. The background's alpha decides whether the skin is seen, and
 * choosers_, counted by showGivenAnswers, decides how pulseRightAnswer animates. Methods that
 * restart an animation first kill the tweens that would write the same property.
 */
#include "game/views/components/MultipleChoiceButton.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/data/Answer.hpp"
#include "game/models/Player.hpp"
#include "game/utils/NumericText.hpp"
#include "game/utils/PixelMask.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

using engine::DisplayProps;

constexpr double kFade = 0.3;
constexpr double kMarkerFade = 0.5;
constexpr double kPulseLeg = 0.2;
constexpr int kPulseRepeats = 5; // six legs in all
// Step from one marker to the next as a share of its width, so neighbours overlap by 15 percent.
constexpr double kMarkerOverlap = 0.85;

// The running fade is killed first, or it would write its own alpha over the 0 on its next step.
// Tweens of other properties, such as the bar's width, go on.
void hideNow(engine::DisplayObject& o) {
    engine::Juggler::main().killTweensOf(engine::Owner(o.weak_from_this()), "alpha");
    o.setAlpha(0);
    o.setVisible(false);
}

// Starts from the present alpha, so a half-finished fade turns without a jump. It relies on
// autoAlpha to switch visibility back on, because hideNow turns it off.
void fade(engine::DisplayObject& o, double alpha, double seconds) {
    engine::Juggler::main()
        .tween(engine::Owner(o.weak_from_this()), seconds)
        .autoAlpha(DisplayProps::autoAlpha(o), alpha)
        .start();
}

// The option's id as an integer, when it is one.
std::optional<std::int64_t> optionNumber(const Answer& option) {
    std::optional<NumericText::Value> v = NumericText::parse(option.id);
    // An empty id counts as no number, whatever the parser makes of it.
    if (!v || option.id.empty()) return std::nullopt;
    return v->whole;
}

} // namespace

// The size is taken once, here, and create lays everything out by it. The skin is copied into the
// base, not moved, because its width and height are still read afterwards. A null skin gives a
// size of 0.
MultipleChoiceButton::MultipleChoiceButton(std::shared_ptr<engine::Scale9Image> skin)
    : BaseButton(skin), width_(skin ? skin->width() : 0), height_(skin ? skin->height() : 0) {}

void MultipleChoiceButton::create() {
    if (!userInterfaceFactory || !assetsController || !layoutController) {
        engine::reportError("MultipleChoiceButton",
                            "create before the services were injected; nothing drawn");
        // The layers stay null, which the later methods check before they draw or animate.
        return;
    }
    const double w = width_, h = height_;
    UserInterfaceFactory& ui = *userInterfaceFactory;

    // The layers that must keep within the button's outline share one group, so a single mask
    // clips them. The order of adding is the drawing order: background, bar, stripes.
    auto group = std::make_shared<engine::Sprite>();
    background_ = ui.getScale9Image("BaseButtonWhite");
    background_->setWidth(w);
    background_->setHeight(h);
    group->addChild(background_);
    bar_ = ui.getScale9Image("MultipleChoicePercentage");
    bar_->setHeight(h);
    bar_->setWidth(0);
    hideNow(*bar_);
    group->addChild(bar_);
    for (auto& stripe : stripes_) {
        stripe = std::make_shared<engine::Quad>(w, h, WHITE);
        // Multiplied with the white background, a stripe shows its own colour; while that layer is
        // transparent, it tints what lies beneath.
        stripe->setBlendMode(engine::BlendMode::Multiply);
        hideNow(*stripe);
        group->addChild(stripe);
    }
    auto mask = ui.getScale9Image("accordionContentBg");
    mask->setWidth(w);
    mask->setHeight(h);
    auto clipped = PixelMask::setMask(group, mask);
    // The layers cover the whole button, so they must not take the touches meant for it.
    clipped->setTouchable(false);
    addChild(clipped);

    optionTF_ = ui.getTF("", 0.32 * h, 0.8 * w, 0.7 * h, false, {}, "MyriadBoldCond");
    optionTF_->setColor(WHITE);
    optionTF_->setPosition(0.1 * w, 0.15 * h);
    addChild(optionTF_);
    // White on the white layer of a watcher or a reveal still reads through a dark shadow.
    optionShadow_ = ui.addShadow(*optionTF_, 0.25, 0x3A2A14, 0.8);

    // The index is the player's localId, which showGivenAnswers uses to pick the marker. Markers
    // are added outside the clipped group because they stick out above the button: for h = 100 a
    // marker 90 high starts at y = -18.
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto marker = assetsController->getImage("target_" + std::to_string(slot));
        layoutController->absPropHeightScale(*marker, 0.9 * h);
        marker->setY(-0.2 * marker->height());
        marker->setTouchable(false);
        hideNow(*marker);
        addChild(marker);
        markers_[slot] = std::move(marker);
    }
}

// Prepares the button for another option; null is accepted and leaves the text empty.
void MultipleChoiceButton::setAnswer(std::shared_ptr<Answer> answer) {
    answer_ = std::move(answer);
    for (auto& marker : markers_)
        if (marker) hideNow(*marker);
    if (bar_) {
        // Ends the width tween as well as the fade, or the bar would grow again after the reset
        // below.
        engine::Juggler::main().killTweensOf(engine::Owner(bar_));
        hideNow(*bar_);
        bar_->setWidth(0);
    }
    setColor(WHITE);
    showText("");
}

// Rebuilds the text from the option each time, so a second percentage replaces the first instead
// of following it. The shadow is a text field of its own and has to get the same string.
void MultipleChoiceButton::showText(const std::string& suffix) {
    std::string text = (answer_ ? answer_->text : std::string()) + suffix;
    if (optionTF_) optionTF_->setText(text);
    if (optionShadow_) optionShadow_->setText(text);
}

// Active means that the white layer is gone and the skin shows; inactive covers the skin with it.
// The change is immediate, so a running fade is ended first.
void MultipleChoiceButton::active(bool active) {
    if (!background_) return;
    engine::Juggler::main().killTweensOf(engine::Owner(background_), "alpha");
    background_->setAlpha(active ? 0 : 1);
    background_->setVisible(!active);
}

void MultipleChoiceButton::showGivenAnswers(const std::vector<std::shared_ptr<Answer>>& answers) {
    if (!background_) return;
    // Cleared first, because fewer choosers than last time would leave surplus stripes showing.
    for (auto& stripe : stripes_) hideNow(*stripe);

    std::vector<std::shared_ptr<Player>> choosers;
    // Answers are matched by number, so an option whose id is not one gets no choosers.
    std::optional<std::int64_t> id = answer_ ? optionNumber(*answer_) : std::nullopt;
    for (const auto& a : answers) {
        if (!a || !id || a->multipleChoiceId != *id) continue;
        if (!a->givenByPlayer) {
            engine::reportError("MultipleChoiceButton", "an answer without its player; not shown");
            continue;
        }
        choosers.push_back(a->givenByPlayer);
    }
    // Counts the choosers beyond SLOTS too; pulseRightAnswer reads it later.
    choosers_ = choosers.size();

    const std::size_t shown = std::min<std::size_t>(choosers.size(), SLOTS);
    // Divided by the full number of choosers, not by those shown: a width of 300 and three
    // choosers give stripes 100 wide at 0, 100 and 200. The test for empty avoids a division by
    // zero.
    const double stripeWidth = choosers.empty() ? 0 : width_ / static_cast<double>(choosers.size());
    for (std::size_t k = 0; k < shown; ++k) {
        const Player& p = *choosers[k];
        engine::Quad& stripe = *stripes_[k];
        stripe.setWidth(stripeWidth);
        stripe.setHeight(height_);
        stripe.setColor(p.color);
        stripe.setX(static_cast<double>(k) * stripeWidth);
        fade(stripe, 1, kFade);
        // localId indexes markers_, so it is checked before use. The stripe is already set up by
        // then, and such a chooser lacks only the marker.
        if (p.localId < 0 || p.localId >= SLOTS) {
            engine::reportError("MultipleChoiceButton",
                                "a chooser in slot " + std::to_string(p.localId) + " has no marker");
            continue;
        }
        engine::Image& marker = *markers_[p.localId];
        // Markers line up from the right edge leftwards. With a width of 300 and markers 60 wide,
        // the first stands at 249 and the second at 198.
        marker.setX(width_ - marker.width() * static_cast<double>(k + 1) * kMarkerOverlap);
        hideNow(marker);
        fade(marker, 1, kMarkerFade);
    }
    fade(*background_, 1, kFade);
}

void MultipleChoiceButton::hideAnswers() {
    if (!background_) return;
    // The callback holds its own copies of the pointers, so it depends neither on this button nor
    // on stripes_, which destroy empties. The stripes stay visible until the background has faded
    // out.
    auto stripes = stripes_;
    engine::Juggler::main()
        .tween(engine::Owner(background_), kFade)
        .autoAlpha(DisplayProps::autoAlpha(*background_), 0)
        .onComplete([stripes] {
            for (const auto& stripe : stripes) hideNow(*stripe);
        })
        .start();
}

void MultipleChoiceButton::showPercentage(double percentage) {
    if (!bar_) return;
    // Infinity or NaN could not be converted to an integer below.
    if (!std::isfinite(percentage)) percentage = 0;
    // Rounds halves up, so 66.5 reads 67. The label is not limited while the bar is: 120 reads
    // "(120%)" over a full bar. At 25 a button 300 wide gets a bar of 75.
    const auto whole = static_cast<long long>(std::floor(percentage + 0.5));
    showText(" (" + std::to_string(whole) + "%)");
    engine::Juggler::main().killTweensOf(engine::Owner(bar_));
    bar_->setWidth(0);
    hideNow(*bar_);
    engine::Juggler::main()
        .tween(engine::Owner(bar_), kFade)
        .autoAlpha(DisplayProps::autoAlpha(*bar_), 1)
        .to(DisplayProps::width(*bar_), std::clamp(percentage, 0.0, 100.0) * width_ / 100)
        .start();
}

// Works on the bar alone; the text keeps its suffix until showText runs again.
void MultipleChoiceButton::hidePercentage() {
    if (bar_) fade(*bar_, 0, kFade);
}

void MultipleChoiceButton::pulseRightAnswer() {
    if (!background_) return;
    // Fades left from a reveal would compete with the pulse for the same layer, so they end before
    // the start values are set.
    stopAnimations();
    auto& juggler = engine::Juggler::main();
    engine::Owner layer(background_);
    if (choosers_ == 0) {
        setColor(WHITE);
        // Six legs with yoyo are three trips out and back, 1.2 s in all, so the layer ends on the
        // white it started from. With choosers the alpha swings between 1 and 0.5 instead and ends
        // at 1.
        juggler.tween(layer, kPulseLeg)
            .toColor(DisplayProps::color(*background_), PULSE_COLOR)
            .repeat(kPulseRepeats)
            .yoyo()
            .start();
    } else {
        setBgAlpha(1);
        juggler.tween(layer, kPulseLeg)
            .to(DisplayProps::alpha(*background_), 0.5)
            .repeat(kPulseRepeats)
            .yoyo()
            .start();
    }
}

// Sets no end values, so a caller that needs a definite state sets it afterwards. The null checks
// allow a call before create, which destroy may cause.
void MultipleChoiceButton::stopAnimations() {
    auto& juggler = engine::Juggler::main();
    // Its fades, not the press bounce: a reveal may start inside the press that answered.
    juggler.killTweensOf(engine::Owner(weak_from_this()), "alpha");
    if (background_) juggler.killTweensOf(engine::Owner(background_));
    if (bar_) juggler.killTweensOf(engine::Owner(bar_));
    for (const auto& stripe : stripes_)
        if (stripe) juggler.killTweensOf(engine::Owner(stripe));
    for (const auto& marker : markers_)
        if (marker) juggler.killTweensOf(engine::Owner(marker));
}

std::uint32_t MultipleChoiceButton::color() const {
    return background_ ? background_->color() : WHITE;
}

void MultipleChoiceButton::setColor(std::uint32_t rgb) {
    if (background_) background_->setColor(rgb);
}

double MultipleChoiceButton::bgAlpha() const {
    return background_ ? background_->alpha() : 0;
}

// Keeps visibility in step with alpha, as hideNow does. It ends no tween, so a running fade has to
// be stopped beforehand, as pulseRightAnswer does.
void MultipleChoiceButton::setBgAlpha(double alpha) {
    if (!background_) return;
    background_->setAlpha(alpha);
    background_->setVisible(alpha > 0);
}

void MultipleChoiceButton::destroy() {
    if (isDestroyed()) return;
    // Must precede the resets, since the tweens are looked up through these pointers. Once they
    // are null, later calls find no layers to work on.
    stopAnimations();
    answer_.reset();
    background_.reset();
    bar_.reset();
    for (auto& stripe : stripes_) stripe.reset();
    for (auto& marker : markers_) marker.reset();
    optionTF_.reset();
    optionShadow_.reset();
    BaseButton::destroy();
}

} // namespace game
