/*
 * Drives a two-layer button through the life of an offer. After create, activate opens an offer:
 * it clears the pressed flag, starts the skin's pulse and fades the main button in. A press closes
 * the offer to further presses, flashes the skin and dispatches ACTIVATE; the owner can then hide
 * the button or lay a result or cancel overlay over it. Colour tweens belong to the skins and
 * alpha tweens to the buttons, so pulsing and fading run side by side without stopping each other.
 */
#include "game/views/components/BoosterButton.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

#include <cmath>
#include <limits>

namespace game {
namespace {

using engine::DisplayProps;

// Parts of the main button, in fractions of its size.
constexpr double kMargin = 0.05;
// The description covers 0.04 to 0.28 of the height and the picture 0.33 to 0.93, so the two never
// overlap.
constexpr double kDescriptionTop = 0.04;
constexpr double kDescriptionHeight = 0.24;
constexpr double kPictureTop = 0.33;
constexpr double kPictureWidth = 0.52;
constexpr double kPictureHeight = 0.6;
constexpr double kIconHeight = 0.3;
constexpr double kPriceWidth = 0.45;
constexpr double kPriceGap = 0.02;
// The overlay's label: the middle 80 % by 60 %.
constexpr double kOverlayLabelWidth = 0.8;
constexpr double kOverlayLabelHeight = 0.6;

// The price as shown: cut toward zero to a whole number, none for 0.
std::string priceText(double price) {
    // NaN and the infinities have no whole number to show, so they leave the price blank.
    if (!std::isfinite(price)) return "";
    const double whole = std::trunc(price);
    // Anything between -1 and 1 is blank too: 0.9 is cut to 0, while 12.9 shows as "12".
    if (whole == 0) return "";
    // Converting a double beyond the range of long long is undefined, so the size is capped well
    // below that limit: 2e15 shows as fifteen nines.
    if (std::fabs(whole) > 1e15) return whole > 0 ? "999999999999999" : "-999999999999999";
    return std::to_string(static_cast<long long>(whole));
}

} // namespace

BoosterButton::BoosterButton(std::string type) : type_(std::move(type)) {}

BoosterButton::~BoosterButton() = default;

void BoosterButton::inject(engine::Container& c) {
    // Goes through injectBeans, so both routes set the pointers in one place.
    injectBeans(&c.get<LayoutController>(), &c.get<AssetsController>(), &c.get<UserInterfaceFactory>(),
                &c.get<LocaleController>());
}

void BoosterButton::injectBeans(LayoutController* layout, AssetsController* assets,
                                UserInterfaceFactory* uiFactory, LocaleController* locale) {
    layout_ = layout;
    assets_ = assets;
    uiFactory_ = uiFactory;
    locale_ = locale;
}

void BoosterButton::create(double w, double h) {
    // After this early return main_ and overlay_ stay null, and activate, hide and the overlay
    // calls do nothing.
    if (!uiFactory_ || !assets_ || !locale_ || !layout_) {
        engine::reportError("BoosterButton", "create before the services were injected; nothing drawn");
        return;
    }
    // The main button: a brown skin with the picture, the description and the price corner.
    mainSkin_ = uiFactory_->getScale9Image("BaseButtonWhite");
    mainSkin_->setWidth(w);
    mainSkin_->setHeight(h);
    mainSkin_->setColor(BASE_COLOR);
    main_ = uiFactory_->getBaseButton(mainSkin_);
    main_->clickAnimationEnabled = false;
    main_->setLabelText("");
    addChild(main_);

    // The type serves twice: as the picture's id here and as the ending of the description's
    // locale key below.
    picture_ = assets_->getImage(type_);
    picture_->setTouchable(false);
    main_->addChild(picture_);
    // For a button of 200 by 100 the picture's rectangle is x 10, y 33, 104 wide and 60 high.
    layout_->putInRect(*picture_,
                       engine::Rectangle(kMargin * w, kPictureTop * h, kPictureWidth * w, kPictureHeight * h),
                       {}, false);

    descriptionTF_ =
        uiFactory_->getTF(locale_->getString("LOC_BoosterDesc_" + type_), 0, (1 - 2 * kMargin) * w,
                          kDescriptionHeight * h, false, {}, "MyriadBoldCond");
    descriptionTF_->setColor(0xFFFFFF);
    descriptionTF_->setPosition(kMargin * w, kDescriptionTop * h);
    main_->addChild(descriptionTF_);

    // Makes a currency icon in the lower right corner. It is scaled before it is placed, because
    // the position depends on its final size. Both icons share the corner and start hidden;
    // activate shows the one that fits the currency.
    auto icon = [&](const char* id) {
        auto image = assets_->getImage(id);
        image->setTouchable(false);
        layout_->absPropHeightScale(*image, kIconHeight * h);
        image->setPosition(w - kMargin * w - image->width(), h - kMargin * h - image->height());
        image->setVisible(false);
        main_->addChild(image);
        return image;
    };
    coin_ = icon("coinBig");
    diamond_ = icon("diamondBig");
    priceTF_ = uiFactory_->getTF("", 0, kPriceWidth * w, kIconHeight * h, false, {}, "MyriadBold");
    priceTF_->setColor(0xFFFFFF);
    priceTF_->setHAlign(engine::HAlign::Right);
    // The box ends a small gap left of the coin, 4 units on a button 200 wide, and the right
    // alignment keeps short prices next to the icon. The coin's place is used for diamond prices
    // too.
    priceTF_->setPosition(coin_->x() - kPriceGap * w - priceTF_->boxWidth(), coin_->y());
    main_->addChild(priceTF_);

    // The overlay: result panel or cancel control, of the same size, over the main button.
    overlaySkin_ = uiFactory_->getScale9Image("BaseButtonWhite");
    overlaySkin_->setWidth(w);
    overlaySkin_->setHeight(h);
    overlay_ = uiFactory_->getBaseButton(overlaySkin_);
    overlay_->clickAnimationEnabled = false;
    overlayTF_ =
        uiFactory_->getTF("", 0, kOverlayLabelWidth * w, kOverlayLabelHeight * h, false, {}, "MyriadBold");
    overlayTF_->setWordWrap(true);
    overlay_->setLabel(overlayTF_);
    overlay_->setLabelText("");
    addChild(overlay_);

    // Nothing shows or reacts until an offer or overlay call turns it on.
    setTouchable(false);
    for (const auto& button : {main_, overlay_}) {
        button->setAlpha(0);
        button->setVisible(false);
        button->setTouchable(false);
    }
    // The handlers capture a raw this; the subscriptions are kept so that destroy can end them.
    mainPress_ =
        main_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onMainTriggered(); });
    overlayPress_ = overlay_->addEventListener(engine::KitEvent::TRIGGERED,
                                               [this](engine::Event&) { onOverlayTriggered(); });
}

void BoosterButton::activate(const std::string& currency, double price, bool usable) {
    if (!main_ || destroyed_) return;
    if (currency == C_Booster::CURRENCY_GOLD) {
        coin_->setVisible(true);
        diamond_->setVisible(false);
    } else if (currency == C_Booster::CURRENCY_DIAMONDS) {
        coin_->setVisible(false);
        diamond_->setVisible(true);
    } else if (currency.empty()) {
        coin_->setVisible(false);
        diamond_->setVisible(false);
    }
    priceTF_->setText(priceText(price));

    // Opens a new offer: onMainTriggered ignores presses while this flag is set.
    pressed_ = false;
    // Undoes the switch-off by an earlier press or hide. Whether the offer can be used is held in
    // the component's own flag, which onMainTriggered tests as well.
    main_->setTouchable(true);
    setTouchable(usable);
    // A result or cancel overlay of an earlier offer goes.
    overlay_->setTouchable(false);
    fade(*overlay_, 0);
    startPulse();
    fade(*main_, usable ? 1 : UNUSABLE_ALPHA);
}

void BoosterButton::hide(bool hideOverlayButton) {
    if (!main_ || destroyed_) return;
    setTouchable(false);
    // Also ends a press flash that is still running, since it shares the skin's owner with the
    // pulse.
    stopPulse();
    main_->setTouchable(false);
    fade(*main_, 0);
    // Without the request the overlay is left as it is, so a result can stay on view after the
    // main button has gone.
    if (hideOverlayButton) {
        overlay_->setTouchable(false);
        fade(*overlay_, 0);
    }
}

void BoosterButton::showBoosterInfo(const std::string& info) {
    if (!overlay_ || destroyed_) return;
    overlaySkin_->setColor(INFO_COLOR);
    overlay_->setLabelText(info);
    overlay_->setLabelColor(INFO_TEXT_COLOR);
    // The overlay may still be a live cancel control from showCancelButton; left touchable, a
    // press on the result would dispatch CANCEL.
    overlay_->setTouchable(false); // a display, not a control
    fade(*overlay_, 1);
}

void BoosterButton::showCancelButton() {
    if (!overlay_ || destroyed_) return;
    engine::Juggler::main().killTweensOf(engine::Owner(overlay_), "alpha");
    overlaySkin_->setColor(CANCEL_COLOR);
    // Without a locale service the key itself is the label.
    overlay_->setLabelText(locale_ ? locale_->getString("LOC_Cancel") : "LOC_Cancel");
    overlay_->setLabelColor(0xFFFFFF);
    overlay_->setTouchable(true);
    fade(*overlay_, 1);
}

void BoosterButton::onMainTriggered() {
    // One request per offer, however many presses reach the button before it turns deaf.
    if (pressed_ || destroyed_ || !main_->touchable() || !touchable()) return;
    pressed_ = true;
    main_->setTouchable(false);
    auto& juggler = engine::Juggler::main();
    engine::Owner skin(mainSkin_);
    // The pulse repeats without end and would fight the flash over the same colour.
    juggler.killTweensOf(skin);
    juggler.tween(skin, PRESS_LEG).toColor(DisplayProps::color(*mainSkin_), PRESS_COLOR).start();
    // The delay equals the first tween's length: the skin reaches PRESS_COLOR at 0.3 s and is back
    // at BASE_COLOR at 0.6 s.
    juggler.tween(skin, PRESS_LEG)
        .delay(PRESS_LEG)
        .toColor(DisplayProps::color(*mainSkin_), BASE_COLOR)
        .start();
    // Comes last, so a listener may call hide or activate from its handler: the flag and tweens
    // set above are already in place, and its changes are not overwritten.
    dispatchOnSelf(ACTIVATE);
}

void BoosterButton::onOverlayTriggered() {
    // The first press makes the overlay untouchable, so CANCEL goes out once for each
    // showCancelButton.
    if (destroyed_ || !overlay_->touchable()) return;
    overlay_->setTouchable(false);
    // Started before the dispatch, so a listener that shows a result at once replaces this fade
    // with its own.
    fade(*overlay_, 0);
    dispatchOnSelf(CANCEL);
}

void BoosterButton::startPulse() {
    auto& juggler = engine::Juggler::main();
    engine::Owner skin(mainSkin_);
    juggler.killTweensOf(skin);
    // The tween swings between the colour it starts from and PULSE_COLOR. Starting in the middle
    // of a flash would otherwise make that colour the low end of the pulse.
    mainSkin_->setColor(BASE_COLOR);
    juggler.tween(skin, PULSE_LEG)
        .toColor(DisplayProps::color(*mainSkin_), PULSE_COLOR)
        .ease(engine::ease::linear)
        .repeat(-1)
        .yoyo()
        .start();
}

void BoosterButton::stopPulse() {
    auto& juggler = engine::Juggler::main();
    engine::Owner skin(mainSkin_);
    juggler.killTweensOf(skin);
    // Fades from whatever colour the stopped tween left, so the skin does not jump.
    juggler.tween(skin, PULSE_LEG).toColor(DisplayProps::color(*mainSkin_), BASE_COLOR).start();
}

// Kills only the object's alpha tweens before starting the new one. Touchability is left to the
// callers, which set it themselves.
void BoosterButton::fade(engine::DisplayObject& object, double alpha) {
    engine::Owner owner(object.weak_from_this());
    auto& juggler = engine::Juggler::main();
    juggler.killTweensOf(owner, "alpha");
    juggler.tween(owner, FADE_TIME).autoAlpha(DisplayProps::autoAlpha(object), alpha).start();
}

void BoosterButton::dispatchOnSelf(const char* type) {
    engine::Event event(type);
    dispatchEvent(event);
}

void BoosterButton::destroy() {
    if (destroyed_) return;
    // From here on activate, hide, the overlay calls and both press handlers return at once.
    destroyed_ = true;
    mainPress_.reset();
    overlayPress_.reset();
    auto& juggler = engine::Juggler::main();
    // Each skin and button owns its own tweens, so each is cleared separately; the null checks
    // cover a button that was never created. The children and pointers stay, so the getters still
    // return them.
    juggler.killTweensOf(engine::Owner(weak_from_this()));
    if (mainSkin_) juggler.killTweensOf(engine::Owner(mainSkin_));
    if (overlaySkin_) juggler.killTweensOf(engine::Owner(overlaySkin_));
    if (main_) juggler.killTweensOf(engine::Owner(main_));
    if (overlay_) juggler.killTweensOf(engine::Owner(overlay_));
}

} // namespace game
