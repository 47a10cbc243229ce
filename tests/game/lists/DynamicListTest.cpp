/*
 * Checks how DynamicList reports that an end was reached, and how it keeps the view steady when a
 * page of records is added. A test builds a list with build(), which also collects the paging
 * events in sent, then scrolls by position or by simulated drags. Paging follows a fixed order:
 * deactivate, replace the provider, call onProviderUpdated() with the number of records added,
 * activate. The expected positions rest on lines of 5 units, so n lines take 5n - 1 units.
 */
#include "game/views/components/DynamicList.hpp"

#include "ListScene.hpp"
#include "engine/kit/ScrollBar.hpp"
#include "engine/kit/TiledRowsLayout.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::DynamicList;

namespace {

constexpr double kRowHeight = 4;
constexpr double kGap = 1; // one line is 5 units

// Sets its own size when it initializes, so row positions follow from the constants alone and not
// from any content.
class FixedRow : public engine::ListItemRenderer {
public:
    explicit FixedRow(double width) : width_(width) {}

protected:
    void initialize() override { setSize(width_, kRowHeight); }

private:
    double width_;
};

std::shared_ptr<engine::ListCollection> records(int first, int count) {
    std::vector<engine::ListItem> items;
    for (int i = first; i < first + count; ++i) items.push_back(engine::ListItem::of(std::to_string(i)));
    return std::make_shared<engine::ListCollection>(items);
}

// Records first .. first + count - 1, keeping the objects of those already shown.
std::shared_ptr<engine::ListCollection> page(const engine::ListCollection& held, int heldFirst, int first,
                                             int count) {
    std::vector<engine::ListItem> items;
    for (int i = first; i < first + count; ++i) {
        // Index of record i in the held collection. With held records starting at 0 and a page
        // starting at 100, i = 100 gives k = 100 and reuses that object, while i = 200 gives k =
        // 200, past the 200 held, and makes a new one. A page that starts earlier gives negative
        // k, which must be ruled out before the cast to size_t.
        int k = i - heldFirst;
        if (k >= 0 && k < static_cast<int>(held.length()))
            items.push_back(held.itemAt(static_cast<size_t>(k)));
        else
            items.push_back(engine::ListItem::of(std::to_string(i)));
    }
    return std::make_shared<engine::ListCollection>(items);
}

class DynamicListTest : public ::testing::Test {
public:
    // Makes a new list and puts it on the stage without removing an earlier one; tests that build
    // in a loop clear the stage themselves after each round.
    void build(int count, int itemsPerRow = 1, double height = 100) {
        list = std::make_shared<DynamicList>(200, height, kRowHeight, kGap, itemsPerRow);
        if (itemsPerRow == 1) {
            auto layout = std::make_shared<engine::VerticalLayout>();
            layout->setGap(kGap);
            list->setLayout(layout);
        } else {
            auto layout = std::make_shared<engine::TiledRowsLayout>();
            layout->setRequestedColumnCount(static_cast<size_t>(itemsPerRow));
            layout->setVerticalGap(kGap);
            list->setLayout(layout);
        }
        // The row width divides the 200 units of the list, so two per row are 100 wide each and
        // fill a line exactly.
        list->setItemRendererFactory(
            [itemsPerRow] { return std::make_shared<FixedRow>(200.0 / itemsPerRow); });
        data = records(0, count);
        list->setDataProvider(data);
        scene.stage->addChild(list);
        list->validate();
        // Listening starts after the first validate(), so anything sent while the list is first
        // laid out does not reach sent.
        subscriptions.push_back(
            list->addEventListener(DynamicList::SCROLLED_TO_END, [this](engine::Event& e) {
                sent.push_back(e.type());
                EXPECT_FALSE(e.bubbles());
            }));
        subscriptions.push_back(list->addEventListener(
            DynamicList::SCROLLED_TO_START, [this](engine::Event& e) { sent.push_back(e.type()); }));
    }

    // The record shown at the top of the view.
    std::string topRecord() {
        // A change of provider or position may still be waiting for layout, and the row positions
        // read below must be current.
        list->validate();
        std::string top;
        double best = 1e9;
        for (const auto& row : list->renderers()) {
            double y = row->y() - list->verticalScrollPosition();
            // Takes the first row whose top edge is in view, skipping one cut off at the top. At
            // position 50 the row at y 50 gives 0 and wins; the small negative allowance keeps
            // such a row when rounding puts it just above 0.
            if (y >= -0.001 && y < best) {
                best = y;
                top = *row->data().as<std::string>();
            }
        }
        return top;
    }

    liststest::StageScene scene;
    std::shared_ptr<DynamicList> list;
    std::shared_ptr<engine::ListCollection> data;
    std::vector<std::string> sent;
    std::vector<engine::Subscription> subscriptions;
};

// The strings run opposite to the constants' names, so code that compares event types by string
// depends on this pairing staying as it is.
TEST_F(DynamicListTest, TheEventTypesKeepTheirHistoricalStrings) {
    EXPECT_STREQ(DynamicList::SCROLLED_TO_END, "SCROLLED_TO_TOP");
    EXPECT_STREQ(DynamicList::SCROLLED_TO_START, "SCROLLED_TO_BOTTOM");
}

TEST_F(DynamicListTest, ReachingAnEndReportsItAndRecordsTheDistances) {
    build(100); // content 499, view 100: maximum 399
    ASSERT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 399);
    struct Step {
        double position;
        const char* expected; // null: nothing sent
    };
    // The steps run on one list and each starts where the last one stopped, so their order is part
    // of the test.
    const Step steps[] = {
        {399, "SCROLLED_TO_TOP"},  // the end
        {200, nullptr},            // between
        {0, "SCROLLED_TO_BOTTOM"}, // the start
        {1, nullptr},              // just off the start
        {398, nullptr},            // just short of the end
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.position);
        // Kept to show that a step which sends nothing also leaves the last reported type in
        // place.
        std::string before = list->updateType;
        sent.clear();
        list->setVerticalScrollPosition(step.position);
        if (!step.expected) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(list->updateType, before);
            continue;
        }
        ASSERT_EQ(sent, std::vector<std::string>{step.expected});
        EXPECT_EQ(list->updateType, step.expected);
        // distanceToTop() counts from the far end of the content and distanceToBottom() from
        // position 0: at 399 they are 0 and 399, at 0 they are 399 and 0.
        EXPECT_DOUBLE_EQ(list->distanceToTop(), 399 - step.position);
        EXPECT_DOUBLE_EQ(list->distanceToBottom(), step.position);
    }
}

TEST_F(DynamicListTest, DraggingPastTheEndsReportsThemAgainAtEachNotification) {
    build(100);
    scene.drag(100, 90, 100, 10); // towards the end, not reaching it
    EXPECT_TRUE(sent.empty());
    list->setVerticalScrollPosition(399);
    // Drops the report caused by the jump to 399, so that what follows comes from the drag alone.
    sent.clear();
    scene.drag(100, 90, 100, 30); // past the end: overshoot and spring back
    ASSERT_GT(sent.size(), 1u);
    for (const auto& type : sent) EXPECT_EQ(type, DynamicList::SCROLLED_TO_END);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 399);
    sent.clear();
    list->setVerticalScrollPosition(0);
    scene.drag(100, 10, 100, 70); // past the start
    ASSERT_FALSE(sent.empty());
    for (const auto& type : sent) EXPECT_EQ(type, DynamicList::SCROLLED_TO_START);
}

TEST_F(DynamicListTest, AListShorterThanItsViewOnlyEverReportsItsEnd) {
    // Three lines take 14 units in a view of 100, so there is nothing to scroll and position 0 is
    // start and end at once. The end is the one reported, whichever way the drag goes.
    build(3);
    list->setVerticalScrollPolicy(engine::ScrollPolicy::On); // so that it gives under the finger
    list->validate();
    scene.drag(100, 10, 100, 60);
    scene.drag(100, 60, 100, 10);
    ASSERT_FALSE(sent.empty());
    for (const auto& type : sent) EXPECT_EQ(type, DynamicList::SCROLLED_TO_END);
}

TEST_F(DynamicListTest, APageAddedBeyondAnEndLeavesTheRowsInViewWhereTheyWere) {
    struct Case {
        const char* name;
        double position;         // where the list is scrolled to before the page
        int heldFirst, newFirst; // the records held before and after (200 of each)
    };
    // 200 records take 999 units, so the maximum is 899. In the first case record 180 is at the
    // top, its row at y 900; after the page it has index 80 and y 400, and the position must be
    // 899 - 500 = 399. In the second, record 100 moves from index 0 to 100, and the position from
    // 0 to 500.
    const Case cases[] = {
        {"page after the end, the start trimmed", 899, 0, 100},
        {"page before the start, the end trimmed", 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(0);
        // Replaces the empty provider from build() because these records may begin at 100, which
        // build() cannot produce.
        data = records(c.heldFirst, 200);
        list->setDataProvider(data);
        list->validate();
        // Leaves the start first, so that going to 0 in the second case is a real change of
        // position and gets reported.
        list->setVerticalScrollPosition(50);
        list->setVerticalScrollPosition(c.position);
        ASSERT_EQ(sent.size(), 1u);
        std::string top = topRecord();
        // Stays deactivated until the position is corrected; otherwise the new provider or the
        // corrected position could send another paging event and the count of 1 would not hold.
        list->deactivate();
        list->setDataProvider(page(*data, c.heldFirst, c.newFirst, 200));
        list->onProviderUpdated(100);
        list->activate();
        EXPECT_EQ(topRecord(), top);
        EXPECT_EQ(sent.size(), 1u); // putting the view back is no paging
        scene.stage->removeChildren(true);
        sent.clear();
    }
}

TEST_F(DynamicListTest, APageMovesThePositionByItsLinesFromTheRecordedDistance) {
    // Past the end by a drag: the distance to the end is negative while overshooting.
    build(100);
    list->setVerticalScrollPosition(399);
    scene.down(100, 90);
    for (int i = 1; i <= 4; ++i) {
        scene.frames();
        scene.move(100, 90 - 15 * i);
    }
    // Read while the finger is still down, 60 units above where it pressed, because after the
    // release the list springs back to the end.
    double distance = list->distanceToTop();
    EXPECT_LT(distance, 0);
    scene.up(100, 30);
    list->deactivate();
    list->setDataProvider(records(0, 200));
    list->onProviderUpdated(100);
    // The new maximum is 899, so the position is 399 less the distance. As the distance is
    // negative the list lands further on: -20 would give 419.
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition() - 100 * 5 - distance);
}

TEST_F(DynamicListTest, TwoPerRowPrependMovesByAFractionalNumberOfLines) {
    build(200, 2);
    list->setVerticalScrollPosition(10);
    list->setVerticalScrollPosition(0);
    ASSERT_EQ(list->updateType, DynamicList::SCROLLED_TO_START);
    list->deactivate();
    list->setDataProvider(records(0, 299));
    // 99 records at two per line are 49.5 lines, which is 247.5 units. Rounding to whole lines
    // would give 245 or 250 instead.
    list->onProviderUpdated(99);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 49.5 * 5);
}

TEST_F(DynamicListTest, AnUpdateBeforeAnyPagingEventLeavesThePosition) {
    build(100);
    list->setVerticalScrollPosition(120);
    // Position 120 is neither end, so no direction has been recorded and onProviderUpdated() has
    // nothing to correct for.
    ASSERT_TRUE(list->updateType.empty());
    list->setDataProvider(records(0, 200));
    list->onProviderUpdated(100);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 120);
}

TEST_F(DynamicListTest, ScrollToIndexGoesToTheRecordsLineAndStopsAtTheEnds) {
    struct Case {
        int itemsPerRow, index;
        double expected;
    };
    const Case cases[] = {
        {1, 10, 50}, {1, 5000, 399}, {1, -3, 0}, {2, 10, 25}, {2, 11, 25}, {2, 1000, 399 - 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemsPerRow) + " per row, index " + std::to_string(c.index));
        build(c.itemsPerRow == 1 ? 100 : 100, c.itemsPerRow);
        list->scrollToIndex(c.index);
        EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), c.expected);
        scene.stage->removeChildren(true);
    }
}

TEST_F(DynamicListTest, ADeactivatedListSendsNothingAndTakesNoTouches) {
    build(100);
    list->setVerticalScrollBarFactory([] { return std::make_shared<engine::ScrollBar>(); });
    list->setVerticalScrollPosition(200);
    list->deactivate();
    // The scroll bar is read right below and needs this layout pass to exist after the change of
    // factory.
    list->validate();
    EXPECT_FALSE(list->touchable());
    ASSERT_TRUE(list->verticalScrollBar());
    EXPECT_FALSE(list->verticalScrollBar()->isEnabled());
    // Setting the position from code still works while deactivated; it is the reports of both ends
    // that must stay away.
    list->setVerticalScrollPosition(399);
    list->setVerticalScrollPosition(0);
    scene.drag(100, 10, 100, 90);
    EXPECT_TRUE(sent.empty());
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0); // the drag did not reach it

    list->activate();
    EXPECT_TRUE(list->touchable());
    EXPECT_TRUE(list->verticalScrollBar()->isEnabled());
    list->setVerticalScrollPosition(399);
    EXPECT_EQ(sent, std::vector<std::string>{DynamicList::SCROLLED_TO_END});
}

TEST_F(DynamicListTest, DeactivatingStopsAThrowInProgress) {
    build(100);
    scene.down(100, 90);
    // Moves one frame apart give the finger a speed, so the release below starts a throw instead
    // of simply stopping.
    for (int i = 1; i <= 4; ++i) {
        scene.frames();
        scene.move(100, 90 - 20 * i);
    }
    scene.up(100, 10);
    scene.frames();
    ASSERT_TRUE(list->isScrolling());
    list->deactivate();
    EXPECT_FALSE(list->isScrolling());
    // Taken after deactivate(), so any movement left over from the throw would show as a
    // difference once the clock runs on.
    double stopped = list->verticalScrollPosition();
    scene.clock.advance(2);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), stopped);
}

TEST_F(DynamicListTest, BadItemsPerRowIsReportedAndTakenAsOne) {
    DynamicList bad(100, 100, 4, 1, 0);
    EXPECT_EQ(bad.itemsPerRow, 1);
    EXPECT_EQ(scene.reports.size(), 1u);
}

} // namespace
