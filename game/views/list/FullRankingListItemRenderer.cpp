/*
 * Lays a ranking row out in percentage columns and fills it by the record's rankType. initialize()
 * builds the parts once, with a hidden flag for each supported language and both icons, so that
 * commitData() only has to switch visibility, text, colour and picture. A tap on the name or frame
 * starts a colour tween and a delayed event in onNameOrAvatarTouch(); the next commitData() stops
 * that tween and restores the colour. Without localeController the row still works, but has no
 * flags and no translated words.
 */
#include "game/views/list/FullRankingListItemRenderer.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayEvent.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/TouchEvent.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/RankingController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/TouchUtil.hpp"
#include "game/utils/UrlUtil.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/PlayerAvatar.hpp"

namespace game {
namespace {

// Column edges in percent of the row's width.
constexpr double kRankLeft = 0, kRankRight = 12;
constexpr double kFrameLeft = 12, kFrameRight = 20;
constexpr double kNameLeft = 20, kNameRight = 55;
constexpr double kFlagLeft = 55, kFlagRight = 65;
constexpr double kDescriptionLeft = 65, kDescriptionRight = 77;
constexpr double kIconLeft = 77, kIconRight = 83;
constexpr double kValueLeft = 83, kValueRight = 95;
// Taken off at both the left and the right edge of a text column.
constexpr double kGap = 0.01; // of the row's width, inside each column
constexpr double kBackgroundAlpha = 0.5;

} // namespace

// modifyBg fixes the look for the row's whole life: true gives TEXT_COLOR and bands on odd ranks,
// false gives OWN_ROW_TEXT_COLOR and no bands.
FullRankingListItemRenderer::FullRankingListItemRenderer(bool modifyBg) : modifyBg(modifyBg) {}

void FullRankingListItemRenderer::inject(engine::Container& c) {
    BaseListItemRenderer::inject(c);
    // May stay null; it is only passed on to defaultAvatarURL().
    gameModel = c.has<GameModel>() ? &c.get<GameModel>() : nullptr;
}

std::shared_ptr<engine::TextField> FullRankingListItemRenderer::makeText(double left, double right,
                                                                         const std::string& font,
                                                                         engine::HAlign align) {
    // Turns percent edges into units and takes the gap off each side. For the name column, 20 to
    // 55, a row 1000 wide gives x 210 and width 330, so the text ends at 540, ten short of the
    // flag column.
    const double x = rowWidth_ * (left / 100 + kGap);
    const double w = rowWidth_ * ((right - left) / 100 - 2 * kGap);
    const double h = rowHeight_ * TEXT_HEIGHT_MODIFIER;
    auto tf = userInterfaceFactory->getTF("", 0, w, h, false, {}, font);
    tf->setHAlign(align);
    tf->setColor(textColor());
    tf->setPosition(x, (rowHeight_ - h) / 2);
    addChild(tf);
    return tf;
}

void FullRankingListItemRenderer::initialize() {
    BaseListItemRenderer::initialize();
    if (!layout || !userInterfaceFactory || !assetsController) return; // not under the root
    // Both sizes must be set before the first makeText() call, which computes its box from them.
    rowWidth_ = layout->relWidth(RANKING_WIDTH);
    rowHeight_ = layout->relHeight(RANKING_HEIGHT);
    setWidth(rowWidth_);
    setHeight(rowHeight_);

    // Added first so that it lies behind the other parts.
    background_ = userInterfaceFactory->getScale9Image("rankingRowBg");
    background_->setWidth(rowWidth_);
    background_->setHeight(rowHeight_);
    background_->setAlpha(kBackgroundAlpha);
    background_->setTouchable(false);
    background_->setVisible(false);
    addChild(background_);

    rankTF_ = makeText(kRankLeft, kRankRight, "MyriadBold", engine::HAlign::Center);

    const double pictureSize = rowHeight_ * IMAGE_HEIGHT_MODIFIER;
    const double frameSize = rowHeight_ * BASE_HEIGHT_MODIFIER;
    // The sum of two percentages over 200 is the column's middle as a share: (12 + 20) / 200 =
    // 0.16. In a row 1000 by 100 the frame is 90 wide and starts at 160 - 45 = 115, and the
    // picture, 70 wide, starts at 125.
    const double frameX = rowWidth_ * (kFrameLeft + kFrameRight) / 200 - frameSize / 2;
    frame_ = assetsController->getImage("profilePicBg");
    frame_->setWidth(frameSize);
    frame_->setHeight(frameSize);
    frame_->setPosition(frameX, (rowHeight_ - frameSize) / 2);
    addChild(frame_);
    avatar_ = ImageLoader::create(pictureSize, pictureSize);
    avatar_->setPosition(frameX + (frameSize - pictureSize) / 2, (rowHeight_ - pictureSize) / 2);
    // The picture covers the middle of the frame; being untouchable, it lets taps through to the
    // frame, which has the listener.
    avatar_->setTouchable(false);
    addChild(avatar_);

    nameTF_ = makeText(kNameLeft, kNameRight, "Myriad", engine::HAlign::Left);
    nameTF_->setTouchable(true);

    // One flag for each language offered; a country among none of them shows none.
    const double flagHeight = rowHeight_ * TEXT_HEIGHT_MODIFIER;
    // Without the controller flags_ stays empty, which commitData() and shownFlag() handle as a
    // row with no flag.
    if (localeController) {
        for (const std::string& code : localeController->localesSupported()) {
            auto flag = assetsController->getImage("flag_" + code);
            layout->putInRect(*flag,
                              engine::Rectangle{rowWidth_ * kFlagLeft / 100, (rowHeight_ - flagHeight) / 2,
                                                rowWidth_ * (kFlagRight - kFlagLeft) / 100, flagHeight},
                              {}, false);
            flag->setTouchable(false);
            flag->setVisible(false);
            addChild(flag);
            flags_[code] = flag;
        }
    }

    descriptionTF_ = makeText(kDescriptionLeft, kDescriptionRight, "MyriadBold", engine::HAlign::Right);
    // Loops over the addresses of the two members, so that *icon fills the member itself. Both
    // icons get the same rectangle because at most one is shown at a time.
    for (auto* icon : {&coinIcon_, &powerIcon_}) {
        *icon = assetsController->getImage(icon == &coinIcon_ ? "coin" : "powerIcon");
        layout->putInRect(**icon,
                          engine::Rectangle{rowWidth_ * kIconLeft / 100, (rowHeight_ - flagHeight) / 2,
                                            rowWidth_ * (kIconRight - kIconLeft) / 100, flagHeight},
                          {}, false);
        (*icon)->setTouchable(false);
        (*icon)->setVisible(false);
        addChild(*icon);
    }
    valueTF_ = makeText(kValueLeft, kValueRight, "MyriadBold", engine::HAlign::Left);

    // A shared pointer in the lambdas would form a cycle, since the row owns the parts that hold
    // the listeners. The weak one avoids that, and locking it keeps the row alive while the
    // handler runs.
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    nameTouch_ =
        nameTF_->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this, weak](engine::TouchEvent& e) {
            if (auto self = weak.lock()) onNameOrAvatarTouch(e, *nameTF_);
        });
    frameTouch_ =
        frame_->on<engine::TouchEvent>(engine::DisplayEvent::TOUCH, [this, weak](engine::TouchEvent& e) {
            if (auto self = weak.lock()) onNameOrAvatarTouch(e, *frame_);
        });
}

std::string FullRankingListItemRenderer::avatarAddress(const ShortPlayerInfo& info) const {
    // An empty avatar, or one that is not a picture address, falls back to the default picture, so
    // a row with a record always has an address to load.
    if (!info.avatar.empty() && UrlUtil::isPictureAddress(info.avatar)) return info.avatar;
    return PlayerAvatar::defaultAvatarURL(gameModel);
}

std::string FullRankingListItemRenderer::separator() const {
    return NumberFormat::groupSeparator(localeController ? localeController->currentLocale() : "");
}

std::shared_ptr<engine::Image> FullRankingListItemRenderer::shownFlag() const {
    // commitData() shows only the flag whose key equals the country, and keys are unique, so the
    // first visible flag is the only one.
    for (const auto& [code, flag] : flags_)
        if (flag->visible()) return flag;
    return nullptr;
}

void FullRankingListItemRenderer::commitData() {
    // Null when initialize() returned early; in that case none of the parts exist.
    if (!nameTF_) return;
    auto info = data().as<ShortPlayerInfo>();
    // The row may be reused while the name is still turning red. The tween has to stop before the
    // colour is set, or it would go on to overwrite it.
    engine::Juggler::main().killTweensOf(nameTF_);
    nameTF_->setColor(textColor());
    avatar_->removeImage();
    // Needs an exact match between language code and country, and hides the former record's flag
    // in the same pass.
    for (const auto& [code, flag] : flags_) flag->setVisible(info && code == info->country);
    // The branches below only switch an icon on, so both must be off first, or a reused row could
    // show two.
    coinIcon_->setVisible(false);
    powerIcon_->setVisible(false);
    shownIcon_.clear();
    // Ranks 1, 3 and 5 get the band, 2 and 4 do not.
    background_->setVisible(info && modifyBg && info->rank % 2 != 0);
    if (!info) {
        for (const auto& tf : {rankTF_, nameTF_, descriptionTF_, valueTF_}) tf->setText("");
        frame_->setVisible(false);
        return;
    }
    frame_->setVisible(true);
    const std::string sep = separator();
    rankTF_->setText(NumberFormat::grouped(std::int64_t{info->rank}, sep));
    nameTF_->setText(info->name);
    avatar_->load(avatarAddress(*info));

    // Win rankings leave value empty, as their count is part of the description. A rankType that
    // no branch matches leaves both empty.
    std::string description, value;
    // A missing count is shown as 0. Number and word are joined without a space, so any gap has to
    // come from the translated string.
    auto wins = [&](const std::optional<double>& count) {
        return NumberFormat::grouped(count.value_or(0), sep) +
               (localeController ? localeController->getString("LOC_Wins") : "");
    };
    if (info->rankType == RankingController::RANK_GOLD) {
        description = localeController ? localeController->getString("LOC_RankDesc_gold") : "";
        value = NumberFormat::signedGrouped(info->gold, sep);
        coinIcon_->setVisible(true);
        shownIcon_ = "coin";
    } else if (info->rankType == RankingController::RANK_POWER) {
        description = localeController ? localeController->getString("LOC_RankDesc_power") : "";
        // Only the all-time power is formatted by grouped(); every other time filter goes through
        // signedGrouped(), as gold does whatever its filter.
        value = info->rankTime == RankingController::TIME_FILTER_ALLTIME
                    ? NumberFormat::grouped(info->power, sep)
                    : NumberFormat::signedGrouped(info->power, sep);
        powerIcon_->setVisible(true);
        shownIcon_ = "powerIcon";
    } else if (info->rankType == RankingController::RANK_CONQUEST) {
        description = wins(info->conquestWins);
    } else if (info->rankType == RankingController::RANK_BATTLE) {
        description = wins(info->battleWins);
    }
    descriptionTF_->setText(description);
    valueTF_->setText(value);
}

void FullRankingListItemRenderer::onNameOrAvatarTouch(engine::TouchEvent& e, engine::DisplayObject& touched) {
    if (!TouchUtil::isClick(e, touched)) return;
    auto info = data().as<ShortPlayerInfo>();
    if (!info) return;
    auto& juggler = engine::Juggler::main();
    // Starts from the colour the name has now and takes 0.2 s, as long as PROFILE_DELAY, so the
    // name is fully red about when the event goes out.
    juggler.tween(nameTF_, 0.2).toColor(engine::DisplayProps::color(*nameTF_), NAME_PRESSED_COLOR).start();
    if (auto* sound = SoundController::getInstance()) sound->playSound("clickSnd");
    // info is captured by value, so the event carries the record that was tapped even if the list
    // gives the row another one during the delay.
    juggler.delayedCall(engine::Control::owner(), PROFILE_DELAY, [this, info] {
        MainGameEvent view(MainGameEvent::VIEW_PROFILE_REQ, false, info);
        if (dispatcher) dispatcher->dispatchEvent(view);
    });
}

void FullRankingListItemRenderer::destroy() {
    // The listeners go first, so no touch can start a new tween or delayed call while the row is
    // being taken down.
    nameTouch_.reset();
    frameTouch_.reset();
    // The main juggler is shared and outlasts the row, so the name's tween has to be removed from
    // it here.
    if (nameTF_) engine::Juggler::main().killTweensOf(nameTF_);
    flags_.clear();
    BaseListItemRenderer::destroy();
}

} // namespace game
