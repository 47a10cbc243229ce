/*
 * Runs a button that unrolls on a tap or a hover and, after a tap, opens a web page with a short
 * delay. onTouch starts the unrolling and schedules openPage; startAnimation also subscribes to
 * the stage, so that a touch elsewhere leads to rollUp. rollUp clears animationStarted_ and ends
 * that subscription, which makes the button ready to unroll again. The scroll's width and x are
 * tweened together, so it opens from its middle to both sides.
 */
#include "game/views/components/SuggestQuestionButton.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Touch.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/GameModel.hpp"
#include "game/utils/UrlUtil.hpp"

namespace game {

using engine::DisplayProps;

namespace {

constexpr const char* kPageTag = "openPage";

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

} // namespace

SuggestQuestionButton::SuggestQuestionButton(double width, double height) : BaseComponent(width, height) {}

void SuggestQuestionButton::inject(engine::Container& c) {
    BaseComponent::inject(c);
    // The model is optional; without it pageUrl returns PAGE alone.
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

void SuggestQuestionButton::create() {
    // A scroll that exists marks the button as built, so a second call adds nothing.
    if (scroll || !uiFactory || !assetsController) return;
    const double w = preferredWidth;
    const double h = preferredHeight;
    scroll = uiFactory->getScale9Image("questionScroll");
    scroll->setWidth(w * CLOSED_WIDTH / 100);
    scroll->setHeight(h);
    // Centres the closed scroll: on a button 200 wide it is 160 wide and starts at 20.
    scroll->setX(w * (100 - CLOSED_WIDTH) / 200);
    addChild(scroll);

    quill = assetsController->getImage("quill");
    // Guards the division against a picture without height. On a button 50 high, a quill 200 high
    // gets the scale 0.2 and becomes 40 high; the next line then reads that scaled height and puts
    // it at y 5.
    if (quill->height() > 0) quill->setScale(h * QUILL_HEIGHT / 100 / quill->height());
    quill->setPosition(w * QUILL_X / 100, (h - quill->height()) / 2);
    quill->setAlpha(QUILL_CLOSED_ALPHA);
    quill->setTouchable(false);
    addChild(quill);

    addButtonBehavior();
}

std::string SuggestQuestionButton::pageUrl() const {
    return (gameModel_ ? gameModel_->webSiteUrl : std::string()) + PAGE;
}

void SuggestQuestionButton::onTouch(engine::TouchEvent& e) {
    // The stage's listener rolls the scroll up; touches of the button itself never reach it.
    e.stopPropagation();
    if (const engine::Touch* ended = e.getTouch(this, engine::TouchPhase::Ended)) {
        if (!hitTest(ended->getLocation(this), true)) return; // dragged off the button
        if (soundController) soundController->playSound("clickSnd");
        // A hover may have unrolled the scroll already; the tap then just schedules the page.
        if (!animationStarted_) startAnimation();
        // Every tap opens the page once.
        juggler().delayedCall(
            engine::Owner(weak_from_this()), PAGE_DELAY, [this] { openPage(); }, kPageTag);
        return;
    }
    if (e.getTouch(this, engine::TouchPhase::Hover) && !animationStarted_) startAnimation();
}

void SuggestQuestionButton::startAnimation() {
    // Off the stage there is nothing to listen to, yet the scroll still unrolls.
    if (engine::Stage* onStage = stage()) {
        stageTouch_ = onStage->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                      [this](engine::TouchEvent& e) { onStageTouch(e); });
    }
    animationStarted_ = true;
    unroll();
}

void SuggestQuestionButton::onStageTouch(engine::TouchEvent& e) {
    // Without touches, or once rolled up, there is nothing to do.
    if (e.touches().empty() || !animationStarted_) return;
    rollUp();
}

void SuggestQuestionButton::unroll() {
    if (!scroll) return;
    // Stops a roll-up still under way, which would otherwise compete for the same width and x. The
    // elastic ease carries the scroll briefly past its full width before it settles.
    juggler().killTweensOf(engine::Owner(scroll));
    juggler()
        .tween(scroll, ROLL_TIME)
        .to(DisplayProps::width(*scroll), preferredWidth)
        .to(DisplayProps::x(*scroll), 0)
        .ease(engine::ease::elasticOut)
        .start();
}

void SuggestQuestionButton::rollUp() {
    if (!scroll) return;
    if (quill) juggler().killTweensOf(engine::Owner(quill));
    // Ends the stage listening until the next startAnimation subscribes anew.
    stageTouch_.reset();
    animationStarted_ = false;
    juggler().killTweensOf(engine::Owner(scroll));
    juggler()
        .tween(scroll, ROLL_TIME)
        .to(DisplayProps::width(*scroll), preferredWidth * CLOSED_WIDTH / 100)
        .to(DisplayProps::x(*scroll), preferredWidth * (100 - CLOSED_WIDTH) / 200)
        .ease(engine::ease::elasticOut)
        .start();
    if (quill)
        juggler().tween(quill, QUILL_FADE_TIME).to(DisplayProps::alpha(*quill), QUILL_CLOSED_ALPHA).start();
}

void SuggestQuestionButton::openPage() {
    if (soundController) soundController->playSound("clickSnd");
    animationStarted_ = false;
    UrlUtil::navigateTo(pageUrl());
    // Also closes a scroll that a hover had opened, and ends the stage subscription.
    rollUp();
}

void SuggestQuestionButton::destroy() {
    if (isDestroyed()) return;
    stageTouch_.reset();
    // The tweens are found through the objects, so they are stopped before the pointers are reset.
    if (scroll) juggler().killTweensOf(engine::Owner(scroll));
    if (quill) juggler().killTweensOf(engine::Owner(quill));
    BaseComponent::destroy();
    scroll.reset();
    quill.reset();
    animationStarted_ = false;
}

} // namespace game
