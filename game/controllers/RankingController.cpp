/*
 * Keeps a contiguous window of ranking rows and extends it at either end as pages arrive. Choosing
 * a ranking resets the state and sends a request; later pages are asked for relative to the
 * window's indices. Each request takes a serial number, and its answer must still match that
 * number before it is merged, trimmed and announced. The loading flag turns further page requests
 * away from the moment of sending until a short delay after the answer, so a new choice must
 * cancel that delay first.
 */
#include "game/controllers/RankingController.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Owner.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/serverclient/Api.hpp"
#include "game/utils/JsonRead.hpp"

#include <algorithm>
#include <limits>
#include <optional>

namespace game {
namespace {

// Together with the owner this names the one delayed call to cancel, leaving other delayed calls
// of the same owner alone.
constexpr const char* kClearTag = "clearLoadingRankings";
constexpr const char* kWhere = "rankings reply";

// Limits the value before narrowing it: 3000000000 becomes 2147483647 instead of turning negative.
int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Static, so the reference stays valid after the return. It stands in for a missing list, which
// lets a page without rows take the normal path.
const nlohmann::json& emptyArray() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

} // namespace

void RankingController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController = &c.get<CommController>();
}

// Returns to an empty window with nothing loaded; the next page merged counts as the first.
void RankingController::reset(const std::string& rankType_, const std::string& sortDir_,
                              const std::string& friendFilter_, const std::string& timeFilter_) {
    // A clear left over from the previous reply would otherwise switch loadingRankings off in the
    // middle of the new load.
    cancelLoadingClear();
    // With unchanged filters the requests under way stay valid, so a page and the player's row for
    // the same ranking can be asked for one after the other and both be accepted. Serials start at
    // 1, so 0 matches no reply.
    if (rankType_ != rankType || sortDir_ != sortDir || friendFilter_ != friendFilter ||
        timeFilter_ != timeFilter) {
        // Replies still on their way belong to the ranking left.
        rankingsRequest_ = 0;
        rankingsPending_ = false;
        playerRequest_ = 0;
    }
    firstLoad = true;
    rankType = rankType_;
    sortDir = sortDir_;
    friendFilter = friendFilter_;
    timeFilter = timeFilter_;
    rankings = std::make_shared<engine::ListCollection>();
    loadingRankings = false;
    startIndex = 0;
    endIndex = 0;
    totalItems = UNKNOWN_TOTAL;
}

// The flag is raised before the event, so a listener that asks for another page at once is turned
// away.
void RankingController::startLoading() {
    loadingRankings = true;
    dispatch(MainGameEvent::RANK_LOADING_STARTED);
}

void RankingController::loadTopRanked(const std::string& rankType_, const std::string& sortDir_,
                                      const std::string& friendFilter_, const std::string& timeFilter_,
                                      bool includeRequestsInfo) {
    reset(rankType_, sortDir_, friendFilter_, timeFilter_);
    startLoading();
    sendRankings(0, PAGE_SIZE, includeRequestsInfo);
}

// Fetches no page: rankings is a fresh, empty collection afterwards, and the row found goes to
// localPlayerRankInfo.
void RankingController::loadPlayerPosition(const std::string& rankType_, const std::string& sortDir_,
                                           const std::string& friendFilter_, const std::string& timeFilter_) {
    reset(rankType_, sortDir_, friendFilter_, timeFilter_);
    startLoading();
    std::uint64_t request = playerRequest_ = ++lastRequest_;
    HandlerBase* base = handler();
    // Ends through the ordinary failure path, so the loading flag raised above is cleared here as
    // well.
    if (!base) return onPlayerRankFailed(request);
    engine::Owner self(owner);
    base->getPlayerRankings(
        rankType, sortDir, friendFilter, timeFilter, 1,
        [this, self, request](const json& reply) {
            if (!self.expired()) onPlayerRankLoaded(request, reply);
        },
        [this, self, request] {
            if (!self.expired()) onPlayerRankFailed(request);
        });
}

// For a window of 100 to 199, down asks for 0 to 99 and up for 200 to 299. An unknown total is the
// largest 32-bit value, so it does not hold back a page upwards.
void RankingController::requestRangeLoad(int direction, bool includeRequestsInfo) {
    if (loadingRankings || !rankings) return;
    std::int64_t start = 0;
    std::int64_t end = 0;
    // The total is widened to a signed type before 1 is taken off, so a total of 0 gives -1 and
    // not a huge number. With 250 rows and endIndex 249 the end is reached and nothing is sent.
    if (direction == LOAD_DIR_DOWN && startIndex > 0) {
        start = startIndex - PAGE_SIZE;
        end = startIndex - 1;
    } else if (direction == LOAD_DIR_UP && endIndex < static_cast<std::int64_t>(totalItems) - 1) {
        start = endIndex + 1;
        end = endIndex + PAGE_SIZE;
    } else {
        return;
    }
    // A window starting at 50 would ask from -50; it asks for 0 to 49 instead, a shorter page.
    start = std::max<std::int64_t>(start, 0);
    // Kept for trim(), which drops rows at the end opposite to this direction.
    loadDirection = direction;
    requestedStartIndex = start;
    requestedEndIndex = end;
    startLoading();
    sendRankings(start, end, includeRequestsInfo);
}

void RankingController::sendRankings(std::int64_t start, std::int64_t end, bool includeRequestsInfo) {
    std::uint64_t request = rankingsRequest_ = ++lastRequest_;
    // Set before the request goes out, so that an answer given within the call is accepted too.
    rankingsPending_ = true;
    HandlerBase* base = handler();
    if (!base) return onRankingsFailed(request);
    engine::Owner self(owner);
    base->getRankings(
        rankType, sortDir, friendFilter, timeFilter, start, end, includeRequestsInfo,
        [this, self, request](const json& reply) {
            if (!self.expired()) onRankingsLoaded(request, reply);
        },
        [this, self, request] {
            if (!self.expired()) onRankingsFailed(request);
        });
}

// Checks a page, places it in the window and announces it. Every accepted reply ends in one event,
// whether or not it brought rows.
void RankingController::onRankingsLoaded(std::uint64_t request, const json& reply) {
    // The serial rejects a superseded request; the pending flag rejects a second answer to the
    // same one.
    if (request != rankingsRequest_ || !rankingsPending_) return; // an earlier request's
    rankingsPending_ = false;
    // The pause is scheduled before the events go out: a listener may choose a new ranking.
    scheduleLoadingClear();
    if (handleErrors(reply) == C_Error::FATAL) return dispatch(MainGameEvent::RANKINGS_UPDATED);
    const json* data = JsonRead::member(reply, "data");
    if (!data || !data->is_object()) {
        report("a rankings reply without data");
        return dispatch(MainGameEvent::RANKINGS_UPDATED);
    }
    const json* rowsValue = JsonRead::member(*data, "rankings");
    if (rowsValue && !rowsValue->is_null() && !rowsValue->is_array())
        report("rankings of a reply is not a list");
    const json& rows = rowsValue && rowsValue->is_array() ? *rowsValue : emptyArray();
    // A page that does not say where it lies cannot be placed in the window: it is dropped, and
    // the window and paging stay as they were.
    std::optional<double> startValue = JsonRead::number(*data, "loadedStartIndex", kWhere);
    std::optional<double> endValue = JsonRead::number(*data, "loadedEndIndex", kWhere);
    if (!startValue || !endValue) {
        report("a rankings page without loadedStartIndex or loadedEndIndex; dropped");
        itemsLoaded = 0;
        return dispatch(MainGameEvent::RANKINGS_UPDATED);
    }
    // Read as integers only now that both are known to be present.
    std::int64_t loadedStart = JsonRead::integer(*data, "loadedStartIndex", kWhere);
    std::int64_t loadedEnd = JsonRead::integer(*data, "loadedEndIndex", kWhere);

    itemsLoaded = 0;
    // Works on the rows of the reply, not on the window, so trimming does not affect the index it
    // uses.
    readPlayerRow(*data, rows);
    mergeRows(rows, loadedStart, loadedEnd);
    // mergeRows set just one of the two indices, comparing against the 0 left by reset(); the
    // first page has to define both.
    if (firstLoad) {
        startIndex = loadedStart;
        endIndex = loadedEnd;
    }
    // Has to follow the index updates, because it shifts startIndex or endIndex by the rows it
    // removes.
    trim();

    const json* count = JsonRead::member(*data, "count");
    if (!count || !count->is_number()) report("a rankings reply without its count");
    std::int64_t total = JsonRead::integer(*data, "count", kWhere);
    // Brought into the unsigned range first: a count of -1 becomes 0 and does not wrap round to
    // the unknown total.
    totalItems = static_cast<std::uint32_t>(std::clamp<std::int64_t>(total, 0, UNKNOWN_TOTAL));

    if (firstLoad) {
        // Lowered before the event goes out. A listener that chooses a new ranking raises it
        // again, and clearing it afterwards would undo that.
        firstLoad = false;
        dispatch(MainGameEvent::INITIAL_RANKINGS_LOADED);
    } else {
        dispatch(MainGameEvent::RANKINGS_UPDATED);
    }
}

// The window and its indices stay as they were, so the same page can be asked for again after the
// pause.
void RankingController::onRankingsFailed(std::uint64_t request) {
    if (request != rankingsRequest_ || !rankingsPending_) return;
    rankingsPending_ = false;
    scheduleLoadingClear();
    dispatch(MainGameEvent::RANKINGS_UPDATED);
}

// A page that starts before the window goes in front, other pages go behind; the index of that
// side follows.
void RankingController::mergeRows(const json& rows, std::int64_t loadedStart, std::int64_t loadedEnd) {
    const std::int64_t count = static_cast<std::int64_t>(rows.size());
    auto rowAt = [&](std::int64_t i) -> std::shared_ptr<ShortPlayerInfo> {
        const json& entry = rows[static_cast<size_t>(i)];
        if (!entry.is_object()) {
            report("ranking row " + std::to_string(loadedStart + i) + " is not an object; left out");
            return nullptr;
        }
        ++itemsLoaded;
        // Indices count from 0 and ranks from 1: the first row of a page starting at 100 gets rank
        // 101. A row left out does not shift the ranks of those after it.
        return makeRow(entry, loadedStart + i + 1);
    };
    if (loadedStart < startIndex) {
        // Goes backwards because each unshift puts its row in front of the last one; forwards, the
        // page would end up reversed.
        for (std::int64_t i = count - 1; i >= 0; --i)
            if (auto row = rowAt(i)) rankings->unshift(row);
        startIndex = loadedStart;
    } else {
        for (std::int64_t i = 0; i < count; ++i)
            if (auto row = rowAt(i)) rankings->push(row);
        endIndex = loadedEnd;
    }
}

// Drops one block at the end the list is moving away from. After going up to 300 rows at 0 to 299,
// the first 100 go and the window is 100 to 299. Without a direction, as on the first page,
// nothing is dropped.
void RankingController::trim() {
    if (rankings->length() <= static_cast<size_t>(MAX_ITEMS_LOADED)) return;
    if (loadDirection == LOAD_DIR_UP) {
        for (int i = 0; i < TRIM_SIZE; ++i) rankings->removeItemAt(0);
        startIndex += TRIM_SIZE;
    } else if (loadDirection == LOAD_DIR_DOWN) {
        for (int i = 0; i < TRIM_SIZE; ++i) rankings->removeItemAt(rankings->length() - 1);
        endIndex -= TRIM_SIZE;
    }
}

// A reply without the player is normal and gives false silently; an index that points at no usable
// row is reported. On false the earlier position and row are kept.
bool RankingController::readPlayerRow(const json& data, const json& rows) {
    const json* index = JsonRead::member(data, "userArrayIndex");
    if (rows.empty() || !index || index->is_null()) return false; // 0 is an index like any other
    std::int64_t position = JsonRead::integer(index, "rankings reply.userArrayIndex");
    if (!index->is_number() || position < 0 || position >= static_cast<std::int64_t>(rows.size()) ||
        !rows[static_cast<size_t>(position)].is_object()) {
        report("userArrayIndex " + index->dump() + " names no row of the reply");
        return false;
    }
    // The position is an index within this reply, whereas the rank comes from the server's own
    // field and is used without adding 1.
    playerPosition = position;
    localPlayerRankInfo =
        makeRow(rows[static_cast<size_t>(position)], JsonRead::integer(data, "userRealPosition", kWhere));
    return true;
}

// Stamps the row with the ranking now chosen. That fits the reply because reset() drops
// outstanding requests when a filter changes.
std::shared_ptr<ShortPlayerInfo> RankingController::makeRow(const json& entry, std::int64_t rank) const {
    auto row = ShortPlayerInfo::fromRankingObject(entry);
    row->rank = clampToInt(rank);
    row->rankType = rankType;
    row->rankTime = timeFilter;
    return row;
}

void RankingController::onPlayerRankLoaded(std::uint64_t request, const json& reply) {
    if (request != playerRequest_) return;
    // Clearing the serial makes a second answer to the same request fail the check above.
    playerRequest_ = 0;
    // Alone, without a page on its way, nothing else would end the loading state.
    if (!rankingsPending_) scheduleLoadingClear();
    if (handleErrors(reply) == C_Error::FATAL) return dispatch(MainGameEvent::RANKINGS_UPDATED);
    const json* data = JsonRead::member(reply, "data");
    const json* rows = data ? JsonRead::member(*data, "rankings") : nullptr;
    // The event goes out only when a row was really taken, so listeners can rely on
    // localPlayerRankInfo being set.
    if (rows && rows->is_array() && readPlayerRow(*data, *rows)) dispatch(MainGameEvent::PLAYER_RANK_LOADED);
}

// Sends no event; it just ends the loading state, unless a page is still pending and will do so
// itself.
void RankingController::onPlayerRankFailed(std::uint64_t request) {
    if (request != playerRequest_) return;
    playerRequest_ = 0;
    if (!rankingsPending_) scheduleLoadingClear();
}

void RankingController::scheduleLoadingClear() {
    // Leaves a single clear outstanding, timed from the latest answer.
    cancelLoadingClear();
    engine::Clock::main().juggler().delayedCall(
        owner, LOADING_PAUSE, [this] { loadingRankings = false; }, kClearTag);
}

void RankingController::cancelLoadingClear() {
    engine::Clock::main().juggler().cancelDelayedCalls(owner, kClearTag);
}

// The event lives on this stack frame, so a listener must not keep a reference to it. Without a
// dispatcher nothing is sent.
void RankingController::dispatch(const char* type) {
    if (!dispatcher) return;
    MainGameEvent event(type);
    dispatcher->dispatchEvent(event);
}

// Null before inject; the senders then take their failure path instead of waiting for an answer.
HandlerBase* RankingController::handler() {
    return commController ? &commController->api.base : nullptr;
}

void RankingController::report(const std::string& message) const {
    if (errorController)
        errorController->handleError(message);
    else
        engine::reportError("RankingController", message);
}

} // namespace game
