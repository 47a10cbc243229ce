/*
 * Gives screens their shared services, backgrounds, quit button, phase caption and teardown. The
 * drawing methods use the injected pointers unchecked, so a subclass calls them from create() or
 * later, after injection. Pictures are scaled before they are centred, because centring reads the
 * scaled width. drawPhaseTF() has to run before showPhaseMessage() has anything to show. dispose()
 * goes through the virtual destroy(), which cancels pending work, then drops listeners and
 * children.
 */
#include "game/views/screens/BaseScreen.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/Scroller.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/interfaces/IBeanInjectable.hpp"
#include "game/utils/TextEffects.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {
namespace {

constexpr double kPulseTime = 0.7;
constexpr double kFadeTime = 0.2;
// Counted from the start of the message, not from the end of the fade-in, so the text stands at
// full alpha for 1.2 - 0.2 = 1 s.
constexpr double kShownUntil = 1.2;

} // namespace

void BaseScreen::inject(engine::Container& c) {
    dispatcher = &c.dispatcher();
    locale = &c.get<LocaleController>();
    assetsController = &c.get<AssetsController>();
    layout = &c.get<LayoutController>();
    navigationController = &c.get<NavigationController>();
    windowController = &c.get<WindowController>();
    uiFactory = &c.get<UserInterfaceFactory>();
    localDataController = &c.get<LocalDataController>();
    textEffects = &c.get<TextEffects>();
    soundController = &c.get<SoundController>();
}

void BaseScreen::inject(IBeanInjectable& injectedObject) {
    injectedObject.injectBeans(layout, assetsController, uiFactory, locale);
}

void BaseScreen::fitToViewportHeight(engine::DisplayObject& object) const {
    const engine::Rectangle& vp = layout->visVP;
    // Scaling comes first because width() below has to be the scaled width. A picture 1200 wide
    // after scaling, in a viewport 1000 wide, gets x = vp.x - 100: the same overhang on both
    // sides.
    layout->proportionHeightScale(object, {}, 100);
    object.setX(vp.x + (vp.width - object.width()) / 2);
    object.setY(vp.y + (vp.height - object.height()) / 2);
}

void BaseScreen::addDefaultBackground() {
    auto bg = assetsController->getImage("Background");
    bg->setBlendMode(engine::BlendMode::None);
    fitToViewportHeight(*bg);
    const engine::Rectangle& vp = layout->visVP;
    // The bars are added before the picture, so they show only in the strips it leaves free at the
    // sides.
    if (bg->width() < vp.width) {
        auto bars = std::make_shared<engine::Quad>(vp.width, vp.height, 0x000000);
        bars->setPosition(vp.x, vp.y);
        addChild(bars);
    }
    addChild(bg);
    backgroundImage = bg;
}

void BaseScreen::addCustomBackground(const std::string& texID) {
    auto bg = assetsController->getImage(texID);
    addChild(bg);
    fitToViewportHeight(*bg);
    backgroundImage = bg;
}

void BaseScreen::drawBackground(std::shared_ptr<engine::Image> bg) {
    backgroundImage = bg;
    // The shade belongs directly above the background: at index 1 when there is one, at index 0
    // when bg is null, so it stays under the other children either way.
    size_t shadeIndex = 0;
    if (bg) {
        addChildAt(bg, 0);
        layout->proportionHeightScale(*bg, {}, 100);
        bg->setX(layout->visVP.x + (layout->visVP.width - bg->width()) / 2);
        shadeIndex = 1;
    }
    auto smog = assetsController->getImage("smog");
    smog->setAlpha(0.8);
    smog->setTouchable(false);
    layout->scaleToVisibleStage(*smog);
    addChildAt(smog, shadeIndex);
}

void BaseScreen::drawQuitButton(const engine::Rectangle& rect, const std::string& locId) {
    quitButton = uiFactory->getDefaultButton(locale->getString(locId), rect.width, rect.height, true, {},
                                             "accordionBarInactive");
    addChild(quitButton);
    quitButton->setPosition(layout->relX(rect.x), layout->relY(rect.y));
}

void BaseScreen::setListInteractionMode(engine::Scroller& list) {
    list.setInteractionMode(engine::InteractionMode::TouchAndScrollBars);
}

void BaseScreen::drawPhaseTF() {
    phaseTF = uiFactory->getTF("", 20, 80, 25, true, {}, "MyriadBold");
    phaseTF->setColor(PHASE_COLOR);
    addChild(phaseTF);
    layout->horizontalAlignCenter(*phaseTF);
    layout->verticalAlignMiddle(*phaseTF);
    phaseTFshadow = uiFactory->addShadow(*phaseTF);
    for (auto* tf : {phaseTF.get(), phaseTFshadow.get()}) {
        tf->setAlpha(0);
        tf->setVisible(false);
    }
}

void BaseScreen::showPhaseMessage(const std::string& phaseMessage) {
    if (!phaseTF || !phaseTFshadow) return;
    auto& juggler = engine::Juggler::main();
    for (const auto& tf : {phaseTF, phaseTFshadow}) {
        // Without this the previous message's delayed fade-out would hide the new text part way
        // through.
        juggler.killTweensOf(tf);
        tf->setText(phaseMessage);
        juggler.tween(tf, kFadeTime).autoAlpha(engine::DisplayProps::autoAlpha(*tf), 1).start();
        juggler.tween(tf, kFadeTime)
            .delay(kShownUntil)
            .autoAlpha(engine::DisplayProps::autoAlpha(*tf), 0)
            .start();
    }
    // A killed pulse may have stopped between the two colours. The new one takes 0.7 s out and 0.7
    // s back, 1.4 s in all, ending together with the fade-out.
    phaseTF->setColor(PHASE_COLOR);
    juggler.tween(phaseTF, kPulseTime)
        .toColor(engine::DisplayProps::color(*phaseTF), PHASE_PULSE_COLOR)
        .repeat(1)
        .yoyo()
        .start();
}

void BaseScreen::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::Juggler::main().cancelAll(engine::Owner(weak_from_this()));
    removeEventListeners();
    removeChildren(true);
    backgroundImage.reset();
    quitButton.reset();
    phaseTF.reset();
    phaseTFshadow.reset();
}

void BaseScreen::dispose() {
    if (isDisposed()) return;
    // Being virtual, this call runs the subclass's teardown too, while the sprite is still whole.
    // After an earlier destroy() it returns at once.
    destroy();
    engine::Sprite::dispose();
}

} // namespace game
