/*
 * Builds and fills one player's profile view. draw lays out the pieces once, with empty texts and
 * a rank 0 badge, and keeps handles to those that change; the setters later write server values
 * into them through those handles. Both charts run through one routine that replaces the old bars
 * and animates the new ones. The displayed rank, swords and power are also the source for the
 * challenge event, so what the setters last wrote is what an opponent is described with. draw must
 * come first, because the other methods rely on the parts and the rectangle it stores.
 */
#include "game/views/screens/ProfileScreen.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/KitEvent.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/NumericText.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/PlayerAvatar.hpp"
#include "game/views/components/RankIndicator.hpp"

#include <algorithm>

namespace game {
namespace {

using engine::DisplayProps;
using engine::Rectangle;

// Places in percent of the viewport.
constexpr double kPaperTop = 12;
constexpr double kFrameAlpha = 0.8;
constexpr double kLeft = 6; // the name, the picture and the conquest chart
constexpr double kNameY = 15.5, kNameWidth = 34, kNameHeight = 7.5;
constexpr double kPictureY = 24, kPictureHeight = 28;
constexpr double kCountryX = 27, kCountryWidth = 13; // at least; beside the picture
constexpr double kCountryGap = 1.5;
// The column ends at 42 + 19 = 61, one percent short of the category icons at 62.
constexpr double kLeftStatsX = 42, kLeftStatsWidth = 19; // up to the category icons
constexpr double kRightStatsX = 71, kRightStatsWidth = 24;
constexpr double kUpperRowY = 22, kLowerRowY = 34; // one category rectangle apart
constexpr double kLabelHeight = 5, kValueHeight = 6.5;
constexpr double kCategoryX = 62, kCategoryWidth = 8, kCategoryHeight = 12;
constexpr double kTitleHeight = 5, kTitleWidth = 30;
constexpr double kChartY = 62.5;
constexpr double kBarLabelHeight = 3.5;
constexpr double kBarValueWidth = 6;
// Each bar takes its label height plus its own: three conquest bars need 3 x (3.5 + 6.5) = 30 and
// two battle bars 2 x (3.5 + 11.75) = 30.5. Starting at 62.5, both charts end near 93, above the
// inner frame's bottom at 95. Change one height and the other chart no longer lines up.
constexpr double kConquestBarHeight = 6.5, kBattleBarHeight = 11.75;
constexpr double kBadgeX = 68, kBadgeY = 57, kBadgeWidth = 28, kBadgeHeight = 26;
constexpr double kChallengeY = 84, kChallengeWidth = 20, kChallengeHeight = 9;
constexpr double kBarGrowTime = 0.5; // per bar after it: the first bar grows longest
constexpr std::uint32_t kTitleColor = 0xB61509;

// The number of colours decides how many bars a chart has and how many values it needs, so adding
// a colour also calls for another value and another numbered label text.
const std::vector<std::uint32_t> kConquestColors{0xA6D80F, 0x52BDF5, 0xF82E00};
const std::vector<std::uint32_t> kBattleColors{0xA6D80F, 0xF82E00};

} // namespace

// The box is in percent: its size goes to the factory as it is, while its corner is converted to
// stage coordinates here. The text is aligned left so that it starts exactly at the box's x, in
// line with the other items of its column.
std::shared_ptr<engine::TextField> ProfileScreen::addText(const std::string& text, const Rectangle& box,
                                                          const std::string& font) {
    auto tf = uiFactory->getTF(text, 0, box.width, box.height, true, {}, font);
    tf->setHAlign(engine::HAlign::Left);
    tf->setPosition(layout->relX(box.x), layout->relY(box.y));
    addChild(tf);
    return tf;
}

// The label id serves twice, as the locale key of the caption and as the key under which
// setStatData later finds the value field. The value sits directly below the caption: in the upper
// row the caption is at 22 and the value runs from 27 to 33.5, just above the lower row at 34.
void ProfileScreen::addStatistic(const char* labelId, double x, double y, double width) {
    addText(locale->getString(labelId), {x, y, width, kLabelHeight});
    statValues_[labelId] = addText("", {x, y + kLabelHeight, width, kValueHeight}, "MyriadBold");
}

void ProfileScreen::draw(std::shared_ptr<Player> player) {
    // Without a player nothing is built, and the handles stay null for the later methods to test.
    if (!player) return;
    player_ = std::move(player);

    addDefaultBackground();
    auto paper = uiFactory->getPaperOrnamentBg(Rectangle{0, kPaperTop, 100, 100 - kPaperTop});
    paper->setPosition(layout->relX(0), layout->relY(kPaperTop));
    paper->setTouchable(false);
    addChild(paper);
    auto frame = uiFactory->getScale9Image("tutorialBg");
    layout->setToRelativeRectangle(*frame, INNER_FRAME_RECT);
    frame->setAlpha(kFrameAlpha);
    frame->setTouchable(false);
    addChild(frame);

    // The upper part: picture, name, country, flag and power.
    avatar_ = std::make_shared<PlayerAvatar>(player_);
    addChild(avatar_);
    avatar_->drawProfile(kPictureHeight);
    avatar_->setPosition(layout->relX(kLeft), layout->relY(kPictureY));
    nameTF_ = addText(player_->name, {kLeft, kNameY, kNameWidth, kNameHeight}, "MyriadBold");
    // The country column stands beside the picture, whose width follows the viewport's shape.
    const engine::Rectangle& vp = layout->visVP;
    // Converts the picture's right edge from stage units back to percent. This works only after
    // drawProfile and setPosition above, as it reads the avatar's real width and x.
    const double pictureRight = (avatar_->x() + avatar_->width() - vp.x) / vp.width * 100;
    const double countryX = std::max(kCountryX, pictureRight + kCountryGap);
    // The column fills the space up to the statistics but never drops below 7.8. With the picture
    // ending at 30, countryX is 31.5 and the width 42 - 1.5 - 31.5 = 9. The floor also keeps the
    // power text's box positive after 4.5 is taken off for its icon.
    const double countryWidth = std::max(kCountryWidth * 0.6, kLeftStatsX - kCountryGap - countryX);
    countryTF_ = addText("", {countryX, kPictureY, countryWidth, kLabelHeight});
    flag_ = assetsController->getImage("flag_" + player_->country);
    layout->putInRect(*flag_, Rectangle{countryX, kPictureY + 6, kCountryWidth * 0.6, 6});
    // Set after putInRect so that the flag's left edge meets the column's edge, whatever x the
    // fitting chose; the power icon below is treated the same way.
    flag_->setX(layout->relX(countryX));
    addChild(flag_);
    addText(locale->getString("LOC_Power"), {countryX, kPictureY + 13.5, countryWidth, kLabelHeight});
    auto powerIcon = assetsController->getImage("powerIcon");
    layout->putInRect(*powerIcon, Rectangle{countryX, kPictureY + 19, 4, kValueHeight});
    powerIcon->setX(layout->relX(countryX));
    addChild(powerIcon);
    powerTF_ = addText("", {countryX + 4.5, kPictureY + 19, countryWidth - 4.5, kValueHeight}, "MyriadBold");

    // The statistics, in two columns, and the place of the category icons.
    addStatistic(RIGHT_ANSWERS, kLeftStatsX, kUpperRowY, kLeftStatsWidth);
    addStatistic(ANSWER_TIME, kLeftStatsX, kLowerRowY, kLeftStatsWidth);
    addStatistic(STRONGEST, kRightStatsX, kUpperRowY, kRightStatsWidth);
    addStatistic(WEAKEST, kRightStatsX, kLowerRowY, kRightStatsWidth);
    categoryIconsRect_ = Rectangle{kCategoryX, kUpperRowY, kCategoryWidth, kCategoryHeight};

    conquestTitle_ = addText(locale->getString("LOC_ConquestStats"),
                             {kLeft, CONQUEST_TITLE_Y, kTitleWidth, kTitleHeight}, "MyriadBold");
    battleTitle_ = addText(locale->getString("LOC_WinLossRatio"),
                           {kLeftStatsX, CONQUEST_TITLE_Y, kTitleWidth * 0.8, kTitleHeight}, "MyriadBold");
    for (const auto& title : {conquestTitle_, battleTitle_}) title->setColor(kTitleColor);

    // The badge of the local-player kind on every profile: rank 0 and every sword until the reply.
    badge_ = std::make_shared<BattleRankBadge>(true, false, 0, kBadgeHeight);
    addChild(badge_);
    badge_->create();
    layout->putInRect(*badge_, Rectangle{kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight});
    // Kept beside the badge because the challenge event reads the swords from here.
    stars_ = MAX_SWORDS;
}

void ProfileScreen::drawChallengeBut() {
    // A second call keeps the existing button, and a call before draw does nothing, since the
    // button is placed by the badge.
    if (challengeButton_ || !badge_) return;
    challengeButton_ = uiFactory->getDefaultButton(locale->getString("LOC_Challenge"), kChallengeWidth,
                                                   kChallengeHeight, true, {}, "AnswerInputBg");
    const double badgeCentre = layout->relX(kBadgeX + kBadgeWidth / 2);
    // Centred by the button's measured width under the middle of the badge, which is at 68 + 14 =
    // 82 percent.
    challengeButton_->setPosition(badgeCentre - challengeButton_->width() / 2, layout->relY(kChallengeY));
    addChild(challengeButton_);
    challengePressed_ = challengeButton_->addEventListener(engine::KitEvent::TRIGGERED,
                                                           [this](engine::Event&) { onChallengePressed(); });
}

// Walks over the addresses of both members so that one body replaces either icon. The old icon
// leaves the display list before its handle is overwritten.
void ProfileScreen::setCategoryIcons(const std::string& strongestId, const std::string& weakestId) {
    for (auto* icon : {&strongestIcon_, &weakestIcon_}) {
        if (*icon) (*icon)->removeFromParent(true);
        const bool strongest = icon == &strongestIcon_;
        *icon = assetsController->getImage("Category" + (strongest ? strongestId : weakestId));
        Rectangle box = categoryIconsRect_;
        // Moves the weakest icon from 22 to 22 + 12 = 34, level with the weakest category's text.
        if (!strongest) box.y += box.height;
        layout->putInRect(**icon, box);
        (*icon)->setTouchable(false);
        addChild(*icon);
    }
}

void ProfileScreen::setStatData(const std::string& labelId, const std::string& text) {
    auto it = statValues_.find(labelId);
    // An unknown label is ignored, as is any label while the map is empty, before draw or after
    // destroy.
    if (it != statValues_.end()) it->second->setText(text);
}

std::string ProfileScreen::statText(const std::string& labelId) const {
    auto it = statValues_.find(labelId);
    return it == statValues_.end() ? "" : it->second->text();
}

std::vector<double> ProfileScreen::barWidths(const std::vector<std::int64_t>& values) {
    std::int64_t largest = 0;
    for (std::int64_t v : values) largest = std::max(largest, v);
    // The tiny divisor stands in when no value is above zero, so that 0 / scale gives 0 and each
    // bar gets the minimum. For {10, 5, 0} the divisor is 10 and the widths are 20, 12.5 and 5.
    const double scale = largest > 0 ? static_cast<double>(largest) : 0.000001;
    std::vector<double> widths;
    for (std::int64_t v : values)
        widths.push_back(CONQ_BAR_MIN +
                         CONQ_BAR_RANGE * static_cast<double>(std::max<std::int64_t>(v, 0)) / scale);
    return widths;
}

void ProfileScreen::drawBars(Chart& chart, const std::vector<std::int64_t>& values,
                             const std::vector<std::uint32_t>& colors, double originX, double originY,
                             double barHeight, const std::string& labelPrefix) {
    if (chart.layer) {
        engine::Juggler::main().cancelAll(engine::Owner(chart.layer));
        chart.layer->removeFromParent(true);
    }
    // Drops the old handles before the size check, so too few values leave an empty chart rather
    // than the previous one.
    chart = {};
    const size_t n = colors.size();
    if (values.size() < n) return;
    chart.layer = std::make_shared<engine::Sprite>();
    chart.layer->setTouchable(false);
    addChild(chart.layer);
    // Only the first n values are scaled; a larger surplus value cannot shrink the bars that are
    // shown.
    const std::vector<double> widths = barWidths({values.begin(), values.begin() + static_cast<long>(n)});
    auto& juggler = engine::Juggler::main();
    for (size_t i = 0; i < n; ++i) {
        const double labelY = originY + static_cast<double>(i) * (barHeight + kBarLabelHeight);
        auto label = uiFactory->getTF(locale->getString(labelPrefix + std::to_string(i + 1)), 0, 20,
                                      kBarLabelHeight, true, {}, "MyriadBold");
        label->setHAlign(engine::HAlign::Left);
        label->setPosition(layout->relX(originX), layout->relY(labelY));
        chart.layer->addChild(label);

        auto bar = uiFactory->getScale9Image("BaseButtonWhite");
        bar->setColor(colors[i]);
        bar->setPosition(layout->relX(originX), layout->relY(labelY + kBarLabelHeight));
        // Every bar starts at the minimum width, and the value text below is placed from this
        // width, so it has to be set first.
        bar->setWidth(layout->relWidth(CONQ_BAR_MIN));
        bar->setHeight(layout->relHeight(barHeight));
        chart.layer->addChild(bar);
        chart.bars.push_back(bar);

        // The text shows the final number from the start, with negatives as 0 to agree with the
        // bar's width; only its position is animated.
        auto value = uiFactory->getTF(std::to_string(std::max<std::int64_t>(values[i], 0)), 0, kBarValueWidth,
                                      std::min(barHeight, 6.0), true, {}, "Myriad");
        value->setHAlign(engine::HAlign::Left);
        value->setPosition(bar->x() + bar->width() + layout->relWidth(0.5),
                           bar->y() + (bar->height() - value->height()) / 2);
        chart.layer->addChild(value);
        chart.values.push_back(value);

        // Three bars take 1.5, 1 and 0.5 seconds, two bars 1 and 0.5. The bar and its value share
        // the duration and the easing, which keeps the 0.5 percent gap between them constant while
        // they move.
        const double seconds = kBarGrowTime * static_cast<double>(n - i);
        const double grown = layout->relWidth(widths[i]);
        juggler.tween(bar, seconds).to(DisplayProps::width(*bar), grown).ease(engine::ease::quadOut).start();
        juggler.tween(value, seconds)
            .to(DisplayProps::x(*value), bar->x() + grown + layout->relWidth(0.5))
            .ease(engine::ease::quadOut)
            .start();
    }
}

void ProfileScreen::setConquestStats(const std::vector<std::int64_t>& placings) {
    drawBars(charts_[0], placings, kConquestColors, kLeft, kChartY, kConquestBarHeight, "LOC_ConqPos");
}

void ProfileScreen::setBattleStats(const std::vector<std::int64_t>& winsAndLosses) {
    drawBars(charts_[1], winsAndLosses, kBattleColors, kLeftStatsX, kChartY, kBattleBarHeight,
             "LOC_BattlePos");
}

void ProfileScreen::setBattleRank(int rank, int stars) {
    if (!badge_) return;
    // The limited count is stored as well as shown, so 5 becomes 3 and -1 becomes 0 in a later
    // challenge too.
    stars_ = std::clamp(stars, 0, MAX_SWORDS);
    badge_->setRank(rank, false);
    if (badge_->rankStars) badge_->rankStars->setActiveStars(stars_);
}

void ProfileScreen::setPower(const std::string& text) {
    if (powerTF_) powerTF_->setText(text);
}

void ProfileScreen::setCountry(const std::string& code) {
    if (!countryTF_) return;
    countryTF_->setText(code.empty() ? "" : locale->getString("LOC_" + code));
    if (!flag_ || !assetsController->assetManager) return;
    auto texture = assetsController->assetManager->getTexture("flag_" + code);
    if (!texture) return; // the flag keeps the picture it has
    // The displayed size is read before the new texture and readjustSize change it. The new flag
    // is then fitted into the area the old one filled, given in the flag's own coordinates rather
    // than in percent.
    const double w = flag_->width(), h = flag_->height();
    flag_->setTexture(texture);
    flag_->readjustSize();
    layout->putInRect(*flag_, Rectangle{flag_->x(), flag_->y(), w, h}, {}, false);
}

void ProfileScreen::onChallengePressed() {
    if (!player_ || !dispatcher) return;
    auto opponent = ShortPlayerInfo::fromPlayer(*player_);
    opponent->isIngameFriend = true;
    // Rank, swords and power come from what the screen shows, not from the player object; the
    // power is parsed back from its text. A press before the profile reply therefore sends rank 0
    // and three swords.
    opponent->battleRank = badge_ ? badge_->rank() : 0;
    opponent->battleStars = stars_;
    opponent->power = powerTF_ ? NumericText::whole(powerTF_->text()) : 0;
    MainGameEvent challenge(MainGameEvent::BATTLE_CHALLENGE_REQUEST, false, opponent);
    dispatcher->dispatchEvent(challenge);
}

void ProfileScreen::destroy() {
    if (isDestroyed()) return;
    // The button's callback captures this screen, so the subscription ends before anything it uses
    // is released. The guard above makes a repeated destroy harmless.
    challengePressed_.reset();
    for (Chart& chart : charts_) {
        if (chart.layer) engine::Juggler::main().cancelAll(engine::Owner(chart.layer));
        // Tweens are started on the bars and the value texts themselves, so each is cancelled as
        // an owner while its handle still exists; clearing the chart first would lose them.
        for (const auto& b : chart.bars) engine::Juggler::main().cancelAll(engine::Owner(b));
        for (const auto& v : chart.values) engine::Juggler::main().cancelAll(engine::Owner(v));
        chart = {};
    }
    if (badge_) badge_->destroy();
    if (avatar_) avatar_->destroy();
    if (challengeButton_) challengeButton_->destroy();
    badge_.reset();
    avatar_.reset();
    challengeButton_.reset();
    statValues_.clear();
    nameTF_.reset();
    countryTF_.reset();
    flag_.reset();
    powerTF_.reset();
    strongestIcon_.reset();
    weakestIcon_.reset();
    conquestTitle_.reset();
    battleTitle_.reset();
    player_.reset();
    // The base class goes last, after this screen has let go of its own parts.
    BaseScreen::destroy();
}

} // namespace game
