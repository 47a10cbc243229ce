/*
 * Builds an alert whose panel and button are drawn from two shipped pictures. drawBackground loads
 * both textures, and create then lays out the message and the button and, if the assets are
 * loaded, adds the logo characters. A press sends the event first and starts the closing after it.
 * The end of the fade drops the two textures.
 */
#include "game/views/windows/NoNetWindow.hpp"

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/core/Ease.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/EmbeddedAssets.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/GameModel.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {
namespace {

// A shipped picture as a texture at scale 2 without mipmaps; the empty texture when it cannot be read.
std::shared_ptr<engine::Texture> shippedTexture(const std::string& member) {
    std::string file = EmbeddedAssets::file(member);
    // An unknown member becomes a failed decode with its own error text, so it takes the same path
    // below as a file that cannot be decoded: a report and the empty texture.
    auto decoded = file.empty() ? engine::ImageCodec::Decoded{{}, "no such member"}
                                : engine::ImageCodec::decodeFile(file);
    if (!decoded.ok()) {
        engine::reportError("NoNetWindow", "the picture \"" + member + "\" cannot be read: " + decoded.error);
        return engine::Texture::empty();
    }
    return engine::Texture::fromBitmap(std::move(*decoded.bitmap), 2, false);
}

} // namespace

NoNetWindow::NoNetWindow(std::string alertTextID, bool modal, bool localize, std::string butText)
    : BaseWindow(modal, "rankingsBackground"), alertText(std::move(alertTextID)), localize(localize),
      butText(std::move(butText)) {}

void NoNetWindow::inject(engine::Container& c) {
    BaseWindow::inject(c);
    // The model is fetched without asking first whether the container has it, so it must be
    // registered before this window is injected.
    gameModel = &c.get<GameModel>();
}

// The picture passed in is ignored. The button's texture is loaded here too, so this must have run
// before create builds the button's skin.
void NoNetWindow::drawBackground(std::shared_ptr<engine::Image>) {
    backgroundTexture_ = shippedTexture("AlertBg");
    buttonTexture_ = shippedTexture("NoNetButton");
    auto bg = std::make_shared<engine::Scale9Image>(
        engine::Scale9Textures{backgroundTexture_, UserInterfaceFactory::getScale9Rect("rankingsBackground")},
        1);
    windowBackground = bg;
    windowContainer->addChildAt(bg, 0);
}

void NoNetWindow::create() {
    BaseWindow::create();
    addRow();
    messageTF = uiFactory->getTF(localize ? locale->getString(alertText) : alertText, 4, 55, 15, true,
                                 rectangle, "Myriad");
    addElement(messageTF);

    addRow();
    auto skin = std::make_shared<engine::Scale9Image>(
        engine::Scale9Textures{buttonTexture_, UserInterfaceFactory::getScale9Rect("BaseButtonGreen")}, 1);
    retryButton = std::make_shared<BaseButton>(skin);
    retryButton->setSize(relW(20), relW(10));
    auto label = uiFactory->getTF(butText, 0, 20, 8, true, rectangle, "MyriadBold");
    label->setColor(0xFFFFFF);
    retryButton->setLabel(label);
    retryButton->validate();
    keep(retryButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) {
        // Presses that arrive during the closing are dropped, so one closing sends the event once.
        if (isClosing()) return;
        dispatchEventWith(engine::KitEvent::TRIGGERED);
        onClose();
    }));
    addElement(retryButton);

    addRow();
    finishDrawing();
    // Comes after finishDrawing because addLogoChars reads the panel's position.
    if (gameModel && gameModel->assetsLoaded) addLogoChars();
    fadeIn();
}

void NoNetWindow::addLogoChars() {
    logoChars = assetsController->getImage(LOGO_CHARS);
    layout->putInRect(*logoChars, engine::Rectangle{0, 0, 40, 25});
    // Remembered before the height is set to 0 below; it is the height the spring ends at.
    double fullHeight = logoChars->height();
    // The pivot is in unscaled units, hence the division: a picture 300 wide at scale 0.5 is 600
    // wide unscaled, so the pivot's x is 300. The pivot sits at the bottom centre, which makes the
    // characters grow upwards.
    logoChars->setPivot(logoChars->width() / logoChars->scaleX() / 2,
                        logoChars->height() / logoChars->scaleY());
    // Taking the panel's own index puts the characters directly behind it. A negative index is
    // raised to 0.
    addChildAt(logoChars, static_cast<size_t>(std::max(0, childIndex(windowContainer.get()))));
    const engine::Rectangle& vp = layout->visVP;
    // The pivot is taken off to get the panel's top edge: with y 400 and a pivot of 150 the top is
    // at 250. The characters' feet go 2 percent of the height below that, hidden by the panel.
    double panelTop = windowContainer->y() - windowContainer->pivotY();
    logoChars->setPosition(vp.x + vp.width / 2, panelTop + layout->relHeight(2));
    logoChars->setHeight(0);
    logoChars->setAlpha(0);
    logoChars->setVisible(false);

    auto& juggler = engine::Juggler::main();
    // Both tweens wait the same second. The fade takes only 0.1 s, so the characters are fully
    // visible for nearly all of the one-second spring.
    juggler.tween(logoChars, 0.1).delay(1).autoAlpha(engine::DisplayProps::autoAlpha(*logoChars), 1).start();
    juggler.tween(logoChars, 1)
        .delay(1)
        .ease(engine::ease::elasticOut)
        .to(engine::DisplayProps::height(*logoChars), fullHeight)
        .start();
}

void NoNetWindow::onFadeOutComplete() {
    // Holds the window until the textures below are reset, even if the base's steps let go of the
    // last other reference.
    auto keepAlive = shared_from_this();
    BaseWindow::onFadeOutComplete();
    backgroundTexture_.reset();
    buttonTexture_.reset();
}

} // namespace game
