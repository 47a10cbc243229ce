/*
 * Drives the ranking controller against a local server and checks the sliding window of rows it
 * keeps. A choice loads a first page and, separately, the player's own row; later pages extend the
 * window up or down, and a window of more than 250 rows loses 100 at the far end. Indices count
 * from 0 and ranks from 1. Replies arrive by polling the network, while the pause after a reply
 * runs on the scene's clock, so tests move the two separately. The remaining cases cover late,
 * failed and malformed replies, which must leave the window and the paging usable.
 */
#include "engine/kit/ListCollection.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "tests/game/shop/ShopFixture.hpp"

#include <utility>

using game::MainGameEvent;
using game::RankingController;
using game::ShortPlayerInfo;
using shop_test::json;

namespace {

// Tests call begin() first, since the server's entries must be fixed before the client signs in.
// Choosing and paging then go through the helpers, which wait for the network to fall quiet.
class RankingControllerTest : public shop_test::ShopTest {
protected:
    // The server with `http` in front of the fixture sets, and a signed-in client.
    void begin(const json& http = json::array()) {
        useServer(http);
        start();
    }

    // What a screen does when a ranking is chosen.
    void choose(const std::string& type, const std::string& time = "weekly") {
        // Both requests are sent before waiting, as they are independent: one may fail or find no
        // player while the other succeeds.
        rankings->loadTopRanked(type, "desc", "all", time, false);
        rankings->loadPlayerPosition(type, "desc", "all", time);
        idle();
    }
    // Pages and waits for the reply; the clock moves past the pause first.
    void page(int direction) {
        // Without this step the controller would still be in its loading state and would drop the
        // request.
        advance(RankingController::LOADING_PAUSE);
        rankings->requestRangeLoad(direction, false);
        idle();
    }

    std::shared_ptr<ShortPlayerInfo> row(size_t i) const {
        return rankings->rankings->itemAt(i).as<ShortPlayerInfo>();
    }
    // The list is null until a ranking is first chosen; that counts as no rows.
    size_t rows() const { return rankings->rankings ? rankings->rankings->length() : 0; }
    // The ranks of the window's first and last rows, and the window.
    std::vector<std::int64_t> window() const {
        // Needs at least one row, since rows() - 1 would wrap at zero. A first page of 100 gives
        // {1, 100, 0, 99}: ranks are one above their indices.
        return {row(0)->rank, row(rows() - 1)->rank, rankings->startIndex, rankings->endIndex};
    }
    // The range of the last "rankings" request, as sent.
    std::vector<std::string> lastRange() const {
        auto sent = requestsTo("rankings");
        if (sent.empty()) return {};
        // Query values are recorded as text, hence the string comparisons in the tests.
        const json& q = sent.back()["query"];
        return {q["startIndex"].get<std::string>(), q["endIndex"].get<std::string>()};
    }
};

// A reply of rows `first` to `last` of a ranking of `total`, for the page asked from `asked`.
json pageEntry(const std::string& asked, std::int64_t first, std::int64_t last, std::int64_t total) {
    // Both ends are included, so 0 to 99 makes 100 rows. The null userArrayIndex says that the
    // player is not on this page.
    json rows = json::array();
    for (std::int64_t i = first; i <= last; ++i) rows.push_back({{"user_id", i}, {"name", "row"}});
    return {{"path", "rankings"},
            {"params", {{"timeFilter", "alltime"}, {"startIndex", asked}}},
            {"reply",
             {{"data",
               {{"rankings", rows},
                {"loadedStartIndex", first},
                {"loadedEndIndex", last},
                {"count", total},
                {"userArrayIndex", nullptr}}}}}};
}

TEST_F(RankingControllerTest, TheWindowSlidesByPagesAndKeepsAtMost250Rows) {
    begin();
    choose("power");
    // The first request ends at 100 although the reply covers 0 to 99. Later pages ask for an
    // inclusive range, such as 100 to 199.
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(requestsTo("rankings").back()["query"]["includeRequestsInfo"], "false");
    ASSERT_EQ(rows(), 100u);
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 100, 0, 99}));
    EXPECT_EQ(rankings->totalItems, 1000u);
    EXPECT_EQ(rankings->itemsLoaded, 100);
    EXPECT_EQ(count(MainGameEvent::INITIAL_RANKINGS_LOADED), 1);
    EXPECT_EQ(count(MainGameEvent::PLAYER_RANK_LOADED), 1);
    EXPECT_EQ(row(0)->name, "power 1");
    EXPECT_EQ(row(0)->id, 1000);
    EXPECT_EQ(row(0)->rankType, "power");
    EXPECT_EQ(row(0)->rankTime, "weekly");
    EXPECT_EQ(rankings->playerPosition, 0) << "an index of 0 is an index";
    ASSERT_TRUE(rankings->localPlayerRankInfo);
    EXPECT_EQ(rankings->localPlayerRankInfo->id, 1000);
    EXPECT_EQ(rankings->localPlayerRankInfo->rank, 1);

    // The clock has not moved since the reply, so the pause still holds. settle() polls the
    // network for a while to give an unwanted request time to show.
    rankings->requestRangeLoad(RankingController::LOAD_DIR_UP, false);
    settle();
    EXPECT_EQ(requestsTo("rankings").size(), 1u) << "no page within the pause after a reply";

    clearEvents();
    page(RankingController::LOAD_DIR_UP);
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"100", "199"}));
    EXPECT_EQ(rows(), 200u);
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 200, 0, 199}));
    EXPECT_EQ(rankings->itemsLoaded, 100);
    EXPECT_EQ(events(), (std::vector<std::string>{MainGameEvent::RANK_LOADING_STARTED,
                                                  MainGameEvent::RANKINGS_UPDATED}));
    EXPECT_EQ(rankings->playerPosition, 0) << "a page without the player keeps the old position";
    EXPECT_EQ(rankings->localPlayerRankInfo->rank, 1);

    // 200 rows plus 100 make 300, which is over 250, so the first 100 go and the window starts at
    // index 100.
    page(RankingController::LOAD_DIR_UP);
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"200", "299"}));
    EXPECT_EQ(rows(), 200u) << "300 rows trimmed by 100 from the front";
    EXPECT_EQ(window(), (std::vector<std::int64_t>{101, 300, 100, 299}));

    // Going down asks for the 100 rows that end just before startIndex: 100 gives 0 to 99. The
    // rows trimmed are now the last ones, away from the side being read.
    page(RankingController::LOAD_DIR_DOWN);
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"0", "99"}));
    EXPECT_EQ(rows(), 200u) << "300 rows trimmed by 100 from the end";
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 200, 0, 199}));
    EXPECT_EQ(rankings->loadDirection, RankingController::LOAD_DIR_DOWN);
}

TEST_F(RankingControllerTest, AWindowOfExactly250RowsIsNotTrimmed) {
    // The third page is asked as 200 to 299 but answered with 200 to 249. The fourth entry matches
    // just a request from 250, so the test also proves that paging goes on from the end the reply
    // gave, not the end that was asked for.
    begin(json::array({pageEntry("0", 0, 99, 1000), pageEntry("100", 100, 199, 1000),
                       pageEntry("200", 200, 249, 1000), pageEntry("250", 250, 349, 1000)}));
    rankings->loadTopRanked("power", "desc", "all", "alltime", false);
    idle();
    page(RankingController::LOAD_DIR_UP);
    page(RankingController::LOAD_DIR_UP); // 50 rows: 250 in all
    EXPECT_EQ(rows(), 250u);
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 250, 0, 249}));
    page(RankingController::LOAD_DIR_UP); // 350: trimmed by 100 from the front
    EXPECT_EQ(rows(), 250u);
    EXPECT_EQ(window(), (std::vector<std::int64_t>{101, 350, 100, 349}));
}

TEST_F(RankingControllerTest, APageThatDoesNotSayWhereItLiesIsReportedAndDropped) {
    json good = pageEntry("100", 100, 199, 1000);
    // One reply lacks the key and the other holds null, and both must be treated as having no
    // position.
    json noStart = good["reply"], noEnd = good["reply"];
    noStart["data"].erase("loadedStartIndex");
    noEnd["data"]["loadedEndIndex"] = nullptr;
    // The sequence gives one reply per request for the same start: the two bad ones, then the good
    // one. It works because a dropped page leaves endIndex at 99, so the next request again starts
    // at 100.
    json paged = {
        {"path", "rankings"},
        {"params", good["params"]},
        {"sequence", json::array({{{"reply", noStart}}, {{"reply", noEnd}}, {{"reply", good["reply"]}}})}};
    begin(json::array({pageEntry("0", 0, 99, 1000), paged}));
    rankings->loadTopRanked("power", "desc", "all", "alltime", false);
    idle();
    for (const char* which : {"without loadedStartIndex", "with a null loadedEndIndex"}) {
        SCOPED_TRACE(which);
        clearEvents();
        page(RankingController::LOAD_DIR_UP);
        EXPECT_EQ(events(), (std::vector<std::string>{MainGameEvent::RANK_LOADING_STARTED,
                                                      MainGameEvent::RANKINGS_UPDATED}));
        EXPECT_TRUE(reported("without loadedStartIndex or loadedEndIndex"));
        EXPECT_EQ(rows(), 100u);
        EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 100, 0, 99}));
        // Nothing was added, so the count of the last load drops to 0 instead of keeping the 100
        // of the first page.
        EXPECT_EQ(rankings->itemsLoaded, 0);
    }
    page(RankingController::LOAD_DIR_UP); // paging goes on: the same page, asked again
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"100", "199"}));
    EXPECT_EQ(rows(), 200u);
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 200, 0, 199}));
}

TEST_F(RankingControllerTest, PagingStopsAtBothEndsOfTheRanking) {
    begin();
    choose("gold"); // its first page holds rows 50 to 149 of 150
    EXPECT_EQ(window(), (std::vector<std::int64_t>{51, 150, 50, 149}));
    EXPECT_EQ(count(MainGameEvent::PLAYER_RANK_LOADED), 0) << "the player is not in this ranking";
    EXPECT_FALSE(rankings->localPlayerRankInfo);

    // endIndex 149 is the last index of a ranking of 150, so there is no next page to ask for.
    page(RankingController::LOAD_DIR_UP);
    EXPECT_EQ(requestsTo("rankings").size(), 1u) << "the last row is the ranking's last";

    page(RankingController::LOAD_DIR_DOWN);
    // A full page before index 50 would start at -50; the start is held at 0 and the page is 50
    // rows long.
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"0", "49"}));
    EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 150, 0, 149}));
    EXPECT_EQ(rankings->itemsLoaded, 50);
    // The player turns up on this second page: index 3 in the ranking, so rank 4. Until now
    // localPlayerRankInfo was null.
    EXPECT_EQ(rankings->playerPosition, 3);
    ASSERT_TRUE(rankings->localPlayerRankInfo);
    EXPECT_EQ(rankings->localPlayerRankInfo->rank, 4);
    EXPECT_EQ(rankings->localPlayerRankInfo->name, "gold 4");

    page(RankingController::LOAD_DIR_DOWN);
    EXPECT_EQ(requestsTo("rankings").size(), 2u) << "nothing lies before index 0";
}

TEST_F(RankingControllerTest, AnEmptyRankingNeverPages) {
    begin();
    choose("battles");
    EXPECT_EQ(count(MainGameEvent::INITIAL_RANKINGS_LOADED), 1);
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(rankings->itemsLoaded, 0);
    EXPECT_EQ(rankings->totalItems, 0u);
    // page() lets the pause run out first, so it is the empty ranking that stops the request, not
    // the loading state.
    for (int direction : {RankingController::LOAD_DIR_UP, RankingController::LOAD_DIR_DOWN}) page(direction);
    EXPECT_EQ(requestsTo("rankings").size(), 1u);
}

TEST_F(RankingControllerTest, PagingBeforeAnyRankingIsChosenSendsNothing) {
    begin();
    // There is no type, order or filter to ask with yet, so the call must return without creating
    // the list either.
    rankings->requestRangeLoad(RankingController::LOAD_DIR_UP, false);
    settle();
    EXPECT_TRUE(requestsTo("rankings").empty());
    EXPECT_FALSE(rankings->rankings);
}

TEST_F(RankingControllerTest, IndicesBeyond32BitsTravelAndCountWithoutWrapping) {
    auto rowsFrom = [](std::int64_t first, int n) {
        json out = json::array();
        for (int i = 0; i < n; ++i) out.push_back({{"user_id", first + i}, {"name", "far"}});
        return out;
    };
    // The reply places its rows far from the index asked for, which puts the window across the
    // 32-bit limit without loading millions of rows. The second entry answers the page that
    // follows and matches just if its start was computed without wrapping.
    begin(json::array({{{"path", "rankings"},
                        {"params", {{"timeFilter", "alltime"}, {"startIndex", "0"}}},
                        {"reply",
                         {{"data",
                           {{"rankings", rowsFrom(2147483600, 100)},
                            {"loadedStartIndex", 2147483600},
                            {"loadedEndIndex", 2147483699},
                            {"count", 6000000000},
                            {"userArrayIndex", nullptr}}}}}},
                       {{"path", "rankings"},
                        {"params", {{"timeFilter", "alltime"}, {"startIndex", "2147483700"}}},
                        {"reply", {{"data", {{"rankings", json::array()}, {"count", 6000000000}}}}}}}));
    rankings->loadTopRanked("power", "desc", "all", "alltime", true);
    idle();
    EXPECT_EQ(rankings->totalItems, 4294967295u) << "a count above 32 bits is held at the largest";
    EXPECT_EQ(rankings->endIndex, 2147483699);
    EXPECT_EQ(row(0)->rank, 2147483601);
    // Row 99 has index 2147483699 and would be rank 2147483700. Indices are 64-bit and keep their
    // value, while the rank stops at 2147483647.
    EXPECT_EQ(row(99)->rank, 2147483647) << "ranks past the largest int are held there";
    EXPECT_EQ(requestsTo("rankings").back()["query"]["includeRequestsInfo"], "true");
    page(RankingController::LOAD_DIR_UP);
    EXPECT_EQ(lastRange(), (std::vector<std::string>{"2147483700", "2147483799"}));
}

TEST_F(RankingControllerTest, AReplyForARankingLeftBehindIsDropped) {
    begin();
    rankings->loadTopRanked("power", "desc", "all", "today", false); // answers 0.6 s late
    // The second choice is made while the first is unanswered. Both are for "power" and differ in
    // the time filter alone, so telling replies apart by ranking type would not be enough.
    choose("power", "weekly");
    ASSERT_EQ(count(MainGameEvent::INITIAL_RANKINGS_LOADED), 1);
    settle(0.8); // the late reply has come and gone
    EXPECT_EQ(count(MainGameEvent::INITIAL_RANKINGS_LOADED), 1);
    // A late reply must not be announced as an update either, since listeners would redraw for a
    // ranking that is no longer chosen.
    EXPECT_EQ(count(MainGameEvent::RANKINGS_UPDATED), 0);
    EXPECT_EQ(rows(), 100u);
    EXPECT_EQ(row(0)->rankTime, "weekly");
    EXPECT_EQ(rankings->playerPosition, 0) << "the late reply would say 5";
}

// Each reply starts a pause that ends the loading state. If the old pause outlived a new choice,
// it would clear the flag while the new first page was still on its way, and a page could be
// requested too early.
TEST_F(RankingControllerTest, ANewChoiceCancelsThePauseOfTheLastReply) {
    begin();
    choose("power", "weekly");
    advance(0.1);
    rankings->loadTopRanked("power", "desc", "all", "today", false); // answers 0.6 s late
    advance(0.15);                                                   // past the last reply's pause
    EXPECT_TRUE(rankings->loadingRankings) << "the first page of the new choice is still on its way";
    rankings->requestRangeLoad(RankingController::LOAD_DIR_UP, false);
    idle();
    // One request for each of the two choices; the page asked for in between was dropped.
    EXPECT_EQ(requestsTo("rankings").size(), 2u);
    EXPECT_EQ(count(MainGameEvent::INITIAL_RANKINGS_LOADED), 2);
    EXPECT_EQ(row(0)->rankTime, "today");
    EXPECT_TRUE(rankings->loadingRankings);
    // The new reply starts a pause of its own, and the flag falls after that one.
    advance(RankingController::LOADING_PAUSE);
    EXPECT_FALSE(rankings->loadingRankings);
}

TEST_F(RankingControllerTest, AChoiceMadeWhileAReplyIsAnnouncedKeepsItsLoadingState) {
    begin();
    bool again = true;
    auto listener =
        dispatcher().addEventListener(MainGameEvent::INITIAL_RANKINGS_LOADED, [&](engine::Event&) {
            // The exchange lets the listener choose again just once; otherwise the second
            // ranking's announcement would trigger another load, and so on.
            if (std::exchange(again, false)) rankings->loadTopRanked("power", "desc", "all", "today", false);
        });
    rankings->loadTopRanked("power", "desc", "all", "weekly", false);
    // Returns as soon as the listener has made its choice, while the late "today" reply is still
    // pending. Code that runs after the announcement must not start the pause on behalf of this
    // new load.
    ASSERT_TRUE(until([&] { return !again; }));
    advance(RankingController::LOADING_PAUSE + 0.05);
    EXPECT_TRUE(rankings->loadingRankings) << "the page chosen from the listener is still on its way";
    idle();
    EXPECT_EQ(row(0)->rankTime, "today");
}

// The two ways a page can fail: the server answers with errors, or no usable answer comes back.
struct FailedPageCase {
    const char* name;
    const char* timeFilter;
    size_t alerts; // the reply check's alert, for a reply with errors
};

TEST_F(RankingControllerTest, AFailedPageEndsTheLoadingStateSoPagingGoesOn) {
    begin();
    gameModel->assetsLoaded = true;
    for (const FailedPageCase& c :
         {FailedPageCase{"error reply", "weekly", 1u}, FailedPageCase{"transport failure", "today", 0u}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one scene, so alerts are counted as a difference and closed at the end
        // of each round.
        size_t alertsBefore = alertWindows().size();
        rankings->loadTopRanked("conquests", "desc", "all", c.timeFilter, false);
        idle();
        ASSERT_EQ(rows(), 100u);
        clearEvents();
        page(RankingController::LOAD_DIR_UP);
        // A failure ends with the same event as a loaded page, so a screen waiting for the end of
        // loading is not left hanging.
        EXPECT_EQ(events(), (std::vector<std::string>{MainGameEvent::RANK_LOADING_STARTED,
                                                      MainGameEvent::RANKINGS_UPDATED}));
        EXPECT_EQ(alertWindows().size() - alertsBefore, c.alerts);
        EXPECT_EQ(window(), (std::vector<std::int64_t>{1, 100, 0, 99}));
        page(RankingController::LOAD_DIR_UP);
        auto sent = requestsTo("rankings");
        ASSERT_GE(sent.size(), 2u);
        EXPECT_EQ(lastRange(), (std::vector<std::string>{"100", "199"})) << "the page is asked again";
        // The last two requests start at 100: the failed one and its repeat. The failure did not
        // move the window's end past rows that never arrived.
        EXPECT_EQ(sent[sent.size() - 2]["query"]["startIndex"], "100");
        closeWindows();
    }
}

TEST_F(RankingControllerTest, AFailedPlayerRowIsReportedAsAnUpdate) {
    begin();
    // Here the first page succeeds and the player's row fails, so the two results must not affect
    // each other.
    choose("conquests");
    EXPECT_EQ(count(MainGameEvent::RANKINGS_UPDATED), 1) << "the player-row reply held an error";
    EXPECT_EQ(count(MainGameEvent::PLAYER_RANK_LOADED), 0);
    EXPECT_EQ(rows(), 100u) << "the first page still arrived";
}

TEST_F(RankingControllerTest, ThePlayerRowAloneEndsTheLoadingStateToo) {
    begin();
    // No page is requested here, so the player's reply alone has to start the pause that clears
    // loadingRankings.
    rankings->loadPlayerPosition("power", "desc", "all", "weekly");
    idle();
    EXPECT_EQ(count(MainGameEvent::PLAYER_RANK_LOADED), 1);
    advance(RankingController::LOADING_PAUSE);
    EXPECT_FALSE(rankings->loadingRankings);
}

// Three entries arrive at positions 0, 1 and 2, and the middle one is not an object. The other two
// are kept, with ranks 1 and 3: closing the gap would give user 7 a wrong rank. userArrayIndex 1
// points at the dropped entry, so no player row can be taken from it.
TEST_F(RankingControllerTest, BadRowsAndIndicesAreReportedAndLeftOut) {
    begin(json::array({{{"path", "rankings"},
                        {"params", {{"timeFilter", "alltime"}}},
                        {"reply",
                         {{"data",
                           {{"rankings", json::array({{{"user_id", 5}}, "junk", {{"user_id", 7}}})},
                            {"loadedStartIndex", 0},
                            {"loadedEndIndex", 2},
                            {"count", 3},
                            {"userArrayIndex", 1}}}}}}}));
    rankings->loadTopRanked("power", "desc", "all", "alltime", false);
    idle();
    ASSERT_EQ(rows(), 2u);
    EXPECT_EQ(rankings->itemsLoaded, 2);
    EXPECT_EQ(row(1)->id, 7);
    EXPECT_EQ(row(1)->rank, 3) << "ranks follow the reply's positions";
    EXPECT_TRUE(reported("not an object"));
    EXPECT_TRUE(reported("userArrayIndex"));
    EXPECT_FALSE(rankings->localPlayerRankInfo);
}

} // namespace
