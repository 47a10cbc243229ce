/*
 * Draws one battle record as a list row and turns taps on it into events. initialize() builds
 * every part once with the buttons hidden, commitData() dresses those parts for the current
 * record, and tick() refreshes what changes with time, along with the button positions that depend
 * on the poke button. commitData() also stores the roles of the two choice buttons, which the
 * press callbacks read later. requested_ is shared by the status and choice buttons, so one battle
 * request from either locks both.
 */
#include "game/views/list/ActiveGameListItemRenderer.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/TimeUtil.hpp"
#include "game/utils/TouchUtil.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/PlayerAvatar.hpp"

#include <algorithm>

namespace game {
namespace {

// Marks the delayed profile request, so that commitData() can cancel it without touching other
// delayed calls of the row.
constexpr const char* kProfileTag = "profile";

// Shares of the row: the picture frame's height, the buttons' height, the margin at both ends.
constexpr double kFrameHeight = 0.8;
constexpr double kButtonHeight = 0.62;
constexpr double kMargin = 0.015;
constexpr double kStatusWidth = 0.3;
constexpr double kChoiceWidth = 0.19;
constexpr double kGap = 0.01;

} // namespace

ActiveGameListItemRenderer::ActiveGameListItemRenderer(double width, double height)
    : width_(width), height_(height) {}

ActiveGameListItemRenderer::~ActiveGameListItemRenderer() = default;

// All three services are optional. Without the battle model there is no clock and the time left
// counts as 0; without the sound controller taps are silent. The pointers are borrowed, so the
// objects behind them must outlive their use here.
void ActiveGameListItemRenderer::inject(engine::Container& c) {
    BaseListItemRenderer::inject(c);
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    sound_ = c.has<SoundController>() ? &c.get<SoundController>() : nullptr;
    gameModel_ = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

// Can be null when the row has no record; every caller tests for that before using it.
std::shared_ptr<ShortGameInfo> ActiveGameListItemRenderer::record() const {
    return data().as<ShortGameInfo>();
}

// With expiryTime 10000, serverTime 4000 and 1000 seconds since the list, 5000 are left. At 7000
// seconds since the list the sum is -1000 and the result 0.
std::int64_t ActiveGameListItemRenderer::timeLeft(const ShortGameInfo& game, const BattleModel& model) {
    std::int64_t left = game.expiryTime - model.serverTime - model.secondsSinceList();
    return std::max<std::int64_t>(left, 0);
}

// Makes a hidden, vertically centred button with an icon on its left. The caller sets x; iconOut
// hands back the icon when its texture has to change later, as for the status button.
std::shared_ptr<BaseButton> ActiveGameListItemRenderer::makeButton(const std::string& skin,
                                                                   const std::string& iconId, double width,
                                                                   std::shared_ptr<engine::Image>* iconOut) {
    // Kept in a named variable so that it lives through the getDefaultButton call below; a
    // temporary would be gone before the button is made.
    const double h = kButtonHeight * height_;
    // The label right of the icon.
    auto scope = userInterfaceFactory->labelRectScope({0.3, 0.2, 0.66, 0.6});
    auto button = userInterfaceFactory->getDefaultButton("", width, h, false, {}, skin);
    button->setLabelColor(UserInterfaceFactory::TEXT_COLOR);
    auto icon = assetsController->getImage(iconId);
    const double iconSize = 0.7 * h;
    // An icon with no height keeps scale 1 instead of dividing by zero. The height is read again
    // after scaling, to centre the icon.
    icon->setScale(icon->height() > 0 ? iconSize / icon->height() : 1);
    icon->setPosition(0.12 * h, (h - icon->height()) / 2);
    icon->setTouchable(false);
    button->addChild(icon);
    button->setY((height_ - h) / 2);
    // commitData() decides which buttons a record shows.
    button->setVisible(false);
    addChild(button);
    if (iconOut) *iconOut = icon;
    return button;
}

// Order matters here: each part is placed from the measured size of those before it, and the
// listeners come last, when all the parts they use exist.
void ActiveGameListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    // The list is not selectable: a tap beside the controls does nothing.
    setSelectsOnTap(false);
    setSize(width_, height_);
    rightEdge_ = width_ * (1 - kMargin);

    const double frameSize = kFrameHeight * height_;
    frame_ = assetsController->getImage("whiteProfileBg");
    frame_->setScale(frame_->height() > 0 ? frameSize / frame_->height() : 1);
    frame_->setPosition(kMargin * width_, (height_ - frameSize) / 2);
    addChild(frame_);
    // In a row 100 high the frame is 80 and the picture 65.6, which leaves a border of 7.2 on each
    // side.
    const double pictureSize = 0.82 * frameSize;
    picture_ = ImageLoader::create(pictureSize, pictureSize);
    picture_->setPosition(frame_->x() + (frameSize - pictureSize) / 2,
                          frame_->y() + (frameSize - pictureSize) / 2);
    // Taps on the picture thus reach the frame beneath it, which carries the touch listener.
    picture_->setTouchable(false);
    addChild(picture_);

    const double textX = frame_->x() + frameSize + 0.025 * width_;
    name_ = userInterfaceFactory->getTF("", 0, 0.34 * width_, 0.36 * height_, false, {}, "MyriadBold");
    name_->setHAlign(engine::HAlign::Left);
    name_->setPosition(textX, 0.1 * height_);
    // The name listens for taps itself, further down.
    name_->setTouchable(true);
    addChild(name_);

    powerIcon_ = assetsController->getImage("powerIcon");
    powerIcon_->setScale(powerIcon_->height() > 0 ? 0.3 * height_ / powerIcon_->height() : 1);
    powerIcon_->setPosition(textX, 0.54 * height_);
    powerIcon_->setTouchable(false);
    addChild(powerIcon_);
    power_ = userInterfaceFactory->getTF("", 0, 0.12 * width_, 0.3 * height_, false, {}, "MyriadBold");
    power_->setHAlign(engine::HAlign::Left);
    // Placed from the scaled icon's right edge; the time in turn follows the power field's box,
    // not its text, so it doesn't move when the number gets longer.
    power_->setPosition(powerIcon_->x() + powerIcon_->width() + 0.01 * width_, 0.54 * height_);
    addChild(power_);
    time_ = userInterfaceFactory->getTF("", 0, 0.14 * width_, 0.3 * height_, false, {}, "MyriadBold");
    time_->setHAlign(engine::HAlign::Left);
    time_->setPosition(power_->x() + power_->boxWidth() + 0.01 * width_, 0.54 * height_);
    addChild(time_);

    statusButton_ = makeButton("BaseButtonWhite", "battleIconWait", kStatusWidth * width_, &statusIcon_);
    // The resting place that tick() shifts from. In a row 1000 wide the right edge is 985 and the
    // button 300, so this is 685.
    statusRight_ = rightEdge_ - statusButton_->width();
    statusButton_->setX(statusRight_);
    acceptButton_ = makeButton("BaseButtonWhite", "battleIconAccept", kChoiceWidth * width_);
    // Set once, as accepting and asking for a rematch share this colour. The decline button's tint
    // depends on its role and is set in commitData().
    acceptButton_->defaultSkin()->setTint(ACCEPT_COLOR);
    declineButton_ = makeButton("BaseButtonWhite", "battleIconDecline", kChoiceWidth * width_);

    auto pokeSkin = userInterfaceFactory->getScale9Image("accordionBarInactive");
    pokeButton_ = std::make_shared<BaseButton>(pokeSkin);
    const double pokeHeight = kButtonHeight * height_;
    pokeButton_->setSize(1.3 * pokeHeight, pokeHeight);
    auto poke = assetsController->getImage("pokeIcon");
    poke->setScale(poke->height() > 0 ? 0.75 * pokeHeight / poke->height() : 1);
    poke->setPosition((1.3 * pokeHeight - poke->width()) / 2, (pokeHeight - poke->height()) / 2);
    poke->setTouchable(false);
    pokeButton_->addChild(poke);
    // Brings the button up to date before its width is read for the position on the next line.
    pokeButton_->validate();
    pokeButton_->setPosition(rightEdge_ - pokeButton_->width(), (height_ - pokeHeight) / 2);
    pokeButton_->setVisible(false);
    addChild(pokeButton_);

    separator_ = assetsController->getImage("dotSeparatorBar");
    separator_->setWidth(width_ * (1 - 2 * kMargin));
    separator_->setPosition(kMargin * width_, height_ - separator_->height());
    separator_->setTouchable(false);
    addChild(separator_);

    keep(statusButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                         [this](engine::Event&) { onStatusPressed(); }));
    // The role is read at the moment of the press, so this one listener serves whatever record the
    // row shows by then.
    keep(acceptButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                         [this](engine::Event&) { onRolePressed(acceptRole_); }));
    keep(declineButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                          [this](engine::Event&) { onRolePressed(declineRole_); }));
    keep(pokeButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                       [this](engine::Event&) { onPokePressed(); }));
    keep(name_->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                       [this](engine::TouchEvent& e) { onProfileTouch(e, *name_); }));
    keep(frame_->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH,
                                        [this](engine::TouchEvent& e) { onProfileTouch(e, *frame_); }));
    listenToClock();
}

// Called from initialize(), addedToStage() and commitData(), because the timer may not exist at
// the first attempt. The connected() test keeps these calls from subscribing twice.
void ActiveGameListItemRenderer::listenToClock() {
    if (clock_.connected() || !battleModel_ || !battleModel_->timer()) return;
    clock_ = battleModel_->timer()->onTick([this] { tick(); });
}

// Before initialize() there is nothing to do, since that method connects the clock itself.
void ActiveGameListItemRenderer::addedToStage() {
    if (isInitialized()) listenToClock();
}

// A row off the stage gets no ticks and holds no picture.
void ActiveGameListItemRenderer::removedFromStage() {
    clock_.reset();
    if (picture_) picture_->removeImage();
}

void ActiveGameListItemRenderer::commitData() {
    // Done before the record is looked at, so the last opponent's picture can't remain when the
    // new record has no opponent, or when there is no record.
    if (picture_) picture_->removeImage();
    auto game = record();
    // The lock is lifted only for a different record. A refresh of the same one, as after a poke,
    // keeps it, so a request already sent can't be sent again. shown_ is only compared, never
    // dereferenced.
    if (game.get() != shown_) {
        shown_ = game.get();
        requested_ = false;
    }
    // Whatever the last record showed is put back first.
    juggler().cancelDelayedCalls(engine::Control::owner(), kProfileTag);
    // A running colour tween from a tap on the name would paint over the colour set next.
    juggler().killTweensOf(name_);
    name_->setColor(UserInterfaceFactory::TEXT_COLOR);
    // With both roles at None, onRolePressed() ignores a press until a case below assigns them.
    acceptRole_ = declineRole_ = Role::None;
    for (const auto& part : {frame_, powerIcon_}) part->setVisible(game != nullptr);
    for (const auto& part : {name_, power_, time_}) part->setText("");
    if (!game) {
        for (const auto& button : {statusButton_, acceptButton_, declineButton_, pokeButton_})
            button->setVisible(false);
        return;
    }
    // Timer made after the row: the first list arrived meanwhile.
    listenToClock();

    // A challenge waiting for acceptance is incoming only when the player defends. If the player
    // is the attacker, the same state falls through to the status button.
    const bool incoming = game->state == BattleModel::BATTLE_WAITING_ACCEPT && !game->playerIsAttacker;
    const bool rematch = game->state == BattleModel::BATTLE_FINISHED && game->canRematch;
    acceptButton_->setVisible(incoming || rematch);
    declineButton_->setVisible(incoming || rematch);
    // Either the pair or the status button is visible, never both.
    statusButton_->setVisible(!incoming && !rematch);
    if (incoming) {
        acceptRole_ = Role::Accept;
        declineRole_ = Role::Decline;
        acceptButton_->setLabelText(localeController->getString("Accept"));
        declineButton_->setLabelText(localeController->getString("Decline"));
        declineButton_->defaultSkin()->setTint(DECLINE_COLOR);
    } else if (rematch) {
        acceptRole_ = Role::Rematch;
        // The second button has a different job here: it opens the finished battle, so it loses
        // the colour of a refusal.
        declineRole_ = Role::Open;
        acceptButton_->setLabelText(localeController->getString("LOC_Rematch"));
        declineButton_->setLabelText(localeController->getString("GameState_2"));
        declineButton_->defaultSkin()->setTint(ACCEPT_COLOR);
    } else {
        statusIconId_ = game->state == BattleModel::BATTLE_WAITING_OPPONENT ? "battleIconWait"
                        : game->state == BattleModel::BATTLE_USER_TURN      ? "battleIconAccept"
                                                                            : "battleIconRematch";
        // If there is no asset manager or no such texture, the icon keeps the one it has.
        if (auto texture = assetsController->assetManager
                               ? assetsController->assetManager->getTexture(statusIconId_)
                               : nullptr)
            statusIcon_->setTexture(texture);
    }
    // Applied on each commit, so a refresh of the same record leaves the buttons locked after a
    // request, while a new record unlocks them.
    setRequestButtonsTouchable(!requested_);

    const std::uint32_t stateColor = BattleModel::getStateColor(game->state);
    frame_->setTint(stateColor);
    statusButton_->defaultSkin()->setTint(stateColor);

    const auto& opponent = game->opponent;
    name_->setText(opponent ? opponent->name : "");
    power_->setText(opponent ? std::to_string(opponent->power) : "");
    statusButton_->setLabelText(localeController->getString("GameState_" + std::to_string(game->state)));
    // The picture was removed above, so without an opponent the frame stays empty.
    if (opponent)
        picture_->load(PlayerAvatar::usableAvatarURL(opponent->avatar, gameModel_,
                                                     "battle opponent " + std::to_string(opponent->id)));
    // Sets the time, the poke button and the button positions at once, without waiting for the
    // next second of the clock.
    tick();
}

// Runs on each clock tick and at the end of commitData(). The test of time_ covers a call before
// initialize() has made the parts.
void ActiveGameListItemRenderer::tick() {
    auto game = record();
    if (!game || !time_) return;
    const std::int64_t left = battleModel_ ? timeLeft(*game, *battleModel_) : 0;
    // Exactly 86400 seconds is still shown and 86401 is not; 14400 is already in the low-time
    // colour and 14401 is not.
    time_->setVisible(left <= TIME_SHOWN_UP_TO);
    time_->setColor(left <= LOW_TIME ? LOW_TIME_COLOR : UserInterfaceFactory::TEXT_COLOR);
    time_->setText(TimeUtil::secondsToHM(left));

    const bool poke = game->canPoke && (game->state == BattleModel::BATTLE_WAITING_OPPONENT ||
                                        game->state == BattleModel::BATTLE_WAITING_ACCEPT);
    // This makes the button touchable again on every tick while canPoke holds, so clearing canPoke
    // is what really ends poking; the touch lock in onPokePressed() alone would last one tick.
    pokeButton_->setVisible(poke);
    pokeButton_->setTouchable(poke);
    // In a row of 1000 by 100 the poke button is 80.6 wide and the gap 10, so the shift is 90.6.
    // The status button moves from 685 to 594.4; the decline button, 190 wide, goes to 704.4 and
    // the accept button to 504.4. Without a poke button the shift is 0 and they return to the
    // right edge.
    const double shift = poke ? pokeButton_->width() + kGap * width_ : 0;
    statusButton_->setX(statusRight_ - shift);
    declineButton_->setX(rightEdge_ - declineButton_->width() - shift);
    acceptButton_->setX(declineButton_->x() - kGap * width_ - acceptButton_->width());
}

// The poke button is left out, as its touch state follows canPoke and not the battle request.
void ActiveGameListItemRenderer::setRequestButtonsTouchable(bool on) {
    for (const auto& button : {statusButton_, acceptButton_, declineButton_}) button->setTouchable(on);
}

void ActiveGameListItemRenderer::onRolePressed(Role role) {
    auto game = record();
    if (!game || requested_ || role == Role::None) return;
    // Must come before requested_ is set, because onStatusPressed() tests that flag and would
    // return without sending.
    if (role == Role::Open) return onStatusPressed();
    // Set before the event goes out, so a listener that refreshes the row or causes another press
    // already finds it locked.
    requested_ = true;
    setRequestButtonsTouchable(false);
    // None and Open have returned above, so the last case can only be Rematch.
    const char* type = role == Role::Accept    ? BattleEvent::ACCEPT_BATTLE_REQUEST
                       : role == Role::Decline ? BattleEvent::REJECT_BATTLE_REQUEST
                                               : BattleEvent::REQUEST_REMATCH_FROM_GAMELIST;
    // A listener may drop the list's reference to this row during the dispatch; this one keeps it
    // alive until the method returns.
    auto keepAlive = shared_from_this();
    BattleEvent event(type, game);
    dispatcher->dispatchEvent(event);
}

// Serves both the status button and the choice button with the Open role, under the same lock as
// the other battle requests.
void ActiveGameListItemRenderer::onStatusPressed() {
    auto game = record();
    if (!game || requested_) return;
    requested_ = true;
    setRequestButtonsTouchable(false);
    auto keepAlive = shared_from_this();
    BattleEvent event(BattleEvent::LOAD_BATTLE_REQUEST, game);
    dispatcher->dispatchEvent(event);
}

// Independent of requested_: a poke neither needs nor sets the battle request lock.
void ActiveGameListItemRenderer::onPokePressed() {
    auto game = record();
    if (!game || !game->canPoke) return;
    pokeButton_->setTouchable(false);
    auto keepAlive = shared_from_this();
    SocialEvent event(SocialEvent::POKE_OPPONENT, nullptr, nullptr, game);
    dispatcher->dispatchEvent(event);
    // Cleared after the dispatch, so listeners still see the record as it was when pressed. The
    // refresh then hides the button and lets the others slide back to the right.
    game->canPoke = false;
    refreshData();
}

// Shared by the name and the frame; target is the one whose listener fired, and only a completed
// click on it counts.
void ActiveGameListItemRenderer::onProfileTouch(engine::TouchEvent& e, const engine::DisplayObject& target) {
    if (!TouchUtil::isClick(e, target)) return;
    auto game = record();
    if (!game || !game->opponent) return;
    // The name changes colour over the same time that the request is delayed, so the tap is seen
    // before the profile is asked for. If commitData() runs in between, it cancels the call and
    // restores the colour.
    juggler()
        .tween(name_, PROFILE_DELAY)
        .toColor(engine::DisplayProps::color(*name_), NAME_TAP_COLOR)
        .start();
    if (sound_) sound_->playSound("clickSnd");
    // Captured by the callback, so the request names the opponent who was tapped even if the
    // record's field changes during the delay.
    std::shared_ptr<ShortPlayerInfo> opponent = game->opponent;
    juggler().delayedCall(
        engine::Control::owner(), PROFILE_DELAY,
        [this, opponent] {
            MainGameEvent event(MainGameEvent::VIEW_PROFILE_REQ, false, opponent);
            dispatcher->dispatchEvent(event);
        },
        kProfileTag);
}

void ActiveGameListItemRenderer::destroy() {
    if (isDestroyed()) return;
    clock_.reset();
    // The buttons are null if the row is destroyed before initialize(), hence the test. The clock
    // is dropped first, so no tick reaches parts that are being taken down.
    for (const auto& button : {statusButton_, acceptButton_, declineButton_, pokeButton_})
        if (button) button->destroy();
    BaseListItemRenderer::destroy();
}

} // namespace game
