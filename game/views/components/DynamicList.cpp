/*
 * Turns scroll notifications into paging events and corrects the scroll position once the new rows
 * are in. onScroll stores the distances to both ends and the event type; onProviderUpdated later
 * combines them with the height of the added lines. deactivate and activate bracket a load by
 * dropping and renewing the scroll subscription.
 */
#include "game/views/components/DynamicList.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/kit/KitEvent.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// Keeps itemsPerRow at 1 or more, as two methods divide by it.
int checkedItemsPerRow(int n) {
    if (n >= 1) return n;
    engine::reportError("DynamicList",
                        "items per row must be at least 1, not " + std::to_string(n) + "; using 1");
    return 1;
}

} // namespace

DynamicList::DynamicList(double width, double height, double itemHeight, double vGap, int itemsPerRow)
    : itemHeight(itemHeight), vGap(vGap), itemsPerRow(checkedItemsPerRow(itemsPerRow)) {
    setSize(width, height);
    listen();
}

void DynamicList::listen() {
    scrolling_ = addEventListener(engine::KitEvent::SCROLL, [this](engine::Event&) { onScroll(); });
}

void DynamicList::onScroll() {
    if (!active_) return;
    double position = verticalScrollPosition();
    double max = maxVerticalScrollPosition();
    const char* type = nullptr;
    // Rows that do not fill the view: any movement, also pulling at the start, is the end.
    if (position >= max || max <= minVerticalScrollPosition()) {
        type = SCROLLED_TO_END;
    } else if (position <= minVerticalScrollPosition()) {
        type = SCROLLED_TO_START;
    }
    if (!type) return;
    // Stored before the dispatch so that listeners read current values. Between the ends the
    // method has already returned, so the last reported distances stay. They can be negative when
    // the list is pulled past an end.
    distanceToTop_ = max - position;
    distanceToBottom_ = position;
    dispatchEventWith(type);
    updateType = type;
}

void DynamicList::onProviderUpdated(int itemsLoaded) {
    // Validated first so that the maximum below counts the new rows. With a line step of 60, 20
    // records at 2 per row shift by 600. At the start, position 0 becomes 600; at the end, a
    // maximum grown from 1000 to 1600 gives 1600 - 600 - 0 = 1000, the old position.
    validate();
    double lines = static_cast<double>(itemsLoaded) / itemsPerRow;
    double shift = lines * lineStep();
    if (updateType == SCROLLED_TO_START) {
        setVerticalScrollPosition(shift + distanceToBottom_);
    } else if (updateType == SCROLLED_TO_END) {
        setVerticalScrollPosition(maxVerticalScrollPosition() - shift - distanceToTop_);
    }
}

void DynamicList::scrollToIndex(int position) {
    validate();
    // The line that holds the record, so that a record of a later column does not stop half way.
    double line = std::floor(static_cast<double>(std::max(position, 0)) / itemsPerRow);
    setVerticalScrollPosition(std::min(maxVerticalScrollPosition(), line * lineStep()));
}

void DynamicList::deactivate() {
    active_ = false;
    // Unsubscribed before stopScrolling, so that a notification from stopping cannot reach
    // onScroll.
    scrolling_.reset();
    stopScrolling();
    if (const auto& bar = verticalScrollBar()) bar->setIsEnabled(false);
    setTouchable(false);
}

void DynamicList::activate() {
    active_ = true;
    setTouchable(true);
    if (!scrolling_.connected()) listen();
    if (const auto& bar = verticalScrollBar()) bar->setIsEnabled(true);
}

void DynamicList::draw() {
    engine::List::draw();
    // A bar made while inactive starts disabled too.
    if (const auto& bar = verticalScrollBar()) bar->setIsEnabled(active_);
}

void DynamicList::destroy() {
    scrolling_.reset();
    engine::List::destroy();
}

} // namespace game
