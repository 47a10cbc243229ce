/*
 * Builds a player's card in one pass: create lays out the panel, the picture, the name and the row
 * of flag, power icon and number, most of them placed from a part laid out before. Sizes follow
 * the preferred width and height. addSlotIcons then slips the slot icons in directly above the
 * panel, so it relies on the panel being the first child. Without services or a player, create
 * reports an error and draws nothing.
 */
#include "game/views/components/ProfileCard.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/PlayerAvatar.hpp"

namespace game {

ProfileCard::ProfileCard(std::shared_ptr<Player> player, std::string mode, double width, double height)
    : BaseComponent(width, height), player_(std::move(player)), mode_(std::move(mode)) {}

void ProfileCard::inject(engine::Container& c) {
    BaseComponent::inject(c);
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

void ProfileCard::create() {
    if (!uiFactory || !assetsController || !layout) {
        engine::reportError("ProfileCard", "create before the services were injected; nothing drawn");
        return;
    }
    if (!player_) {
        engine::reportError("ProfileCard", "a card without a player; nothing drawn");
        return;
    }
    const double W = preferredWidth, H = preferredHeight;

    panel_ = uiFactory->getScale9Image("tutorialBg");
    panel_->setWidth(W);
    panel_->setHeight(H);
    addChild(panel_);

    frame_ = assetsController->getImage("profilePicBg");
    layout->absPropHeightScale(*frame_, 0.45 * H);
    const double fw = frame_->width(), fh = frame_->height();
    // The margin is 0.05 * H in both directions, so the frame stands equally far from the top and
    // the right edge.
    frame_->setPosition(W - 0.05 * H - fw, 0.05 * H);
    addChild(frame_);

    // The avatar drawn before the card has filled in the default; a bad address still is not loaded.
    PlayerAvatar::applyDefaultAvatar(*player_, gameModel);
    picture_ = ImageLoader::create(0.7 * fw, 0.7 * fh);
    picture_->setPosition(frame_->x() + 0.15 * fw, frame_->y() + 0.15 * fh);
    picture_->setTouchable(false);
    addChild(picture_);
    picture_->load(player_->avatarURL);

    nameTF_ = uiFactory->getTF(player_->name, 0.4 * fh, frame_->x() - 0.05 * W, fh, false, {}, "MyriadBold");
    nameTF_->setHAlign(engine::HAlign::Right);
    nameTF_->setColor(player_->color);
    nameTF_->setPosition(0.05 * W, frame_->y());
    addChild(nameTF_);

    powerTF_ =
        uiFactory->getTF(std::to_string(player_->power), 0.2 * H, 0.2 * W, 0.3 * H, false, {}, "MyriadBold");
    powerTF_->setHAlign(engine::HAlign::Right);
    powerTF_->setColor(POWER_COLOR);
    // The right edge meets the picture's: with the frame at 150 and 40 wide, the picture covers
    // 156 to 184 and the number ends at 184.
    powerTF_->setPosition(frame_->x() + fw - 0.15 * fw - powerTF_->width(), 0.55 * H);
    addChild(powerTF_);
    // The number stands at the box's right edge; the icon and the flag follow it to the left.
    engine::Rectangle drawn = powerTF_->textBounds();
    // A long number pushes icon and flag further left, because textLeft is the drawn text's edge,
    // not the field's. If nothing was drawn, the field's right edge is used.
    const double textLeft = powerTF_->x() + (drawn.width > 0 ? drawn.x : powerTF_->width());

    powerIcon_ = assetsController->getImage("powerIcon");
    layout->absPropHeightScale(*powerIcon_, 0.3 * H);
    powerIcon_->setPosition(textLeft - powerIcon_->width(), 0.55 * H);
    addChild(powerIcon_);

    flag_ = assetsController->getImage("flag_" + player_->country);
    layout->absPropHeightScale(*flag_, 0.3 * H);
    flag_->setPosition(powerIcon_->x() - flag_->width(), 0.55 * H);
    addChild(flag_);

    addSlotIcons(1); // just above the panel
}

void ProfileCard::addSlotIcons(size_t index) {
    const double W = preferredWidth, H = preferredHeight;
    const bool battle = mode_ == BATTLE;
    // BATTLE has icons for slots 0 and 1 only, so a player in slot 2 shows none there. Filling in
    // slot order keeps slotIcons_ indexed by slot and the child order the same.
    const int count = battle ? 2 : 3;
    for (int slot = 0; slot < count; ++slot) {
        std::string id =
            battle ? "PLAYER_" + std::to_string(slot) + "_KING" : "avatarKnight_" + std::to_string(slot);
        auto icon = assetsController->getImage(id);
        if (battle) {
            layout->putInRect(*icon, engine::Rectangle(5, 40, 50, 55), prefRect);
        } else {
            layout->absPropHeightScale(*icon, 0.55 * H);
            icon->setScaleX(-icon->scaleX());
            // With W 200 and an icon 60 wide, x is 70 and the picture covers 10 to 70.
            icon->setPosition(0.05 * W + icon->width(), 0.4 * H); // mirrored: it extends to the left of x
        }
        icon->setVisible(slot == player_->localId);
        icon->setTouchable(false);
        addChildAt(icon, index + static_cast<size_t>(slot));
        slotIcons_.push_back(std::move(icon));
    }
}

// The picture's image is removed before the loader is released. player_ and mode_ stay, so their
// getters still work after this.
void ProfileCard::destroy() {
    if (isDestroyed()) return;
    if (picture_) picture_->removeImage();
    panel_.reset();
    frame_.reset();
    picture_.reset();
    nameTF_.reset();
    powerTF_.reset();
    powerIcon_.reset();
    flag_.reset();
    slotIcons_.clear();
    BaseComponent::destroy();
}

} // namespace game
