/*
 * Prepares one hidden avatar per player id up front, then shows a duel by moving two of them into
 * fixed boxes and fading the whole component in. vsTF_ is set last in create and doubles as the
 * sign that building succeeded: create returns early once it exists, and showDuel does nothing
 * without it.
 */
#include "game/views/components/DuelDisplay.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/display/TextField.hpp"
#include "game/controllers/LayoutController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "game/models/Player.hpp"
#include "game/utils/FadeUtil.hpp"
#include "game/views/components/PlayerAvatar.hpp"

namespace game {

void DuelDisplay::create(const std::vector<std::shared_ptr<Player>>& players) {
    if (vsTF_) return;
    if (!layout || !uiFactory || !locale) {
        engine::reportError("DuelDisplay", "create before the services were injected; nothing drawn");
        return;
    }
    setTouchable(false);
    setAlpha(0);
    setVisible(false);
    // The three boxes adjoin, in percent: on a phone 73 + 10 = 83 and 83 + 4.5 = 87.5. Left and
    // right must stay equally wide, since avatars are drawn once for the left width and used on
    // both sides.
    if (layout->isPhone()) {
        left_ = {73, 49, 10, 19.5};
        middle_ = {83, 49, 4.5, 19.5};
        right_ = {87.5, 49, 10, 19.5};
    } else {
        left_ = {53, 45, 13, 20};
        middle_ = {66, 45, 6, 20};
        right_ = {72, 45, 13, 20};
    }
    for (const auto& player : players) {
        if (!player || avatars_.count(player->id)) continue;
        auto avatar = std::make_shared<PlayerAvatar>(player);
        addChild(avatar);
        avatar->drawDefault(left_.width, false);
        avatar->setPivot(0, 0);
        FadeUtil::setShown(*avatar, 0);
        avatars_[player->id] = avatar;
    }
    vsTF_ =
        uiFactory->getTF(locale->getString("VS"), 0, middle_.width, middle_.height, true, {}, "MyriadBold");
    vsTF_->setWordWrap(false); // one line, shrunk to its narrow box, never "V" over "S"
    vsTF_->setPosition(layout->relX(middle_.x), layout->relY(middle_.y));
    addChild(vsTF_);
}

void DuelDisplay::place(std::int64_t id, const engine::Rectangle& rect) {
    auto found = avatars_.find(id);
    if (found == avatars_.end()) return;
    PlayerAvatar& avatar = *found->second;
    layout->putInRect(avatar, engine::Rectangle(rect));
    FadeUtil::setShown(avatar, 1);
}

void DuelDisplay::showDuel(std::int64_t leftId, std::int64_t rightId) {
    if (!vsTF_) return;
    // Hiding all avatars first clears the previous pair and leaves a side empty when place finds
    // no avatar. If both ids are equal, the single avatar ends up on the right.
    for (auto& [id, avatar] : avatars_) FadeUtil::setShown(*avatar, 0);
    place(leftId, left_);
    place(rightId, right_);
    // shared_from_this requires that a shared_ptr already owns this component.
    FadeUtil::fadeTo(shared_from_this(), 0.5, 1);
}

void DuelDisplay::hideDuel() {
    FadeUtil::fadeTo(shared_from_this(), 0.2, 0);
}

} // namespace game
