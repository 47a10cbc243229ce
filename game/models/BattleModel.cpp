/*
 * Holds the state of the battle mode and fills it from the server's JSON replies: lists of
 * battles, friends and categories, booster prices, and the question, answers, armies and result of
 * the battle in play. Replies name units by server ids, which are turned into local ids before
 * they reach an army. Several setters lean on fields set earlier: currentBattle tells which side
 * is the player's, currentQuestion has to be there before its answer, and requestedBoosterType
 * decides how a booster reply is read. Parts of a reply that cannot be read are mostly reported
 * and passed over, so one bad value does not lose the rest.
 */
#include "game/models/BattleModel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/kit/ListCollection.hpp"
#include "game/constants/C_BattleScreen.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/QuestionSummary.hpp"
#include "game/data/RecordReader.hpp"
#include "game/models/Player.hpp"
#include "game/models/QuestionCategoryInfo.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UnitModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/utils/TextCase.hpp"
#include "game/utils/TimeUtil.hpp"

#include <algorithm>

namespace game {
namespace {

using json = nlohmann::json;

constexpr const char* kWhere = "battle model";

void report(const std::string& message) {
    engine::reportError(kWhere, message);
}

// A list of server unit ids; nothing when the value is absent or not a list (the latter
// reported). Elements that are not whole numbers are reported and left out.
std::optional<std::vector<std::int64_t>> unitList(const json* value, const std::string& where) {
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_array()) {
        engine::reportError(where, std::string("expected a list of units, got ") + value->type_name());
        return std::nullopt;
    }
    std::vector<std::int64_t> out;
    for (const json& unit : *value) {
        std::int64_t id = 0;
        if (RecordReader::toInteger(unit, where, id)) out.push_back(id);
    }
    return out;
}

std::optional<std::vector<std::int64_t>> unitList(const RecordReader& in, const char* key,
                                                  RecordReader::Presence presence = RecordReader::Required) {
    return unitList(in.value(key, presence), in.where(key));
}

// The local id of a server id in a payload; an unknown bit is reported and gives nothing.
std::optional<int> localUnit(std::int64_t serverId, const std::string& where) {
    std::optional<int> local = UnitModel::toLocalId(serverId);
    if (!local) engine::reportError(where, "no unit has the server id " + std::to_string(serverId));
    return local;
}

// The local id named by a member (absent: 0); an unknown bit is reported and gives -1, so that
// nothing is read as the king.
int localUnitOf(const RecordReader& in, const char* key) {
    std::int64_t serverId = 0;
    if (!in.value(key, RecordReader::Optional)) return 0;
    if (!in.read(key, serverId)) return -1;
    return localUnit(serverId, in.where(key)).value_or(-1);
}

std::shared_ptr<engine::ListCollection> newList(std::vector<engine::ListItem> items = {}) {
    return std::make_shared<engine::ListCollection>(std::move(items));
}

// Reads a flag that may come as a boolean, a number or a text. Absent, null, 0 and the empty text
// are false; everything else is true, even the text "false" or an empty list.
bool truthy(const json* value) {
    if (!value || value->is_null()) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    if (value->is_string()) return !value->get_ref<const std::string&>().empty();
    return true;
}

} // namespace

// The three lists start as empty collections rather than null, and clean() leaves them alone,
// because they belong to the mode and not to one battle.
BattleModel::BattleModel()
    : activeBattleGames_(newList()), friends_(newList()), questionCategories_(newList()) {
    clean();
}

BattleModel::~BattleModel() = default;

// A finished battle shares its colour with one where it is the player's turn; a state outside
// these four gives 0.
std::uint32_t BattleModel::getStateColor(int state) {
    switch (state) {
    case BATTLE_WAITING_ACCEPT:
        return 0xD551C0;
    case BATTLE_FINISHED:
    case BATTLE_USER_TURN:
        return 0x55FF55;
    case BATTLE_WAITING_OPPONENT:
        return 0x93CFE5;
    default:
        return 0;
    }
}

// Lists ------------------------------------------------------------------------------------------

void BattleModel::setActiveBattleGames(std::shared_ptr<engine::ListCollection> games) {
    // Null is turned into an empty list, so that the member can be used without a check.
    activeBattleGames_ = games ? std::move(games) : newList();
}

// Replaces the battles list and derives from it the turn flag, the notification count and the
// battle to load by itself. A reply that is not a list is reported and leaves an empty list, which
// still counts as loaded.
void BattleModel::setActiveBattles(const json& battles) {
    std::vector<std::shared_ptr<ShortGameInfo>> entries;
    if (battles.is_array()) {
        for (const json& entry : battles) entries.push_back(ShortGameInfo::fromObject(entry));
    } else {
        report(std::string("the battles list is not a list but ") + battles.type_name());
    }
    // The weight is looked up at state - 1, so state 3 reads slot 2. A battle waiting for
    // acceptance in which the player is the defender reads slot 4 instead, which sets it apart
    // from a challenge the player sent. A slot outside the table weighs 0.
    auto weight = [](const ShortGameInfo& game) {
        int group = game.state == BATTLE_WAITING_ACCEPT && !game.playerIsAttacker ? 4 : game.state - 1;
        return group >= 0 && group < static_cast<int>(SORT_MAP.size())
                   ? SORT_MAP[static_cast<std::size_t>(group)]
                   : 0;
    };
    // Heaviest first; the sort is stable, so battles of equal weight keep the order in which the
    // server sent them.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const auto& a, const auto& b) { return weight(*a) > weight(*b); });

    std::vector<engine::ListItem> items;
    hasUserTurnBattle = false;
    battleNotificationCnt = 0;
    autoLoadBattle = nullptr;
    for (const auto& game : entries) {
        items.emplace_back(game);
        if (game->state == BATTLE_USER_TURN) {
            hasUserTurnBattle = true;
            // Overwritten at each match, so the last battle in sorted order where it is the
            // player's turn is the one kept.
            autoLoadBattle = game;
        }
        // Counts the battles that want the player's attention. Two battles on the player's turn,
        // one finished and one challenge sent by the player give 3, as the sent challenge waits
        // for the other side.
        if (game->state == BATTLE_USER_TURN || game->state == BATTLE_FINISHED ||
            (game->state == BATTLE_WAITING_ACCEPT && !game->playerIsAttacker))
            ++battleNotificationCnt;
    }
    activeBattleGames_ = newList(std::move(items));
    battlesLoaded = true;
}

// The timer ticks once a second, so its count is the number of whole seconds since setTime last
// ran; before the first call it is 0.
int BattleModel::secondsSinceList() const {
    return timer_ ? timer_->currentCount() : 0;
}

void BattleModel::setTime(const json& reply) {
    std::string time = JsonRead::text(reply, "time", "battles list reply");
    if (time.empty())
        report("the battles list reply has no server time");
    else if (std::optional<std::int64_t> seconds = TimeUtil::serverTimeToSeconds(time))
        serverTime = *seconds;
    // One timer is made at the first reply and started again from zero at each later one, so that
    // secondsSinceList refers to the newest list.
    if (!timer_) timer_ = std::make_unique<engine::Timer>(owner_, 1.0, engine::Timer::forever);
    timer_->reset();
    timer_->start();
}

void BattleModel::setCategories(const json& categories) {
    std::vector<std::shared_ptr<QuestionCategoryInfo>> unlocked, locked;
    // An object is accepted as well as a list: iterating over it yields its values, and the keys
    // are not used.
    if (categories.is_array() || categories.is_object()) {
        for (const json& category : categories) {
            auto info = QuestionCategoryInfo::fromObject(category);
            (info->locked ? locked : unlocked).push_back(std::move(info));
        }
    } else {
        report(std::string("the categories are not a list but ") + categories.type_name());
    }
    // Unlocked categories come before locked ones, and each group is sorted by name. Unlocked
    // "Music" and "Art" with a locked "Biology" give Art, Music, Biology.
    auto byName = [](const auto& a, const auto& b) { return a->name < b->name; };
    std::stable_sort(unlocked.begin(), unlocked.end(), byName);
    std::stable_sort(locked.begin(), locked.end(), byName);
    std::vector<engine::ListItem> items(unlocked.begin(), unlocked.end());
    items.insert(items.end(), locked.begin(), locked.end());
    questionCategories_ = newList(std::move(items));
}

// Battle state ------------------------------------------------------------------------------------

void BattleModel::clean() {
    // Resets the fields of a single battle. The battles list, friends, categories, booster prices,
    // server time and currentBattle are not touched here, so a caller that wants those changed has
    // to do it separately.
    showStaticTutorial = false;
    showDynamicTutorial = false;
    questionCounter = 0;
    currentQuestion = nullptr;
    answers.clear();
    localPlayer = nullptr;
    opponent = nullptr;
    pendingScreen = C_BattleScreen::NULL_SCREEN;
    nextScreen = C_BattleScreen::NULL_SCREEN;
    initialResponse = nullptr;
    // The armies are emptied, not filled with dead units. initBattlefield fills the local army
    // only while it is empty, and updateArmy makes fresh units when it finds none, so nothing of
    // an old unit carries over.
    for (Army& army : units_) army.clear();
    destroyedArmies.clear();
    canUseDestroyTowerBooster = false;
    canUseRestoreTowerBooster = false;
    canUseRecruitBooster = false;
    shouldChooseTarget = false;
    questionSummaries.clear();
    preliminaryQuestion = false;
    armyWon.clear();
    isQuestionAttacker = false;
    attackQuestion = false;
    defendingUnitId = 0;
    phase.clear();
    isGameWinner = false;
    eloWon = goldWon = 0;
    batRank = catRank = batRankNew = catRankNew = 0;
    batRankStars = catRankStars = batRankStarsNew = catRankStarsNew = 0;
    fiftyFiftyAnswerIds.clear();
    answerDistributions.clear();
    boosterAverage = boosterIntervalStartVal = boosterIntervalEndVal = 0;
    opponentBoosters.clear();
    requestedBoosterType.clear();
    nonFriendToken.clear();
    nonFriendTime = 0;
    rematchState.clear();
    rematchBattleId = 0;
}

void BattleModel::setTutorialState(const json& data) {
    const json* tutorial = JsonRead::member(data, "tutorial");
    // Without a "tutorial" member both flags keep their values; with one, a flag missing from it
    // reads as false.
    if (!tutorial) return;
    showStaticTutorial = truthy(JsonRead::member(*tutorial, "static"));
    showDynamicTutorial = truthy(JsonRead::member(*tutorial, "dynamic"));
}

void BattleModel::setQuestions(const json& screen) {
    // Cleared before anything is read, so that a screen without a question does not leave the
    // previous one in place.
    currentQuestion = nullptr;
    attackQuestion = false;
    // Stands in for missing data, so that the reader can be built either way and the lookups below
    // simply find nothing.
    static const json kNone;
    const json* data = JsonRead::member(screen, "data");
    RecordReader in(data ? *data : kNone, "question screen data");
    // Two facts come from one member: attackQuestion tells that it was present, and
    // isQuestionAttacker holds what it said. When it is absent, isQuestionAttacker keeps its
    // earlier value, so attackQuestion has to be looked at first.
    if (in.member("isRoundAttacker")) {
        in.read("isRoundAttacker", isQuestionAttacker, RecordReader::Optional);
        attackQuestion = true;
    }
    const json* question = in.value("question", RecordReader::Optional);
    if (!question) return;
    auto q = Question::fromObject(*question);
    q->localUserIsActive = true;
    RecordReader units(*question, "question screen question");
    q->attackUnitId = localUnitOf(units, "attackingArmy");
    q->defendUnitId = localUnitOf(units, "defendingArmy");
    currentQuestion = std::move(q);
}

// Rebuilds the answers with the player's own first and the opponent's second, if the reply holds
// one. localPlayer, opponent and currentBattle have to be set by then, as the answers are tied to
// those players and ranked by the side the player is on.
void BattleModel::setAnswerData(const json& data) {
    RecordReader in(data, "answer reply data");
    if (currentQuestion) {
        if (const json* question = in.value("question"))
            RecordReader(*question, in.where("question")).read("correctAnswer", currentQuestion->rightAnswer);
    } else {
        report("an answer reply came without a current question");
    }

    auto own = Answer::fromPreliminaryBattleAnswer(data);
    own->givenByPlayer = localPlayer;
    // Assigning a new list drops the answers of the previous question.
    answers = {own};

    if (auto theirs = Answer::fromOpponentAnswer(data)) {
        theirs->givenByPlayer = opponent;
        if (currentQuestion) defendingUnitId = currentQuestion->defendUnitId;
        const json* screens = in.value("screens", RecordReader::Optional);
        const json* first = screens && screens->is_array() && !screens->empty() ? &(*screens)[0] : nullptr;
        const json* firstData = first ? JsonRead::member(*first, "data") : nullptr;
        if (firstData && firstData->is_object()) {
            // The reply names the winner by side, not by player, so each answer is ranked with its
            // own side. If "attacker" wins while the player defends, the own answer gets (true,
            // false) and the opponent's (true, true).
            bool winnerIsAttacker = JsonRead::text(*firstData, "winner", "answer reply screen") == "attacker";
            bool attacker = currentBattle && currentBattle->playerIsAttacker;
            own->setBattleAnswerRank(winnerIsAttacker, attacker);
            theirs->setBattleAnswerRank(winnerIsAttacker, !attacker);
        } else {
            report(
                "an answer reply with an opponent's answer has no first screen; the answers stay unranked");
        }
        answers.push_back(std::move(theirs));
    }

    std::string answerPhase;
    in.read("phase", answerPhase, RecordReader::Optional);
    // armyWon goes with the preliminary phase alone. In another phase, or with none given, it is
    // emptied, so that units won earlier are not taken for a new gain.
    if (answerPhase == "preliminary") {
        preliminaryQuestion = true;
        armyWon = unitList(in, "armyWon").value_or(std::vector<std::int64_t>{});
    } else {
        preliminaryQuestion = false;
        armyWon.clear();
    }
}

// Sets both armies from the server's lists, then puts back the units whose change is still to be
// shown. The order matters: updateArmy writes the alive state of the units, so running it after
// the later steps would undo them.
void BattleModel::setBattlefield(const json& data) {
    RecordReader in(data, "battlefield");
    opponentBoosters.clear();
    in.read("canUseDestroyTowerBooster", canUseDestroyTowerBooster);
    in.read("canUseRestoreTowerBooster", canUseRestoreTowerBooster);
    in.read("canUseRecruitBooster", canUseRecruitBooster);
    in.read("shouldChooseTarget", shouldChooseTarget);
    const json* destroyed = in.member("destroyed_armies");
    // The check for a list comes first because value() throws on an empty optional; given a list,
    // unitList always returns one, even if it left out some elements.
    destroyedArmies = destroyed && destroyed->is_array()
                          ? unitList(destroyed, in.where("destroyed_armies")).value()
                          : std::vector<std::int64_t>{};

    if (!currentBattle)
        report("a battlefield came without a current battle; the player is taken as defender");
    // The server's lists are named by side. For an attacking player the own units come from
    // "attacker_army" and "startingAttackerArmy" and the opponent's from the defender's pair; for
    // a defender it is the other way round.
    bool attacker = currentBattle && currentBattle->playerIsAttacker;
    auto ownAlive = unitList(in, attacker ? "attacker_army" : "defender_army");
    auto ownStart = unitList(in, attacker ? "startingAttackerArmy" : "startingDefenderArmy");
    auto available = unitList(in, "availableArmy", RecordReader::Optional);
    auto theirAlive = unitList(in, attacker ? "defender_army" : "attacker_army");
    auto theirStart = unitList(in, attacker ? "startingDefenderArmy" : "startingAttackerArmy");
    // A list the reply lacks is passed on as null and not as an empty list, which would mean that
    // no unit has the property. The opponent gets no list of available units.
    updateArmy(LOCAL_PLAYER_ID, ownAlive ? &*ownAlive : nullptr, ownStart ? &*ownStart : nullptr,
               available ? &*available : nullptr);
    updateArmy(OPPONENT_ID, theirAlive ? &*theirAlive : nullptr, theirStart ? &*theirStart : nullptr,
               nullptr);

    // Every destroyed unit stands again until the screen shows it being destroyed.
    for (std::int64_t serverId : destroyedArmies)
        if (std::optional<int> local = localUnit(serverId, in.where("destroyed_armies")))
            setAlive(LOCAL_PLAYER_ID, *local, true);

    const json* boosters = in.value("opponentBoosters", RecordReader::Optional);
    if (!boosters || !boosters->is_object()) return;
    for (const auto& [type, use] : boosters->items()) {
        // A restore changes the opponent's own army, while a destroy changes the local player's,
        // so the two are put back on different sides below. Other booster types are skipped, and
        // one bad entry does not stop the rest.
        bool restore = type == C_Booster::RESTORE_TOWER;
        if (!restore && type != C_Booster::DESTROY_TOWER) continue;
        RecordReader booster(use, in.where("opponentBoosters." + type));
        std::int64_t serverId = 0;
        if (!booster.read("army", serverId)) continue;
        std::optional<int> local = localUnit(serverId, booster.where("army"));
        if (!local) continue;
        opponentBoosters.emplace_back(type, *local);
        // The replay shows the change, so the unit stands as it was before it.
        if (restore)
            setAlive(OPPONENT_ID, *local, false);
        else
            setAlive(LOCAL_PLAYER_ID, *local, true);
    }
}

// Makes one summary for each question, with the player's answer first and the opponent's second.
// Both come from the same element, read once for each side, so currentBattle has to be set for the
// sides to be right.
void BattleModel::setQuestionSummaries(const json& data) {
    questionSummaries.clear();
    RecordReader in(data, "army summary");
    const json* questions = in.value("questions");
    if (!questions) return;
    if (!questions->is_array()) {
        report(std::string("the army summary's questions are not a list but ") + questions->type_name());
        return;
    }
    bool attacker = currentBattle && currentBattle->playerIsAttacker;
    const json* roundAttacker = in.member("isRoundAttacker");
    // Only an explicit false makes the opponent the attacker. If the member is absent or not a
    // boolean, the local player is taken as the attacker for all the questions.
    bool opponentAttacked = roundAttacker && roundAttacker->is_boolean() && !roundAttacker->get<bool>();
    for (const json& element : *questions) {
        auto summary = std::make_shared<QuestionSummary>();
        summary->question = Question::fromSummaryObject(element);
        std::string winner = JsonRead::text(element, "winner", "army summary question");
        summary->answers.push_back(Answer::fromSummaryData(element, attacker, localPlayer, winner));
        summary->answers.push_back(Answer::fromSummaryData(element, !attacker, opponent, winner));
        summary->attackerId = opponentAttacked ? OPPONENT_ID : LOCAL_PLAYER_ID;
        summary->defenderId = opponentAttacked ? LOCAL_PLAYER_ID : OPPONENT_ID;
        // As in setBattlefield, destroyed units stand again, here on the side that defended in
        // this round. An unknown server id is reported and skipped.
        for (std::int64_t serverId : summary->question->destroyedArmyIds)
            if (std::optional<int> local = localUnit(serverId, "army summary question.destroyed_armies"))
                setAlive(summary->defenderId, *local, true);
        RecordReader units(element, "army summary question");
        summary->question->attackUnitId = localUnitOf(units, "attackingArmy");
        summary->question->defendUnitId = localUnitOf(units, "defendingArmy");
        questionSummaries.push_back(std::move(summary));
    }
}

void BattleModel::setEndGameData(const json& screen) {
    RecordReader in(screen, "end screen");
    // Nothing of an earlier battle's end stays: what is missing is reported and reads as nothing
    // won and, for a rank or its stars, as unchanged.
    isGameWinner = false;
    eloWon = goldWon = 0;
    in.read("isWinner", isGameWinner);
    in.read("eloGained", eloWon);
    in.read("gold", goldWon);
    // Reads a pair of values before and after the battle. If one is missing it takes the other's
    // value, so a starting rank of 7 without an ending one gives 7 and 7, which shows as no change
    // rather than a drop to 0.
    auto readChange = [&in](const char* startKey, const char* endKey, int& start, int& end) {
        start = end = 0;
        const bool hasStart = in.read(startKey, start);
        const bool hasEnd = in.read(endKey, end);
        if (!hasStart) start = end;
        if (!hasEnd) end = start;
    };
    readChange("startingBattleRank", "endingBattleRank", batRank, batRankNew);
    readChange("startingCategoryRank", "endingCategoryRank", catRank, catRankNew);
    readChange("startingBattleStars", "endingBattleStars", batRankStars, batRankStarsNew);
    readChange("startingCategoryStars", "endingCategoryStars", catRankStars, catRankStarsNew);
    // The offer is optional, so its fields are cleared first; otherwise the id or token of an
    // earlier battle could be used for this one.
    rematchBattleId = 0;
    rematchState.clear();
    nonFriendTime = 0;
    nonFriendToken.clear();
    if (const json* rematch = in.value("rematch", RecordReader::Optional)) {
        RecordReader offer(*rematch, in.where("rematch"));
        offer.read("id", rematchBattleId);
        offer.read("state", rematchState);
        offer.read("time", nonFriendTime, RecordReader::Optional);
        offer.read("token", nonFriendToken, RecordReader::Optional);
    }
}

void BattleModel::setBoosterData(const json& reply) {
    // The result may stand at the top of the reply or inside "data"; the top is tried first. With
    // neither, the reply itself is read, and the missing result ends the method below.
    const json* data = JsonRead::member(reply, "result") ? &reply : JsonRead::member(reply, "data");
    RecordReader in(data ? *data : reply, "booster reply");
    // The type comes from the request and not from the reply, so requestedBoosterType has to hold
    // the booster asked for when its reply arrives. With a type not handled below, nothing is
    // stored.
    const std::string& type = requestedBoosterType;
    if (type == C_Booster::RECRUIT_ARMY) {
        // Nothing is read from the reply here: the units from 4 up to the last all stand and may
        // attack, while units 0 to 3 stay as they are.
        for (int unit = 4; unit < NUM_UNITS; ++unit) {
            setAlive(LOCAL_PLAYER_ID, unit, true);
            activateUnit(LOCAL_PLAYER_ID, unit);
        }
        return;
    }
    const json* result = in.value("result");
    if (!result) return;
    if (type == C_Booster::DISTRIBUTION) {
        answerDistributions.clear();
        if (!result->is_object()) {
            report("a distribution booster result that is not an object");
            return;
        }
        // Each key is an answer's id and each value its percentage. A value that is not a number
        // leaves out that one entry.
        for (const auto& [id, percent] : result->items()) {
            AnswerDistribution entry{id, 0};
            if (RecordReader::toNumber(percent, "booster reply.result." + id, entry.percent))
                answerDistributions.push_back(entry);
        }
    } else if (type == C_Booster::FIFTY_FIFTY) {
        // unitList is used here for its reading of whole numbers. These are answer ids, so they
        // are not turned into local unit ids.
        fiftyFiftyAnswerIds = unitList(result, "booster reply.result").value_or(std::vector<std::int64_t>{});
    } else if (type == C_Booster::AVERAGE) {
        RecordReader(*result, "booster reply.result").read("average", boosterAverage);
    } else if (type == C_Booster::INTERVAL) {
        RecordReader interval(*result, "booster reply.result");
        interval.read("startValue", boosterIntervalStartVal);
        interval.read("endValue", boosterIntervalEndVal);
    }
}

void BattleModel::initBattlefield(const json& screen) {
    // Only an empty army is filled, so a question screen cannot overwrite the units a battlefield
    // has already set. After clean() the next question screen may fill it again.
    if (!units_[LOCAL_PLAYER_ID].empty()) return;
    const json* data = JsonRead::member(screen, "data");
    const json* army = data ? JsonRead::member(*data, "army") : nullptr;
    if (!army) return;
    auto alive = unitList(army, "question screen data.army");
    if (!alive) return;
    // With an empty starting list every unit is marked as outside the starting army, so
    // hasRestorableUnits finds none until a real list arrives.
    std::vector<std::int64_t> none;
    updatePlayerUnits(*alive, LOCAL_PLAYER_ID, &none);
}

// Armies ------------------------------------------------------------------------------------------

void BattleModel::updatePlayerUnits(const std::vector<std::int64_t>& units, int playerId,
                                    const std::vector<std::int64_t>* startingUnits,
                                    const std::vector<std::int64_t>* availableUnits) {
    updateArmy(playerId, &units, startingUnits, availableUnits);
}

// Makes the whole army on first use and then applies the lists that are given. An army is thus
// either empty or holds NUM_UNITS units in the order of their local ids, and getUnit relies on
// this when it uses the id as an index. The unit objects are kept between updates, so pointers
// handed out earlier see the new state.
void BattleModel::updateArmy(int playerId, const std::vector<std::int64_t>* units,
                             const std::vector<std::int64_t>* startingUnits,
                             const std::vector<std::int64_t>* availableUnits) {
    if (!validPlayer(playerId)) return;
    Army& army = units_[static_cast<std::size_t>(playerId)];
    if (army.empty())
        for (int id = 0; id < NUM_UNITS; ++id)
            army.push_back(std::make_shared<UnitModel>(false, id, playerId));
    // Each list as a set of local ids; unknown bits are reported and skipped.
    auto mask = [](const std::vector<std::int64_t>& ids) {
        // One bit for each local id: ids 0 and 3 give 1 + 8 = 9, and the loop below finds unit 3
        // by testing 1 << 3. A repeated id sets the same bit again and changes nothing.
        unsigned bits = 0;
        for (std::int64_t serverId : ids)
            if (std::optional<int> local = localUnit(serverId, kWhere)) bits |= 1u << *local;
        return bits;
    };
    // Optional, because a mask of 0 and no mask differ: 0 takes the property from every unit,
    // while no mask leaves it as it was.
    std::optional<unsigned> alive, starting, available;
    if (units) alive = mask(*units);
    if (startingUnits) starting = mask(*startingUnits);
    if (availableUnits) available = mask(*availableUnits);
    for (int id = 0; id < NUM_UNITS; ++id) {
        UnitModel& unit = *army[static_cast<std::size_t>(id)];
        unsigned bit = 1u << id;
        if (alive) unit.setAlive((*alive & bit) != 0);
        if (available) unit.canAttack = (*available & bit) != 0;
        if (starting) unit.wasInStartingArmy = (*starting & bit) != 0;
    }
}

std::optional<int> BattleModel::serverToLocalUnitId(std::int64_t serverId) {
    return UnitModel::toLocalId(serverId);
}

std::int64_t BattleModel::localToServerUnitId(int localId) {
    return UnitModel::toServerId(localId);
}

bool BattleModel::validPlayer(int playerId) const {
    if (playerId >= 0 && playerId < PLAYERS) return true;
    report("Invalid battle player ID");
    return false;
}

// The returned list is a copy, but it shares its units with the model: changing a unit changes the
// battle, while adding or removing entries does not. An invalid player is reported and gives an
// empty list.
BattleModel::Army BattleModel::getUnits(int playerId) const {
    if (!validPlayer(playerId)) return {};
    return units_[static_cast<std::size_t>(playerId)];
}

std::shared_ptr<UnitModel> BattleModel::getUnit(int playerId, int unitId) const {
    // Unlike getUnits, this reports nothing: an id out of range, such as the -1 that localUnitOf
    // gives, or an army not yet made gives null. The methods that change a single unit then do
    // nothing.
    if (playerId < 0 || playerId >= PLAYERS || unitId < 0 || unitId >= NUM_UNITS) return nullptr;
    const Army& army = units_[static_cast<std::size_t>(playerId)];
    return army.empty() ? nullptr : army[static_cast<std::size_t>(unitId)];
}

int BattleModel::unitsAlive(int playerId) const {
    Army army = getUnits(playerId);
    return static_cast<int>(
        std::count_if(army.begin(), army.end(), [](const auto& u) { return u->alive(); }));
}

void BattleModel::setAlive(int playerId, int unitId, bool alive) {
    if (auto unit = getUnit(playerId, unitId)) unit->setAlive(alive);
}

void BattleModel::exhaustUnit(int ownerId, int unitId) {
    if (auto unit = getUnit(ownerId, unitId)) {
        // Takes away both rights. activateUnit gives back canAttack alone, so it is not a full
        // reverse of this.
        unit->canAttack = false;
        unit->canDefend = false;
    }
}

void BattleModel::addUnit(int playerId, int unitId) {
    setAlive(playerId, unitId, true);
}

void BattleModel::killUnit(int playerId, int unitId) {
    setAlive(playerId, unitId, false);
}

void BattleModel::activateUnit(int playerId, int unitId) {
    if (auto unit = getUnit(playerId, unitId)) unit->canAttack = true;
}

bool BattleModel::hasRestorableUnits(int playerId) const {
    Army army = getUnits(playerId);
    // Unit 0, the king, is left out, and so is a unit that was not in the starting army. If units
    // 0, 2 and 5 are down and only 0 and 2 started, unit 2 alone counts.
    return std::any_of(army.begin(), army.end(),
                       [](const auto& u) { return u->unitId != 0 && !u->alive() && u->wasInStartingArmy; });
}

bool BattleModel::areTowersTargetable(int playerId) const {
    Army army = getUnits(playerId);
    // More than one tower has to stand: with two the answer is true, with a single one it is
    // false.
    return std::count_if(army.begin(), army.end(),
                         [](const auto& u) { return u->type == UnitModel::TOWER && u->alive(); }) > 1;
}

bool BattleModel::hasSoldiers(int playerId) const {
    Army army = getUnits(playerId);
    return std::any_of(army.begin(), army.end(),
                       [](const auto& u) { return u->type == UnitModel::SOLDIER && u->alive(); });
}

// Booster prices ----------------------------------------------------------------------------------

void BattleModel::setBattleBoosterPrices(const json& prices) {
    // Cleared first, so that no price of an earlier reply survives, even when this one is not an
    // object.
    boosterPrices_.clear();
    RecordReader in(prices, "boosterPrices");
    if (!in.isObject()) return;
    auto add = [&](const std::string& name, const json* entry, const std::string& where) {
        if (!entry) return;
        RecordReader price(*entry, where);
        BoosterInfo info(name, 0);
        // Both prices are read before the test, so a missing gold price does not keep the diamonds
        // from being read. One of them is enough to store the booster; with neither it stays
        // without a price.
        bool gold = price.read("gold", info.goldPrice);
        bool diamonds = price.read("diamonds", info.diamondsPrice);
        if (gold || diamonds) boosterPrices_.insert_or_assign(name, info);
    };
    for (const char* name : {C_Booster::INTERVAL, C_Booster::AVERAGE, C_Booster::FIFTY_FIFTY,
                             C_Booster::DISTRIBUTION, C_Booster::DESTROY_TOWER, C_Booster::RESTORE_TOWER})
        add(name, in.value(name), in.where(name));
    const json* recruit = in.value(C_Booster::RECRUIT_ARMY);
    if (!recruit) return;
    // Recruiting is priced by level and stored under the type with the level appended, so
    // getBoosterPrice has to be asked for the type followed by "1", "2" or "3". A list is indexed
    // by the level itself: element 0 is not used, and level 3 needs at least four elements. An
    // object is read by the keys "1" to "3".
    for (int level = 1; level <= 3; ++level) {
        std::string where = in.where(C_Booster::RECRUIT_ARMY) + "." + std::to_string(level);
        const json* entry = nullptr;
        if (recruit->is_array() && recruit->size() > static_cast<std::size_t>(level))
            entry = &(*recruit)[static_cast<std::size_t>(level)];
        else if (recruit->is_object())
            entry = JsonRead::member(*recruit, std::to_string(level));
        if (!entry || entry->is_null()) {
            engine::reportError(where, "missing");
            continue;
        }
        add(std::string(C_Booster::RECRUIT_ARMY) + std::to_string(level), entry, where);
    }
}

std::optional<BoosterInfo> BattleModel::getBoosterPrice(const std::string& type) const {
    auto found = boosterPrices_.find(type);
    if (found == boosterPrices_.end()) return std::nullopt;
    return found->second;
}

// Friends -----------------------------------------------------------------------------------------

bool BattleModel::setFriends(const json& reply) {
    const json* data = JsonRead::member(reply, "data");
    const json* friends = data ? JsonRead::member(*data, "friends") : nullptr;
    // A reply without a list of friends returns false and keeps the earlier friends and
    // friendsLoaded; an empty list is a valid answer and replaces them.
    if (!friends || !friends->is_array()) {
        if (friends) report("the friends are not a list");
        return false;
    }
    std::vector<engine::ListItem> items;
    for (const json& entry : *friends) {
        if (!entry.is_object()) {
            report("a friend that is not an object is left out");
            continue;
        }
        items.emplace_back(ShortPlayerInfo::fromObject(entry));
    }
    friends_ = newList(std::move(items));
    friendsLoaded = true;
    return true;
}

std::shared_ptr<engine::ListCollection> BattleModel::getFriends(const std::string& filter,
                                                                bool addInBattle) const {
    // With an empty filter this hands out the model's own collection, not a copy, so a change made
    // to it by the caller reaches the model.
    if (addInBattle) return applyNameFilter(friends_, filter);
    std::vector<engine::ListItem> kept;
    for (const engine::ListItem& item : friends_->items())
        if (auto info = item.as<ShortPlayerInfo>(); info && !info->inBattle) kept.push_back(item);
    return applyNameFilter(newList(std::move(kept)), filter);
}

std::shared_ptr<engine::ListCollection>
BattleModel::applyNameFilter(std::shared_ptr<engine::ListCollection> list, const std::string& filter) {
    if (!list) return newList();
    if (filter.empty()) return list;
    // Both sides are put in lower case, and the filter may match anywhere in the name: "AN" keeps
    // both "Anna" and "Dan".
    std::string part = TextCase::toLower(filter);
    std::vector<engine::ListItem> kept;
    for (const engine::ListItem& item : list->items())
        if (auto info = item.as<ShortPlayerInfo>();
            info && TextCase::toLower(info->name).find(part) != std::string::npos)
            kept.push_back(item);
    return newList(std::move(kept));
}

std::shared_ptr<engine::ListCollection> BattleModel::getGameFriends(const std::string& filter,
                                                                    bool addInBattle) const {
    // A new list is built even without a filter, so the caller never gets the model's own
    // collection here.
    std::vector<engine::ListItem> kept;
    std::shared_ptr<engine::ListCollection> friends = getFriends(filter, addInBattle);
    for (const engine::ListItem& item : friends->items())
        if (auto info = item.as<ShortPlayerInfo>(); info && info->isIngameFriend) kept.push_back(item);
    return newList(std::move(kept));
}

void BattleModel::clearFriends() {
    // The list is replaced, not emptied, so a collection handed out earlier keeps its entries.
    friends_ = newList();
    friendsLoaded = false;
}

} // namespace game
