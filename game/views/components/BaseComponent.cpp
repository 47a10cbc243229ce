/*
 * Gives widgets their shared plumbing: services, a click sound on touch, fades and teardown. Two
 * injection routes fill the same service pointers, and the object-taking inject passes four of
 * them on to helpers. The show, hide, enable and disable calls differ only in the alpha and touch
 * flag they hand to fadeTo. Teardown runs from dispose into the virtual destroy and only then into
 * the sprite's own dispose.
 */
#include "game/views/components/BaseComponent.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"

namespace game {

BaseComponent::BaseComponent(double preferredWidth, double preferredHeight)
    : preferredWidth(preferredWidth), preferredHeight(preferredHeight),
      prefRect(0, 0, preferredWidth, preferredHeight) {}

void BaseComponent::inject(engine::Container& c) {
    dispatcher = &c.dispatcher();
    locale = &c.get<LocaleController>();
    assetsController = &c.get<AssetsController>();
    layout = &c.get<LayoutController>();
    uiFactory = &c.get<UserInterfaceFactory>();
    soundController = &c.get<SoundController>();
}

void BaseComponent::injectBeans(LayoutController* layoutIn, AssetsController* assetsIn,
                                UserInterfaceFactory* factoryIn, LocaleController* localeIn) {
    // This route leaves dispatcher and soundController as they were, so code using those two has
    // to allow for null, as onTouch does.
    layout = layoutIn;
    assetsController = assetsIn;
    uiFactory = factoryIn;
    locale = localeIn;
}

void BaseComponent::inject(IBeanInjectable& injectedObject) {
    injectedObject.injectBeans(layout, assetsController, uiFactory, locale);
}

void BaseComponent::addButtonBehavior() {
    setUseHandCursor(true);
    // The listener captures a raw this, so its subscription is kept in touch_ for destroy to end.
    touch_ =
        on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) { onTouch(e); });
}

void BaseComponent::onTouch(engine::TouchEvent& e) {
    // The end of a touch goes to where it began, so an ended touch here began here.
    if (!e.getTouch(this, engine::TouchPhase::Ended)) return;
    if (soundController) soundController->playSound("clickSnd");
}

void BaseComponent::addBackgroundShade() {
    if (!layout) return;
    const engine::Rectangle& vp = layout->visVP;
    auto shade = std::make_shared<engine::Quad>(vp.width, vp.height, 0x000000);
    shade->setAlpha(0.5);
    shade->setPosition(vp.x, vp.y);
    addChild(shade);
}

void BaseComponent::show() {
    fadeTo(1, true);
}
void BaseComponent::hide() {
    fadeTo(0, false);
}
void BaseComponent::enable() {
    fadeTo(1, true);
}
void BaseComponent::disable() {
    fadeTo(0.5, false);
}

void BaseComponent::fadeTo(double alpha, bool touchable) {
    // The flag changes before the tween starts, so a component on its way out refuses touches from
    // the first frame.
    setTouchable(touchable);
    engine::Owner self(weak_from_this());
    auto& juggler = engine::Juggler::main();
    // An earlier fade may still be running, as when show follows hide within 0.2 s. Without this,
    // both tweens would write the same alpha.
    juggler.killTweensOf(self, "alpha");
    juggler.tween(self, FADE_TIME).autoAlpha(engine::DisplayProps::autoAlpha(*this), alpha).start();
}

void BaseComponent::destroy() {
    if (destroyed_) return;
    // Set before the teardown, so a call that comes back here from a listener or child returns at
    // once.
    destroyed_ = true;
    touch_.reset();
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    removeChildren(true);
    removeEventListeners();
}

void BaseComponent::dispose() {
    if (isDisposed()) return;
    // A subclass's override runs here, while its children still exist. If destroy was already
    // called by hand, it returns early and only the sprite's part is left to do.
    destroy();
    engine::Sprite::dispose();
}

} // namespace game
