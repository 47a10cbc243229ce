/*
 * Applies the messages of a match to its state and works out what each one changed. The calls
 * build on each other: initTerritories and initPlayers create the objects, setPlayers ties ids to
 * slots, and after that map states, points, selections, attack orders and questions can name
 * players by id. Lookups go through playersById_ and hand back the slot object itself, so owners
 * and defenders are compared by pointer. setTerritories also leaves behind the defender that
 * onAllAnswersReceived needs later.
 */
#include "game/models/ConquestModel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/data/TerritoryState.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kWhere = "ConquestModel";

void report(const std::string& message) {
    engine::reportError(kWhere, message);
}

} // namespace

ConquestModel::ConquestModel() = default;
ConquestModel::~ConquestModel() = default;

void ConquestModel::inject(engine::Container& c) {
    use(c.dispatcher(), c.get<UserModel>().localPlayer);
}

// Keeps a bare pointer, so the dispatcher must outlive its use here. The player is shared, not
// copied, and setPlayers reads its id at each call, so an id filled in later is still seen.
void ConquestModel::use(engine::EventDispatcher& dispatcher, std::shared_ptr<const Player> signedInUser) {
    dispatcher_ = &dispatcher;
    signedInUser_ = std::move(signedInUser);
}

void ConquestModel::postConstruct() {
    init();
}

void ConquestModel::init() {
    conquestMapState.clear();
    conquestPlayers.clear();
    playersById_.clear();
    emptyAttackOrder();
}

void ConquestModel::clean() {
    emptyAttackOrder();
}

void ConquestModel::emptyAttackOrder() {
    attacksOrder.assign(NUM_ATTACK_ROUNDS, {});
    activeRounds.assign(NUM_ATTACK_ROUNDS, false);
}

// Position i must hold the territory with id i, because applyTerritory indexes by it.
// setTerritories refuses a map until this has run.
void ConquestModel::initTerritories(std::int64_t territoryPoints) {
    conquestMapState.clear();
    for (int i = 0; i < NUM_TERRITORIES; ++i) {
        auto state = std::make_shared<TerritoryState>();
        state->points = territoryPoints;
        state->id = i;
        conquestMapState.push_back(std::move(state));
    }
    attackPhase = false;
}

void ConquestModel::initPlayers() {
    conquestPlayers.clear();
    for (int i = 0; i < NUM_CONQ_PLAYERS; ++i) {
        auto slot = std::make_shared<Player>();
        slot->color = PLAYER_COLORS[i];
        slot->inactiveColor = PLAYER_INACTIVE_COLORS[i];
        slot->localId = i;
        conquestPlayers.push_back(std::move(slot));
    }
    // These ids point at the old slots; kept, they would make getPlayerById return players no
    // longer in conquestPlayers.
    playersById_.clear();
    // The players of the last match held the old slots.
    localPlayer.reset();
    activePlayer.reset();
    selectingPlayer.reset();
    defendingPlayer.reset();
}

std::shared_ptr<Player> ConquestModel::getPlayerById(std::int64_t id) const {
    auto it = playersById_.find(id);
    return it == playersById_.end() ? nullptr : it->second;
}

std::shared_ptr<Player> ConquestModel::playerFor(std::int64_t id, const std::string& where) const {
    std::shared_ptr<Player> slot = getPlayerById(id);
    if (!slot) report(where + ": no player of the match has id " + std::to_string(id) + "; left out");
    return slot;
}

// An id already bound keeps its slot and only has its data refreshed. With signed-in id 9 and
// users 7, 9, 4 on fresh slots, 7 skips the reserved slot 0 and takes slot 1, 9 takes slot 0 and 4
// takes slot 2.
void ConquestModel::setPlayers(const std::vector<ConquestUser>& users) {
    if (conquestPlayers.size() != NUM_CONQ_PLAYERS) {
        report("players listed before the match has its slots; ignored");
        return;
    }
    // 0 stands for no known user: every listed user then counts as an opponent, and only slots 1
    // and 2 are given out.
    const std::int64_t localId = signedInUser_ ? signedInUser_->id : 0;
    auto bound = [this](const std::shared_ptr<Player>& slot) {
        return std::any_of(playersById_.begin(), playersById_.end(),
                           [&](const auto& entry) { return entry.second == slot; });
    };
    for (const ConquestUser& user : users) {
        std::shared_ptr<Player> slot = getPlayerById(user.id);
        if (!slot) {
            if (localId != 0 && user.id == localId && !bound(conquestPlayers[LOCAL_PLAYER_ID])) {
                slot = conquestPlayers[LOCAL_PLAYER_ID];
                localPlayer = slot;
            } else {
                // A new opponent takes the next slot no id holds yet.
                for (int i = LOCAL_PLAYER_ID + 1; i < NUM_CONQ_PLAYERS && !slot; ++i)
                    if (!bound(conquestPlayers[i])) slot = conquestPlayers[i];
                if (!slot) {
                    report("a fourth player (id " + std::to_string(user.id) + ") has no slot; left out");
                    continue;
                }
            }
            playersById_[user.id] = slot;
        }
        // The server's own values; the slot is the match's record, never the user model's.
        slot->conquestPoints = user.points;
        slot->name = user.name;
        slot->id = user.id;
        slot->avatarURL = user.avatar;
        slot->country = user.country;
        slot->power = user.elo;
    }
}

// The outcome flags describe one map state, so they are cleared once up front and the entries only
// raise them; a later territory cannot wipe the result of an earlier one.
void ConquestModel::setTerritories(const std::vector<TerritoryEntry>& map) {
    if (conquestMapState.size() != NUM_TERRITORIES) {
        report("a map state before the territories were set up; ignored");
        return;
    }
    for (const auto& state : conquestMapState) state->resetDerivedFlags();
    defendingPlayer.reset();
    capitalAttack = false;
    capitalWon = false;
    capitalLost = false;
    territoryWon = false;
    territoryLost = false;
    territoryAttackSuccess = false;
    territoryAttackFail = false;
    playerDefeated = false;
    for (const TerritoryEntry& entry : map) applyTerritory(entry);
}

// Compares the entry with the stored state and overwrites that state only at the end. A bad index
// or an unknown owner drops the entry before anything is written; an entry without a user id is
// valid and makes the territory free.
void ConquestModel::applyTerritory(const TerritoryEntry& entry) {
    const int index = entry.index;
    if (index < 0 || index >= NUM_TERRITORIES) {
        report("territory index " + std::to_string(index) + " is outside 0..17; left out");
        return;
    }
    std::shared_ptr<Player> newOwner;
    if (entry.userId) {
        newOwner = playerFor(*entry.userId, "territory " + std::to_string(index + 1));
        if (!newOwner) return;
    }
    TerritoryState& s = *conquestMapState[index];
    const std::shared_ptr<Player> oldOwner = s.ownedBy;
    const int towers = entry.towers;
    // localPlayer is null until the signed-in user is listed; without the test of p, a free
    // territory would then pass as the local player's.
    auto isLocal = [this](const std::shared_ptr<Player>& p) { return p && p == localPlayer; };

    if (towers > 0) {
        if (newOwner)
            newOwner->capitalIndex = index;
        else
            report("territory " + std::to_string(index + 1) +
                   " has towers but no owner; no capital recorded");
    }

    if (entry.action == "freeSelect") {
        s.wasSelected = true;
    } else if (entry.action == "attackStart") {
        s.attackStart = true;
        defendingPlayer = newOwner;
        if (towers > 0) capitalAttack = true;
    } else if (entry.action == "inAttack") {
        // setTerritories cleared the defender, so each map state sent during the attack has to
        // name it again.
        defendingPlayer = newOwner;
        if (towers > 0) capitalAttack = true;
    } else if (entry.action == "attackWin") {
        s.attackWin = true;
    } else if (entry.action == "attackLoss") {
        s.attackLoss = true;
        territoryAttackFail = true;
    }

    // A free territory that now has an owner was picked, even when the action does not say so.
    if (!oldOwner && newOwner) s.wasSelected = true;

    // Taking a free territory is no conquest, so an old owner is required; an owned territory that
    // becomes free does count.
    const bool changedHands = oldOwner && oldOwner != newOwner;
    // From 3 towers to 2, only castleAttack is raised, and the same goes for a gain. From 1 to 0
    // with the local player replaced by an opponent, capitalLost and playerDefeated are raised
    // too.
    if (towers != s.castleLevel) {
        s.castleAttack = true;
        // A capital falls when its towers are gone and it changes hands with them; towers lost
        // while the owner stays are damage only.
        if (towers == 0 && changedHands) {
            if (isLocal(newOwner))
                capitalWon = true;
            else if (isLocal(oldOwner))
                capitalLost = true;
            playerDefeated = true;
        }
    }

    if (changedHands) {
        s.attackWin = true;
        if (isLocal(newOwner))
            territoryWon = true;
        else if (isLocal(oldOwner))
            territoryLost = true;
        territoryAttackSuccess = true;
    }

    // Has to come after the comparisons above, which need the previous tower count.
    s.ownedBy = newOwner;
    s.isFortify = entry.isFortify;
    s.points = entry.points;
    s.id = index;
    s.castleLevel = towers;
}

void ConquestModel::setPlayerPoints(const std::vector<PlayerPoints>& points) {
    for (const PlayerPoints& p : points)
        if (std::shared_ptr<Player> slot = playerFor(p.userId, "usersPoints"))
            slot->conquestPoints = p.points;
    dispatch(MainGameEvent::CONQUEST_PLAYER_POINTS_UPDATED);
}

// Ending a selection leaves selectingPlayer and selectAction at their last values, so
// selectionActive tells whether they are current.
void ConquestModel::setSelectState(const std::optional<TerritorySelection>& selection) {
    if (!selection) {
        selectionActive = false;
        selectableTerritoryIds.clear();
        localSelect = false;
        return;
    }
    selectionActive = true;
    selectingPlayer = selection->userId ? playerFor(*selection->userId, "selectable") : nullptr;
    selectableTerritoryIds = selection->territories;
    localSelect = selection->isMe;
    selectAction = selection->action;
    // attackPhase is set before the event, so a listener reading the model finds it true, and
    // further attack selections do not send the event again.
    if (selectAction == "attack" && !attackPhase) {
        attackPhase = true;
        dispatch(MainGameEvent::ATTACK_PHASE_STARTED);
    }
}

void ConquestModel::setAttackOrder(const std::optional<std::vector<AttackRound>>& rounds) {
    if (!rounds) return;
    // A new order replaces the whole old one: nothing of an earlier round stays behind.
    emptyAttackOrder();
    const std::size_t count = std::min<std::size_t>(rounds->size(), NUM_ATTACK_ROUNDS);
    if (rounds->size() > count) report("more than 4 attack rounds; the rest are left out");
    for (std::size_t i = 0; i < count; ++i) {
        const AttackRound& round = (*rounds)[i];
        for (std::int64_t id : round.order) {
            // The limit counts accepted attackers, not ids read: with a limit of 3, ids 5, 99, 6,
            // 7 with 99 unknown give 5, 6, 7 without a gap.
            if (attacksOrder[i].size() == AttackRound::MAX_ATTACKERS) break;
            if (std::shared_ptr<Player> slot = playerFor(id, "attacksOrder")) attacksOrder[i].push_back(slot);
        }
        activeRounds[i] = round.isActive;
    }
    dispatch(MainGameEvent::ATTACK_ORDER_UPDATED);
}

// An unknown id is reported and empties activePlayer; the previous player does not stay.
void ConquestModel::setActivePlayer(std::optional<std::int64_t> id) {
    if (!id) return;
    activePlayer = playerFor(*id, "activeUser");
}

void ConquestModel::setQuestion(const nlohmann::json& question, bool localUserIsActive,
                                const std::vector<std::int64_t>& users, std::int64_t) {
    currentQuestion = Question::fromObject(question);
    currentQuestion->localUserIsActive = localUserIsActive;
    for (std::int64_t id : users)
        if (std::shared_ptr<Player> slot = playerFor(id, "question users"))
            currentQuestion->participatingUsers.push_back(slot);
}

void ConquestModel::setQuestion(const QuestionMessage& message) {
    setQuestion(message.question, message.isActive, message.users, message.time);
}

// Judges the defence by defendingPlayer, so the map state of the attack must be applied first. An
// answer whose player cannot be found stays out of allAnswers and so counts neither for the
// defence nor for questionTie.
void ConquestModel::onAllAnswersReceived(const std::vector<nlohmann::json>& answers,
                                         const std::string& correctAnswer) {
    defensePointsWon = false;
    allAnswers.clear();
    for (const nlohmann::json& object : answers) {
        std::optional<std::int64_t> id = QuestionResultsMessage::playerIdOf(object);
        std::shared_ptr<Player> slot = id ? playerFor(*id, "usersAnswers") : nullptr;
        if (!slot) {
            if (!id) report("usersAnswers: an answer without a player; left out");
            continue;
        }
        std::shared_ptr<Answer> answer = Answer::fromObject(object);
        answer->givenByPlayer = slot;
        // The received time includes the wheel: 9.5 becomes 3.5, while 4 becomes 0 instead of
        // going negative.
        answer->time = std::max(answer->time - WHEEL_TIME, 0.0);
        if (slot == defendingPlayer && answer->isCorrect) defensePointsWon = true;
        allAnswers.push_back(std::move(answer));
    }
    if (currentQuestion)
        currentQuestion->rightAnswer = correctAnswer;
    else
        report("question results without a question");
}

void ConquestModel::onAllAnswersReceived(const QuestionResultsMessage& message) {
    onAllAnswersReceived(message.usersAnswers, message.correctAnswer);
}

// The count is tested before the answers are indexed, so an empty or one-entry list gives false.
bool ConquestModel::questionTie() const {
    return currentQuestion && currentQuestion->kind == Question::MULTIPLE_SELECTION &&
           allAnswers.size() == 2 && allAnswers[0]->isCorrect && allAnswers[1]->isCorrect;
}

void ConquestModel::dispatch(const char* type) {
    if (!dispatcher_) return;
    MainGameEvent event(type);
    dispatcher_->dispatchEvent(event);
}

} // namespace game
