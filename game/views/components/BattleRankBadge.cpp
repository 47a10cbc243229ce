/*
 * Builds a rank shield and keeps its number and caption up to date. The shield picture is scaled
 * first, and its final size then gives the place and size of the number, caption and marks. The
 * caption and its shadow are made by one helper, used for the first build and for later
 * replacements. The number's pulse is a tween owned by the text field itself, so teardown stops it
 * separately from the component's own animations.
 */
#include "game/views/components/BattleRankBadge.hpp"

#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/views/components/RankIndicator.hpp"

#include <algorithm>

namespace game {

using engine::DisplayProps;

namespace {

// Places on the shield, in fractions of its size: the number in the circle, the caption on the
// band, the marks in the darker field below it.
constexpr double kNumberX = 0.5, kNumberY = 0.28, kNumberW = 0.36, kNumberH = 0.26;
constexpr double kCaptionX = 0.06, kCaptionY = 0.47, kCaptionW = 0.88, kCaptionH = 0.15;
constexpr double kMarksX = 0.2, kMarksY = 0.665, kMarksW = 0.6, kMarksH = 0.17;
constexpr std::uint32_t kCaptionColor = 0xFFFFFF;

} // namespace

BattleRankBadge::BattleRankBadge(bool isLocalPlayer, bool isCategoryRank, int rank, double height)
    : isLocalPlayer(isLocalPlayer), isCategoryRank(isCategoryRank), preferredHeightPercent(height),
      rank_(rank) {}

void BattleRankBadge::create() {
    if (shield_ || !assetsController || !uiFactory || !locale || !layout) return;
    shield_ = assetsController->getImage(isCategoryRank ? "powerShieldGreen" : "powerShieldRed");
    shield_->setTouchable(false);
    // Must come before w and h are read, since everything below is measured from the scaled
    // shield.
    if (preferredHeightPercent != 0) layout->proportionHeightScale(*shield_, {}, preferredHeightPercent);
    addChild(shield_);
    const double w = shield_->width();
    const double h = shield_->height();

    // Kept for setLabelText, which sizes later captions from it. A shield 200 high gives a band of
    // 30 and a first font size of 24.
    captionHeight_ = kCaptionH * h;
    // The local player is tested first, so a local category badge has the green shield but the
    // "LOC_YourBattleRank" caption.
    const char* captionId = isLocalPlayer    ? "LOC_YourBattleRank"
                            : isCategoryRank ? "LOC_CategoryBattleRank"
                                             : "LOC_OpponentBattleRank";
    addCaption(locale->getString(captionId), captionHeight_ * 0.8);

    rankTF_ = uiFactory->getTF(std::to_string(rank_), kNumberH * h * 0.8, kNumberW * w, kNumberH * h, false,
                               {}, "MyriadBold");
    rankTF_->setColor(NUMBER_COLOR);
    // With the pivot in the middle, the position below is the number's centre and the pulse grows
    // evenly around it.
    rankTF_->setPivot(rankTF_->width() / 2, rankTF_->height() / 2);
    rankTF_->setPosition(kNumberX * w, kNumberY * h);
    addChild(rankTF_);

    rankStars = std::make_shared<RankIndicator>(MARKS, !isCategoryRank);
    addChild(rankStars);
    rankStars->create();
    const double naturalW = rankStars->width();
    const double naturalH = rankStars->height();
    // An indicator without size would make the divisions below divide by zero; it keeps its own
    // scale and place.
    if (naturalW > 0 && naturalH > 0) {
        // The smaller ratio fits the marks into their field without distorting them. On a 100 by
        // 100 shield the field is 60 by 17; marks of 120 by 20 give min(0.5, 0.85) = 0.5, so they
        // end up 60 by 10 at x = 20, y = 66.5 + 3.5 = 70.
        const double scale = std::min(kMarksW * w / naturalW, kMarksH * h / naturalH);
        rankStars->setScale(scale);
        rankStars->setPosition((w - naturalW * scale) / 2,
                               kMarksY * h + (kMarksH * h - naturalH * scale) / 2);
    }
}

// Needs shield_ and captionHeight_ to be set. The box keeps the band's height whatever the font
// size.
void BattleRankBadge::addCaption(const std::string& text, double fontSize) {
    const double w = shield_->width();
    const double h = shield_->height();
    caption_ = uiFactory->getTF(text, fontSize, kCaptionW * w, captionHeight_, false, {}, "MyriadBoldCond");
    caption_->setColor(kCaptionColor);
    caption_->setPosition(kCaptionX * w, kCaptionY * h);
    addChild(caption_);
    captionShadow_ = uiFactory->addShadow(*caption_);
}

void BattleRankBadge::setLabelText(const std::string& text, double relSize) {
    if (!shield_) return;
    // The shadow is an object of its own and has to go with its caption, or the old text would
    // show behind the new. The loop takes the members' addresses so that reset clears the members
    // themselves.
    for (auto* tf : {&caption_, &captionShadow_}) {
        if (*tf) (*tf)->removeFromParent(true);
        tf->reset();
    }
    addCaption(text, captionHeight_ * relSize);
}

void BattleRankBadge::setRank(int newRank, bool showDifference) {
    // Before create there is no text field; the rank is only stored, and create prints it.
    if (!rankTF_) {
        rank_ = newRank;
        return;
    }
    // Compares with the old rank, so rank_ may only be updated at the end. Going from 10 to 12
    // takes RISE_COLOR, from 12 to 10 FALL_COLOR.
    const std::uint32_t pulse = newRank > rank_   ? RISE_COLOR
                                : newRank < rank_ ? FALL_COLOR
                                                  : rankTF_->color();
    rankTF_->setText(std::to_string(newRank));
    if (showDifference && newRank != rank_) {
        auto& juggler = engine::Juggler::main();
        juggler.killTweensOf(engine::Owner(rankTF_));
        // Each yoyo leg reverses the one before. The first leg and 14 repeats make 15, an odd
        // number, so the pulse ends on the changed colour and size; an odd repeat count would end
        // it where it began.
        juggler.tween(rankTF_, PULSE_LEG_TIME)
            .toColor(DisplayProps::color(*rankTF_), pulse)
            .to(DisplayProps::scale(*rankTF_), PULSE_SCALE)
            .repeat(PULSE_REPEATS)
            .yoyo()
            .start();
    }
    rank_ = newRank;
}

void BattleRankBadge::destroy() {
    if (isDestroyed()) return;
    // This tween belongs to the text field, not to the component, so the base's cancelAll for the
    // component does not cover it.
    if (rankTF_) engine::Juggler::main().killTweensOf(engine::Owner(rankTF_));
    if (rankStars) rankStars->destroy();
    BaseComponent::destroy();
    rankStars.reset();
    shield_.reset();
    caption_.reset();
    captionShadow_.reset();
    rankTF_.reset();
}

} // namespace game
