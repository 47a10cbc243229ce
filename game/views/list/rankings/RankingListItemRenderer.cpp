/*
 * Shows one player of a ranking, with a profile tap and one of two request buttons. initialize()
 * builds the parts from geometry(), and commitData() fills them and decides what is visible: a
 * record of the POWER_RANKING type shows rank and power and may offer the heart button, other
 * types may offer the invite button. Touches and presses read the current record and send a
 * MainGameEvent. The request handlers also clear the flag on the record, so a later commit does
 * not offer the same request again.
 */
#include "game/views/list/rankings/RankingListItemRenderer.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/utils/TouchUtil.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/screens/HomeScreen.hpp"

namespace game {

namespace {

// In a frame 100 wide the picture is a square of 67.3 starting 16.7 from the corner, which leaves
// 16 on the far side.
constexpr double kFrameInset = 0.167;     // the picture's corner, in frame widths from the frame's
constexpr double kPictureSide = 0.673;    // the picture's side, in frame widths
constexpr double kNameTop = 0.2;          // of H
constexpr double kNameHeight = 0.4;       // of H
constexpr double kPowerTop = 0.6;         // of H
constexpr double kPowerHeight = 0.3;      // of H
constexpr double kInviteIconHeight = 0.6; // of the invite button's height

template <class T>
void dispatchWith(engine::EventDispatcher* dispatcher, const char* type, T payload) {
    // Without a dispatcher the payload is dropped and nothing is sent.
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(payload));
    dispatcher->dispatchEvent(event);
}

} // namespace

RankingListItemRenderer::RankingListItemRenderer(bool localPlayer) : localPlayer_(localPlayer) {}

void RankingListItemRenderer::inject(engine::Container& c) {
    BaseListItemRenderer::inject(c);
    // The sound controller is fetched without a has() check, unlike the two models, which may be
    // absent and are tested where they are used.
    soundController = &c.get<SoundController>();
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
    userModel = c.has<UserModel>() ? &c.get<UserModel>() : nullptr;
}

RankingListItemRenderer::Geometry RankingListItemRenderer::geometry() const {
    return {80, 0.18, 0.4, 0.3, 0, 0.6, 0.2, "Myriad", 0.4, 1, true};
}

std::shared_ptr<ShortPlayerInfo> RankingListItemRenderer::record() const {
    return data().as<ShortPlayerInfo>();
}

void RankingListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    // A row is not a choice: a tap opens a profile or presses a button, nothing stays selected.
    setSelectsOnTap(false);
    // Leaving here keeps nameTF null, and commitData() takes that as the sign that nothing was
    // built.
    if (!layout || !assetsController || !userInterfaceFactory) return;
    const Geometry g = geometry();
    const double w = layout->relWidth(g.widthPercent);
    const double h = layout->relHeight(HomeScreen::RANKING_ITEM_HEIGHT);
    setSize(w, h);

    rankingTF = userInterfaceFactory->getTF("", 0, g.rankWidth * w, g.rankHeight * h, false);
    rankingTF->setPosition(0, g.rankTop * h);
    // Uses the constructor's flag, which affects colours only; whether buttons are offered depends
    // on the record's id.
    if (localPlayer_ && g.localNameColor) rankingTF->setColor(LOCAL_PLAYER_COLOR);
    addChild(rankingTF);

    imgBg = assetsController->getImage("profilePicBg");
    // The frame is scaled to the full row height. Its resulting width then fixes the picture's
    // size and where the name starts.
    if (imgBg->height() > 0) imgBg->setScale(h / imgBg->height());
    imgBg->setPosition(g.rankWidth * w, g.frameTop * h);
    addChild(imgBg);
    const double frameW = imgBg->width();
    frameTouch_ = imgBg->on<engine::TouchEvent>(
        engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) { onNameOrAvatarTouch(e, *imgBg); });

    playerPic = ImageLoader::create(kPictureSide * frameW, kPictureSide * frameW);
    playerPic->setPosition(imgBg->x() + kFrameInset * frameW, imgBg->y() + kFrameInset * frameW);
    // The picture covers the middle of the frame and the touch listener is on the frame, so the
    // picture must not take the touches.
    playerPic->setTouchable(false);
    addChild(playerPic);

    livesButton = userInterfaceFactory->getBaseButton(assetsController->getImage("heartButton"));
    // Validated before its size is read, since the scale, the position and the invite button's
    // size all depend on it.
    livesButton->validate();
    if (livesButton->height() > 0) livesButton->setScale(g.heartHeight * h / livesButton->height());
    livesButton->setPosition(w - livesButton->width(), g.heartTop * h);
    addChild(livesButton);
    lifeTriggered_ =
        livesButton->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onLifeReq(); });

    // Takes the size and place of the heart button. The two can share one spot because
    // commitData() never shows both.
    inviteButton = userInterfaceFactory->getDefaultButton("", livesButton->width(), livesButton->height(),
                                                          false, {}, "BaseButtonBlue");
    inviteButton->setPosition(livesButton->x(), livesButton->y());
    auto sword = assetsController->getImage("rankSwordActive");
    if (sword->height() > 0) sword->setScale(kInviteIconHeight * inviteButton->height() / sword->height());
    sword->setTouchable(false);
    inviteButton->setDefaultIcon(sword);
    addChild(inviteButton);
    inviteTriggered_ = inviteButton->addEventListener(engine::KitEvent::TRIGGERED,
                                                      [this](engine::Event&) { onInvitePressed(); });
    // Both start hidden and untouchable, so nothing can be pressed before a record has been
    // committed.
    showButton(*livesButton, false);
    showButton(*inviteButton, false);

    const double nameX = imgBg->x() + frameW;
    // The name gets what the rank column, the frame and the heart leave over. With a row of 800
    // and parts of 80, 100 and 60 that is 560; a row too narrow gives 0, not a negative width.
    const double nameW = std::max(0.0, w - g.rankWidth * w - frameW - livesButton->width());
    nameTF = userInterfaceFactory->getTF("", 0, nameW, kNameHeight * h, false, {}, "MyriadBold");
    nameTF->setHAlign(engine::HAlign::Left);
    nameTF->setPosition(nameX, kNameTop * h);
    nameTF->setTouchable(true);
    nameTF->setColor(nameColor());
    addChild(nameTF);
    nameTouch_ = nameTF->on<engine::TouchEvent>(
        engine::DisplayEvent::TOUCH, [this](engine::TouchEvent& e) { onNameOrAvatarTouch(e, *nameTF); });

    powerIcon = assetsController->getImage("powerIcon");
    if (powerIcon->height() > 0) powerIcon->setScale(kPowerHeight * h / powerIcon->height());
    powerIcon->setPosition(nameX, kPowerTop * h);
    powerIcon->setTouchable(false);
    addChild(powerIcon);

    powerTF =
        userInterfaceFactory->getTF("", 0, g.powerWidth * nameW, kPowerHeight * h, false, {}, g.powerFont);
    powerTF->setColor(LOCAL_PLAYER_COLOR);
    powerTF->setHAlign(engine::HAlign::Left);
    // Placed from the icon's scaled width, so the icon has to be sized first.
    powerTF->setPosition(powerIcon->x() + g.powerOffset * powerIcon->width(), kPowerTop * h);
    addChild(powerTF);

    // Called last, when all the parts above exist and have their places.
    addDecoration(w, h);
}

// Used both when the name is built and on each commit, so the colour put back after a tap is the
// one it started with.
std::uint32_t RankingListItemRenderer::nameColor() const {
    return localPlayer_ && geometry().localNameColor ? LOCAL_PLAYER_COLOR : UserInterfaceFactory::TEXT_COLOR;
}

bool RankingListItemRenderer::isLocalPlayersRecord(const ShortPlayerInfo& info) const {
    // Without a user model or a local player no record counts as the player's own, and the buttons
    // then depend on the record's flags alone.
    return userModel && userModel->localPlayer && info.id == userModel->localPlayer->id;
}

std::string RankingListItemRenderer::avatarAddress(const ShortPlayerInfo& info) const {
    if (!info.avatar.empty() && UrlUtil::isPictureAddress(info.avatar)) return info.avatar;
    // Reached for an empty avatar and for one that is not a picture's address. Without a game
    // model the path stands alone, with no base in front.
    return (gameModel ? gameModel->staticUrl : std::string()) + DEFAULT_AVATAR_PATH;
}

void RankingListItemRenderer::showButton(BaseButton& button, bool shown) {
    FadeUtil::setShown(button, shown ? 1 : 0);
    // Set in both directions, because a press leaves the button untouchable and the row may next
    // show a record that needs it.
    button.setTouchable(shown);
}

void RankingListItemRenderer::commitData() {
    if (!nameTF) return;
    // The picture of the record shown before goes first; a late answer for it is not shown.
    playerPic->removeImage();
    // A name flashed by a tap on the record before is back in its own colour.
    engine::Juggler::main().killTweensOf(engine::Owner(nameTF));
    // Stopping the tween leaves the colour wherever it had got to, so it is written again.
    nameTF->setColor(nameColor());

    std::shared_ptr<ShortPlayerInfo> info = record();
    // False for a missing record too, so an empty row hides the rank, the icon and the power in
    // the same loop.
    const bool powerRow = info && info->rankType == POWER_RANKING;
    for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(rankingTF.get()),
                                        static_cast<engine::DisplayObject*>(powerIcon.get()),
                                        static_cast<engine::DisplayObject*>(powerTF.get())})
        part->setVisible(powerRow);
    if (!info) {
        nameTF->setText("");
        rankingTF->setText("");
        powerTF->setText("");
        showButton(*livesButton, false);
        showButton(*inviteButton, false);
        return;
    }
    const bool other = !isLocalPlayersRecord(*info);
    // Needs a row that is not a power row, while the heart needs one that is, so at most one
    // button shows. The player's own record gets neither.
    showButton(*inviteButton, other && !powerRow && info->canInvite);
    // A friend without a social id cannot be sent a request.
    showButton(*livesButton, other && powerRow && info->canRequestLife && !info->facebookId.empty());
    nameTF->setText(info->name);
    playerPic->load(avatarAddress(*info));
    rankingTF->setText(std::to_string(info->rank));
    // A period other than ALL_TIME is written as a gain: a power of 120 reads "120" for all time
    // and "+120" otherwise.
    powerTF->setText((info->rankTime == ALL_TIME ? "" : "+") + std::to_string(info->power));
}

void RankingListItemRenderer::onNameOrAvatarTouch(engine::TouchEvent& e,
                                                  const engine::DisplayObject& touched) {
    // Both the frame and the name report here, and the click is tested against the one that was
    // touched.
    if (!TouchUtil::isClick(e, touched)) return;
    std::shared_ptr<ShortPlayerInfo> info = record();
    if (!info || info->rankType != POWER_RANKING) return;
    auto& juggler = engine::Juggler::main();
    // The flash starts from the colour the name has now, which after a quick second tap may
    // already be partly changed.
    juggler.tween(nameTF, NAME_FLASH_TIME)
        .toColor(engine::DisplayProps::color(*nameTF), TAPPED_NAME_COLOR)
        .start();
    if (soundController) soundController->playSound("clickSnd");
    // The record tapped, whatever the row shows by the time the request goes.
    juggler.delayedCall(engine::Owner(weak_from_this()), PROFILE_DELAY, [dispatcher = dispatcher, info] {
        // The dispatcher and the record are captured by value and the row itself is not, so
        // reusing the row during the delay does not change whose profile is requested.
        dispatchWith(dispatcher, MainGameEvent::VIEW_PROFILE_REQ, info);
    });
}

void RankingListItemRenderer::onLifeReq() {
    std::shared_ptr<ShortPlayerInfo> info = record();
    if (!info) return;
    dispatchWith(dispatcher, MainGameEvent::SEND_SINGLE_LIVES_REQUEST, info->facebookId);
    // Touch goes off at once, not at the end of the fade, so a second press during the fade sends
    // nothing.
    livesButton->setTouchable(false);
    FadeUtil::fadeTo(livesButton, BUTTON_FADE_TIME, 0);
    // Written to the shared record, not to the row, so the button stays hidden when this record is
    // committed again, here or in another row.
    info->canRequestLife = false;
}

void RankingListItemRenderer::onInvitePressed() {
    std::shared_ptr<ShortPlayerInfo> info = record();
    if (!info) return;
    // Sends the whole record, where the life request sends only the facebookId. The local info
    // keeps the record alive for the write below, even if a listener changes the row's data.
    dispatchWith(dispatcher, MainGameEvent::INVITE_FRIEND_REQUEST, info);
    inviteButton->setTouchable(false);
    FadeUtil::fadeTo(inviteButton, BUTTON_FADE_TIME, 0);
    info->canInvite = false;
}

} // namespace game
