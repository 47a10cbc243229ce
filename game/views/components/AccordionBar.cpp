/*
 * Builds a bar that unfolds to show content beneath its header button. Call inject() first, then
 * create(), then hand in the content; before create() the other calls do nothing. A touch of the
 * button is only announced as an event, and whoever listens decides whether to call open() or
 * close(). Both end in animateTo(), which tweens two plain numbers whose sum followProxy() turns
 * into the background's height and the control's size on each update.
 */
#include "game/views/components/AccordionBar.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/TouchClaims.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/BaseButton.hpp"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::DisplayProps;

// A quarter turn marks the closed bar; the open icon stands at 0.
constexpr double kClosedIconRotation = std::numbers::pi / 2;

// Both alpha and visibility are off, which is the state the autoAlpha tweens in animateTo() start
// from when the bar opens.
std::shared_ptr<engine::Sprite> hiddenLayer() {
    auto layer = std::make_shared<engine::Sprite>();
    layer->setAlpha(0);
    layer->setVisible(false);
    return layer;
}

} // namespace

// Keeps plain pointers to the container's services, so those have to outlive the bar.
void AccordionBar::inject(engine::Container& c) {
    assetsController = &c.get<AssetsController>();
    layoutController = &c.get<LayoutController>();
    userInterfaceFactory = &c.get<UserInterfaceFactory>();
    localeController = &c.get<LocaleController>();
    soundController = &c.get<SoundController>();
}

// The order of the addChild calls sets the depth: background and content lie under the button,
// while title, icon and title content lie above it. What lies above and is made here is
// untouchable, so that touches reach the button.
void AccordionBar::create(const std::string& titleLocIdIn, double closedWidthIn, double closedHeightIn,
                          const std::string& skinTextureId, const std::string& skinActiveTextureId,
                          double xOffsetIn, bool touchable) {
    if (!userInterfaceFactory || !assetsController || !layoutController || !localeController) {
        engine::reportError("AccordionBar", "create before the services were injected; nothing drawn");
        return;
    }
    // button_ doubles as the sign that the bar was built; open() and close() test it too.
    if (button_) {
        engine::reportError("AccordionBar", "create called twice; the bar stays as it was");
        return;
    }
    titleLocId = titleLocIdIn;
    closedWidth = closedWidthIn;
    closedHeight = closedHeightIn;
    xOffset = xOffsetIn;
    proxyY_ = 0;
    proxyHeight_ = closedHeight;
    // The offset narrows only the button: with closedWidth 300 and xOffset 20 it is 280 wide,
    // while the background keeps 300.
    const double barWidth = closedWidth - xOffset;

    contentSkin_ = userInterfaceFactory->getScale9Image("accordionContentBg2");
    contentSkin_->setWidth(closedWidth);
    contentSkin_->setHeight(closedHeight);
    addChild(contentSkin_);

    contentLayer_ = hiddenLayer();
    addChild(contentLayer_);

    auto skin = userInterfaceFactory->getScale9Image(skinTextureId);
    skin->setWidth(barWidth);
    skin->setHeight(closedHeight);
    auto activeSkin = userInterfaceFactory->getScale9Image(skinActiveTextureId);
    activeSkin->setWidth(barWidth);
    activeSkin->setHeight(closedHeight);
    button_ = std::make_shared<BaseButton>(skin);
    button_->setDefaultSelectedSkin(activeSkin);
    button_->setIsSelected(false);
    button_->clickAnimationEnabled = false;
    if (assetsController->assetManager)
        if (auto stripes = assetsController->assetManager->getTexture("buttonStripes"))
            button_->setPattern(stripes, userInterfaceFactory->getScale9Texture(skinTextureId));
    button_->setX(xOffset);
    button_->setTouchable(touchable);
    addChild(button_);
    // The handler holds a bare this, so the connection is kept in buttonTouch_ and released in
    // destroy().
    buttonTouch_ = button_->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                   [this](engine::TouchEvent& e) { onButtonTouch(e); });

    // The field takes 0.6 of the height and sits 0.2 down, which centres it: at closedHeight 50 it
    // is 30 high and starts at y 10.
    title_ = userInterfaceFactory->getTF(localeController->getString(titleLocId), 0, 0.3 * closedWidth,
                                         0.6 * closedHeight, false, {}, "MyriadBoldCond");
    title_->setColor(0xFFFFFF);
    title_->setHAlign(engine::HAlign::Left);
    title_->setPosition(0.3 * closedHeight + xOffset, 0.2 * closedHeight);
    title_->setTouchable(false);
    addChild(title_);

    icon_ = assetsController->getImage("accordionBarOpenIcon");
    icon_->setPivotX(icon_->width() / 2); // its centre, in its own units
    icon_->setPivotY(icon_->height() / 2);
    layoutController->absPropHeightScale(*icon_, 0.3 * closedHeight);
    // The width is read after scaling and before the turn. With closedWidth 300 and an icon 12
    // wide, the centre is at 282 and 6 units past it the icon ends, leaving one icon width free at
    // the right.
    icon_->setPosition(closedWidth - 1.5 * icon_->width(), closedHeight / 2);
    icon_->setRotation(kClosedIconRotation);
    icon_->setTouchable(false);
    addChild(icon_);

    titleContentLayer_ = hiddenLayer();
    addChild(titleContentLayer_);

    setActualSize(closedWidth, closedHeight);
}

void AccordionBar::onButtonTouch(engine::TouchEvent& e) {
    const engine::Touch* ended = e.getTouch(button_.get(), engine::TouchPhase::Ended);
    if (!ended) return;
    // A drag that scrolled the menu is not a touch of the bar.
    if (engine::TouchClaims::claimedByOther(*ended, *button_)) return;
    // A listener may let go of the bar during the event; this reference keeps it alive until the
    // dispatch has returned.
    auto keepAlive = weak_from_this().lock();
    dispatchEventWith(ACCORDION_BAR_TOUCH);
}

// The height is measured once, here, so content that grows later needs another call for the bar to
// open far enough. The layer is hidden again as well: on a bar that is already open, the content
// appears only with the next open().
void AccordionBar::setContent(std::shared_ptr<engine::DisplayObject> content) {
    if (!contentLayer_ || !content) return;
    contentOpenHeight = content->height();
    contentLayer_->addChild(std::move(content));
    engine::Juggler::main().killTweensOf(contentLayer_);
    contentLayer_->setAlpha(0);
    contentLayer_->setVisible(false);
}

void AccordionBar::setTitleContent(std::shared_ptr<engine::DisplayObject> titleContent) {
    if (!titleContentLayer_ || !titleContent) return;
    titleContentLayer_->addChild(std::move(titleContent));
}

void AccordionBar::open() {
    if (!button_) return;
    isOpen_ = true;
    button_->setIsSelected(true);
    // The button shrinks inside its header by a tenth of the height on each side. With 300 by 50
    // and xOffset 20 the inset is 5, so it becomes 270 by 40 at (25, 5).
    const double inset = 0.1 * closedHeight;
    button_->setSize(closedWidth - xOffset - 2 * inset, closedHeight - 2 * inset);
    button_->setPosition(inset + xOffset, inset);
    animateTo(true);
}

// Undoes the inset of open() at once; only the layers, the icon and the height are animated.
void AccordionBar::close() {
    if (!button_) return;
    button_->setSize(closedWidth - xOffset, closedHeight);
    button_->setPosition(xOffset, 0);
    isOpen_ = false;
    button_->setIsSelected(false);
    animateTo(false);
}

void AccordionBar::animateTo(bool opening) {
    auto& j = juggler();
    j.tween(icon_, ANIMATION_TIME)
        .to(DisplayProps::rotation(*icon_), opening ? 0 : kClosedIconRotation)
        .ease(engine::ease::strongInOut)
        .start();
    auto content = j.tween(contentLayer_, ANIMATION_TIME);
    content.autoAlpha(DisplayProps::autoAlpha(*contentLayer_), opening ? 1 : 0)
        .ease(engine::ease::strongInOut);
    // The content slides only when opening, at first from the top of the bar to below the header.
    // On closing it fades where it is.
    if (opening) content.to(DisplayProps::y(*contentLayer_), closedHeight);
    content.start();
    j.tween(titleContentLayer_, ANIMATION_TIME)
        .autoAlpha(DisplayProps::autoAlpha(*titleContentLayer_), opening ? 1 : 0)
        .start();
    // The tween's callbacks hold the bar weakly, so they do not extend its life.
    std::weak_ptr<AccordionBar> weak = self<AccordionBar>();
    auto follow = [weak] {
        if (auto bar = weak.lock()) bar->followProxy();
    };
    // With closedHeight 50 and content 200 high the numbers run to 45 and 200, an open height of
    // 245; closing runs them to 0 and 50. The tween is registered on the bar itself, which is how
    // destroy() finds it. The extra call on completion applies the final values.
    j.tween(owner(), ANIMATION_TIME)
        .to(engine::Accessor::field("proxyY", proxyY_), opening ? 0.9 * closedHeight : 0)
        .to(engine::Accessor::field("proxyHeight", proxyHeight_), opening ? contentOpenHeight : closedHeight)
        .ease(engine::ease::strongInOut)
        .onUpdate(follow)
        .onComplete(follow)
        .start();
}

void AccordionBar::followProxy() {
    const double height = proxyY_ + proxyHeight_;
    if (contentSkin_) contentSkin_->setHeight(height);
    setActualSize(closedWidth, height);
}

// Looks the text up again by the id kept from create(), so the title follows the current language.
void AccordionBar::swapLanguage() {
    if (title_ && localeController) title_->setText(localeController->getString(titleLocId));
}

void AccordionBar::destroy() {
    if (isDestroyed()) return;
    // Released first, so that no touch can reach the handler while the bar is taken apart.
    buttonTouch_.reset();
    auto& j = engine::Juggler::main();
    // The casts give the list one element type, since the icon and the layers are held as
    // different classes.
    for (const auto& part : {std::static_pointer_cast<engine::DisplayObject>(icon_),
                             std::static_pointer_cast<engine::DisplayObject>(contentLayer_),
                             std::static_pointer_cast<engine::DisplayObject>(titleContentLayer_)})
        if (part) j.killTweensOf(part);
    // This stops the height tween, which writes straight into the bar's own fields.
    j.killTweensOf(owner());
    if (button_) button_->destroy();
    engine::Control::destroy();
    // With the references dropped, open(), close() and swapLanguage() fall through their null
    // checks if called after this.
    contentSkin_.reset();
    contentLayer_.reset();
    button_.reset();
    title_.reset();
    icon_.reset();
    titleContentLayer_.reset();
}

} // namespace game
