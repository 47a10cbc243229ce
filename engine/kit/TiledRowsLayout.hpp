#pragma once
#include "engine/kit/Layout.hpp"

#include <array>

namespace engine {

// Tiles of one size in rows: a requested number of tiles per row (0: as many as fit the view),
// horizontal and vertical gaps, a padding; the grid is aligned left, centred or right in the
// view. Real items use the largest item's size as the tile size. Invisible items take no room.
class TiledRowsLayout : public Layout {
public:
    size_t requestedColumnCount() const { return columns_; }
    void setRequestedColumnCount(size_t n);
    double horizontalGap() const { return hGap_; }
    void setHorizontalGap(double g);
    double verticalGap() const { return vGap_; }
    void setVerticalGap(double g);
    void setGap(double g) {
        setHorizontalGap(g);
        setVerticalGap(g);
    }
    void setPadding(double all) { setPadding(all, all, all, all); }
    void setPadding(double top, double right, double bottom, double left);
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    void setHorizontalAlign(HorizontalAlign a);

    // Tiles per row for tiles of a width in a view.
    size_t columnsFor(double tileWidth, double viewWidth, size_t count) const;

    Point layoutItems(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) override;
    Point contentSize(const VirtualLayoutContext& c) const override;
    Point itemPosition(size_t index, const VirtualLayoutContext& c) const override;
    std::pair<size_t, size_t> visibleRange(const VirtualLayoutContext& c, double scrollX,
                                           double scrollY) const override;
    size_t itemsPerLine(const VirtualLayoutContext& c) const override;
    double lineStep(const VirtualLayoutContext& c) const override { return c.itemHeight + vGap_; }

private:
    double gridX(size_t columns, double tileWidth, double viewWidth) const;

    size_t columns_ = 0;
    double hGap_ = 0;
    double vGap_ = 0;
    std::array<double, 4> padding_{0, 0, 0, 0};
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
};

} // namespace engine
