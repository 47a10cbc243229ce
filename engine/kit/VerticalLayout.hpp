#pragma once
#include "engine/kit/Layout.hpp"

#include <array>

namespace engine {

// Items one below the other with a gap, inside a padding; aligned left, centred, right or
// stretched to the view's width (justify); a column shorter than the view sits at its top,
// middle or bottom. Invisible items take no room.
class VerticalLayout : public Layout {
public:
    double gap() const { return gap_; }
    void setGap(double g);
    void setPadding(double all) { setPadding(all, all, all, all); }
    void setPadding(double top, double right, double bottom, double left);
    double paddingTop() const { return padding_[0]; }
    double paddingRight() const { return padding_[1]; }
    double paddingBottom() const { return padding_[2]; }
    double paddingLeft() const { return padding_[3]; }
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    void setHorizontalAlign(HorizontalAlign a);
    VerticalAlign verticalAlign() const { return vAlign_; }
    void setVerticalAlign(VerticalAlign a);

    Point layoutItems(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) override;
    Point contentSize(const VirtualLayoutContext& c) const override;
    Point itemPosition(size_t index, const VirtualLayoutContext& c) const override;
    double itemWidth(const VirtualLayoutContext& c) const override;
    std::pair<size_t, size_t> visibleRange(const VirtualLayoutContext& c, double scrollX,
                                           double scrollY) const override;
    double lineStep(const VirtualLayoutContext& c) const override { return c.itemHeight + gap_; }

private:
    double alignedX(double itemWidth, double innerWidth) const;
    double verticalOffset(double contentHeight, double viewHeight) const;

    double gap_ = 0;
    std::array<double, 4> padding_{0, 0, 0, 0};
    HorizontalAlign hAlign_ = HorizontalAlign::Left;
    VerticalAlign vAlign_ = VerticalAlign::Top;
};

} // namespace engine
