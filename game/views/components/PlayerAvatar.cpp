/*
 * Draws a player's portrait by scaling one background image to the asked size and placing picture
 * and texts as fractions of that image's measured width and height. Each draw method first checks
 * the services, then repairs the player's picture address, since addPicture() loads whatever
 * address the record holds at that moment. The lobby seat is the look that changes after drawing:
 * it moves between an empty state with a blinking caption and an occupied one, through
 * setLobbyPlayer() and clear(). The looks share the same member pointers, so a null pointer or a
 * flag tells later calls which parts exist.
 */
#include "game/views/components/PlayerAvatar.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/ImageLoader.hpp"

#include <string>

namespace game {
namespace {

constexpr const char* kWhere = "PlayerAvatar";
constexpr const char* kSearching = "Searching";

} // namespace

PlayerAvatar::PlayerAvatar(std::shared_ptr<Player> player) : player_(std::move(player)) {}

// The game model is optional: without one the pointer stays null, and the address helpers below
// accept that.
void PlayerAvatar::inject(engine::Container& c) {
    BaseComponent::inject(c);
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

std::int64_t PlayerAvatar::playerId() const {
    return player_ ? player_->id : 0;
}

// For "  Anna Lee" start is 2 and end is 6, which gives "Anna". An empty name or one made of
// spaces gives an empty string.
std::string PlayerAvatar::firstName(const std::string& name) {
    size_t start = name.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    size_t end = name.find(' ', start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Without a model the result is the bare path, with no server in front.
std::string PlayerAvatar::defaultAvatarURL(const GameModel* model) {
    return (model ? model->staticUrl : std::string()) + DEFAULT_AVATAR_PATH;
}

void PlayerAvatar::applyDefaultAvatar(Player& player, const GameModel* model) {
    player.avatarURL = usableAvatarURL(player.avatarURL, model, "player " + std::to_string(player.id));
}

// An empty address is an ordinary case and is replaced without a report of its own; only a
// non-empty, unusable one is reported with its owner.
std::string PlayerAvatar::usableAvatarURL(const std::string& address, const GameModel* model,
                                          const std::string& whose) {
    if (!address.empty() && UrlUtil::isPictureAddress(address)) return address;
    if (!address.empty())
        engine::reportError(kWhere, "the picture address of " + whose +
                                        " is not an http or https address of at most " +
                                        std::to_string(UrlUtil::MAX_PICTURE_ADDRESS) +
                                        " characters; showing the default avatar");
    if (!model) engine::reportError(kWhere, "no game model: the default avatar has no server address");
    return defaultAvatarURL(model);
}

// The game model is not part of this check, because drawing can go on without it. The argument
// names the calling method in the report.
bool PlayerAvatar::ready(const char* what) const {
    if (uiFactory && assetsController && layout && locale) return true;
    engine::reportError(kWhere, std::string(what) + " before the services were injected; nothing drawn");
    return false;
}

// The index is capped at the number of children, so a too large one means on top. Without a player
// the loader is still placed but stays empty. Callers run applyDefaultAvatar() first, because the
// address is read here.
void PlayerAvatar::addPicture(double x, double y, double width, double height, size_t index) {
    picture_ = ImageLoader::create(width, height);
    picture_->setPosition(x, y);
    picture_->setTouchable(false);
    addChildAt(picture_, std::min(index, numChildren()));
    if (player_) picture_->load(player_->avatarURL);
}

void PlayerAvatar::addPicture(double x, double y, double width, double height) {
    addPicture(x, y, width, height, numChildren());
}

// Must run after the parts are added, since the pivot comes from the bounds of what is drawn. With
// bounds starting at y = 0, 200 high, a share of 0.95 puts the pivot at y = 190, in the horizontal
// middle. Setting the avatar's position then places that point.
void PlayerAvatar::setPivotToBottom(double share) {
    engine::Rectangle drawn = getBounds(this);
    setPivotX(drawn.x + drawn.width / 2);
    setPivotY(drawn.y + drawn.height * share);
}

// ---- panel portrait -------------------------------------------------------------------------

void PlayerAvatar::drawDefault(double width, bool pointsVisible, bool nameVisible, double tfWidth,
                               double tfHeight) {
    if (!ready("drawDefault")) return;
    if (player_) applyDefaultAvatar(*player_, gameModel);
    frame_ =
        assetsController->getImage(pointsVisible ? "playerPanelPortraitBg" : "playerPanelPortraitBgNoPts");
    if (player_) frame_->setTint(player_->color);
    // Scaled before w and h are read, because every offset and text size below is a fraction of
    // them.
    layout->proportionWidthScale(*frame_, {}, width);
    const double w = frame_->width(), h = frame_->height();
    addChild(frame_);
    addPicture(0.107 * w, 0.118 * h, 0.777 * w, 0.777 * w, 0); // beneath the frame

    // Created even when the points are not to be seen, so that updatePoints() has a field to write
    // to.
    pointsTF_ = uiFactory->getTF(player_ ? std::to_string(player_->conquestPoints) : "", 0.25 * h, 0.7777 * w,
                                 0.3 * h, false, {}, "MyriadBoldCond");
    pointsTF_->setColor(0x000000);
    pointsTF_->setAlpha(0.7);
    pointsTF_->setPosition(0.107 * w, 0.65 * h);
    pointsTF_->setVisible(pointsVisible);
    addChild(pointsTF_);
    // Tells this look from the results shield, which fills pointsTF_ too but must not react to
    // updatePoints().
    drawnDefault_ = true;

    if (nameVisible) {
        nameTF_ = uiFactory->getTF(player_ ? firstName(player_->name) : "", 0.32 * h * tfHeight, w * tfWidth,
                                   0.35 * h * tfHeight, false, {}, "MyriadBoldCond");
        if (player_) nameTF_->setColor(player_->color);
        // Centres the name box under the frame even if it is wider: with w = 100 and tfWidth = 1.2
        // it starts at -10 and overhangs by 10 on both sides.
        nameTF_->setPosition((w - nameTF_->width()) / 2, 0.95 * h);
        addChild(nameTF_);
        nameShadow_ = uiFactory->addShadow(*nameTF_, 0.2);
    }
    setPivotToBottom(0.95);
}

void PlayerAvatar::updatePoints() {
    if (!drawnDefault_ || !pointsTF_ || !player_) return;
    pointsTF_->setText(std::to_string(player_->conquestPoints));
}

// ---- profile portrait -----------------------------------------------------------------------

void PlayerAvatar::fitPortraitFrame(double heightPercent) {
    frame_ = assetsController->getImage("profilePicBg");
    layout->proportionHeightScale(*frame_, {}, heightPercent);
}

void PlayerAvatar::drawProfile(double defHeight) {
    if (!ready("drawProfile")) return;
    if (player_) applyDefaultAvatar(*player_, gameModel);
    fitPortraitFrame(defHeight);
    const double w = frame_->width(), h = frame_->height();
    addChild(frame_);
    // A square with a margin of a sixth of the width: for w = 120 it starts at x = 20 and is 80
    // wide and high.
    addPicture(0.1667 * w, 0.1667 * h, 0.6667 * w, 0.6667 * w); // above the frame
}

// ---- lobby seat -----------------------------------------------------------------------------

void PlayerAvatar::drawLobbyBackground(double avatarHeight) {
    if (!ready("drawLobbyBackground")) return;
    // Kept so that a player who sits down later gets a frame of the same height as the seat.
    seatHeight_ = avatarHeight;
    seat_ = assetsController->getImage("lobbyAvatarBg");
    layout->proportionHeightScale(*seat_, {}, avatarHeight);
    const double w = seat_->width(), h = seat_->height();
    addChild(seat_);
    nameTF_ = uiFactory->getTF(locale->getString(kSearching), 0.32 * h, w, 0.35 * h, false, {}, "Myriad");
    nameTF_->setPosition(0, 0.95 * h);
    addChild(nameTF_);
    // Only the avatar's own removal counts; an event whose target is another object leaves the
    // blink running.
    leftStage_ = addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event& e) {
        if (e.target() == this) stopBlink();
    });
    startBlink();
}

void PlayerAvatar::setLobbyPlayer(std::shared_ptr<Player> player) {
    if (!seat_ || !nameTF_) {
        engine::reportError(kWhere, "setLobbyPlayer on an avatar that is not a seat; ignored");
        return;
    }
    // The previous player's parts go first. This has to come before player_ is assigned, because
    // clear() resets that pointer.
    if (frame_ || picture_) clear();
    player_ = std::move(player);
    if (!player_) {
        clear();
        return;
    }
    applyDefaultAvatar(*player_, gameModel);
    fitPortraitFrame(seatHeight_);
    const double w = frame_->width(), h = frame_->height();
    // Centres the frame on the seat: a seat 120 wide and a frame 100 wide give x = 10.
    frame_->setX((seat_->width() - w) / 2);
    // Inserting by index keeps the order seat, frame, picture, caption, so the caption added
    // earlier stays on top.
    addChildAt(frame_, childIndex(seat_.get()) + 1);
    addPicture(frame_->x() + 0.1667 * w, 0.1667 * h, 0.6667 * w, 0.6667 * w, childIndex(frame_.get()) + 1);
    // The blink ends before the caption is set; a running tween would go on changing the alpha
    // that showCaption() restores. The seat shows the full name, not just the first one.
    stopBlink();
    showCaption(player_->name);
}

// Works on an already empty seat too: the caption is set again and the blink restarts.
void PlayerAvatar::clear() {
    player_.reset();
    if (picture_) {
        picture_->removeFromParent(true);
        picture_.reset();
    }
    if (frame_) {
        frame_->removeFromParent(true);
        frame_.reset();
    }
    // The other looks end here, having lost their player, picture and frame but not their texts.
    if (!seat_ || !nameTF_ || !locale) return;
    showCaption(locale->getString(kSearching));
    startBlink();
}

// Full alpha is restored because a stopped blink leaves the text at whatever alpha it had reached.
void PlayerAvatar::showCaption(const std::string& text) {
    nameTF_->setText(text);
    nameTF_->setAlpha(1);
    nameTF_->setVisible(true);
}

// Any earlier tween is stopped first, so two never run on the same caption. Each fade takes
// BLINK_TIME and then runs backwards, so one full blink lasts 1 s; it repeats until stopBlink().
void PlayerAvatar::startBlink() {
    if (!nameTF_) return;
    stopBlink();
    blinking_ = true;
    engine::Juggler::main()
        .tween(nameTF_, BLINK_TIME)
        .to(engine::DisplayProps::alpha(*nameTF_), 0)
        .repeat(-1)
        .yoyo()
        .start();
}

void PlayerAvatar::stopBlink() {
    blinking_ = false;
    if (nameTF_) engine::Juggler::main().killTweensOf(nameTF_);
}

// ---- results shield -------------------------------------------------------------------------

void PlayerAvatar::drawConquestRanking(double width, std::uint32_t color) {
    if (!ready("drawConquestRanking")) return;
    if (player_) applyDefaultAvatar(*player_, gameModel);
    frame_ = assetsController->getImage("ShieldAvatarBg");
    frame_->setTint(color);
    layout->proportionWidthScale(*frame_, {}, width);
    const double w = frame_->width(), h = frame_->height();

    nameTF_ = uiFactory->getTF(player_ ? firstName(player_->name) : "", 0.3 * h, w, 0.35 * h, false, {},
                               "MyriadBold");
    // Keeps the low 24 bits: 0xFF336699 becomes 0x336699.
    nameTF_->setColor(color & 0xFFFFFF);
    nameTF_->setPosition(0, 0);
    // The name takes the top strip, so frame, picture and points all move down by its height. With
    // h = 100 and a name 35 high, the picture starts at y = 13 + 35 = 48.
    const double nameHeight = nameTF_->height();

    frame_->setY(nameHeight);
    addChild(frame_);
    addPicture(0.128 * w, 0.13 * h + nameHeight, 0.736 * w, 0.667 * w, 0); // beneath the frame

    pointsTF_ = uiFactory->getTF(player_ ? std::to_string(player_->conquestPoints) : "", 0.15 * h, 0.752 * w,
                                 0.188 * h, false, {}, "MyriadBold");
    pointsTF_->setColor(0x333333);
    pointsTF_->setPosition(0.12 * w, 0.667 * h + nameHeight);
    addChild(pointsTF_);

    addChild(nameTF_);
    nameShadow_ = uiFactory->addShadow(*nameTF_);
    setPivotToBottom(1);
}

void PlayerAvatar::destroy() {
    if (isDestroyed()) return;
    // Needs nameTF_ to find the tween, so it precedes the resets below. clear() would not do here,
    // as it starts the blink again on a seat.
    stopBlink();
    leftStage_.reset();
    if (picture_) picture_->removeImage();
    frame_.reset();
    picture_.reset();
    pointsTF_.reset();
    nameTF_.reset();
    nameShadow_.reset();
    seat_.reset();
    BaseComponent::destroy();
}

} // namespace game
