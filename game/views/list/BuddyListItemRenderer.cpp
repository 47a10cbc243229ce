/*
 * Builds a friend row once in initialize() and refills the same parts in commitData() for each
 * record the row is given. Both buttons lie on the same spot at the right end, and isIngameFriend
 * decides which of them shows. Their triggers lead to onChallenge() and onInvite(), which read the
 * record anew and send it in an event. An invite also changes the record itself, so the row is
 * refreshed afterwards.
 */
#include "game/views/list/BuddyListItemRenderer.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/PlayerAvatar.hpp"

namespace game {
namespace {

// The heights are shares of the row's height; kButtonWidth and kMargin are shares of its width.
constexpr double kFrameHeight = 0.8;
constexpr double kButtonHeight = 0.62;
constexpr double kButtonWidth = 0.3;
constexpr double kMargin = 0.015;
constexpr double kSentAlpha = 0.5;

} // namespace

BuddyListItemRenderer::BuddyListItemRenderer(double width, double height) : width_(width), height_(height) {}

BuddyListItemRenderer::~BuddyListItemRenderer() = default;

void BuddyListItemRenderer::inject(engine::Container& c) {
    BaseListItemRenderer::inject(c);
    // GameModel is optional, unlike the services the base fetches without asking has(); a null
    // pointer is passed on to usableAvatarURL().
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

// Callers must check the result for null, which commitData() shows as an empty row.
std::shared_ptr<ShortPlayerInfo> BuddyListItemRenderer::record() const {
    return data().as<ShortPlayerInfo>();
}

// Returns a button that is already a child of the row but hidden, so nothing shows at the right
// end until commitData() picks one.
std::shared_ptr<BaseButton> BuddyListItemRenderer::makeButton(const std::string& skin,
                                                              const std::string& iconId) {
    const double w = kButtonWidth * width_, h = kButtonHeight * height_;
    // Held in a named variable so that it lasts through the getDefaultButton() call; an unnamed
    // temporary would end with this statement.
    auto scope = userInterfaceFactory->labelRectScope({0.3, 0.2, 0.66, 0.6});
    auto button = userInterfaceFactory->getDefaultButton("", w, h, false, {}, skin);
    auto icon = assetsController->getImage(iconId);
    // Brings the icon to 70 percent of the button's height, and the check avoids a division by
    // zero. The scale must come before the position, which reads the scaled height: in a button
    // 100 high, an icon of 50 gets scale 1.4, becomes 70 high and sits at y 15.
    icon->setScale(icon->height() > 0 ? 0.7 * h / icon->height() : 1);
    icon->setPosition(0.12 * h, (h - icon->height()) / 2);
    icon->setTouchable(false);
    button->addChild(icon);
    // The right edge stops one margin short of the row's end: in a row 1000 wide the button is 300
    // wide and starts at 685.
    button->setPosition(width_ * (1 - kMargin) - w, (height_ - h) / 2);
    button->setVisible(false);
    addChild(button);
    return button;
}

void BuddyListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    // The list is not selectable: a tap beside the buttons does nothing.
    setSelectsOnTap(false);
    setSize(width_, height_);

    const double frameSize = kFrameHeight * height_;
    frame_ = assetsController->getImage("profilePicBg");
    frame_->setScale(frame_->height() > 0 ? frameSize / frame_->height() : 1);
    frame_->setPosition(kMargin * width_, (height_ - frameSize) / 2);
    frame_->setTouchable(false);
    addChild(frame_);
    // In a row 100 high the frame is 80 high, so the picture is 65.6 on a side and sits 7.2 inside
    // the frame.
    const double pictureSize = 0.82 * frameSize;
    picture_ = ImageLoader::create(pictureSize, pictureSize);
    picture_->setPosition(frame_->x() + (frameSize - pictureSize) / 2,
                          frame_->y() + (frameSize - pictureSize) / 2);
    picture_->setTouchable(false);
    addChild(picture_);

    // Name and power line share this left edge. A row 1000 wide and 100 high gives 15 + 80 + 25 =
    // 120, taking the frame to be as wide as it is high.
    const double textX = frame_->x() + frameSize + 0.025 * width_;
    name_ = userInterfaceFactory->getTF("", 0, 0.4 * width_, 0.36 * height_, false, {}, "MyriadBold");
    name_->setHAlign(engine::HAlign::Left);
    name_->setPosition(textX, 0.1 * height_);
    addChild(name_);
    powerIcon_ = assetsController->getImage("powerIcon");
    powerIcon_->setScale(powerIcon_->height() > 0 ? 0.3 * height_ / powerIcon_->height() : 1);
    powerIcon_->setPosition(textX, 0.54 * height_);
    powerIcon_->setTouchable(false);
    addChild(powerIcon_);
    power_ = userInterfaceFactory->getTF("", 0, 0.2 * width_, 0.3 * height_, false, {}, "MyriadBold");
    power_->setHAlign(engine::HAlign::Left);
    // Reads the icon's position and scaled width, so the icon must be scaled and placed first.
    power_->setPosition(powerIcon_->x() + powerIcon_->width() + 0.01 * width_, 0.54 * height_);
    addChild(power_);

    challengeButton_ = makeButton("AnswerInputBg", "whitePowerIcon");
    challengeButton_->setLabelText(localeController->getString("LOC_Challenge"));
    inviteButton_ = makeButton("BaseButtonBlue", "coinBig");

    separator_ = assetsController->getImage("dotSeparatorBar");
    separator_->setWidth(width_ * (1 - 2 * kMargin));
    separator_->setPosition(kMargin * width_, height_ - separator_->height());
    separator_->setTouchable(false);
    addChild(separator_);

    // The lambdas capture a plain this, so they may run only while the row exists.
    keep(challengeButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                            [this](engine::Event&) { onChallenge(); }));
    keep(
        inviteButton_->addEventListener(engine::KitEvent::TRIGGERED, [this](engine::Event&) { onInvite(); }));
}

void BuddyListItemRenderer::removedFromStage() {
    // The check covers a row that leaves the stage before initialize() has made the picture.
    if (picture_) picture_->removeImage();
}

void BuddyListItemRenderer::commitData() {
    // Done before the record is looked at, so a reused row shows the former friend's picture
    // neither while the next one loads nor when there is no record.
    if (picture_) picture_->removeImage();
    auto friendRecord = record();
    frame_->setVisible(friendRecord != nullptr);
    powerIcon_->setVisible(friendRecord != nullptr);
    if (!friendRecord) {
        name_->setText("");
        power_->setText("");
        challengeButton_->setVisible(false);
        inviteButton_->setVisible(false);
        return;
    }
    name_->setText(friendRecord->name);
    power_->setText(std::to_string(friendRecord->power));
    picture_->load(
        PlayerAvatar::usableAvatarURL(friendRecord->avatar, gameModel_, "friend " + friendRecord->name));
    challengeButton_->setVisible(friendRecord->isIngameFriend);
    challengeButton_->setTouchable(friendRecord->isIngameFriend);
    inviteButton_->setVisible(!friendRecord->isIngameFriend);
    // Touch needs an open invite and a friend outside the game. Alpha and label look at canInvite
    // alone, as the button is hidden for friends in the game.
    const bool canInvite = friendRecord->canInvite && !friendRecord->isIngameFriend;
    inviteButton_->setTouchable(canInvite);
    inviteButton_->setAlpha(friendRecord->canInvite ? 1 : kSentAlpha);
    inviteButton_->setLabelText(
        localeController->getString(friendRecord->canInvite ? "LOC_Invite" : "LOC_InviteSent"));
}

void BuddyListItemRenderer::onChallenge() {
    auto friendRecord = record();
    // The record is checked again because it may have changed since the row was last filled.
    if (!friendRecord || !friendRecord->isIngameFriend) return;
    // A listener may drop the row from its list; this reference keeps it alive until the dispatch
    // returns.
    auto keepAlive = shared_from_this();
    MainGameEvent event(MainGameEvent::BATTLE_CHALLENGE_REQUEST, false, friendRecord);
    dispatcher->dispatchEvent(event);
}

void BuddyListItemRenderer::onInvite() {
    auto friendRecord = record();
    if (!friendRecord || !friendRecord->canInvite || friendRecord->isIngameFriend) return;
    // Turned off before the event goes out, so a tap during the dispatch cannot send a second
    // invite.
    inviteButton_->setTouchable(false);
    auto keepAlive = shared_from_this();
    MainGameEvent event(MainGameEvent::INVITE_FRIEND_REQUEST, false, friendRecord);
    dispatcher->dispatchEvent(event);
    // Written after the dispatch, so listeners still find canInvite true. The local pointer makes
    // sure that the invited friend's record is changed, even if a listener gives the row other
    // data.
    friendRecord->canInvite = false;
    refreshData();
}

void BuddyListItemRenderer::destroy() {
    // A second call does nothing, so the buttons are not destroyed twice.
    if (isDestroyed()) return;
    if (challengeButton_) challengeButton_->destroy();
    if (inviteButton_) inviteButton_->destroy();
    BaseListItemRenderer::destroy();
}

} // namespace game
