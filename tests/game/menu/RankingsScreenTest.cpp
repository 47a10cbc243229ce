/*
 * Runs the rankings screen and single ranking rows on the scene of the menu fixture, and checks
 * the texts shown, the events sent and the requests made. RankingsScreenTest starts the game, goes
 * to the screen and works it by taps and scrolling, then compares labels and rows with the
 * recorded events and the query of the last request. Replies come in while time is advanced, so a
 * test that needs loaded data first waits until no request is active. RankingRowTest needs no
 * screen: it builds rows from hand-made records and reads back their texts, icon, flag, band and
 * picture.
 */
#include "tests/game/menu/MenuFixture.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Scale9Image.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/TextField.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/mediators/RankingsScreenMediator.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/views/components/BaseButton.hpp"
#include "game/views/components/ButtonGroup.hpp"
#include "game/views/components/DynamicList.hpp"
#include "game/views/components/ImageLoader.hpp"
#include "game/views/list/FullRankingListItemRenderer.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/ProfileScreen.hpp"
#include "game/views/screens/RankingsScreen.hpp"

using engine::ViewClass;
using game::FullRankingListItemRenderer;
using game::MainGameEvent;
using game::RankingsScreen;
using game::ShortPlayerInfo;
using menu_test::json;
using menu_test::MenuTest;

namespace {

class RankingsScreenTest : public MenuTest {
protected:
    // The rankings screen shown, its first page and own row in.
    void open() {
        // The view is fetched after the 0.2 seconds, once the navigation has had time to build the
        // screen. ASSERT macros return from the function they stand in, so this helper and
        // waitForPages have to return void.
        navigate(ViewClass::of<RankingsScreen>());
        advance(0.2);
        screen = scene->container->get<game::RankingsScreenMediator>().view();
        ASSERT_TRUE(screen);
        waitForPages();
    }
    void waitForPages() {
        // Waits for the list page and the own row alike, as each has a request of its own. The
        // further 0.3 seconds give the screen time to take up the replies.
        ASSERT_TRUE(until([&] { return comm->api.http()->activeRequests() == 0; }));
        advance(0.3);
    }
    std::string label(const game::BaseButton& b) const { return b.labelTF() ? b.labelTF()->text() : ""; }
    std::string selected(const game::ButtonGroup& g) const {
        // The data of an entry sits in a std::any and must be exactly a std::string, or any_cast
        // throws. The empty text stands for no selection.
        auto b = g.selectedButton();
        return b ? std::any_cast<std::string>(b->data) : "";
    }
    json lastRequest(const std::string& path) const {
        // With no request sent yet this gives a null json; a member asked of it is null again, so
        // the expectation fails without an exception. Query values are texts, hence "0" and "100"
        // in the tests and not numbers.
        auto sent = requestsTo(path);
        return sent.empty() ? json() : sent.back()["query"];
    }
    game::BaseButton& entry(const RankingsScreen::DropDown& d, const std::string& value) {
        // Entries are found by their value, such as "today", not by the label "Today". A missing
        // value throws, which ends the test as failed instead of tapping nothing.
        for (const auto& e : d.entries)
            if (std::any_cast<std::string>(e->data) == value) return *e;
        throw std::runtime_error("no entry " + value);
    }
    std::shared_ptr<RankingsScreen> screen;
};

TEST_F(RankingsScreenTest, OpensOnTheFiltersOfTheLastRankingsRequestWithoutSendingAChange) {
    start();
    // As the home screen does for its friends' ranking.
    rankings->loadTopRanked("power", "desc", "friends", "alltime", true);
    // The early load has to be over and its events forgotten, so that the count of zero below
    // speaks only of what opening the screen does.
    idle();
    clearEvents();
    open();
    EXPECT_EQ(count(MainGameEvent::RANKING_FILTER_UPDATE), 0);
    EXPECT_TRUE(screen->friendButtons()[0]->isSelected()); // "friends"
    EXPECT_FALSE(screen->friendButtons()[1]->isSelected());
    EXPECT_EQ(label(*screen->timeDropDown().button), "All time");
    EXPECT_EQ(label(*screen->typeDropDown().button), "Power");
    // Label and selection are separate state: the button shows "All time" while the group holds
    // "alltime", and both have to follow the filter.
    EXPECT_EQ(selected(*screen->timeDropDown().group), "alltime");
    EXPECT_EQ(selected(*screen->typeDropDown().group), "power");
    json first = lastRequest("rankings");
    EXPECT_EQ(first["type"], "power");
    EXPECT_EQ(first["friendFilter"], "friends");
    EXPECT_EQ(first["timeFilter"], "alltime");
    EXPECT_EQ(first["sortDir"], "desc");
    EXPECT_EQ(first["startIndex"], "0");
    EXPECT_EQ(first["endIndex"], "100");
    EXPECT_EQ(first["includeRequestsInfo"], "false");
    EXPECT_EQ(lastRequest("user/rankings")["friendFilter"], "friends");
    EXPECT_EQ(lastRequest("user/rankings")["numItems"], "1");
}

TEST_F(RankingsScreenTest, EachFilterPickedSendsItsRequestsAndTheDropDownsRollAsTold) {
    start();
    open();
    EXPECT_EQ(lastRequest("rankings")["friendFilter"], "all"); // the controller's start
    EXPECT_EQ(lastRequest("rankings")["timeFilter"], "weekly");

    // The selected friend button does nothing; the other one asks at once.
    tapOn(*screen->friendButtons()[1]);
    EXPECT_EQ(count(MainGameEvent::RANKING_FILTER_UPDATE), 0);
    tapOn(*screen->friendButtons()[0]);
    EXPECT_EQ(count(MainGameEvent::RANKING_FILTER_UPDATE), 1);
    // The payload has to be cast to exactly json. It names the ranking "rankType", while the
    // request that follows calls the same value "type".
    auto data = std::any_cast<json>(payloads(MainGameEvent::RANKING_FILTER_UPDATE)[0]);
    EXPECT_EQ(data, (json{{"rankType", "power"},
                          {"sortDir", "desc"},
                          {"friendFilter", "friends"},
                          {"timeFilter", "weekly"}}));
    waitForPages();
    EXPECT_EQ(lastRequest("rankings")["friendFilter"], "friends");

    // Belongs to the screen now shown, so it is not to be used after the second open() at the end,
    // which can put another screen in place.
    const auto& time = screen->timeDropDown();
    EXPECT_FALSE(time.panel->visible());
    tapOn(*time.button);
    // Rolling down takes between 0.1 and 0.25 seconds: at the first check the clip height is
    // partly grown, 0.15 seconds later it is the full height. The open flag is set while the panel
    // still moves.
    advance(0.1);
    EXPECT_TRUE(time.open);
    ASSERT_TRUE(time.panel->clipRect());
    EXPECT_GT(time.panel->clipRect()->height, 1);
    EXPECT_LT(time.panel->clipRect()->height, time.height);
    advance(0.15);
    EXPECT_DOUBLE_EQ(time.panel->clipRect()->height, time.height);
    EXPECT_FALSE(screen->typeDropDown().open); // each on its own

    tapOn(entry(time, "weekly")); // the selected entry: nothing, still open
    advance(0.3);
    EXPECT_TRUE(time.open);
    EXPECT_EQ(count(MainGameEvent::RANKING_FILTER_UPDATE), 1);

    // The event, the label and the filter change with the tap itself; only the closing comes
    // later.
    tapOn(entry(time, "today"));
    EXPECT_EQ(count(MainGameEvent::RANKING_FILTER_UPDATE), 2);
    EXPECT_EQ(label(*time.button), "Today");
    EXPECT_EQ(screen->timeFilter, "today");
    // Counted from the pick, the drop-down is still open at 0.15 seconds and closed at 0.25. The
    // flag is cleared first, and the panel is hidden by the check at 0.5 seconds.
    advance(0.15);
    EXPECT_TRUE(time.open);
    advance(0.1);
    EXPECT_FALSE(time.open);
    advance(0.25);
    EXPECT_FALSE(time.panel->visible());
    waitForPages();
    EXPECT_EQ(lastRequest("rankings")["timeFilter"], "today");

    tapOn(*screen->typeDropDown().button);
    advance(0.3);
    tapOn(entry(screen->typeDropDown(), "gold"));
    waitForPages();
    // One pick reloads both the list and the own row; if only one followed, the two would show
    // different rankings.
    EXPECT_EQ(lastRequest("rankings")["type"], "gold");
    EXPECT_EQ(lastRequest("user/rankings")["type"], "gold");
    EXPECT_EQ(label(*screen->typeDropDown().button), "Gold");
    // A second visit opens on the filters last asked for.
    navigate(ViewClass::of<game::HomeScreen>());
    advance(0.5);
    open();
    EXPECT_EQ(screen->rankType, "gold");
    EXPECT_EQ(screen->friendFilter, "friends");
    EXPECT_EQ(screen->timeFilter, "today");
}

TEST_F(RankingsScreenTest, TheOwnRowShowsOnlyOnceItsReplyIsInAndHidesAtEveryChange) {
    // This rule answers only the own-row request for "today" among all players. The first request
    // asks for "weekly" and gets another reply, with rank 57, so the later change to 812 proves
    // that the second reply was used.
    useServer({{{"path", "user/rankings"},
                {"params", {{"timeFilter", "today"}, {"friendFilter", "all"}, {"numItems", "1"}}},
                {"reply",
                 {{"data",
                   {{"rankings", json::array({{{"user_id", 1001}, {"name", "Robin Local"}, {"power", 7}}})},
                    {"userArrayIndex", 0},
                    {"userRealPosition", 812}}}}}}});
    start();
    // Frames without the network: the screen is built and has asked, no reply is in.
    navigate(ViewClass::of<RankingsScreen>());
    scene->frames(12);
    screen = scene->container->get<game::RankingsScreenMediator>().view();
    ASSERT_TRUE(screen);
    const auto& own = screen->localPlayerRow();
    EXPECT_FALSE(own->visible());
    waitForPages();
    // Events are not cleared in this test, so the wait for a count of 2 further down builds on
    // this one.
    ASSERT_EQ(count(MainGameEvent::PLAYER_RANK_LOADED), 1);
    EXPECT_TRUE(own->visible());
    EXPECT_EQ(own->rankTF()->text(), "57");
    EXPECT_EQ(own->nameTF()->text(), "Robin Local");
    EXPECT_FALSE(own->background()->visible()) << "an odd rank, but the own row has no band";

    tapOn(*screen->timeDropDown().button);
    advance(0.3);
    tapOn(entry(screen->timeDropDown(), "today"));
    // The rank shown belongs to the previous filter, so the row has to go with the pick and not
    // when the new reply comes.
    EXPECT_FALSE(own->visible()); // before the network is polled again
    ASSERT_TRUE(until([&] { return count(MainGameEvent::PLAYER_RANK_LOADED) == 2; }));
    EXPECT_TRUE(own->visible());
    // The rank is taken from userRealPosition, 812, not from userArrayIndex, which is 0.
    EXPECT_EQ(own->rankTF()->text(), "812");
    // For a limited period the power is written as a change, with its sign; under "alltime" it
    // would have none.
    EXPECT_EQ(own->valueTF()->text(), "+7");
}

TEST_F(RankingsScreenTest, TheListShowsThePlayersRowAndPagesOnlyWhenNoPageIsLoading) {
    start();
    open();
    auto& list = *screen->rankingsList;
    ASSERT_TRUE(list.isActive());
    ASSERT_EQ(rankings->rankings->length(), 100u);
    // The player (row 57, index 56) at the top of the list.
    EXPECT_NEAR(list.verticalScrollPosition(), 56 * (list.itemHeight + list.vGap), 1e-6);

    // Going to the lowest position and validating makes the list reach its end at once. It is then
    // inactive until the page is in, which is what holds back further requests.
    list.setVerticalScrollPosition(list.maxVerticalScrollPosition());
    list.validate();
    EXPECT_FALSE(list.isActive());
    ASSERT_TRUE(until([&] { return requestsTo("rankings").size() == 2; }));
    // The next page starts at the number of rows already held: 100 here, 200 for the one after.
    EXPECT_EQ(requestsTo("rankings")[1]["query"]["startIndex"], "100");
    EXPECT_EQ(requestsTo("rankings")[1]["query"]["endIndex"], "199");
    // Another report of an end while the page loads asks for nothing.
    list.dispatchEventWith(game::DynamicList::SCROLLED_TO_END);
    list.dispatchEventWith(game::DynamicList::SCROLLED_TO_START);
    const double before = list.verticalScrollPosition();
    waitForPages();
    EXPECT_EQ(requestsTo("rankings").size(), 2u);
    EXPECT_TRUE(list.isActive());
    EXPECT_EQ(rankings->rankings->length(), 200u);
    EXPECT_NEAR(list.verticalScrollPosition(), before, 1e-6) << "the rows in view stay where they were";

    list.setVerticalScrollPosition(list.maxVerticalScrollPosition());
    list.validate();
    waitForPages();
    ASSERT_EQ(requestsTo("rankings").size(), 3u);
    EXPECT_EQ(requestsTo("rankings")[2]["query"]["startIndex"], "200");
    // The third page adds only 50 rows to the 200, so the ranking ends at 250 and one more scroll
    // to the end must leave the request count at 3.
    EXPECT_EQ(rankings->rankings->length(), 250u);
    // The end of the ranking: nothing more to ask for.
    list.setVerticalScrollPosition(list.maxVerticalScrollPosition());
    list.validate();
    waitForPages();
    EXPECT_EQ(requestsTo("rankings").size(), 3u);
}

TEST_F(RankingsScreenTest, ATapOnANameOrPictureOpensThatPlayersProfile) {
    start();
    open();
    auto& list = *screen->rankingsList;
    // The list opened at row 57, so it is first brought back to the top to give row 0 its
    // renderer. The rank "1" then confirms that this renderer shows the first record.
    list.scrollToIndex(0);
    list.validate();
    scene->frames(1);
    auto first = std::dynamic_pointer_cast<FullRankingListItemRenderer>(list.rendererAt(0));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rankTF()->text(), "1");
    tapOn(*first->nameTF());
    // The tap is not passed on at once: the request for the profile follows within the next 0.25
    // seconds.
    EXPECT_EQ(count(MainGameEvent::VIEW_PROFILE_REQ), 0);
    advance(0.25);
    ASSERT_EQ(count(MainGameEvent::VIEW_PROFILE_REQ), 1);
    auto info = std::any_cast<std::shared_ptr<ShortPlayerInfo>>(payloads(MainGameEvent::VIEW_PROFILE_REQ)[0]);
    EXPECT_EQ(info->id, 2001);
    EXPECT_EQ(userModel->requestedPlayerProfile, info);
    EXPECT_TRUE(navigation->currentView().is<game::ProfileScreen>());
    // The test's own pointer keeps the row in existence after the screen has been left, so its
    // colour can still be read.
    EXPECT_EQ(first->nameTF()->color(), FullRankingListItemRenderer::NAME_PRESSED_COLOR);
}

// A row alone, by the filters its record was loaded with.
class RankingRowTest : public MenuTest {
protected:
    std::shared_ptr<FullRankingListItemRenderer> show(std::shared_ptr<ShortPlayerInfo> info,
                                                      bool listRow = true) {
        auto row = std::make_shared<FullRankingListItemRenderer>(listRow);
        scene->subLayer->addChild(row);
        // Validating straight after setData writes the texts and the icon, so callers can read
        // them without running a frame.
        row->setData(std::move(info));
        row->validate();
        rows.push_back(row);
        return row;
    }
    static std::shared_ptr<ShortPlayerInfo> record(const std::string& type, const std::string& time,
                                                   int rank) {
        // The amounts are set whatever the type, so a row that reads the wrong one shows a wrong
        // number and not a zero.
        auto info = std::make_shared<ShortPlayerInfo>();
        info->rank = rank;
        info->name = "Aldric";
        info->rankType = type;
        info->rankTime = time;
        info->country = "de";
        info->gold = 2400000;
        info->power = 1234;
        info->conquestWins = 12;
        info->battleWins = 4200;
        return info;
    }
    std::vector<std::shared_ptr<FullRankingListItemRenderer>> rows;
};

TEST_F(RankingRowTest, EachRankTypeWritesItsDescriptionValueAndIcon) {
    start();
    struct Case {
        const char* type;
        const char* time;
        const char* description;
        const char* value;
        const char* icon;
    };
    // Gold and power go into the value field, with an icon; conquests and battles write their wins
    // into the description and leave value and icon empty. The plus sign depends on the time: a
    // power of 1234 is "+1,234" for "weekly" but "1,234" for "alltime".
    const Case cases[] = {
        {"gold", "weekly", "Gold", "+2,400,000", "coin"},
        {"power", "weekly", "Power", "+1,234", "powerIcon"},
        {"power", "alltime", "Power", "1,234", "powerIcon"},
        {"conquests", "today", "12 wins", "", ""},
        {"battles", "alltime", "4,200 wins", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.time);
        auto row = show(record(c.type, c.time, 3));
        EXPECT_EQ(row->descriptionTF()->text(), c.description);
        EXPECT_EQ(row->valueTF()->text(), c.value);
        EXPECT_EQ(row->shownIcon(), c.icon);
        EXPECT_EQ(row->nameTF()->text(), "Aldric");
        EXPECT_EQ(row->rankTF()->text(), "3");
    }
    // A negative weekly change keeps its own sign.
    auto fell = record("power", "weekly", 9);
    // Has to be changed before show(), which validates the row.
    fell->power = -12345;
    EXPECT_EQ(show(fell)->valueTF()->text(), "-12,345");
}

TEST_F(RankingRowTest, BandsOnOddRanksFlagsOfOfferedLanguagesAndTheDefaultPicture) {
    start();
    for (int rank : {1, 2, 3, 4, 5})
        EXPECT_EQ(show(record("power", "weekly", rank))->background()->visible(), rank % 2 == 1) << rank;
    EXPECT_FALSE(show(record("power", "weekly", 1), false)->background()->visible());

    auto german = show(record("power", "weekly", 1));
    ASSERT_TRUE(german->shownFlag());
    auto french = record("power", "weekly", 1);
    french->country = "fr"; // not a language of the configuration
    EXPECT_FALSE(show(french)->shownFlag());

    // An empty avatar and one with a file address both give the default picture under the
    // configured static address.
    auto noPicture = record("power", "weekly", 1);
    noPicture->avatar = "";
    EXPECT_EQ(show(noPicture)->avatar()->address(),
              gameModel->staticUrl + "/externalAssets/defaultAvatar/defaultAvatar.png");
    auto notAnAddress = record("power", "weekly", 1);
    notAnAddress->avatar = "file:///etc/passwd";
    EXPECT_EQ(show(notAnAddress)->avatar()->address(),
              gameModel->staticUrl + "/externalAssets/defaultAvatar/defaultAvatar.png");

    // A reused row shows its new record only.
    auto row = show(record("gold", "weekly", 1));
    // The first record had a band, the coin and a value. The second has an even rank and neither
    // value nor icon, so all three must be cleared and not just left unwritten.
    row->setData(record("conquests", "weekly", 2));
    row->validate();
    EXPECT_FALSE(row->background()->visible());
    EXPECT_EQ(row->shownIcon(), "");
    EXPECT_EQ(row->valueTF()->text(), "");
}

TEST_F(RankingRowTest, NumbersAreGroupedTheGermanWayInGerman) {
    start();
    // Loading takes time, and a locale may already be loaded from the start, so the loaded flag
    // alone is not enough: the code "de" tells that the new one is in.
    scene->locale().loadLocalization("de");
    ASSERT_TRUE(
        until([&] { return scene->locale().localeLoaded() && scene->locale().currentLocale() == "de"; }));
    auto row = show(record("battles", "weekly", 1));
    EXPECT_EQ(row->descriptionTF()->text(), "4.200 Siege");
    auto gold = show(record("gold", "weekly", 1));
    EXPECT_EQ(gold->valueTF()->text(), "+2.400.000");
}

} // namespace
