#pragma once
#include "engine/display/Point.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
}

namespace game {

// The row of marks held within a rank: swords for the battle rank, stars for a category rank,
// `numStars` places side by side from the left. Each place is an empty back image with the mark
// (the front image) over it; the fronts animate a mark gained, a mark lost and a rank gained.
//
// Build with create() once attached (every mark shows), then set the count with
// setActiveStars before the row is seen. Every operation first puts all marks home and clamps
// its value to 0..numStars. When an animation ends, the marks shown are exactly the count.
class RankIndicator : public BaseComponent {
public:
    static constexpr double SWORD_BACK_ALPHA = 0.5;
    static constexpr double SWORD_FADE_IN_TIME = 0.5;
    static constexpr double SWORD_SLIDE_TIME = 1;
    static constexpr double SWORD_DROP_TIME = 0.4;
    static constexpr double STAR_FADE_IN_TIME = 2;
    static constexpr double STAR_MOVE_DELAY = 1;
    static constexpr double STAR_MOVE_TIME = 2;
    static constexpr double LOSE_TIME = 3;
    static constexpr double LOSE_FADE_DELAY = 2;
    static constexpr double RANK_RISE_TIME = 0.5;
    static constexpr double RANK_GATHER_DELAY = 1.3;
    static constexpr double RANK_GATHER_TIME = 0.3;
    static constexpr double RANK_FADE_DELAY = 1.6;
    static constexpr double RANK_FADE_TIME = 0.3;

    RankIndicator(int numStars, bool battleRank);

    void create();
    // Shows the marks of places below value at once and hides the others.
    void setActiveStars(int value);
    // The mark of place activeStars() flies in when it is below value; then the count is value.
    // `origin` (stage coordinates) is where a sword starts; a star ignores it.
    void playGainStarAnim(int value, std::optional<engine::Point> origin = std::nullopt);
    // The mark of place value falls, turns and fades; then the count is value.
    void playLoseStarAnim(int value);
    // Every mark rises, gathers at the middle place and fades; the count is 0.
    void playGainRankAnim();

    int numStars() const { return numStars_; }
    int activeStars() const { return activeStars_; }
    const bool battleRank;

    // Place i's mark and empty place.
    const std::vector<std::shared_ptr<engine::Image>>& fronts() const { return fronts_; }
    const std::vector<std::shared_ptr<engine::Image>>& backs() const { return backs_; }
    // The centre of place i in the indicator's coordinates.
    engine::Point homeOf(int i) const;
    // How many marks are shown (visible, not transparent).
    int marksShown() const;

    void destroy() override;

private:
    int clamp(int value) const;
    // Stops every animation and puts every mark at its home place, opacity left as it was.
    void putHome();
    // Each mark below activeStars() shown, the others hidden.
    void showCount();
    // showCount once the animation that lasts `seconds` is over.
    void settleAfter(double seconds);
    double viewWidth(double percent) const;
    double viewHeight(double percent) const;

    const int numStars_;
    int activeStars_ = 0;
    std::vector<std::shared_ptr<engine::Image>> fronts_;
    std::vector<std::shared_ptr<engine::Image>> backs_;
    double markWidth_ = 0;
    double markHeight_ = 0;
};

} // namespace game
