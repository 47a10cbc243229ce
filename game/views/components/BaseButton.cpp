/*
 * Turns touches into a click sound, a bounce and a delayed click event, and runs the button's
 * label, tooltip and pattern overlay. A press goes through trigger, bounce and sendClicked, while
 * raw touch events go separately to onTouch, which drives the tooltip. webBuild switches both
 * paths: it skips the bounce and replaces the held-press tooltip with hovering. The tooltip lives
 * in a layer outside the button, so leaving the stage and destroying the button each have to deal
 * with it explicitly.
 */
#include "game/views/components/BaseButton.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Timer.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TiledImage.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "engine/wiring/ViewManager.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/utils/PixelMask.hpp"
#include "game/views/components/Tooltip.hpp"

#include <cmath>

namespace game {
namespace {

using engine::DisplayProps;
using engine::Touch;
using engine::TouchPhase;

// Each scale pairs with a shift of half the growth, which keeps a button with a top-left origin
// centred. At 1.1 a 200 x 80 button grows by 20 x 8 and moves 10 left and 4 up; at 1.08 the
// matching shift is 0.04 of the size.
constexpr double kBounceScale = 1.1;
constexpr double kRolloverScale = 1.08;

std::shared_ptr<engine::DisplayObject> orEmpty(std::shared_ptr<engine::DisplayObject> skin) {
    if (skin) return skin;
    engine::reportError("BaseButton", "a button needs a skin; an empty one stands in");
    return std::make_shared<engine::Quad>(0, 0);
}

// Searches by press id whatever the touch's target or phase, so a press is still followed after
// the finger slides off the button.
const Touch* findPress(const engine::TouchEvent& e, std::uint64_t press) {
    for (const Touch& t : e.touches())
        if (t.pressId == press) return &t;
    return nullptr;
}

} // namespace

bool BaseButton::webBuild = false;

BaseButton::BaseButton(std::shared_ptr<engine::DisplayObject> skin) {
    skin = orEmpty(std::move(skin));
    // The size is read here because the skin pointer is moved away on the next line.
    double w = skin->width(), h = skin->height();
    setDefaultSkin(std::move(skin));
    setSize(w, h);
    patternLayer_ = std::make_shared<engine::Sprite>();
    patternLayer_->setTouchable(false);
    addChild(patternLayer_);
    validate(); // the skin's size is the button's from the start
    touch_ =
        on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) { onTouch(e); });
}

BaseButton::~BaseButton() = default;

void BaseButton::inject(engine::Container& c) {
    tooltipView = &c.get<engine::ViewManager>("tooltipView");
    layoutController = &c.get<LayoutController>();
    assetsController = &c.get<AssetsController>();
    userInterfaceFactory = &c.get<UserInterfaceFactory>();
}

void BaseButton::postConstruct() {
    // A tooltip set later than this is added to the layer by showTooltip instead.
    if (tooltip_ && tooltipView && !tooltip_->parent()) tooltipView->addView(tooltip_);
}

double BaseButton::localWidth() const {
    return pick(explicitWidth(), actualWidth());
}
double BaseButton::localHeight() const {
    return pick(explicitHeight(), actualHeight());
}

void BaseButton::setIsSelected(bool selected) {
    engine::Button::setIsSelected(selected);
    // Each call overwrites a colour given through setLabelColor.
    if (labelTF_) labelTF_->setColor(selected ? 0xFFFFFF : 0x000000);
}

void BaseButton::setEnabled(bool on) {
    setIsEnabled(on);
    setAlpha(on ? 1 : 0.5);
}

// Passing null only removes the current label. Centring happens once, here: a 120 wide label on a
// 200 wide button goes to x = 40 and is not moved again when its text or the button's size
// changes.
void BaseButton::setLabel(std::shared_ptr<engine::TextField> tf, bool autoPosition) {
    if (labelTF_) labelTF_->removeFromParent(true);
    labelTF_ = std::move(tf);
    if (!labelTF_) return;
    if (autoPosition)
        labelTF_->setPosition((localWidth() - labelTF_->width()) / 2,
                              (localHeight() - labelTF_->height()) / 2);
    addChild(labelTF_);
    labelTF_->setVisible(!labelTF_->text().empty());
}

void BaseButton::setLabelText(const std::string& text) {
    if (!labelTF_) return;
    labelTF_->setText(text);
    labelTF_->setVisible(!text.empty());
}

void BaseButton::setLabelHAlign(engine::HAlign align) {
    if (labelTF_) labelTF_->setHAlign(align);
}

void BaseButton::setLabelColor(std::uint32_t color) {
    if (labelTF_) labelTF_->setColor(color);
}

void BaseButton::trigger() {
    // The sound call and the listeners run by the base trigger may release the last outside
    // reference, so the button holds itself until the method ends.
    auto keepAlive = weak_from_this().lock();
    if (auto* sound = SoundController::getInstance()) sound->playSound(clickSndId_);
    if (webBuild) {
        // A press during a running bounce still plays the sound and reaches the base trigger, but
        // starts no second bounce, so one bounce sends one click event.
        sendClicked();
    } else if (clickAnimationEnabled && !clicked_) {
        bounce();
    }
    engine::Button::trigger();
}

void BaseButton::bounce() {
    // Set until the button is back at rest. Without it a second bounce could save the enlarged
    // scale as the resting one and leave the button too big. The saved fields are shared with
    // onHover, which runs only when webBuild is on, while bounce runs only when it is off.
    clicked_ = true;
    auto& j = juggler();
    j.killTweensOf(owner());
    savedScaleX_ = scaleX();
    savedScaleY_ = scaleY();
    savedX_ = x();
    savedY_ = y();
    double w = width(), h = height();
    j.tween(owner(), BOUNCE_TIME)
        .to(DisplayProps::scaleX(*this), savedScaleX_ * kBounceScale)
        .to(DisplayProps::scaleY(*this), savedScaleY_ * kBounceScale)
        .to(DisplayProps::x(*this), savedX_ - 0.05 * w)
        .to(DisplayProps::y(*this), savedY_ - 0.05 * h)
        .onComplete([this] {
            juggler()
                .tween(owner(), BOUNCE_TIME)
                .to(DisplayProps::scaleX(*this), savedScaleX_)
                .to(DisplayProps::scaleY(*this), savedScaleY_)
                .to(DisplayProps::x(*this), savedX_)
                .to(DisplayProps::y(*this), savedY_)
                .onComplete([this] {
                    clicked_ = false;
                    sendClicked();
                })
                .start();
        })
        .start();
}

void BaseButton::sendClicked() {
    // On the next frame.
    juggler().delayedCall(owner(), 0.001, [this] { dispatchEventWith(BASE_BUTTON_CLICKED, true); });
}

void BaseButton::onTouch(engine::TouchEvent& e) {
    auto keepAlive = weak_from_this().lock();
    if (isDestroyed()) return;
    if (webBuild) {
        onHover(e);
        return;
    }
    // The timer has run out for this press, and the first event that carries the press now
    // decides. For example, press 7 begins at 0 s, the check is armed at 0.5 s, and the next event
    // with press 7 shows the tooltip if the touch has not ended and the topmost object under it
    // belongs to the button. The check is spent either way, so a finger that is off the button at
    // that moment gets no tooltip for this press.
    if (tooltipCheckArmed_) {
        if (const Touch* t = findPress(e, tooltipPress_)) {
            tooltipCheckArmed_ = false;
            engine::Stage* s = stage();
            engine::DisplayObject* hit = s ? s->hitTest({t->globalX, t->globalY}, true) : nullptr;
            if (t->phase != TouchPhase::Ended && tooltip_ && hit && contains(hit)) {
                showTooltip();
                tooltipShown_ = true;
            }
        }
    }
    if (const Touch* began = e.getTouch(this, TouchPhase::Began)) {
        tooltipShown_ = false;
        tooltipCheckArmed_ = false;
        // Later events are matched by this id; 0 means that no press is followed.
        tooltipPress_ = began->pressId;
        if (!tooltipTimer_) tooltipTimer_ = std::make_unique<engine::Timer>(owner(), TOOLTIP_DELAY, 1);
        tooltipTimer_->reset();
        timerDone_ = tooltipTimer_->onComplete([this] { onTooltipTimer(); });
        tooltipTimer_->start();
        return;
    }
    const Touch* t = tooltipPress_ ? findPress(e, tooltipPress_) : nullptr;
    if (t && t->phase == TouchPhase::Ended) {
        timerDone_.reset();
        if (tooltipTimer_) tooltipTimer_->stop();
        tooltipCheckArmed_ = false;
        tooltipPress_ = 0;
        if (tooltipShown_) hideTooltip();
    }
}

void BaseButton::onTooltipTimer() {
    timerDone_.reset();
    // The hit test needs a touch position, which a timer callback does not have, so it is left to
    // onTouch.
    tooltipCheckArmed_ = true;
}

void BaseButton::onHover(engine::TouchEvent& e) {
    const Touch* t = e.getTouch(this);
    bool over = false;
    if (t && t->phase != TouchPhase::Ended) {
        engine::Stage* s = stage();
        engine::DisplayObject* hit = s ? s->hitTest({t->globalX, t->globalY}, true) : nullptr;
        // Testing the topmost object means a button covered by something else does not count as
        // hovered.
        over = hit && contains(hit);
    }
    // Acts only on entering and leaving. Moves within the button must not save the enlarged scale
    // and shifted position as the resting ones.
    if (over && !rolledOver_) {
        rolledOver_ = true;
        if (rolloverAnimationEnabled) {
            savedScaleX_ = scaleX();
            savedScaleY_ = scaleY();
            savedX_ = x();
            savedY_ = y();
            double w = width(), h = height();
            setScaleX(savedScaleX_ * kRolloverScale);
            setScaleY(savedScaleY_ * kRolloverScale);
            setPosition(savedX_ - 0.04 * w, savedY_ - 0.04 * h);
        }
        showTooltip();
    } else if (!over && rolledOver_) {
        rollOut();
    }
}

void BaseButton::rollOut() {
    rolledOver_ = false;
    // The flag is read again here, so it has to keep its value while the pointer is over the
    // button, or the saved scale and position will not match what was applied on entry.
    if (rolloverAnimationEnabled) {
        setScaleX(savedScaleX_);
        setScaleY(savedScaleY_);
        setPosition(savedX_, savedY_);
    }
    hideTooltip();
}

void BaseButton::setTooltip(std::shared_ptr<Tooltip> tooltip, engine::Point align, engine::Point outside) {
    if (tooltip_) {
        // Fades still running on the old tooltip are cancelled before it is destroyed. Passing
        // null just removes it.
        engine::Juggler::main().cancelAll(engine::Owner(tooltip_));
        tooltip_->removeFromParent();
        tooltip_->destroy();
    }
    tooltip_ = std::move(tooltip);
    tooltipAlign_ = align;
    tooltipOutside_ = outside;
    if (tooltip_) {
        tooltip_->setTouchable(false);
        tooltip_->setAlpha(0);
        tooltip_->setVisible(false);
    }
}

void BaseButton::showTooltip() {
    if (!tooltip_) return;
    if (!tooltip_->parent() && tooltipView) tooltipView->addView(tooltip_);
    tooltip_->setVisible(true);

    engine::Point g = localToGlobal({0, 0});
    bool left = g.x < LayoutController::kStageWidth / 2;
    bool top = g.y < LayoutController::kStageHeight / 2;
    if (layoutController) {
        // The quadrants read as 0 top left, 1 bottom left, 2 top right and 3 bottom right; they
        // replace the plain half-stage test above when the controller is present.
        int quadrant = layoutController->getQuadrant(g);
        left = quadrant < 2;
        top = quadrant % 2 == 0;
    }
    // These signs mirror the offsets, so the tooltip opens toward the middle of the stage from
    // whichever side the button is on.
    double dx = left ? 1 : -1, dy = top ? 1 : -1;
    double w = width(), h = height();
    double tw = tooltip_->tooltipWidth(), th = tooltip_->tooltipHeight();
    // Starts from the tooltip centred on the button, then aligns edges, then pushes it outside.
    // With an 80 x 40 button at (100, 100) in the top left, a 200 x 60 tooltip and the default
    // align and outside, x = 100 - 60 + 60 + 85 = 185, which is 5 past the button's right edge,
    // and y = 100 - 10 = 90, which centres it vertically.
    engine::Point at{g.x - (tw - w) / 2 + tooltipAlign_.x * dx * (tw - w) / 2 +
                         tooltipOutside_.x * dx * (w + TOOLTIP_GAP),
                     g.y - (th - h) / 2 + tooltipAlign_.y * dy * (th - h) / 2 +
                         tooltipOutside_.y * dy * (h + TOOLTIP_GAP)};
    // The point is in global coordinates so far, while setPosition works in those of the parent
    // layer.
    if (auto* layer = tooltip_->parent()) at = layer->globalToLocal(at);
    tooltip_->setPosition(at.x, at.y);

    auto& j = engine::Juggler::main();
    j.killTweensOf(tooltip_, "alpha");
    j.tween(tooltip_, 0.3)
        .delay(0.1)
        .ease(engine::ease::cubicOut)
        .to(DisplayProps::alpha(*tooltip_), 1)
        .start();
}

void BaseButton::hideTooltip() {
    if (!tooltip_) return;
    auto& j = engine::Juggler::main();
    j.killTweensOf(tooltip_, "alpha");
    j.tween(tooltip_, 0.2)
        .delay(0.1)
        .ease(engine::ease::cubicOut)
        .autoAlpha(DisplayProps::autoAlpha(*tooltip_), 0)
        .start();
}

void BaseButton::setPattern(std::shared_ptr<engine::Texture> pattern, engine::Scale9Textures mask) {
    patternTexture_ = std::move(pattern);
    patternMask_ = std::move(mask);
    // The layer is gone after the button has left the stage with a pattern. The new one goes in at
    // index 1, above the skin and below a label added earlier.
    if (!patternLayer_) {
        patternLayer_ = std::make_shared<engine::Sprite>();
        patternLayer_->setTouchable(false);
        addChildAt(patternLayer_, currentSkin() ? 1 : 0);
    }
    buildPattern();
    resize_ = addEventListener(engine::KitEvent::RESIZE, [this](engine::Event&) { buildPattern(); });
}

void BaseButton::buildPattern() {
    if (!patternLayer_ || !patternTexture_) return;
    double w = localWidth(), h = localHeight();
    // The tiles and the mask are built for one size, so each resize discards them and starts
    // again.
    patternLayer_->removeChildren(true);
    auto tiles = std::make_shared<engine::TiledImage>(patternTexture_, w, h);
    auto mask =
        std::make_shared<engine::Scale9Image>(patternMask_, UserInterfaceFactory::SCALE9_TEXTURE_SCALE);
    mask->setWidth(w);
    mask->setHeight(h);
    patternLayer_->addChild(PixelMask::setMask(tiles, mask));
}

void BaseButton::removedFromStage() {
    engine::Button::removedFromStage();
    timerDone_.reset();
    if (tooltipTimer_) tooltipTimer_->stop();
    tooltipCheckArmed_ = false;
    // With the id cleared, the end of a press that outlasts the button's stay on the stage is
    // ignored.
    tooltipPress_ = 0;
    if (tooltipShown_ || rolledOver_) hideTooltip();
    tooltipShown_ = rolledOver_ = false;
    // The pattern is dropped for good here; a button that returns to the stage needs setPattern
    // again.
    if (patternLayer_ && patternTexture_) {
        resize_.reset();
        patternLayer_->removeFromParent(true);
        patternLayer_.reset();
        patternTexture_.reset();
    }
}

void BaseButton::destroy() {
    if (isDestroyed()) return;
    data = std::any();
    timerDone_.reset();
    tooltipTimer_.reset();
    // The tooltip is a child of its own layer, not of the button, so it has to be removed and
    // destroyed here.
    if (tooltip_) {
        engine::Juggler::main().cancelAll(engine::Owner(tooltip_));
        tooltip_->removeFromParent();
        tooltip_->destroy();
        tooltip_.reset();
    }
    setFilter(nullptr);
    touch_.reset();
    resize_.reset();
    labelTF_.reset();
    patternLayer_.reset();
    patternTexture_.reset();
    engine::Button::destroy();
}

} // namespace game
