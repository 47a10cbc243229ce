/*
 * Checks list rows built on BaseListItemRenderer: that their services are there when they
 * initialize, that a record is committed once per change, and that touches select a row under the
 * right conditions. The fixture fills a list with eight rows, puts it under the scene's root and
 * validates it, which creates the renderers that row() hands out. TestRow records what the base
 * class does to it, and the tests read those records after driving the list through simulated
 * touches.
 */
#include "game/views/list/BaseListItemRenderer.hpp"

#include "engine/display/Quad.hpp"
#include "engine/kit/KitEvent.hpp"
#include "engine/kit/List.hpp"
#include "game/controllers/UserInterfaceFactory.hpp"
#include "tests/support/UiScene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::BaseListItemRenderer;

namespace {

// 200 x 20 with a picture on its left half; counts how often it shows a record.
class TestRow : public BaseListItemRenderer {
public:
    int commits = 0;
    std::string shown;
    bool hadFactoryAtInitialize = false;

protected:
    void initialize() override {
        BaseListItemRenderer::initialize();
        // Taken at this moment because a check after the list is built could not tell whether the
        // services came before or after initialize().
        hadFactoryAtInitialize = userInterfaceFactory != nullptr;
        // The right half, x from 100 to 200, has no child, so a touch at x 150 lands on the row's
        // area but on nothing drawn.
        auto picture = std::make_shared<engine::Quad>(100, 20, 0x808080);
        picture->setName("picture");
        addChild(picture);
        setSize(200, 20);
    }
    void commitData() override {
        ++commits;
        auto s = data().as<std::string>();
        // A record that is missing or no string shows as empty text.
        shown = s ? *s : "";
    }
};

class RowTest : public ::testing::Test {
public:
    RowTest() {
        // Eight rows of 20 need 160 units, more than the view's 100; the touches below stay on
        // rows 0 and 1.
        list->setSize(200, 100);
        list->setItemRendererFactory([] { return std::make_shared<TestRow>(); });
        std::vector<engine::ListItem> items;
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"})
            items.push_back(engine::ListItem::of(std::string(name)));
        list->setDataProvider(std::make_shared<engine::ListCollection>(items));
        scene.subLayer->addChild(list);
        // Must come after the list joins the scene, since the renderers created here need the
        // services found through the root.
        list->validate();
    }

    std::shared_ptr<TestRow> row(size_t index) {
        return std::static_pointer_cast<TestRow>(list->rendererAt(index));
    }

    test_support::UiScene scene;
    std::shared_ptr<engine::List> list = std::make_shared<engine::List>();
};

TEST_F(RowTest, RowsOfAListUnderTheRootHaveTheirServicesWhenTheyBuild) {
    auto first = row(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->hadFactoryAtInitialize);
    EXPECT_EQ(first->userInterfaceFactory, &scene.uiFactory());
    EXPECT_EQ(first->dispatcher, &scene.dispatcher());
    EXPECT_TRUE(first->assetsController && first->layout && first->localeController);
}

TEST_F(RowTest, ARowShowsEachNewRecordOnceAndAnEqualOneNotAgain) {
    TestRow solo;
    auto a = engine::ListItem::of(std::string("a"));
    auto b = engine::ListItem::of(std::string("b"));
    solo.setData(a);
    solo.validate();
    ASSERT_EQ(solo.commits, 1);
    EXPECT_EQ(solo.shown, "a");

    solo.setData(a);
    EXPECT_FALSE(solo.isInvalid(engine::Invalid::Data));
    solo.validate();
    EXPECT_EQ(solo.commits, 1);

    // A new record, index and owner together still show once.
    solo.setData(b);
    // Three changes before a single validate() must add one commit, taking the count from 1 to 2,
    // and the second validate() must add none.
    solo.setIndex(4);
    solo.setOwner(list.get());
    solo.validate();
    solo.validate();
    EXPECT_EQ(solo.commits, 2);
    EXPECT_EQ(solo.shown, "b");
    // Takes the list's raw pointer back out before solo, a local object, is destroyed.
    solo.setOwner(nullptr);
}

TEST_F(RowTest, ATapFlipsTheRowOnlyWhenItEndsOverTheRow) {
    list->setIsSelectable(true);
    struct Case {
        const char* name;
        double x0, y0, x1, y1;
        bool row0, row1;
    };
    // Rows are 20 high, so y 10 and 12 lie in row 0, y 30 in row 1, and y 200 below the list's 100
    // units.
    const Case cases[] = {
        {"ends on a child of the row", 50, 10, 60, 12, true, false},
        {"ends where the row draws nothing", 150, 10, 150, 12, true, false},
        {"begins on one row and ends on the next", 50, 10, 50, 30, false, false},
        {"ends outside the list", 50, 10, 50, 200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the selection left by the case before, so that each case starts with no row
        // selected.
        list->setSelectedIndex(-1);
        scene.press(c.x0, c.y0);
        scene.release(c.x1, c.y1);
        EXPECT_EQ(row(0)->isSelected(), c.row0);
        EXPECT_EQ(row(1)->isSelected(), c.row1);
    }
}

TEST_F(RowTest, ADisabledRowIgnoresTouchesAndForgetsTheOneItFollowed) {
    int changes = 0;
    auto first = row(0);
    auto sub = first->addEventListener(engine::KitEvent::CHANGE, [&](engine::Event&) { ++changes; });
    first->setIsEnabled(false);
    scene.tap(50, 10);
    EXPECT_FALSE(first->isSelected());

    scene.press(50, 10); // begun while disabled, ended when enabled again
    first->setIsEnabled(true);
    scene.release(50, 10);
    EXPECT_FALSE(first->isSelected());

    scene.tap(50, 10);
    EXPECT_TRUE(first->isSelected());
    // Of the three gestures the last alone selects, so a count of 1 also shows that the ignored
    // ones sent no change event.
    EXPECT_EQ(changes, 1);
}

} // namespace
