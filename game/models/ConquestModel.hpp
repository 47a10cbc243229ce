#pragma once
#include "engine/wiring/Injectable.hpp"
#include "game/data/ConquestMessages.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class EventDispatcher;
}

namespace game {

class Answer;
class Player;
class Question;
class TerritoryState;

// The state of the one conquest match the client plays at a time: 18 territories, three player
// slots, the selection, the attack order, the question with its answers, the booster answers,
// the controller's flow flags and the outcome flags derived from each new map state by comparing
// it with the stored one. The conquest controller writes it; the screen mediator and the map
// views read it. Every Player it hands out is one of its three slots (slot 0 is the local player),
// so players compare by identity; the slots are its own records, never the user model's.
//
// What it is sent that names nothing it holds (an id no slot holds, a territory outside 0..17, a
// map state before the territories exist) is reported and left out; nothing is indexed out of
// range. It is not emptied at the end of a match: the podium may read the last state.
class ConquestModel : public engine::Injectable {
public:
    static constexpr int LOCAL_PLAYER_ID = 0;
    static constexpr int MAX_HEARTS = 5;
    static constexpr int NUM_CONQ_PLAYERS = 3;
    static constexpr int NUM_TERRITORIES = TerritoryNumber::COUNT;
    static constexpr int NUM_ATTACK_ROUNDS = static_cast<int>(ConquestDataMessage::MAX_ROUNDS);
    static constexpr std::array<std::uint32_t, NUM_CONQ_PLAYERS> PLAYER_COLORS{0xFF4C16, 0x9DD711, 0x58A3FF};
    static constexpr std::array<std::uint32_t, NUM_CONQ_PLAYERS> PLAYER_INACTIVE_COLORS{0xFBD4C9, 0xE7F4C7,
                                                                                        0xD7E7FB};
    // Seconds of every question time that the category wheel takes before the question shows.
    static constexpr double WHEEL_TIME = 6;

    ConquestModel();
    ~ConquestModel() override;

    // The shared dispatcher and the user model's signed-in player.
    void inject(engine::Container& container) override;
    // What inject takes, handed over directly (a model outside the container).
    void use(engine::EventDispatcher& dispatcher, std::shared_ptr<const Player> signedInUser);
    // init().
    void postConstruct() override;

    std::vector<std::shared_ptr<TerritoryState>> conquestMapState; // by index; empty before a match
    std::vector<std::shared_ptr<Player>> conquestPlayers;          // by slot; empty before a match
    std::shared_ptr<Question> currentQuestion;
    std::vector<std::shared_ptr<Answer>> allAnswers;
    std::shared_ptr<Player> activePlayer;
    std::shared_ptr<Player> defendingPlayer; // owner of the territory under attack, latest state
    bool capitalAttack = false;              // the territory under attack is a capital
    std::vector<int> selectableTerritoryIds; // territory numbers 1..18; empty while nobody chooses
    std::shared_ptr<Player> selectingPlayer;
    bool askQuestion = false;
    bool localSelect = false; // the local player chooses; cleared with the selection
    bool selectionActive = false;
    // NUM_ATTACK_ROUNDS rounds of up to 3 attackers each, and which round is current.
    std::vector<std::vector<std::shared_ptr<Player>>> attacksOrder;
    std::vector<bool> activeRounds;
    std::string selectAction;            // "attack", "fortify", "airStrike" or another value
    std::shared_ptr<Player> localPlayer; // slot 0, once the signed-in user was listed
    double boosterIntervalStartVal = 0;
    double boosterIntervalEndVal = 0;
    std::vector<std::string> fiftyFiftyAnswerIds;
    std::vector<AnswerShare> answerDistributions;
    double boosterAverage = 0;
    // Set by the first selection of a match whose action is "attack"; cleared when the
    // territories of a new match are set up.
    bool attackPhase = false;
    bool initialized = false; // the first map state of the match has been handled
    bool gameStarted = false; // a match, or its matchmaking, is under way
    // Derived from the latest map state: the local player took or lost a capital or a territory.
    bool capitalWon = false;
    bool capitalLost = false;
    bool territoryWon = false;
    bool territoryLost = false;
    bool defensePointsWon = false; // the defender answered the current question right
    // Derived: some territory changed hands, some attack failed, some capital fell.
    bool territoryAttackSuccess = false;
    bool territoryAttackFail = false;
    bool playerDefeated = false;
    bool conquestDataRequested = false; // the next map state answers a request of the client
    bool gameComplete = false;
    double endGameDelay = 0; // seconds; set by the controller

    // Two answers to a multiple-choice question, both right.
    bool questionTie() const;

    // The empty match state: no map, no slots, an attack order of empty rounds.
    void init();
    // 18 free territories of the given value; the attack phase is off.
    void initTerritories(std::int64_t territoryPoints);
    // Three new slots with their colours and slot numbers; no id is bound to a slot.
    void initPlayers();
    // The slot that holds the id, or none.
    std::shared_ptr<Player> getPlayerById(std::int64_t id) const;

    // Binds ids to slots (the signed-in user to slot 0, a new opponent to the next free slot) and
    // copies each user's data into its slot.
    void setPlayers(const std::vector<ConquestUser>& users);
    // Applies a map state and derives the outcome flags.
    void setTerritories(const std::vector<TerritoryEntry>& map);
    // Each player's points, then "CONQUEST_PLAYER_POINTS_UPDATED" (also for an empty list).
    void setPlayerPoints(const std::vector<PlayerPoints>& points);
    // The selection, or none: nobody selects.
    void setSelectState(const std::optional<TerritorySelection>& selection);
    // Replaces the attack order, then "ATTACK_ORDER_UPDATED"; none changes nothing.
    void setAttackOrder(const std::optional<std::vector<AttackRound>>& rounds);
    // None changes nothing; else the slot of the id (none when no slot holds it).
    void setActivePlayer(std::optional<std::int64_t> id);
    // The question on show, made from the question object, with the local player's flag and the
    // slots of the players who answer it (the time is not kept).
    void setQuestion(const nlohmann::json& question, bool localUserIsActive,
                     const std::vector<std::int64_t>& users, std::int64_t time);
    void setQuestion(const QuestionMessage& message);
    // Everyone's answers to the current question and its right answer.
    void onAllAnswersReceived(const std::vector<nlohmann::json>& answers, const std::string& correctAnswer);
    void onAllAnswersReceived(const QuestionResultsMessage& message);
    // The attack order back to empty rounds.
    void clean();

private:
    std::shared_ptr<Player> playerFor(std::int64_t id, const std::string& where) const;
    void applyTerritory(const TerritoryEntry& entry);
    void emptyAttackOrder();
    void dispatch(const char* type);

    engine::EventDispatcher* dispatcher_ = nullptr;
    std::shared_ptr<const Player> signedInUser_;
    std::map<std::int64_t, std::shared_ptr<Player>> playersById_;
};

} // namespace game
