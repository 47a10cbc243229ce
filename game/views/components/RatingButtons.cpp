/*
 * Turns the first press on either of two buttons into one event on the dispatcher. create builds
 * the parts hidden, show clears the vote flag before the base class reveals them, and both buttons
 * lead to vote. It is the flag voted_ that stops a second press from sending a second event;
 * disable comes on top of it.
 */
#include "game/views/components/RatingButtons.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {
namespace {

// Percent of the visible viewport; the same on phones and tablets.
const engine::Rectangle kCaption{75, 1, 24, 5.5};
// The buttons span 79 to 88.5 and 89 to 98.5, half a percent apart, under a caption that spans 75
// to 99.
const engine::Rectangle kDown{79, 7, 9.5, 11};
const engine::Rectangle kUp{89, 7, 9.5, 11};

} // namespace

void RatingButtons::create() {
    setAlpha(0);
    setVisible(false);
    setTouchable(false);
    // After this return the buttons stay null, which is why destroy tests them.
    if (!uiFactory || !layout || !locale || !assetsController) {
        engine::reportError("RatingButtons", "create before the services were injected; nothing drawn");
        return;
    }
    caption_ = uiFactory->getTF(locale->getString("ratequestion"), 0.7 * kCaption.height, kCaption.width,
                                kCaption.height, true, {}, "MyriadBoldCond");
    caption_->setColor(0xFFFFFF);
    caption_->setPosition(layout->relX(kCaption.x), layout->relY(kCaption.y));
    addChild(caption_);
    uiFactory->addShadow(*caption_, 0.15, 0x000000, 0.5)->setTouchable(false);

    // The listener keeps eventType as a bare pointer, so the text must outlive it. The
    // subscription goes into the member passed as press, where destroy can end it.
    auto button = [this](const char* textureId, const engine::Rectangle& rect, const char* eventType,
                         engine::Subscription& press) {
        auto b = uiFactory->getBaseButton(assetsController->getImage(textureId));
        addChild(b);
        layout->putInRect(*b, engine::Rectangle(rect));
        press = b->addEventListener(engine::KitEvent::TRIGGERED,
                                    [this, eventType](engine::Event&) { vote(eventType); });
        return b;
    };
    down_ = button("downVoteButton", kDown, MainGameEvent::DISLIKE_QUESTION, downPress_);
    up_ = button("upVoteButton", kUp, MainGameEvent::LIKE_QUESTION, upPress_);
}

void RatingButtons::show() {
    voted_ = false;
    BaseComponent::show();
}

void RatingButtons::vote(const char* eventType) {
    if (voted_ || isDestroyed()) return;
    // Set before the event goes out, so a press that arrives while its listeners run finds the
    // vote already given.
    voted_ = true;
    disable();
    if (dispatcher) {
        MainGameEvent event(eventType);
        dispatcher->dispatchEvent(event);
    }
}

void RatingButtons::destroy() {
    if (isDestroyed()) return;
    // The listeners hold a bare this, so they are released before the buttons are taken down.
    downPress_.reset();
    upPress_.reset();
    if (down_) down_->destroy();
    if (up_) up_->destroy();
    down_.reset();
    up_.reset();
    caption_.reset();
    BaseComponent::destroy();
}

} // namespace game
