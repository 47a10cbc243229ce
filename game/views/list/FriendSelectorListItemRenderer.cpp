/*
 * Lays out a tile from left to right and keeps its tick in the record. commitData() copies the
 * record into the parts, while onTouch() goes the other way, changing the record first and then
 * the box, with no new commit needed. If layout, assets or factory are lacking, initialize()
 * builds nothing and commitData() returns at once.
 */
#include "game/views/list/FriendSelectorListItemRenderer.hpp"

#include "engine/display/DisplayEvent.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/TouchUtil.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"

namespace game {
namespace {
// Shares of the tile's height.
constexpr double kCheckHeight = 0.45;
constexpr double kFrameHeight = 0.8;
// Two insets and the side add up to 1.001, so the picture is practically centred in the frame.
constexpr double kPictureInset = 0.124, kPictureSide = 0.753; // of the frame's width
constexpr double kMargin = 0.1;
} // namespace

std::shared_ptr<ShortPlayerInfo> FriendSelectorListItemRenderer::record() const {
    return data().as<ShortPlayerInfo>();
}

void FriendSelectorListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    setSelectsOnTap(false); // the tick is the record's, not the list's
    if (!layout || !assetsController || !userInterfaceFactory) return;
    const double w = layout->relWidth(TILE_WIDTH), h = layout->relHeight(TILE_HEIGHT);
    setSize(w, h);

    background = userInterfaceFactory->getScale9Image("categorySelectBg");
    background->setWidth(w);
    background->setHeight(h);
    addChild(background);
    touch_ = background->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                                [this](engine::TouchEvent& e) { onTouch(e); });

    // x is the running left edge, moved on by each part's width and a margin. With h 100 and a box
    // 45 wide, the box starts at 10 and the frame at 65.
    double x = kMargin * h;
    // The size is passed as 12 * 0.45 = 5.4, in the percent unit of TILE_HEIGHT and not in the
    // units of h.
    checkBox = userInterfaceFactory->getCheckBox(TILE_HEIGHT * kCheckHeight);
    checkBox->setTouchable(false);
    checkBox->setPosition(x, (h - checkBox->height()) / 2);
    addChild(checkBox);
    x += checkBox->width() + kMargin * h;

    frame = assetsController->getImage("profilePicBg");
    // Must come before the position and frameW below, which read the scaled size.
    if (frame->height() > 0) frame->setScale(kFrameHeight * h / frame->height());
    frame->setPosition(x, (h - frame->height()) / 2);
    frame->setTouchable(false);
    addChild(frame);
    const double frameW = frame->width();
    picture = ImageLoader::create(kPictureSide * frameW, kPictureSide * frameW);
    picture->setPosition(frame->x() + kPictureInset * frameW, frame->y() + kPictureInset * frameW);
    picture->setTouchable(false);
    addChild(picture);
    x += frameW + kMargin * h;

    // The name gets the width left before the right margin; max() keeps it from going negative on
    // a narrow tile.
    nameTF = userInterfaceFactory->getTF("", 0, std::max(0.0, w - x - kMargin * h), 0.5 * h, false);
    nameTF->setHAlign(engine::HAlign::Left);
    nameTF->setPosition(x, 0.25 * h);
    addChild(nameTF);
}

void FriendSelectorListItemRenderer::commitData() {
    // nameTF is made last, so once it is set the other parts exist too.
    if (!nameTF) return;
    picture->removeImage();
    std::shared_ptr<ShortPlayerInfo> info = record();
    checkBox->setIsSelected(info && info->selected);
    nameTF->setText(info ? info->name : "");
    // Any other avatar value leaves the frame empty, as the old picture is already gone.
    if (info && UrlUtil::isPictureAddress(info->avatar)) picture->load(info->avatar);
}

void FriendSelectorListItemRenderer::onTouch(engine::TouchEvent& e) {
    if (!TouchUtil::isClick(e, *background)) return;
    std::shared_ptr<ShortPlayerInfo> info = record();
    if (!info) return;
    // The record is the source of the tick; the box only repeats it, and commitData() reads it
    // back when the tile is reused.
    info->selected = !info->selected;
    checkBox->setIsSelected(info->selected);
}

} // namespace game
