/*
 * Fills in what the base row leaves open: the tablet's proportions and a dotted line under the
 * row, added through the base's decoration hook.
 */
#include "game/views/list/rankings/ShortRankingListItemRenderer.hpp"

#include "engine/display/Image.hpp"
#include "game/controllers/AssetsController.hpp"
#include "game/controllers/LayoutController.hpp"

namespace game {

ShortRankingListItemRenderer::Geometry ShortRankingListItemRenderer::geometry() const {
    return {35, 0.1, 0.5, 0.25, 0.05, 0.8, 0.1, "MyriadBold", 0.5, 1.1, false};
}

void ShortRankingListItemRenderer::addDecoration(double width, double height) {
    separator = assetsController->getImage("dotSeparatorBar");
    separator->setWidth(width);
    separator->setHeight(layout->relHeight(SEPARATOR_THICKNESS));
    // Subtracting the separator's own height makes SEPARATOR_DROP measure its bottom edge, not its
    // top.
    separator->setPosition(0, height + layout->relHeight(SEPARATOR_DROP) - separator->height());
    separator->setAlpha(SEPARATOR_ALPHA);
    separator->setTouchable(false);
    addChild(separator);
}

} // namespace game
