/*
 * Exercises List with a collection of named records and CountingRow renderers that count their
 * commits. Collection changes and scrolling decide which records are in view, and at the next
 * frame the list binds its few rows to them, reusing rows where it can. The tests therefore change
 * something, run frames, then read the rows. Scroll position and selection are often read without
 * a frame, as they change at once. Most scenes use rows of 20 in a view of 100, so a position
 * divided by 20 gives the first row in view.
 */
#include "engine/kit/List.hpp"
#include "KitTestSupport.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/TiledRowsLayout.hpp"
#include "engine/kit/VerticalLayout.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using kittest::CountingRow;
using kittest::Scene;

namespace {

std::shared_ptr<ListCollection> names(int n, const std::string& prefix = "item ") {
    std::vector<ListItem> items;
    for (int i = 0; i < n; ++i) items.push_back(ListItem::of(prefix + std::to_string(i)));
    return std::make_shared<ListCollection>(std::move(items));
}

// A 200 x 100 list of 20-unit rows (5 in view) at (0, 0).
struct ListScene : Scene {
    std::shared_ptr<List> list = std::make_shared<List>();
    std::shared_ptr<ListCollection> data;

    explicit ListScene(int n = 1000, bool tapSelects = false) : data(names(n)) {
        list->setSize(200, 100);
        // The flag is captured by value because the factory is called after the constructor's
        // argument is gone.
        list->setItemRendererFactory(
            [tapSelects] { return std::make_shared<CountingRow>(200, 20, tapSelects); });
        list->setDataProvider(data);
        stage->addChild(list);
        frames();
    }
    // Works only for an index that has a row now; rendererAt() gives null for the others. The
    // reference is good only until the list rebinds or drops that row.
    CountingRow& row(size_t index) { return static_cast<CountingRow&>(*list->rendererAt(index)); }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (auto& r : list->renderers()) out.push_back(static_cast<CountingRow&>(*r).shown);
        return out;
    }
    // Counts only the rows that exist now; a dropped row takes its commits with it.
    int commits() {
        int n = 0;
        for (auto& r : list->renderers()) n += static_cast<CountingRow&>(*r).commits;
        return n;
    }
};

} // namespace

TEST(List, OnlyTheRowsInViewExist) {
    // The counter is static and shared between tests, so it starts from zero here. The inner block
    // ends the scene before the final count.
    CountingRow::alive = 0;
    {
        ListScene s(1000);
        EXPECT_EQ(s.list->rendererCount(), 5u);
        EXPECT_EQ(CountingRow::alive, 5);
        EXPECT_EQ(s.shown(), (std::vector<std::string>{"item 0", "item 1", "item 2", "item 3", "item 4"}));
        // The view spans 10 to 110 and so touches rows 0 to 5.
        s.list->setVerticalScrollPosition(10); // half a row: six rows meet the view
        s.frames();
        EXPECT_EQ(s.list->rendererCount(), 6u);
        s.list->setVerticalScrollPosition(500 * 20);
        s.frames();
        EXPECT_EQ(s.list->rendererCount(), 5u);
        EXPECT_EQ(CountingRow::alive, 5) << "rows that left the view are not kept";
        EXPECT_EQ(s.shown().front(), "item 500");
        // Row 500 starts at 500 * 20, which is the scroll position, so it sits at the top edge of
        // the view.
        EXPECT_DOUBLE_EQ(s.row(500).localToGlobal({0, 0}).y, 0);
    }
    EXPECT_EQ(CountingRow::alive, 0);
}

TEST(List, ScrollingRebindsOnlyTheRowsThatLeaveAndEachOnce) {
    ListScene s(1000);
    for (auto& r : s.list->renderers()) static_cast<CountingRow&>(*r).commits = 0;
    // This total keeps growing from test to test, so only the difference means anything.
    int made = CountingRow::made;
    // Rows 0 and 1 leave while 5 and 6 come in, so two rows are bound again and the other three
    // are left alone.
    s.list->setVerticalScrollPosition(40); // two rows further
    s.frames();
    EXPECT_EQ(s.commits(), 2) << "the two rows that left now show the two that came in";
    EXPECT_EQ(CountingRow::made, made) << "no new rows";
    EXPECT_EQ(s.shown(), (std::vector<std::string>{"item 2", "item 3", "item 4", "item 5", "item 6"}));
    EXPECT_EQ(s.row(5).shown, "item 5");
    EXPECT_EQ(s.row(5).index(), 5);
    s.row(2).setData(s.row(2).data()); // the same record again changes nothing
    s.frames();
    EXPECT_EQ(s.commits(), 2);
}

TEST(List, DraggingScrollsAndRecyclesRows) {
    ListScene s(1000);
    // The last argument keeps the finger down; the touch is released at the end of the test.
    s.drag(100, 90, 100, 10, 8, false);
    EXPECT_NEAR(s.list->verticalScrollPosition(), 70, 1e-9)
        << "80 dragged less the 10 that crossed the threshold";
    s.frames();
    EXPECT_EQ(s.list->rendererCount(), 6u);
    // At 70 the view spans 70 to 170, from the middle of row 3 to the middle of row 8, which makes
    // six rows.
    EXPECT_EQ(s.shown().front(), "item 3");
    s.up(100, 10);
}

TEST(List, ADragGoesOnWhenTheRowItBeganOnIsReleased) {
    ListScene s(100);
    s.list->setVerticalScrollPosition(10); // six rows meet the view
    s.frames();
    auto first = s.list->rendererAt(0);
    s.down(100, 5); // on row 0
    s.frames();
    s.move(100, -5);
    s.frames();
    // The first move of 10 only crosses the threshold and this one scrolls 10, so the position is
    // 20 and row 0 is just out of view.
    s.move(100, -15); // row 0 leaves the view: five rows are left
    s.frames();
    EXPECT_FALSE(s.list->rendererAt(0));
    EXPECT_EQ(s.list->rendererCount(), 5u);
    s.move(100, -35);
    // The finger has moved 40 in all: less the 10 of the threshold, plus the starting 10, that is
    // 40.
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 40) << "its moves still reach the list";
    s.up(100, -35);
    EXPECT_FALSE(s.list->isDragging());
    s.frames(300);
    EXPECT_FALSE(s.list->isScrolling());
}

TEST(List, TiledRowsPlaceItemsInAGrid) {
    Scene s;
    auto list = std::make_shared<List>();
    list->setSize(230, 100);
    auto layout = std::make_shared<TiledRowsLayout>();
    layout->setRequestedColumnCount(3);
    layout->setHorizontalGap(10);
    layout->setVerticalGap(5);
    layout->setPadding(4);
    list->setLayout(layout);
    list->setItemRendererFactory([] { return std::make_shared<CountingRow>(60, 30); });
    list->setDataProvider(names(100));
    s.stage->addChild(list);
    s.frames();
    struct Case {
        size_t index;
        double x, y;
    };
    // Columns are 60 + 10 = 70 apart and rows 30 + 5 = 35 apart, both starting after the padding
    // of 4. Item 7 is in row 2, column 1, at 4 + 70 and 4 + 2 * 35.
    for (const auto& c : {Case{0, 4, 4}, Case{1, 74, 4}, Case{2, 144, 4}, Case{3, 4, 39}, Case{7, 74, 74}}) {
        auto r = list->rendererAt(c.index);
        ASSERT_TRUE(r) << c.index;
        EXPECT_DOUBLE_EQ(r->x(), c.x) << c.index;
        EXPECT_DOUBLE_EQ(r->y(), c.y) << c.index;
    }
    EXPECT_EQ(list->rendererCount(), 9u) << "three rows of three meet the view";
    // 100 items in threes need 34 rows. The last row has no gap after it, padding is added at both
    // ends, and the view's 100 is taken off, which leaves 1093.
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 4 + 34 * 35 - 5 + 4 - 100);
    // Zero lets the width decide: 230 less the padding is 222. Three columns take 200 and a fourth
    // would need 270.
    layout->setRequestedColumnCount(0);
    s.frames();
    EXPECT_DOUBLE_EQ(list->rendererAt(2)->x(), 144) << "as many as fit: three of 60 with gaps in 222";
}

TEST(List, InsertAtTheFrontKeepsTheRowsInViewStill) {
    ListScene s(1000);
    s.list->setVerticalScrollPosition(200); // items 10..14 in view
    s.frames();
    auto before = s.list->renderers();
    for (auto& r : before) static_cast<CountingRow&>(*r).commits = 0;
    // The new record pushes the others down by 20, so the list moves its position by the same
    // amount to keep the view still.
    s.data->unshift(ListItem::of(std::string("new")));
    s.frames();
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 220);
    EXPECT_EQ(s.shown(), (std::vector<std::string>{"item 10", "item 11", "item 12", "item 13", "item 14"}));
    EXPECT_EQ(s.list->renderers(), before) << "each row keeps its record";
    EXPECT_DOUBLE_EQ(s.list->renderers().front()->localToGlobal({0, 0}).y, 0);
    EXPECT_EQ(s.row(11).shown, "item 10");
    EXPECT_EQ(s.commits(), 5) << "one commit each, for the new index";

    // At the very start the position is not adjusted, otherwise a new first record would stay
    // hidden above the view.
    s.list->setVerticalScrollPosition(0);
    s.frames();
    s.data->unshift(ListItem::of(std::string("top")));
    s.frames();
    EXPECT_EQ(s.shown().front(), "top") << "at the start the new record comes into view";
}

TEST(List, CollectionChangesReachTheRows) {
    ListScene s(10);
    s.data->removeItemAt(1);
    s.frames();
    EXPECT_EQ(s.shown(), (std::vector<std::string>{"item 0", "item 2", "item 3", "item 4", "item 5"}));
    s.data->setItemAt(ListItem::of(std::string("swapped")), 0);
    // Both changes come before a single frame, so the list has to combine them. The insert goes in
    // front of "item 3", which was at index 2.
    s.data->addItemAt(ListItem::of(std::string("inserted")), 2);
    s.frames();
    EXPECT_EQ(s.shown(), (std::vector<std::string>{"swapped", "item 2", "inserted", "item 3", "item 4"}));
    int before = s.row(3).commits;
    int other = s.row(1).commits;
    // The record is the same, but its row must commit again, while a row in view with another
    // record must not.
    s.data->updateItemAt(3);
    s.frames();
    EXPECT_EQ(s.row(3).commits, before + 1);
    EXPECT_EQ(s.row(1).commits, other);
    int all = s.commits();
    s.data->updateAll();
    s.frames();
    EXPECT_EQ(s.commits(), all + 5);
    s.data->setItems({});
    s.frames();
    EXPECT_EQ(s.list->rendererCount(), 0u);
    // The collection is empty by now, so any index is out of range.
    s.data->removeItemAt(3);
    EXPECT_FALSE(s.reports.empty()) << "an index out of range is reported";
}

TEST(List, ScrollPositionStaysWithinItsLimits) {
    ListScene s(50); // 1000 high, 900 to scroll
    EXPECT_DOUBLE_EQ(s.list->minVerticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(s.list->maxVerticalScrollPosition(), 900);
    // 10 * 20 = 200.
    s.list->scrollToIndex(10);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 200);
    s.list->scrollToIndex(500);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 900) << "past the end stops at the maximum";
    s.data->setItems({ListItem::of(std::string("a")), ListItem::of(std::string("b"))});
    s.frames();
    EXPECT_DOUBLE_EQ(s.list->maxVerticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 0) << "a shorter collection brings the position back";
    // Two rows are 40 high in a view of 100, so even an animated scroll has nowhere to go.
    s.list->scrollToIndex(1, 0.5);
    s.frames(60);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 0);
}

TEST(List, AnimatedScrollToIndexAnnouncesEveryStep) {
    ListScene s(100);
    int scrolls = 0;
    auto sub = s.list->addEventListener(KitEvent::SCROLL, [&](Event&) { ++scrolls; });
    // The target is 30 * 20 = 600. After 15 frames the scroll must be under way, and after 45 it
    // must have arrived.
    s.list->scrollToIndex(30, 0.5);
    EXPECT_TRUE(s.list->isScrolling());
    s.frames(15);
    double midway = s.list->verticalScrollPosition();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 600);
    s.frames(30);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 600);
    EXPECT_GE(scrolls, 29);
    s.list->scrollToIndex(0, 1);
    s.frames(5);
    s.list->stopScrolling();
    // Stopping leaves the position where it was, neither finishing the scroll nor going back.
    double stopped = s.list->verticalScrollPosition();
    s.frames(60);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), stopped);
}

TEST(List, TapSelectsOneRowAndAnnouncesTheChange) {
    ListScene s(100, true);
    int changes = 0;
    auto sub = s.list->addEventListener(KitEvent::CHANGE, [&](Event&) { ++changes; });
    // y = 30 falls in row 1, which covers 20 to 40. The picture ends at x = 100, so the tap at 150
    // must be caught by the row itself.
    s.tap(150, 30); // row 1, where it draws nothing
    EXPECT_EQ(s.list->selectedIndex(), 1);
    EXPECT_EQ(*s.list->selectedItem().as<std::string>(), "item 1");
    EXPECT_TRUE(s.row(1).isSelected());
    s.tap(50, 70); // row 3, on its picture
    EXPECT_EQ(s.list->selectedIndex(), 3);
    EXPECT_FALSE(s.row(1).isSelected());
    EXPECT_EQ(changes, 2);
    s.tap(50, 70); // again: unselects
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);
}

TEST(List, ADragThatScrollsSelectsNothing) {
    ListScene s(100, true);
    // Rows here select on tap, so only the scrolling can keep this release from selecting one.
    s.drag(100, 90, 100, 50, 5); // ends over a row after scrolling
    EXPECT_EQ(s.list->selectedIndex(), -1);
    for (auto& r : s.list->renderers()) EXPECT_FALSE(r->isSelected());
}

TEST(List, SelectionFollowsItsRecordAndGoesWithIt) {
    ListScene s(100);
    s.list->setSelectedIndex(5);
    s.data->unshift(ListItem::of(std::string("front")));
    // No frame has run: the index follows the record as part of the collection change, from 5 to 6
    // and back to 5 after the removal below.
    EXPECT_EQ(s.list->selectedIndex(), 6);
    EXPECT_EQ(*s.list->selectedItem().as<std::string>(), "item 5");
    s.data->removeItemAt(0);
    EXPECT_EQ(s.list->selectedIndex(), 5);
    int changes = 0;
    auto sub = s.list->addEventListener(KitEvent::CHANGE, [&](Event&) { ++changes; });
    // The selected record itself goes, so the selection is cleared and announced once instead of
    // passing to the next record.
    s.data->removeItemAt(5);
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_EQ(changes, 1);
    // An index past the end is reported and selects nothing.
    s.list->setSelectedIndex(500);
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_FALSE(s.reports.empty());
    s.list->setIsSelectable(false);
    // Index 2 is valid, so only the switch above can refuse it.
    s.list->setSelectedIndex(2);
    EXPECT_EQ(s.list->selectedIndex(), -1);
}

TEST(List, ASwappedFactoryRebuildsTheRows) {
    ListScene s(100);
    // A copy of the row list from before the swap, to show that none of the first rows is used
    // again.
    auto old = s.list->renderers();
    s.list->setItemRendererFactory([] { return std::make_shared<CountingRow>(200, 50); });
    s.frames();
    EXPECT_EQ(s.list->rendererCount(), 2u) << "rows of the new size";
    for (auto& r : s.list->renderers())
        for (auto& o : old) EXPECT_NE(r, o);
    // 100 rows of the new height less the view, so the scroll range follows the new row size too.
    EXPECT_DOUBLE_EQ(s.list->maxVerticalScrollPosition(), 100 * 50 - 100);
}

TEST(List, RemovedAndAddedBackItScrollsAgain) {
    ListScene s(100);
    s.list->removeFromParent();
    s.stage->addChild(s.list);
    s.frames();
    // Leaving the stage must not cost the list its touch handling, so a drag of 60 has to scroll
    // it as before.
    s.drag(100, 90, 100, 30, 5);
    EXPECT_GT(s.list->verticalScrollPosition(), 0);
    s.list->destroy();
    s.list->destroy();
    EXPECT_EQ(s.list->rendererCount(), 0u);
}
