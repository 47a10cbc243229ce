/*
 * Drives the category screen inside a LobbyScene and checks its rows, taps, recycled renderers,
 * opponent panel and back button. The fixture first loads prices into the game model and twelve
 * categories into the battle model, then starts listening for three event types; a test opens the
 * screen after that. Input goes in as taps and drags at stage coordinates, and results are read
 * from the rows and from scene.events, which keeps growing in order through a test. The list need
 * not hold a renderer for every category, so tests scroll to a category before using a row that
 * may be out of view.
 */
#include "game/mediators/CategorySelectMediator.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/List.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/AccordionBar.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/BattleRankBadge.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/components/RankIndicator.hpp"
#include "game/views/list/QuestionCategoryListItemRenderer.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "tests/game/lobby/LobbyScene.hpp"

#include <gtest/gtest.h>

using game::CategorySelectScreen;
using game::MainGameEvent;
using game::QuestionCategoryListItemRenderer;
using lobby_test::LobbyScene;
using nlohmann::json;

namespace {

// The record's own price is a fixed 50, which no row is expected to show. Category 7 must read 175
// from the configuration, so a row that took its price from this record would fail.
json category(int id, const std::string& title, bool locked, bool canBuy = false, int rank = 1,
              int stars = 0) {
    return {{"id", id},         {"title", title},  {"icon", "Category" + std::to_string(id)},
            {"locked", locked}, {"price", 50},     {"rank", rank},
            {"stars", stars},   {"canBuy", canBuy}};
}

// Twelve categories: 1 to 6 open, 7 to 11 locked and for sale, 12 locked and not for sale.
json twelve() {
    const char* titles[] = {"History",    "Geography", "Science", "Sports",    "Arts",       "Music",
                            "Literature", "Nature",    "Cinema",  "Mythology", "Technology", "Food"};
    json all = json::array();
    // Rank equals the id and stars are id % 4, so category 6 has rank 6 and 2 stars, while 4, 8
    // and 12 have none.
    for (int id = 1; id <= 12; ++id) all.push_back(category(id, titles[id - 1], id > 6, id < 12, id, id % 4));
    return all;
}

class CategorySelectTest : public ::testing::Test {
protected:
    CategorySelectTest() {
        // The configuration prices every category but 11, at 25 gold times the id.
        json configured = json::array();
        // Category 7 costs 25 * 7 = 175 and category 12 costs 300. Leaving out 11 gives the tests
        // a category that is for sale but has no configured price or picture.
        for (int id = 1; id <= 12; ++id)
            if (id != 11) configured.push_back({{"id", id}, {"price", 25 * id}});
        scene.gameModel().setConfig({{"data", {{"categories", configured}}}});
        // Cleared between the two loads, so anything reported from setCategories onwards stays in
        // the list.
        scene.reports.clear(); // the members this configuration leaves out
        scene.battleModel().setCategories(twelve());
        // Subscribed before any screen exists, so nothing sent while one opens is missed. The
        // three types share one list, and an index into scene.events counts them together.
        scene.listen({MainGameEvent::CATEGORY_SELECTED, MainGameEvent::UNLOCK_CATEGORY_REQ,
                      game::NavigationEvent::NAVIGATE_TO_VIEW});
    }

    // Returns null when the view is not a CategorySelectScreen. The wait outlasts the bar's
    // opening, so the rows and the back button can be tapped straight away.
    std::shared_ptr<CategorySelectScreen> open() {
        auto view = scene.subView->setScreen(engine::ViewClass::of<CategorySelectScreen>());
        auto screen = std::dynamic_pointer_cast<CategorySelectScreen>(view);
        scene.advance(1.5); // the bar opens after 1 s
        return screen;
    }
    // The row showing the category, or null.
    static std::shared_ptr<QuestionCategoryListItemRenderer> rowOf(const CategorySelectScreen& screen,
                                                                   int id) {
        // Only the current renderers are searched, so null can also mean that the category is
        // scrolled out of view. A renderer whose data is not a category is passed over.
        for (const auto& r : screen.list()->renderers())
            if (auto c = r->data().as<game::QuestionCategoryInfo>(); c && c->id == id)
                return std::static_pointer_cast<QuestionCategoryListItemRenderer>(r);
        return nullptr;
    }
    // The list scrolled to the category first.
    std::shared_ptr<QuestionCategoryListItemRenderer> scrollTo(const CategorySelectScreen& screen, int id) {
        // The position has to be looked up in the data provider because the list is sorted by
        // title, not by id. The half second afterwards lets the list move and hand out its
        // renderers before rowOf looks for one.
        const auto& items = screen.list()->dataProvider()->items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].as<game::QuestionCategoryInfo>()->id == id) screen.list()->scrollToIndex(i);
        scene.advance(0.5);
        return rowOf(screen, id);
    }
    // The cast needs exactly std::int64_t: a payload of plain int would throw, as would an index
    // past the last event.
    std::int64_t sentId(size_t i) const { return std::any_cast<std::int64_t>(scene.events.at(i).data); }

    // gtest builds a new fixture for each test, so the recorded events do not carry over from one
    // test to the next.
    LobbyScene scene;
};

// Unlocked, locked for sale and locked not for sale: what each row shows and takes.
TEST_F(CategorySelectTest, RowsShowTheLockAndPriceOfTheirCategory) {
    auto screen = open();
    ASSERT_TRUE(screen);
    struct Case {
        int id;
        bool locked, buyable;
        const char* price;
    };
    // 6 is the last open category, 7 the first locked one, and 11 is for sale without a configured
    // price, hence "0".
    const Case cases[] = {{6, false, false, ""}, {7, true, true, "175"}, {11, true, true, "0"}};
    for (const Case& c : cases) {
        // Adds the category id to any failure message from this pass of the loop.
        SCOPED_TRACE(c.id);
        // Fetched anew in each pass, since scrolling can give a renderer to another record.
        auto row = scrollTo(*screen, c.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nameTF()->text(), scene.locale().getString("LOC_Category" + std::to_string(c.id)));
        EXPECT_EQ(row->unlockButton()->visible(), c.locked);
        EXPECT_EQ(row->catRankStars()->visible(), !c.locked);
        EXPECT_EQ(row->rankTF()->visible(), !c.locked);
        EXPECT_EQ(row->unlockedBackground()->visible(), !c.locked);
        // A category the configuration does not list has no picture (and costs "0").
        auto picture = row->picture("Category" + std::to_string(c.id));
        ASSERT_EQ(picture != nullptr, c.id != 11);
        if (picture) {
            EXPECT_TRUE(picture->visible());
            // A locked category's picture is drawn at half opacity. 0.5 is exact in binary, so
            // comparing for equality works.
            EXPECT_EQ(picture->alpha(), c.locked ? 0.5 : 1);
        }
        // Index 0 holds the name colour of a locked category and index 1 that of an open one.
        EXPECT_EQ(row->nameTF()->color(),
                  QuestionCategoryListItemRenderer::CATEGORY_TF_COLORS[c.locked ? 0 : 1]);
        if (c.locked) {
            EXPECT_EQ(row->unlockButton()->labelTF()->text(), c.price);
            EXPECT_EQ(row->unlockButton()->touchable(), c.buyable);
        } else {
            // Only category 6 gets here: its rank is its id, and its stars are 6 % 4 = 2.
            EXPECT_EQ(row->rankTF()->text(), scene.locale().getString("LOC_CatRank") + "6");
            EXPECT_EQ(row->catRankStars()->activeStars(), 2);
        }
    }
    // Category 12 is not for sale: the price shows on a dim button that takes nothing.
    auto closed = scrollTo(*screen, 12);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->unlockButton()->alpha(), 0.5);
    EXPECT_FALSE(closed->unlockButton()->touchable());
    EXPECT_EQ(closed->unlockButton()->labelTF()->text(), "300");
    // Taps both the button and the row around it. The empty event list then covers the whole test:
    // no choice, no unlock request and no navigation.
    scene.tapOn(*closed->unlockButton());
    scene.tapOn(*closed);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_FALSE(closed->isSelected());
}

// A tap chooses an unlocked category once; a second tap unselects it; a locked row chooses
// nothing; the unlock button asks once.
TEST_F(CategorySelectTest, ATapChoosesAndTheUnlockButtonAsksOnce) {
    auto screen = open();
    auto arts = rowOf(*screen, 5); // the list is sorted by title: Arts first
    ASSERT_TRUE(arts);
    EXPECT_EQ(screen->list()->dataProvider()->itemAt(0).as<game::QuestionCategoryInfo>()->id, 5);
    scene.tapOn(*arts->nameTF());
    // Asserted rather than expected, because sentId(0) would throw on an empty list.
    ASSERT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 1u);
    EXPECT_EQ(sentId(0), 5);
    EXPECT_EQ(scene.sounds.count("clickSnd"), 1u);
    // The row's chosen look is checked one frame after the tap, not at once.
    scene.frames(1);
    EXPECT_TRUE(arts->isSelected());
    EXPECT_TRUE(arts->selectedBackground()->visible());
    EXPECT_EQ(arts->nameTF()->color(), QuestionCategoryListItemRenderer::SELECTED_COLOR);
    scene.tapOn(*arts->nameTF());
    scene.frames(1);
    EXPECT_FALSE(arts->isSelected());
    // Unselecting sends nothing, so the count stays at one.
    EXPECT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 1u);
    // Chosen once, it keeps the chosen background; the name is no longer red.
    EXPECT_TRUE(arts->selectedBackground()->visible());
    EXPECT_FALSE(arts->unlockedBackground()->visible());
    EXPECT_EQ(arts->nameTF()->color(), QuestionCategoryListItemRenderer::CATEGORY_TF_COLORS[1]);

    // Fourth by title after Arts, Cinema and Food, so it is used without scrolling.
    auto geography = rowOf(*screen, 2);
    scene.tapOn(*geography);
    EXPECT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 2u);
    EXPECT_EQ(sentId(1), 2);

    auto literature = scrollTo(*screen, 7);
    ASSERT_TRUE(literature);
    scene.tapOn(*literature->nameTF());
    EXPECT_FALSE(literature->isSelected());
    EXPECT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 2u);
    // The second tap comes before any answer to the first request, and it must not send another.
    scene.tapOn(*literature->unlockButton());
    scene.tapOn(*literature->unlockButton());
    ASSERT_EQ(scene.heard(MainGameEvent::UNLOCK_CATEGORY_REQ), 1u);
    // Index 2, because the choices of Arts and Geography are events 0 and 1.
    EXPECT_EQ(sentId(2), 7);
}

// Dragging the list scrolls without choosing, and the rows the list gives back to the chosen
// category show it chosen without sending it again; rows of other records never look chosen.
TEST_F(CategorySelectTest, OnlyATapChoosesAndRecycledRowsFollowTheirRecord) {
    auto screen = open();
    auto arts = rowOf(*screen, 5);
    scene.tapOn(*arts);
    ASSERT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 1u);
    // Keeps the record rather than the row, since a renderer may show another record after
    // scrolling.
    const auto chosen = screen->list()->selectedItem();

    auto [x, y] = LobbyScene::centreOf(*screen->list());
    // The first pass drags up by 120 and the second drags down by 120, which brings the chosen
    // category back into view.
    for (int pass = 0; pass < 2; ++pass) {
        const double to = pass == 0 ? y - 120 : y + 120;
        scene.press(x, y);
        // Eight moves of 15 units with a frame after each, so that the list sees a gradual drag
        // and not one jump.
        for (int i = 1; i <= 8; ++i) {
            scene.move(x, y + (to - y) * i / 8);
            scene.frames(1);
        }
        scene.release(x, to);
        // Gives the list time to come to rest before its rows are examined.
        scene.advance(3);
        for (const auto& r : screen->list()->renderers()) {
            auto row = std::static_pointer_cast<QuestionCategoryListItemRenderer>(r);
            const bool isChosen = row->data() == chosen;
            EXPECT_EQ(row->isSelected(), isChosen);
            EXPECT_EQ(row->selectedBackground()->visible(), isChosen);
        }
    }
    EXPECT_EQ(scene.heard(MainGameEvent::CATEGORY_SELECTED), 1u);
    EXPECT_EQ(screen->list()->selectedItem(), chosen);
}

// The mediator fills the screen from the models, refreshes the categories after an unlock while
// the screen shows, and leaves the model's new list alone once the screen is gone.
TEST_F(CategorySelectTest, TheMediatorFillsTheScreenAndRefreshesItAfterAnUnlock) {
    auto opponent = game::ShortPlayerInfo::fromObject({{"id", 3001},
                                                       {"name", "Aldric Vane"},
                                                       {"avatar", ""},
                                                       {"power", 5200},
                                                       {"battleRank", 5},
                                                       {"battleStars", 7}});
    scene.battleModel().challengedOpponent = opponent;
    auto screen = open();
    // The screen must show the model's own collection, not a copy with equal contents.
    EXPECT_EQ(screen->list()->dataProvider(), scene.battleModel().questionCategories());
    EXPECT_EQ(screen->opponentNameTF()->text(), "Aldric Vane");
    EXPECT_EQ(screen->opponentPowerTF()->text(), "5200");
    EXPECT_FALSE(screen->placeholder()->visible());
    EXPECT_EQ(screen->opponentBadge()->rank(), 5);
    EXPECT_EQ(screen->opponentBadge()->rankStars->activeStars(), 3); // more stars than places: all
    // The opponent's avatar is empty, so the address is the default picture under the staticUrl
    // that LobbyScene sets.
    EXPECT_EQ(screen->opponentPicture()->address(),
              "http://127.0.0.1:8470/static/externalAssets/defaultAvatar/defaultAvatar.png");

    json unlocked = twelve();
    // The array counts from zero, so index 6 is category 7.
    unlocked[6]["locked"] = false;
    scene.battleModel().setCategories(unlocked);
    // The model is changed before the event goes out, as the mediator takes the list from the
    // model when it hears it.
    scene.dispatcher().dispatchEventWith(MainGameEvent::UPDATE_CATEGORY_LIST);
    EXPECT_EQ(screen->list()->dataProvider(), scene.battleModel().questionCategories());

    // An empty view class closes the screen. The local pointer keeps the object alive, so its
    // destroyed state can still be read.
    scene.subView->setScreen({});
    EXPECT_TRUE(screen->isDestroyed());
    scene.battleModel().setCategories(twelve());
    // Sent with no screen open: the mediator has to cope with having no view.
    scene.dispatcher().dispatchEventWith(MainGameEvent::UPDATE_CATEGORY_LIST);
    EXPECT_FALSE(scene.container->get<game::CategorySelectMediator>().view());
}

// No opponent known: "?" and an empty badge. The back button opens only with the bar.
TEST_F(CategorySelectTest, NoOpponentAndTheBackButton) {
    // Does not use open(), whose 1.5 s wait would already have opened the bar.
    auto view = scene.subView->setScreen(engine::ViewClass::of<CategorySelectScreen>());
    auto screen = std::dynamic_pointer_cast<CategorySelectScreen>(view);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->opponentNameTF()->text(), "?");
    EXPECT_EQ(screen->opponentPowerTF()->text(), "?");
    EXPECT_TRUE(screen->placeholder()->visible());
    EXPECT_EQ(screen->opponentBadge()->rank(), 0);
    EXPECT_EQ(screen->opponentBadge()->rankStars->activeStars(), 0);
    // No opponent gives no address at all, unlike an opponent with an empty avatar, who gets the
    // default picture.
    EXPECT_EQ(screen->opponentPicture()->address(), "");

    // Half a second in, the bar is still closed, so a tap where the back button lies must do
    // nothing. One more second takes the time past the opening.
    scene.advance(0.5);
    auto [x, y] = LobbyScene::centreOf(*screen->backButton());
    scene.tap(x, y);
    EXPECT_EQ(scene.heard(game::NavigationEvent::NAVIGATE_TO_VIEW), 0u);
    scene.advance(1);
    EXPECT_TRUE(screen->bar()->isOpen());
    scene.tapOn(*screen->backButton());
    ASSERT_EQ(scene.heard(game::NavigationEvent::NAVIGATE_TO_VIEW), 1u);
}

} // namespace
