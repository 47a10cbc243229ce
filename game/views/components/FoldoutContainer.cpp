/*
 * Moves a panel between a closed and an open box in two steps, and the steps swap order with the
 * direction. Opening first moves and sizes the background, then fades the content in; closing
 * first fades the content out, then shrinks the background. Both directions share isOpen_, which
 * flips before any tween starts. The background comes from create and the content from setContent;
 * the animations skip whichever is not there yet.
 */
#include "game/views/components/FoldoutContainer.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Scale9Image.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {
namespace {

using engine::DisplayProps;

// Offset of the open box's near edge from the closed one's. With a closed size of 40 and an open
// size of 200, -1 gives -160, so the far edge stays at -160 + 200 = 40.
double originAlong(double expand, double closedSize, double openSize) {
    return expand == -1 ? closedSize - openSize : 0;
}

} // namespace

FoldoutContainer::FoldoutContainer(double closedWidth, double closedHeight, double openWidth,
                                   double openHeight, engine::Point expVect, std::string bgSkin)
    : BaseComponent(closedWidth, closedHeight), closedWidth(closedWidth), closedHeight(closedHeight),
      openWidth(openWidth), openHeight(openHeight), expandVector(expVect),
      openX(originAlong(expVect.x, closedWidth, openWidth)),
      openY(originAlong(expVect.y, closedHeight, openHeight)), bgSkin(std::move(bgSkin)) {}

void FoldoutContainer::create() {
    if (bg_) return;
    if (!uiFactory) {
        engine::reportError("FoldoutContainer", "create before the services were injected; nothing drawn");
        return;
    }
    bg_ = uiFactory->getScale9Image(bgSkin);
    bg_->setPosition(0, 0);
    bg_->setWidth(closedWidth);
    bg_->setHeight(closedHeight);
    bg_->setAlpha(0);
    bg_->setVisible(false);
    // Index 0 keeps the background under the content even when setContent was called first.
    addChildAt(bg_, 0);
}

void FoldoutContainer::setContent(std::shared_ptr<engine::DisplayObject> content, double, double) {
    // Setting the same object again must not take this branch, as it would dispose the content
    // about to be shown.
    if (content_ && content_ != content) {
        engine::Juggler::main().killTweensOf(content_);
        content_->removeFromParent(true);
    }
    content_ = std::move(content);
    if (!content_) return;
    content_->setPosition(openX, openY);
    // Content that arrives while the panel is open shows at once, without a fade.
    content_->setAlpha(isOpen_ ? 1 : 0);
    content_->setVisible(isOpen_);
    content_->setTouchable(isOpen_);
    addChild(content_);
}

void FoldoutContainer::stopTweens() {
    auto& juggler = engine::Juggler::main();
    if (bg_) juggler.killTweensOf(bg_);
    if (content_) juggler.killTweensOf(content_);
}

void FoldoutContainer::open() {
    if (isOpen_) return;
    isOpen_ = true;
    // Tweens left from close, its delayed background step included, would otherwise work against
    // the new ones.
    stopTweens();
    auto& juggler = engine::Juggler::main();
    if (bg_) {
        juggler.tween(bg_, STEP_TIME)
            .to(DisplayProps::x(*bg_), openX)
            .to(DisplayProps::y(*bg_), openY)
            .to(DisplayProps::width(*bg_), openWidth)
            .to(DisplayProps::height(*bg_), openHeight)
            .autoAlpha(DisplayProps::autoAlpha(*bg_), 1)
            .start();
    }
    if (content_) {
        content_->setTouchable(true);
        juggler.tween(content_, STEP_TIME)
            .delay(STEP_TIME)
            .autoAlpha(DisplayProps::autoAlpha(*content_), 1)
            .start();
    }
}

void FoldoutContainer::close() {
    if (!isOpen_) return;
    isOpen_ = false;
    stopTweens();
    auto& juggler = engine::Juggler::main();
    if (content_) {
        // Touch goes off at once, not at the end of the fade.
        content_->setTouchable(false);
        juggler.tween(content_, STEP_TIME).autoAlpha(DisplayProps::autoAlpha(*content_), 0).start();
    }
    if (bg_) {
        juggler.tween(bg_, STEP_TIME)
            .delay(STEP_TIME)
            .to(DisplayProps::x(*bg_), 0)
            .to(DisplayProps::y(*bg_), 0)
            .to(DisplayProps::width(*bg_), closedWidth)
            .to(DisplayProps::height(*bg_), closedHeight)
            .autoAlpha(DisplayProps::autoAlpha(*bg_), 0)
            .start();
    }
}

void FoldoutContainer::toggle() {
    if (isOpen_)
        close();
    else
        open();
}

void FoldoutContainer::destroy() {
    if (isDestroyed()) return;
    // Must come before the resets, as stopTweens finds its targets through these two members.
    stopTweens();
    bg_.reset();
    content_.reset();
    BaseComponent::destroy();
}

} // namespace game
