#pragma once
#include "game/views/list/rankings/RankingListItemRenderer.hpp"

namespace game {

// The tablet's row of the home screen's friends list, two to a line: the same parts and
// behaviour as RankingListItemRenderer in its own proportions, with a dotted separator under it.
class ShortRankingListItemRenderer : public RankingListItemRenderer {
public:
    static constexpr double SEPARATOR_THICKNESS = 0.2; // percent of the viewport's height
    static constexpr double SEPARATOR_DROP = 1.5;      // its bottom below the row's, same unit
    static constexpr double SEPARATOR_ALPHA = 0.7;

    ShortRankingListItemRenderer() = default;

    std::shared_ptr<engine::Image> separator;

protected:
    Geometry geometry() const override;
    void addDecoration(double width, double height) override;
};

} // namespace game
