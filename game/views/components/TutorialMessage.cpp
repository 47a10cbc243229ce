/*
 * Lays out a tutorial panel, fades it in, and takes it down exactly once. The go button and
 * hideAndDestroy() both lead to close(), which differs only in the flag it carries through the
 * fade to onFadedOut(); there the event is sent if wanted, and the panel is emptied and detached.
 * closing_ is set at the first close and not cleared again. The object must be held by a
 * shared_ptr before draw() or a close, since both tie their tweens to weak_from_this().
 */
#include "game/views/components/TutorialMessage.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {

using engine::DisplayProps;

TutorialMessage::TutorialMessage(std::string title, std::string text)
    : title(std::move(title)), text(std::move(text)) {}

TutorialMessage::~TutorialMessage() = default;

void TutorialMessage::draw() {
    if (!layout || !uiFactory || !locale) {
        engine::reportError("TutorialMessage", "draw before the services were injected; nothing drawn");
        return;
    }
    const bool phone = layout->isPhone();
    const double width = layout->relWidth(phone ? PHONE_WIDTH : TABLET_WIDTH);
    const double height = layout->relHeight(phone ? PHONE_HEIGHT : TABLET_HEIGHT);
    const double margin = layout->relHeight(MARGIN);

    background_ = uiFactory->getScale9Image("tutorialBg");
    background_->setWidth(width);
    background_->setHeight(height);
    addChild(background_);

    // The button is a square filling the height between the margins. With width 580, height 200
    // and margin 20, side is 160, the button starts at x 400, and the text gets 580 - 160 - 60 =
    // 360, ending at 380, one margin before the button.
    const double side = height - 2 * margin;
    goButton_ =
        uiFactory->getDefaultButton(locale->getString("LOC_GO"), side, side, false, {}, "MultipleChoiceBg");
    goButton_->setPosition(width - margin - side, margin);
    addChild(goButton_);
    // The callback holds a bare this, so destroy() drops this subscription before anything else.
    goPress_ = goButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onGo(); });

    const double textWidth = width - side - 3 * margin;
    // Title and text share the button's height 60 to 40. With side 160 and margin 20 the title
    // takes 96, and the text starts at 116 and ends at 180, level with the button's bottom.
    titleTF_ = uiFactory->getTF(title, 0, textWidth, 0.6 * side, false, {}, "MyriadBold");
    titleTF_->setHAlign(engine::HAlign::Left);
    titleTF_->setColor(TITLE_COLOR);
    titleTF_->setPosition(margin, margin);
    addChild(titleTF_);
    uiFactory->addShadow(*titleTF_);

    textTF_ = uiFactory->getTF(text, 0, textWidth, 0.4 * side, false, {}, "Myriad");
    textTF_->setHAlign(engine::HAlign::Left);
    textTF_->setVAlign(engine::VAlign::Top);
    textTF_->setPosition(margin, margin + 0.6 * side);
    addChild(textTF_);

    // Set before the tween is made, so that the panel fades in from nothing.
    setAlpha(0);
    engine::Juggler::main()
        .tween(engine::Owner(weak_from_this()), FADE_IN_TIME)
        .autoAlpha(DisplayProps::autoAlpha(*this), 1)
        .start();
}

void TutorialMessage::onGo() {
    close(true);
}

void TutorialMessage::hideAndDestroy() {
    close(false);
}

void TutorialMessage::close(bool dismissed) {
    // A press during the fade, or a hide after the press, changes nothing: the first close wins.
    if (closing_ || isDestroyed()) return;
    closing_ = true;
    // Stops further presses during the fade; closing_ covers calls that don't come from a touch,
    // such as hideAndDestroy().
    setTouchable(false);
    auto& juggler = engine::Juggler::main();
    engine::Owner self(weak_from_this());
    // The fade-in may still be running when the panel is closed, and would pull the alpha the
    // other way.
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, FADE_OUT_TIME)
        .autoAlpha(DisplayProps::autoAlpha(*this), 0)
        .onComplete([this, dismissed] { onFadedOut(dismissed); })
        .start();
}

void TutorialMessage::onFadedOut(bool dismissed) {
    // Holds the panel through the rest of this method: a listener or removeFromParent() may drop
    // the last other reference.
    auto keep = std::static_pointer_cast<TutorialMessage>(shared_from_this());
    if (dismissed && dispatcher) {
        // Sent before destroy(), so listeners run while the panel still has its parts and its
        // parent.
        TutorialEvent event(TutorialEvent::TUTORIAL_MESSAGE_DISMISSED, "", "", 0);
        dispatcher->dispatchEvent(event);
    }
    destroy();
    removeFromParent();
    // Released at the end of the frame, after the fade's callback has returned.
    engine::Juggler::main().delayedCall(engine::Owner(), 0, [keep] {});
}

void TutorialMessage::destroy() {
    // A repeated call does nothing, so an owner may also call this after the fade has done so.
    // Afterwards the part accessors return null.
    if (isDestroyed()) return;
    goPress_.reset();
    BaseComponent::destroy();
    background_.reset();
    goButton_.reset();
    titleTF_.reset();
    textTF_.reset();
}

} // namespace game
