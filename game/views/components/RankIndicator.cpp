/*
 * Draws a rank as a row of marks, stars or swords, and animates the changes in their number. Each
 * mark is a fixed back image with a front image over it; only the fronts move, fade or hide. The
 * count changes as soon as a call is made, while the picture may catch up later: an animation ends
 * in a delayed settle that puts the fronts home and shows the count. Setting the count or starting
 * an animation first stops whatever is running, so calls may interrupt each other.
 */
#include "game/views/components/RankIndicator.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "engine/display/Image.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::DisplayProps;

namespace {

constexpr const char* kSettleTag = "settle";

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

} // namespace

// A negative number becomes zero, which also keeps the upper bound in clamp() from falling below
// its lower one.
RankIndicator::RankIndicator(int numStars, bool battleRank)
    : battleRank(battleRank), numStars_(std::max(numStars, 0)) {}

void RankIndicator::create() {
    // A repeated call adds no second set of marks once the first exists.
    if (!assetsController || !fronts_.empty()) return;
    const char* front = battleRank ? "rankSwordActive" : "categoryStarActive";
    const char* back = battleRank ? "rankSwordActive" : "categoryStarInactive";
    for (int i = 0; i < numStars_; ++i) {
        auto backImage = assetsController->getImage(back);
        auto frontImage = assetsController->getImage(front);
        // homeOf() needs the mark size, so it is taken before the positions are worked out.
        markWidth_ = frontImage->width();
        markHeight_ = frontImage->height();
        for (const auto& image : {backImage, frontImage}) {
            // With the pivot in the middle, a mark scales and turns about its own centre, and its
            // position is that centre.
            image->setPivot(image->width() / 2, image->height() / 2);
            image->setTouchable(false);
        }
        // Both sword images are the same picture, so only alpha tells an empty place from a held
        // one.
        backImage->setAlpha(battleRank ? SWORD_BACK_ALPHA : 1);
        const engine::Point home = homeOf(i);
        backImage->setPosition(home.x, home.y);
        frontImage->setPosition(home.x, home.y);
        addChild(backImage);
        addChild(frontImage);
        backs_.push_back(backImage);
        fronts_.push_back(frontImage);
    }
}

// Centre of mark i, counted from the left edge of the row. With marks 40 wide and 30 high, mark 2
// is at (100, 15).
engine::Point RankIndicator::homeOf(int i) const {
    return {(i + 0.5) * markWidth_, 0.5 * markHeight_};
}

int RankIndicator::clamp(int value) const {
    return std::clamp(value, 0, numStars_);
}

double RankIndicator::viewWidth(double percent) const {
    return layout ? layout->relWidth(percent) : percent * LayoutController::kStageWidth / 100;
}

double RankIndicator::viewHeight(double percent) const {
    return layout ? layout->relHeight(percent) : percent * LayoutController::kStageHeight / 100;
}

// Stops the pending settle and the fronts' tweens before resetting them, or a running tween would
// move them away again. Alpha and visibility stay as they are, so the caller must deal with those.
void RankIndicator::putHome() {
    juggler().cancelDelayedCalls(engine::Owner(weak_from_this()), kSettleTag);
    for (int i = 0; i < static_cast<int>(fronts_.size()); ++i) {
        const auto& front = fronts_[i];
        juggler().killTweensOf(engine::Owner(front));
        const engine::Point home = homeOf(i);
        front->setPosition(home.x, home.y);
        front->setRotation(0);
        front->setScale(1);
    }
}

// Sets both alpha and visibility, since a stopped fade may have left either one part way. With a
// count of 2, marks 0 and 1 show and the rest hide.
void RankIndicator::showCount() {
    for (int i = 0; i < static_cast<int>(fronts_.size()); ++i) {
        const bool held = i < activeStars_;
        fronts_[i]->setAlpha(held ? 1 : 0);
        fronts_[i]->setVisible(held);
    }
}

void RankIndicator::settleAfter(double seconds) {
    juggler().delayedCall(
        engine::Owner(weak_from_this()), seconds,
        [this] {
            putHome();
            showCount();
        },
        kSettleTag);
}

// Counts what is on screen, which can differ from activeStars_ while an animation runs.
int RankIndicator::marksShown() const {
    return static_cast<int>(std::count_if(fronts_.begin(), fronts_.end(), [](const auto& front) {
        return front->visible() && front->alpha() > 0;
    }));
}

void RankIndicator::setActiveStars(int value) {
    putHome();
    activeStars_ = clamp(value);
    showCount();
}

// Animates only the first newly gained mark. Going from 1 to 3, front 1 flies in and front 2
// appears at the settle. A value that is no gain is shown at once. The origin, in global
// coordinates, is used for swords only.
void RankIndicator::playGainStarAnim(int value, std::optional<engine::Point> origin) {
    value = clamp(value);
    putHome();
    // The old count is also the index of the first gained mark, so it is read before being
    // overwritten.
    const int k = activeStars_;
    activeStars_ = value;
    if (k >= value || k >= static_cast<int>(fronts_.size())) {
        showCount();
        return;
    }
    const auto& front = fronts_[k];
    const engine::Point home = homeOf(k);
    front->setAlpha(0);
    front->setVisible(false);
    if (battleRank) {
        // Without an origin the sword drops in from one mark's height above its place.
        engine::Point from = origin ? globalToLocal(*origin) : engine::Point{home.x, home.y - markHeight_};
        front->setPosition(from.x, from.y);
        juggler().tween(front, SWORD_FADE_IN_TIME).autoAlpha(DisplayProps::autoAlpha(*front), 1).start();
        // The slide and the drop follow the fade in turn, each delayed by the sum of the earlier
        // times. Without an origin x is already home, so only the drop is seen.
        juggler()
            .tween(front, SWORD_SLIDE_TIME)
            .delay(SWORD_FADE_IN_TIME)
            .to(DisplayProps::x(*front), home.x)
            .ease(engine::ease::strongOut)
            .start();
        juggler()
            .tween(front, SWORD_DROP_TIME)
            .delay(SWORD_FADE_IN_TIME + SWORD_SLIDE_TIME)
            .to(DisplayProps::y(*front), home.y)
            .ease(engine::ease::elasticOut)
            .start();
        settleAfter(SWORD_FADE_IN_TIME + SWORD_SLIDE_TIME + SWORD_DROP_TIME);
    } else {
        // The star starts up and to the right of its place at double size, then shrinks as it
        // lands.
        front->setPosition(home.x + viewWidth(10), home.y - viewHeight(10));
        front->setScale(2);
        juggler().tween(front, STAR_FADE_IN_TIME).autoAlpha(DisplayProps::autoAlpha(*front), 1).start();
        juggler()
            .tween(front, STAR_MOVE_TIME)
            .delay(STAR_MOVE_DELAY)
            .to(DisplayProps::x(*front), home.x)
            .to(DisplayProps::scale(*front), 1)
            .ease(engine::ease::cubicOut)
            .start();
        // Y has its own tween because its easing is the opposite of x's, which bends the path into
        // a curve.
        juggler()
            .tween(front, STAR_MOVE_TIME)
            .delay(STAR_MOVE_DELAY)
            .to(DisplayProps::y(*front), home.y)
            .ease(engine::ease::cubicIn)
            .start();
        settleAfter(STAR_MOVE_DELAY + STAR_MOVE_TIME);
    }
}

// The new count is the index of the first lost mark: going from 3 to 2, front 2 falls. If more are
// lost, the others vanish at the settle. A full count has nothing to drop and is shown at once.
void RankIndicator::playLoseStarAnim(int value) {
    value = clamp(value);
    putHome();
    activeStars_ = value;
    if (value >= static_cast<int>(fronts_.size())) {
        showCount();
        return;
    }
    const auto& front = fronts_[value];
    const engine::Point home = homeOf(value);
    juggler()
        .tween(front, LOSE_TIME)
        .to(DisplayProps::x(*front), home.x + viewWidth(1))
        .to(DisplayProps::y(*front), home.y + viewHeight(10))
        .to(DisplayProps::rotation(*front), std::numbers::pi / 10)
        .ease(engine::ease::strongIn)
        .start();
    // Shortened by its own delay, the fade ends together with the fall.
    juggler()
        .tween(front, LOSE_TIME - LOSE_FADE_DELAY)
        .delay(LOSE_FADE_DELAY)
        .autoAlpha(DisplayProps::autoAlpha(*front), 0)
        .start();
    settleAfter(LOSE_TIME);
}

// Lifts the fronts, gathers them at one point and fades them out. The count is already 0, so the
// settle leaves them all hidden at home.
void RankIndicator::playGainRankAnim() {
    putHome();
    activeStars_ = 0;
    if (fronts_.empty()) return;
    // Integer division picks a mark's centre: mark 2 of 5 is the exact middle, while mark 2 of 4
    // lies half a mark right of it.
    const double middleX = homeOf(numStars_ / 2).x;
    for (const auto& front : fronts_) {
        juggler()
            .tween(front, RANK_RISE_TIME)
            .to(DisplayProps::y(*front), front->y() - viewHeight(10))
            .ease(engine::ease::cubicIn)
            .start();
        juggler()
            .tween(front, RANK_GATHER_TIME)
            .delay(RANK_GATHER_DELAY)
            .to(DisplayProps::x(*front), middleX)
            .start();
        // A hidden mark stays hidden: only a shown one fades.
        if (front->visible())
            juggler()
                .tween(front, RANK_FADE_TIME)
                .delay(RANK_FADE_DELAY)
                .autoAlpha(DisplayProps::autoAlpha(*front), 0)
                .start();
    }
    // Timed by the fade alone; a rise or gather lasting longer would be cut short here.
    settleAfter(RANK_FADE_DELAY + RANK_FADE_TIME);
}

// The tweens are stopped while the list still holds the fronts. Once it is cleared, the count and
// animation methods find no marks to touch.
void RankIndicator::destroy() {
    if (isDestroyed()) return;
    for (const auto& front : fronts_) juggler().killTweensOf(engine::Owner(front));
    BaseComponent::destroy();
    fronts_.clear();
    backs_.clear();
}

} // namespace game
