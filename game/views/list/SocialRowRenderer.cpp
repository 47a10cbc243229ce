/*
 * Builds the common part of a social row and gives subclasses helpers to finish it. The helpers
 * share buttonsLeft_, the free right edge: initialize() sets it, each addButton() moves it left
 * and placeText() ends the text there. The order is therefore initialize(), the buttons, then the
 * text.
 */
#include "game/views/list/SocialRowRenderer.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"

namespace game {
namespace {
// Shares of the row's height.
constexpr double kFrameHeight = 0.8;
// For a frame 100 wide the picture is a square of 75.3, set in by 12.4 from the left and the top.
constexpr double kPictureInset = 0.124, kPictureSide = 0.753; // of the frame's width
constexpr double kMargin = 0.12;
constexpr double kButtonHeight = 0.62;
constexpr double kButtonWidth = 1.9; // of the row's height
} // namespace

void SocialRowRenderer::initialize() {
    BaseListItemRenderer::initialize();
    setSelectsOnTap(false);
    // Returning here leaves frame, picture and textTF null, which subclasses can test before going
    // on.
    if (!layout || !assetsController || !userInterfaceFactory) return;
    const double w = layout->relWidth(ROW_WIDTH), h = layout->relHeight(ROW_HEIGHT);
    setSize(w, h);
    rowHeight_ = h;
    background = userInterfaceFactory->getScale9Image("categorySelectBg");
    background->setWidth(w);
    background->setHeight(h);
    addChild(background);

    frame = assetsController->getImage("profilePicBg");
    if (frame->height() > 0) frame->setScale(kFrameHeight * h / frame->height());
    frame->setPosition(kMargin * h, (h - frame->height()) / 2);
    frame->setTouchable(false);
    addChild(frame);
    const double frameW = frame->width();
    picture = ImageLoader::create(kPictureSide * frameW, kPictureSide * frameW);
    picture->setPosition(frame->x() + kPictureInset * frameW, frame->y() + kPictureInset * frameW);
    picture->setTouchable(false);
    addChild(picture);
    buttonsLeft_ = w - kMargin * h;
}

std::shared_ptr<BaseButton> SocialRowRenderer::addButton(const std::string& textId, const std::string& skin,
                                                         std::function<void()> action) {
    const double h = rowHeight_;
    auto button = userInterfaceFactory->getDefaultButton(
        localeController ? localeController->getString(textId) : textId, kButtonWidth * h, kButtonHeight * h,
        false, {}, skin);
    // In a row of 800 by 100 the edge starts at 788. A button 190 wide lands at 598 and moves the
    // edge to 592, so the next one lands at 402.
    buttonsLeft_ -= button->width();
    button->setPosition(buttonsLeft_, (h - button->height()) / 2);
    buttonsLeft_ -= kMargin * h / 2;
    addChild(button);
    // The subscriptions are stored in the row, one for each button, since a press is heard only
    // while its subscription is held.
    presses_.push_back(button->addEventListener(engine::KitEvent::TRIGGERED, [action](engine::Event&) {
        if (action) action();
    }));
    return button;
}

void SocialRowRenderer::placeText() {
    const double h = rowHeight_;
    const double x = frame ? frame->x() + frame->width() + kMargin * h : 0;
    // The width is held at 0 when the buttons reach past the start of the text.
    textTF = userInterfaceFactory->getTF("", 0, std::max(0.0, buttonsLeft_ - x), 0.5 * h, false);
    textTF->setHAlign(engine::HAlign::Left);
    textTF->setPosition(x, 0.25 * h);
    addChild(textTF);
}

void SocialRowRenderer::showPicture(const std::string& address) {
    if (!picture) return;
    // Removed before the check, so an empty or refused address leaves the frame empty and not with
    // the last sender's picture.
    picture->removeImage();
    if (UrlUtil::isPictureAddress(address)) picture->load(address);
}

} // namespace game
