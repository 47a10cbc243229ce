#pragma once
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class ListCollection;
}

namespace game {

class CommController;
class HandlerBase;
class ShortPlayerInfo;

// Loads rankings page by page into a sliding window of rows for a scrolling list: the first page
// when a ranking is chosen, a page of 100 before or after the window when the list reaches an end,
// at most about 250 rows held (trimmed by 100 at the far end). Also loads the player's own row.
//
// A reply is taken only when it answers the latest request of its kind; an earlier one is dropped.
// Events, without payload: "RANK_LOADING_STARTED", "INITIAL_RANKINGS_LOADED", "RANKINGS_UPDATED"
// (a page merged, or a page failed) and "PLAYER_RANK_LOADED".
class RankingController : public BaseController {
public:
    static constexpr int PAGE_SIZE = 100;
    static constexpr int MAX_ITEMS_LOADED = 250;
    static constexpr int TRIM_SIZE = 100;
    static constexpr int LOAD_DIR_UP = 1;    // the page after the window
    static constexpr int LOAD_DIR_DOWN = -1; // the page before it
    static constexpr const char* SORT_DIR_ASCEND = "asc";
    static constexpr const char* SORT_DIR_DESCEND = "desc";
    static constexpr const char* USER_FILTER_FRIENDS = "friends";
    static constexpr const char* USER_FILTER_ALL = "all";
    static constexpr const char* TIME_FILTER_TODAY = "today";
    static constexpr const char* TIME_FILTER_WEEK = "weekly";
    static constexpr const char* TIME_FILTER_ALLTIME = "alltime";
    static constexpr const char* RANK_GOLD = "gold";
    static constexpr const char* RANK_POWER = "power";
    static constexpr const char* RANK_BATTLE = "battles";
    static constexpr const char* RANK_CONQUEST = "conquests";
    // `totalItems` while no reply has told the count.
    static constexpr std::uint32_t UNKNOWN_TOTAL = 4294967295u;
    // Between a reply and the next page request.
    static constexpr double LOADING_PAUSE = 0.2;

    void inject(engine::Container& container) override;

    // Chooses a ranking and loads its first page.
    void loadTopRanked(const std::string& rankType, const std::string& sortDir,
                       const std::string& friendFilter, const std::string& timeFilter,
                       bool includeRequestsInfo);
    // Loads the player's own row for the filters (and starts the window afresh, like a choice).
    void loadPlayerPosition(const std::string& rankType, const std::string& sortDir,
                            const std::string& friendFilter, const std::string& timeFilter);
    // Loads the page before (-1) or after (1) the window; nothing while loading or at that end.
    void requestRangeLoad(int direction, bool includeRequestsInfo);

    // The window of rows (ShortPlayerInfo), in ranking order; a new collection at every choice,
    // null before the first. The screens' lists show it.
    std::shared_ptr<engine::ListCollection> rankings;
    // Server indices (from 0, inclusive) of the window's first and last row.
    std::int64_t startIndex = 0;
    std::int64_t endIndex = 0;
    std::uint32_t totalItems = UNKNOWN_TOTAL; // rows in the whole ranking
    bool loadingRankings = false;             // a request in flight, or the pause after a reply
    std::int64_t requestedStartIndex = 0;
    std::int64_t requestedEndIndex = 0;
    int loadDirection = 0; // of the last page request; 0 before the first
    bool firstLoad = false;
    std::string rankType = RANK_POWER;
    std::string sortDir = SORT_DIR_DESCEND;
    std::string friendFilter = USER_FILTER_ALL;
    std::string timeFilter = TIME_FILTER_WEEK;
    int itemsLoaded = 0; // rows added by the last reply
    // The player's index within the rows of the last reply that held the player.
    std::int64_t playerPosition = 0;
    std::shared_ptr<ShortPlayerInfo> localPlayerRankInfo;

private:
    using json = nlohmann::json;

    void reset(const std::string& rankType, const std::string& sortDir, const std::string& friendFilter,
               const std::string& timeFilter);
    void startLoading();
    void sendRankings(std::int64_t start, std::int64_t end, bool includeRequestsInfo);
    void onRankingsLoaded(std::uint64_t request, const json& reply);
    void onRankingsFailed(std::uint64_t request);
    void onPlayerRankLoaded(std::uint64_t request, const json& reply);
    void onPlayerRankFailed(std::uint64_t request);
    void mergeRows(const json& rows, std::int64_t loadedStart, std::int64_t loadedEnd);
    void trim();
    // Takes the player's row out of a reply; true when the reply held it.
    bool readPlayerRow(const json& data, const json& rows);
    std::shared_ptr<ShortPlayerInfo> makeRow(const json& entry, std::int64_t rank) const;
    void scheduleLoadingClear();
    void cancelLoadingClear();
    void dispatch(const char* type);
    HandlerBase* handler();
    void report(const std::string& message) const;

    CommController* commController = nullptr;
    std::uint64_t lastRequest_ = 0;     // serial of every request sent
    std::uint64_t rankingsRequest_ = 0; // the latest "rankings" request
    bool rankingsPending_ = false;      // ... and it has not been answered
    std::uint64_t playerRequest_ = 0;   // the latest "user/rankings" request
};

} // namespace game
