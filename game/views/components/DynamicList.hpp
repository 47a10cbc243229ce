#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/kit/List.hpp"

#include <string>

namespace game {

// A list that loads its records page by page. It watches its own scrolling and says when it has
// reached one of its ends, so that its user can fetch the page beyond it; when the page is in,
// onProviderUpdated puts the rows that were in view back where they were.
//
// The event type strings are historical and read backwards: "SCROLLED_TO_TOP" goes out at the
// END of the list (the position at or beyond its maximum) and "SCROLLED_TO_BOTTOM" at its START.
// The end is tested first, so a list whose rows do not fill it only ever reports its end.
// Both are plain events on the list itself, without payload, sent again at every further scroll
// notification at that end.
class DynamicList : public engine::List {
public:
    static constexpr const char* SCROLLED_TO_END = "SCROLLED_TO_TOP";
    static constexpr const char* SCROLLED_TO_START = "SCROLLED_TO_BOTTOM";

    // The row height, the gap between row lines and the rows per line are those of the layout the
    // caller gives the list; they only turn row counts into scroll distances here.
    DynamicList(double width, double height, double itemHeight, double vGap, int itemsPerRow = 1);

    // After `itemsLoaded` records were added at the end last reported: the scroll position moves so
    // that the rows in view stay in view. Nothing moves before any end was reported.
    void onProviderUpdated(int itemsLoaded);
    // Scrolls to the line of the record at that index (from 0), at most to the end.
    void scrollToIndex(int position);

    // While a page loads: no scrolling, no touches, no paging events, scroll bar disabled.
    void deactivate();
    void activate();
    bool isActive() const { return active_; }

    void destroy() override;

    const double itemHeight;
    double vGap;
    const int itemsPerRow;

    // Recorded before each paging event: the maximum less the position (how far the end is),
    // and the position itself (how far the start is).
    double distanceToTop() const { return distanceToTop_; }
    double distanceToBottom() const { return distanceToBottom_; }
    // The type of the last paging event sent; empty before the first.
    std::string updateType;

protected:
    void draw() override;

private:
    void listen();
    void onScroll();
    double lineStep() const { return itemHeight + vGap; }

    bool active_ = true;
    double distanceToTop_ = 0;
    double distanceToBottom_ = 0;
    engine::Subscription scrolling_;
};

} // namespace game
