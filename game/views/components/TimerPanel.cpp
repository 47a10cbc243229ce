/*
 * Draws a countdown as a clipped strip that shrinks and shifts in colour while a one-second timer
 * runs. create() builds the parts and the idle timer, start() sets the number of ticks, and each
 * tick launches a one-second tween towards the width due at the next tick. The fill's clip
 * rectangle is the only record of progress: tweens write it, and the colour is worked out from it.
 * Before create() has succeeded, and after destroy(), the null parts turn the other calls on the
 * bar into no-ops.
 */
#include "game/views/components/TimerPanel.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Timer.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/interfaces/ISoundChannel.hpp"
#include "game/models/Player.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The tween is made and killed under this one key; if the two differed, cancelFillTweens() would
// miss the running tween.
constexpr const char* kFillWidth = "clipWidth";
constexpr const char* kRunOutSound = "timeRunOut";

} // namespace

const engine::Rectangle TimerPanel::BAR_RECT{18, 2.5, 38, 7.5};

// Defined here, where engine::Timer is a complete type, because the header only forward-declares
// it and the unique_ptr member needs the full type to delete it.
TimerPanel::TimerPanel() = default;
TimerPanel::~TimerPanel() = default;

void TimerPanel::create() {
    setAlpha(0);
    setVisible(false);
    setTouchable(false);
    // Returning here leaves fill_, timer_ and messageTF_ null, which the later methods test for;
    // the panel is already invisible by then.
    if (!uiFactory || !layout || !locale) {
        engine::reportError("TimerPanel", "create before the services were injected; nothing drawn");
        return;
    }
    fullWidth_ = layout->relWidth(BAR_RECT.width);
    fullHeight_ = layout->relHeight(BAR_RECT.height);
    setPosition(layout->relX(BAR_RECT.x), layout->relY(BAR_RECT.y));

    background_ = uiFactory->getScale9Image("TimerBg");
    background_->setWidth(fullWidth_);
    background_->setHeight(fullHeight_);
    addChild(background_);

    fill_ = uiFactory->getScale9Image("BaseButtonWhite");
    fill_->setWidth(fullWidth_);
    fill_->setHeight(fullHeight_);
    // The fill is shortened by clipping, not by resizing, so its picture is never squeezed as time
    // passes.
    fill_->setClipRect(engine::Rectangle(0, 0, fullWidth_, fullHeight_));
    addChild(fill_);
    recolor();

    messageTF_ = uiFactory->getTF("", 0, 0.8 * fullWidth_, 0.6 * fullHeight_, false, {}, "MyriadBold");
    messageTF_->setColor(0xFFFFFF);
    messageTF_->setPosition(0.1 * fullWidth_, 0.2 * fullHeight_);
    addChild(messageTF_);

    timer_ = std::make_unique<engine::Timer>(engine::Owner(weak_from_this()), TICK, 0);
    tick_ = timer_->onTick([this] { onTick(); });
}

void TimerPanel::start(int seconds) {
    if (!fill_ || !timer_) return;
    // A tween left from the previous run would go on writing its own widths over the full bar set
    // below.
    cancelFillTweens();
    runOutChannel_.reset(); // a sound of the last run plays to its end
    timer_->reset();
    if (seconds <= 0) {
        // Nothing to count: an empty bar, and no timer (a count below one would run for ever).
        seconds_ = 0;
        timer_->setRepeatCount(0);
        setFillWidth(0);
        return;
    }
    seconds_ = seconds;
    timer_->setRepeatCount(seconds);
    timer_->start();
    setFillWidth(fullWidth_);
    // The fill aims one tick ahead, so that it moves during the first second too. With 15 seconds
    // it glides from full to 14/15; the first tick then leaves 14 and aims for 13/15.
    tweenFillTo(fullWidth_ * (remainingTime() - 1) / seconds_);
}

void TimerPanel::onTick() {
    if (seconds_ <= 0) return;
    const int remaining = remainingTime();
    // The held channel limits the sound to one start per run. In a 15-second run it starts at the
    // twelfth tick, when 3 seconds remain.
    if (remaining < RUN_OUT_SECONDS && !runOutChannel_ && soundController)
        runOutChannel_ = soundController->playSound(kRunOutSound); // no channel: try at the next tick
    // At the last tick remaining is 0 and the target would be negative; tweenFillTo() raises it to
    // 0.
    tweenFillTo(fullWidth_ * (remaining - 1) / seconds_);
}

void TimerPanel::tweenFillTo(double width) {
    // Owned by the panel, so it ends with it.
    engine::Juggler::main()
        .tween(engine::Owner(weak_from_this()), TICK)
        .to({kFillWidth, [this] { return fillWidth(); }, [this](double w) { setFillWidth(w); }},
            std::max(0.0, width))
        .ease(engine::ease::linear)
        .onUpdate([this] { recolor(); })
        .start();
}

void TimerPanel::setFillWidth(double width) {
    if (!fill_) return;
    fill_->setClipRect(engine::Rectangle(0, 0, std::clamp(width, 0.0, fullWidth_), fullHeight_));
    recolor();
}

double TimerPanel::fillWidth() const {
    if (!fill_ || !fill_->clipRect()) return 0;
    return fill_->clipRect()->width;
}

// Red rises by the same shift that green falls. Half the time used gives floor(191 * 0.5) = 95, so
// red is 159 and green 160. A value that is not finite counts as all time used.
std::uint32_t TimerPanel::colorFor(double timeUsed) {
    const double f = std::isfinite(timeUsed) ? std::clamp(timeUsed, 0.0, 1.0) : 1.0;
    const int shift = static_cast<int>(std::floor(RED_CHN_DELTA * f));
    const auto red = static_cast<std::uint32_t>(std::clamp(RED_CHN_START + shift, 0, 255));
    const auto green = static_cast<std::uint32_t>(std::clamp(GREEN_CHN_START - shift, 0, 255));
    return red << 16 | green << 8 | BLUE_CHN;
}

void TimerPanel::recolor() {
    // The width check also prevents a division by zero before the bar has been measured.
    if (!fill_ || fullWidth_ <= 0) return;
    fill_->setColor(colorFor(1 - fillWidth() / fullWidth_));
}

std::uint32_t TimerPanel::fillColor() const {
    return fill_ ? fill_->color() : colorFor(0);
}

int TimerPanel::remainingTime() const {
    return timer_ ? timer_->repeatCount() - timer_->currentCount() : 0;
}

bool TimerPanel::running() const {
    return timer_ && timer_->running();
}

void TimerPanel::cancelFillTweens() {
    engine::Juggler::main().killTweensOf(engine::Owner(weak_from_this()), kFillWidth);
}

// The fill tween has to be cancelled as well, since it runs apart from the timer and would glide
// on to the next mark.
void TimerPanel::stop() {
    if (timer_) timer_->stop();
    cancelFillTweens();
}

void TimerPanel::hide() {
    // With the timer stopped first, no later tick can start the sound again once its channel is
    // released.
    if (timer_) timer_->stop();
    if (runOutChannel_) runOutChannel_->stop();
    runOutChannel_.reset();
    BaseComponent::hide();
}

void TimerPanel::setQuestionMessage(bool localPlayerActive) {
    if (!messageTF_ || !locale) return;
    messageTF_->setText(
        locale->getString(localPlayerActive ? "YouArePlayingQuestion" : "YouAreNotPlayingQuestion"));
    if (fill_) fill_->setVisible(localPlayerActive);
}

void TimerPanel::setSelectionMessage(const std::shared_ptr<Player>& selectingPlayer, bool localSelect,
                                     bool attackPhase) {
    if (!messageTF_ || !locale) return;
    if (localSelect) {
        messageTF_->setText(locale->getString(attackPhase ? "ChooseTargetTerritory" : "ChooseTerritory"));
    } else {
        // Without a player the message is still shown, with an empty name.
        const std::string name = selectingPlayer ? selectingPlayer->name : "";
        messageTF_->setText(locale->getString(
            attackPhase ? "OtherPlayerChoosesTargetTerritory" : "OtherPlayerChoosesTerritory", {name}));
    }
    if (fill_) fill_->setVisible(localSelect);
}

void TimerPanel::destroy() {
    if (isDestroyed()) return;
    // The tick subscription and timer go before the parts they drive, so no tick reaches a
    // half-dismantled panel.
    tick_.reset();
    timer_.reset();
    cancelFillTweens();
    if (runOutChannel_) runOutChannel_->stop();
    runOutChannel_.reset();
    BaseComponent::destroy();
    background_.reset();
    fill_.reset();
    messageTF_.reset();
}

} // namespace game
