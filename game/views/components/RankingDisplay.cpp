/*
 * Lays one record out as a horizontal band, with each part placed by fractions of the width and
 * height passed in. A draw first drops the earlier parts and then builds new ones from the record,
 * so handing over another record changes nothing on screen until the next draw. The picture is
 * placed from the frame's fitted size and the power text from the icon's, so frame and icon have
 * to be put in their columns first.
 */
#include "game/views/components/RankingDisplay.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/ImageLoader.hpp"

namespace game {

namespace {

// The text box is centred in the band: at a height of 50 it starts at 15, is 20 high and leaves 15
// below.
constexpr double kTextTop = 0.3, kTextHeight = 0.4;             // of h
constexpr double kRankWidth = 0.12;                             // of w
constexpr double kFrameLeft = 0.12, kFrameRight = 0.24;         // of w
constexpr double kFrameMargin = 0.15;                           // of h, above and below
// On a frame 100 wide the picture is 75.3 wide, starts at 12.4 and leaves 12.3 on the right. The
// top inset is taken from the width too.
constexpr double kPictureInset = 0.124, kPictureSide = 0.753;   // of the frame's width
constexpr double kNameLeft = 0.24, kNameWidth = 0.35;           // of w
constexpr double kIconLeft = 0.59, kIconRight = 0.70;           // of w
constexpr double kIconSideMargin = 0.15, kIconTopMargin = 0.25; // of h
constexpr double kPowerWidth = 0.12;                            // of w

} // namespace

void RankingDisplay::clear() {
    removeChildren(true);
    background.reset();
    rankTF.reset();
    avatarFrame.reset();
    avatar.reset();
    nameTF.reset();
    powerIcon.reset();
    powerTF.reset();
}

void RankingDisplay::drawLocalPlayerDescription(double w, double h) {
    // This test comes before clear, so a call without a record or a service leaves an earlier
    // drawing standing.
    if (!player || !uiFactory || !assetsController || !layout) return;
    clear();
    background = uiFactory->getScale9Image("PlayerProfileBg");
    background->setWidth(w);
    background->setHeight(h);
    background->setTouchable(false);
    addChild(background);

    // A record that is no ranking row (a player without friends in the game) has no rank to show.
    const bool ranked = !player->rankType.empty();
    // Without a rank the field is still made, with empty text, so rankTF is set after each
    // completed draw.
    rankTF = uiFactory->getTF(ranked ? std::to_string(player->rank) : "", 0, kRankWidth * w, kTextHeight * h,
                              false, {}, "Myriad");
    rankTF->setColor(OWN_COLOR);
    rankTF->setPosition(0, kTextTop * h);
    addChild(rankTF);

    avatarFrame = assetsController->getImage("profilePicBgGold");
    avatarFrame->setTouchable(false);
    layout->putInRect(*avatarFrame, engine::Rectangle{kFrameLeft * w, 0, (kFrameRight - kFrameLeft) * w, h},
                      {}, false, 0, kFrameMargin * h);
    addChild(avatarFrame);

    const double frameW = avatarFrame->width();
    avatar = ImageLoader::create(kPictureSide * frameW, kPictureSide * frameW);
    avatar->setPosition(avatarFrame->x() + kPictureInset * frameW, avatarFrame->y() + kPictureInset * frameW);
    avatar->setTouchable(false);
    addChild(avatar);
    // Unlike the rows, the summary shows no default picture.
    if (!player->avatar.empty() && UrlUtil::isPictureAddress(player->avatar)) avatar->load(player->avatar);

    nameTF = uiFactory->getTF(player->name, 0, kNameWidth * w, kTextHeight * h, false, {}, "MyriadBold");
    nameTF->setColor(OWN_COLOR);
    nameTF->setHAlign(engine::HAlign::Left);
    nameTF->setPosition(kNameLeft * w, kTextTop * h);
    addChild(nameTF);

    powerIcon = assetsController->getImage("powerIcon");
    powerIcon->setTouchable(false);
    layout->putInRect(*powerIcon, engine::Rectangle{kIconLeft * w, 0, (kIconRight - kIconLeft) * w, h}, {},
                      false, kIconSideMargin * h, kIconTopMargin * h);
    addChild(powerIcon);

    // A power of 250 reads "+250" in a ranking row, but "250" when rankTime is "alltime" or there
    // is no rank.
    const bool gain = ranked && player->rankTime != "alltime";
    const std::string power = (gain ? "+" : "") + std::to_string(player->power);
    powerTF = uiFactory->getTF(power, 0, kPowerWidth * w, kTextHeight * h, false, {}, "MyriadBold");
    powerTF->setColor(OWN_COLOR);
    powerTF->setHAlign(engine::HAlign::Left);
    // Starts at the icon's real right edge, so the gap stays closed whatever width the icon got in
    // its column.
    powerTF->setPosition(powerIcon->x() + powerIcon->width(), kTextTop * h);
    addChild(powerTF);
}

void RankingDisplay::destroy() {
    if (isDestroyed()) return;
    BaseComponent::destroy();
    clear();
    player.reset();
}

} // namespace game
