#pragma once
#include <memory>

namespace game {

class BaseButton;

// The two tabs of a tabbed panel (friend selector, notification centre, gold shop): the left one
// ends on a centre line and the right one starts on it, both tilted a little (-0.02 and 0.03
// radian) and centred on the top edge of a frame that the panel adds later over their lower part.
// The active tab stands raised by 20 % of its height; select() raises another in 0.35 s with an
// elastic ease and settles the other back in 0.35 s with a cubic ease. The tabs' presses are the
// panel's: the pair only places and raises them.
class TabPair {
public:
    static constexpr double LEFT_TILT = -0.02;
    static constexpr double RIGHT_TILT = 0.03;
    static constexpr double RAISE = 0.2; // of the tab's height
    static constexpr double MOVE_TIME = 0.35;

    // Places both tabs (made, not yet added) about `centreX` on the edge at `edgeY`, in the
    // coordinates of the panel that adds them; `active` (0 left, 1 right) stands raised.
    TabPair(std::shared_ptr<BaseButton> left, std::shared_ptr<BaseButton> right, double centreX, double edgeY,
            int active = 0);

    // Raises tab `index` and settles the other; again on the active tab, it is put in place anew.
    void select(int index, bool animate = true);
    int active() const { return active_; }

    const std::shared_ptr<BaseButton>& left() const { return left_; }
    const std::shared_ptr<BaseButton>& right() const { return right_; }
    const std::shared_ptr<BaseButton>& tab(int index) const { return index == 0 ? left_ : right_; }
    // The height of a tab's centre when it stands on the edge, and when raised.
    double restY() const { return edgeY_; }
    double raisedY(int index) const;

private:
    std::shared_ptr<BaseButton> left_;
    std::shared_ptr<BaseButton> right_;
    double edgeY_;
    double heights_[2] = {0, 0}; // untilted
    int active_ = 0;
};

} // namespace game
