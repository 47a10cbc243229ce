/*
 * Builds a strip of flag groups once and then repaints it from tables indexed by round and place.
 * create() fills groups_ and flags_ in step, one entry per round, and the setters index into them,
 * so before create() they find nothing to change. Each setter owns different properties:
 * setTurnsOrder the tint and alpha of the coloured images, setActiveTurn the alpha of the groups,
 * setActivePlayer the scale of both images. They can therefore run in any order without undoing
 * each other.
 */
#include "game/views/components/TurnsBar.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Sprite.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double kFlagWidth = 2;   // percent of the viewport's width
constexpr double kRoundStep = 8.5; // percent of the viewport's width
constexpr double kPlaceStep = 2.5; // percent of the viewport's width
constexpr double kFade = 0.2;

} // namespace

// The field is const, so a negative count has to be clamped here; 0 makes the loop in create() add
// no groups.
TurnsBar::TurnsBar(int roundsIn) : rounds(std::max(0, roundsIn)) {}

void TurnsBar::create() {
    // Guards against a second call adding another set of flags over the first.
    if (!groups_.empty()) return;
    if (!assetsController || !layout) {
        engine::reportError("TurnsBar", "create before the services were injected; nothing drawn");
        return;
    }
    setTouchable(false);
    for (int r = 0; r < rounds; ++r) {
        auto group = std::make_shared<engine::Sprite>();
        group->setAlpha(START_ALPHA);
        std::vector<Flag> places;
        for (int k = 0; k < FLAGS_PER_ROUND; ++k) {
            Flag flag{assetsController->getImage("turnFlagBg"), assetsController->getImage("turnFlagActive")};
            // For round 1, place 2 this is 8.5 + 2 * 2.5 = 13.5 percent of the width.
            const double x = layout->relWidth(r * kRoundStep + k * kPlaceStep);
            for (auto& image : {flag.background, flag.colored}) {
                layout->proportionWidthScale(*image, {}, kFlagWidth);
                // The pivot is in texture pixels, before scaling. It keeps the foot of the flag in
                // place when setActivePlayer enlarges it, so it grows upward and to both sides.
                image->setPivot(image->texture()->width() / 2, image->texture()->height());
                image->setPosition(x, 0);
                group->addChild(image);
            }
            // One value is kept for the whole bar, so setActivePlayer relies on every flag image
            // having the same resting scale.
            baseScale_ = flag.background->scaleX();
            // Only the background shows until setTurnsOrder puts a player in the place.
            FadeUtil::setShown(*flag.colored, 0);
            places.push_back(flag);
        }
        addChild(group);
        groups_.push_back(group);
        flags_.push_back(std::move(places));
    }
    // The whole bar, fitted as one; the flags stand on their bottom centre, so the drawn part
    // starts above and left of the origin.
    layout->putInRect(*this, engine::Rectangle{layout->isPhone() ? 22.0 : 12.0, 92, 41, 7});
    // Must follow putInRect, because the offset in the bar's own units is multiplied by the scale
    // set there. With own.x = -10 and a scale of 2 the bar moves 20 to the right.
    const engine::Rectangle own = getBounds(this);
    setPosition(x() - own.x * scaleX(), y() - own.y * scaleY());
}

void TurnsBar::setTurnsOrder(const AttackOrder& order) {
    for (size_t r = 0; r < order.size() && r < flags_.size(); ++r) {
        for (size_t k = 0; k < order[r].size() && k < flags_[r].size(); ++k) {
            const auto& colored = flags_[r][k].colored;
            // A fade still running from an earlier order would otherwise compete with the new one
            // for the alpha.
            engine::Juggler::main().killTweensOf(colored, "alpha");
            if (const auto& player = order[r][k]) {
                colored->setTint(player->color);
                FadeUtil::fadeTo(colored, kFade, 1);
            } else {
                FadeUtil::fadeTo(colored, kFade, 0);
            }
        }
    }
}

void TurnsBar::setActiveTurn(const std::vector<bool>& activeRounds) {
    for (size_t r = 0; r < activeRounds.size() && r < groups_.size(); ++r)
        groups_[r]->setAlpha(activeRounds[r] ? 1 : INACTIVE_ALPHA);
}

void TurnsBar::setActivePlayer(const std::vector<bool>& activeRounds, const AttackOrder& order,
                               const std::shared_ptr<Player>& activePlayer) {
    for (size_t r = 0; r < flags_.size(); ++r) {
        const bool activeRound = r < activeRounds.size() && activeRounds[r];
        for (size_t k = 0; k < flags_[r].size(); ++k) {
            // A place outside the order table counts as empty. The loops cover every flag, not
            // just the listed ones, so a flag enlarged earlier shrinks back.
            const std::shared_ptr<Player> place =
                r < order.size() && k < order[r].size() ? order[r][k] : nullptr;
            // Players are matched by id, so two separate Player objects with the same id count as
            // the same player. The scale is computed from baseScale_, not from the current scale,
            // so repeated calls don't add up.
            const bool enlarged = activeRound && activePlayer && place && place->id == activePlayer->id;
            for (auto& image : {flags_[r][k].background, flags_[r][k].colored})
                image->setScale(enlarged ? ACTIVE_SCALE * baseScale_ : baseScale_);
        }
    }
}

} // namespace game
