#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/display/Point.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class DisplayObject;

enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom };

// The items of a virtual layout (all of one size) and the view they are shown in. NaN view
// sizes are unbounded.
struct VirtualLayoutContext {
    size_t count = 0;
    double itemWidth = 0;
    double itemHeight = 0;
    double viewWidth = 0;
    double viewHeight = 0;
};

// Places the items of a container. Containers lay out real items; lists use the virtual form,
// which places items of one size by index so that only the visible ones need to exist.
// Dispatches CHANGE when one of its settings changes.
class Layout : public EventDispatcher {
public:
    // Positions (and, when justified, sizes) the visible items for a view of the given size.
    // Returns the size of the content.
    virtual Point layoutItems(const std::vector<DisplayObject*>& items, double viewWidth,
                              double viewHeight) = 0;

    virtual Point contentSize(const VirtualLayoutContext& c) const = 0;
    virtual Point itemPosition(size_t index, const VirtualLayoutContext& c) const = 0;
    // The width every item gets, or NaN to leave items as they are.
    virtual double itemWidth(const VirtualLayoutContext&) const;
    // The first and one past the last index of the items that meet the view scrolled to (x, y).
    virtual std::pair<size_t, size_t> visibleRange(const VirtualLayoutContext& c, double scrollX,
                                                   double scrollY) const = 0;
    // Items side by side on one line, and the distance from one line to the next.
    virtual size_t itemsPerLine(const VirtualLayoutContext&) const { return 1; }
    virtual double lineStep(const VirtualLayoutContext& c) const = 0;

protected:
    void changed();
    // A finite, non-negative setting (bad values are reported and give 0).
    static double checked(double v, const char* what);
};

} // namespace engine
