/*
 * Sets two given buttons side by side on a line and moves them between a resting and a raised
 * height. The constructor measures and tilts them once; select afterwards changes just their y.
 */
#include "game/views/components/TabPair.hpp"

#include "engine/core/Ease.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/display/DisplayProps.hpp"
#include "game/views/components/BaseButton.hpp"

namespace game {

TabPair::TabPair(std::shared_ptr<BaseButton> left, std::shared_ptr<BaseButton> right, double centreX,
                 double edgeY, int active)
    : left_(std::move(left)), right_(std::move(right)), edgeY_(edgeY), active_(active == 1 ? 1 : 0) {
    // Turned about their middles, so the tilt leaves them standing on the line.
    for (const auto& tab : {left_, right_}) {
        tab->validate();
        // The pivot counts in unscaled units: a tab 100 wide at scale 0.5 gets it at 100.
        tab->setPivotX(tab->width() / tab->scaleX() / 2);
        tab->setPivotY(tab->height() / tab->scaleY() / 2);
    }
    left_->setX(centreX - left_->width() / 2);
    right_->setX(centreX + right_->width() / 2);
    // Measured before the tilt, which would enlarge the bounds.
    heights_[0] = left_->height();
    heights_[1] = right_->height();
    left_->setRotation(LEFT_TILT);
    right_->setRotation(RIGHT_TILT);
    select(active_, false);
}

double TabPair::raisedY(int index) const {
    // On an edge at 200, a tab 50 high is raised to 190.
    return edgeY_ - RAISE * heights_[index == 1 ? 1 : 0];
}

void TabPair::select(int index, bool animate) {
    active_ = index == 1 ? 1 : 0;
    auto& juggler = engine::Juggler::main();
    for (int i : {0, 1}) {
        const std::shared_ptr<BaseButton>& t = tab(i);
        const bool raised = i == active_;
        const double y = raised ? raisedY(i) : edgeY_;
        // Limited to "y", so other tweens on the button go on.
        juggler.killTweensOf(engine::Owner(t), "y");
        if (!animate) {
            t->setY(y);
            continue;
        }
        juggler.tween(t, MOVE_TIME)
            .to(engine::DisplayProps::y(*t), y)
            .ease(raised ? engine::ease::elasticOut : engine::ease::cubicOut)
            .start();
    }
}

} // namespace game
