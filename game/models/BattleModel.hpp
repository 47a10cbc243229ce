#pragma once
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Timer.hpp"
#include "game/data/BoosterInfo.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ListCollection;
}

namespace game {

class Answer;
class Player;
class Question;
class QuestionSummary;
class ShortGameInfo;
class ShortPlayerInfo;
class UnitModel;

// Everything battle mode knows: the battles list with its server clock, the friends, the
// question categories, the battle being played (its record, the two players and their armies,
// the current question and its answers, the opponent's duels to replay, the results), the
// booster prices and the last booster's results, and the flags that sequence a turn. It reads
// the game server's battle payloads into that state and sends no events: the battle controller
// announces each change.
//
// Unit ids in payloads are server ids (bits 1 to 64); everything here uses local ids 0 to 6.
// Unknown bits are reported and skipped, never read as the king.
class BattleModel {
public:
    using json = nlohmann::json;
    using Army = std::vector<std::shared_ptr<UnitModel>>;

    static constexpr int LOCAL_PLAYER_ID = 0;
    static constexpr int OPPONENT_ID = 1;
    static constexpr int PLAYERS = 2;
    static constexpr int NUM_UNITS = 7;

    static constexpr int BATTLE_WAITING_ACCEPT = 1;
    static constexpr int BATTLE_FINISHED = 2;
    static constexpr int BATTLE_USER_TURN = 3;
    static constexpr int BATTLE_WAITING_OPPONENT = 4;

    static constexpr const char* REMATCH_STATE_OFFER = "offer";
    static constexpr const char* REMATCH_STATE_ACCEPT = "accept";
    static constexpr const char* REMATCH_STATE_CONTINUE = "continue";

    static constexpr const char* PRELIMINARY_PHASE = "PRELIMINARY_PHASE";
    static constexpr const char* SUMMARY_PHASE = "SUMMARY_PHASE";
    static constexpr const char* DEFEND_PHASE = "DEFEND_PHASE";
    static constexpr const char* ATTACK_PHASE = "ATTACK_PHASE";

    // Order weights of the battles list by group (state - 1; an incoming challenge is group 4).
    static constexpr std::array<int, 5> SORT_MAP = {1, 3, 5, 2, 4};
    // The local player's and the opponent's colour in a battle.
    static constexpr std::array<std::uint32_t, PLAYERS> PLAYER_COLORS = {0xFF4C16, 0xC43AEC};

    BattleModel();
    ~BattleModel();
    BattleModel(const BattleModel&) = delete;
    BattleModel& operator=(const BattleModel&) = delete;

    // The colour of a battles-list row by battle state; 0 for a state outside 1 to 4.
    static std::uint32_t getStateColor(int state);

    // Lists (kept across battles) ------------------------------------------------------------

    // The battles list (ShortGameInfo), sorted; empty at start.
    std::shared_ptr<engine::ListCollection> activeBattleGames() const { return activeBattleGames_; }
    void setActiveBattleGames(std::shared_ptr<engine::ListCollection> games);
    // A new battles list from the `battles` of a list reply: ordered the player's turn first, then
    // incoming challenges, finished battles, the opponent's turn and sent challenges (server order
    // within a group); hasUserTurnBattle, autoLoadBattle (the last entry in the player's turn) and
    // battleNotificationCnt (the player's turn, finished, incoming challenges) recounted, and
    // battlesLoaded set. Anything but a list is reported and gives an empty list.
    void setActiveBattles(const json& battles);

    // The categories (QuestionCategoryInfo): unlocked first, then locked, each by name.
    std::shared_ptr<engine::ListCollection> questionCategories() const { return questionCategories_; }

    bool battlesLoaded = false;
    bool friendsLoaded = false;
    bool hasUserTurnBattle = false;
    std::shared_ptr<ShortGameInfo> autoLoadBattle;
    int battleNotificationCnt = 0;
    std::int64_t serverTime = 0; // seconds, of the last battles list
    std::string friendNameFilter;

    // Counts the whole seconds since the last battles list; null before the first. A row's time
    // left is its expiryTime - serverTime - timer()->currentCount().
    engine::Timer* timer() const { return timer_.get(); }
    int secondsSinceList() const;

    // Flow state (kept across battles, set by the battle controller) ---------------------------

    std::shared_ptr<ShortGameInfo> currentBattle;
    std::shared_ptr<ShortGameInfo> battleRequestedForLoad;
    bool loadingBattle = false;
    std::shared_ptr<ShortPlayerInfo> challengedOpponent;
    std::shared_ptr<ShortGameInfo> acceptedBattle;
    bool firstBattleQuestion = false;
    std::string nonFriendToken;
    double nonFriendTime = 0;
    bool pokePlayer = false;
    std::string rematchState; // empty: no rematch
    std::int64_t rematchBattleId = 0;
    std::string requestedBoosterType; // empty while no booster is under way
    int armyBoosterUnitId = 0;

    // Battle state (reset by clean) --------------------------------------------------------------

    bool showStaticTutorial = false;
    bool showDynamicTutorial = false;
    int questionCounter = 0;
    std::shared_ptr<Question> currentQuestion;
    std::vector<std::shared_ptr<Answer>> answers; // own first, then the opponent's when known
    std::shared_ptr<Player> localPlayer;
    std::shared_ptr<Player> opponent;
    std::string pendingScreen;
    std::string nextScreen;
    json initialResponse;                      // null: none
    std::vector<std::int64_t> destroyedArmies; // server ids, from the last battlefield
    bool canUseDestroyTowerBooster = false;
    bool canUseRestoreTowerBooster = false;
    bool canUseRecruitBooster = false;
    bool shouldChooseTarget = false;
    std::vector<std::shared_ptr<QuestionSummary>> questionSummaries;
    bool preliminaryQuestion = false;
    std::vector<std::int64_t> armyWon; // server ids
    bool isQuestionAttacker = false;
    bool attackQuestion = false;
    int defendingUnitId = 0;
    std::string phase;
    bool isGameWinner = false;
    std::int64_t eloWon = 0;
    std::int64_t goldWon = 0;
    int batRank = 0, catRank = 0, batRankNew = 0, catRankNew = 0;
    int batRankStars = 0, catRankStars = 0, batRankStarsNew = 0, catRankStarsNew = 0;
    struct AnswerDistribution {
        std::string id; // the option id as text
        double percent = 0;
    };
    std::vector<std::int64_t> fiftyFiftyAnswerIds;
    std::vector<AnswerDistribution> answerDistributions;
    double boosterAverage = 0;
    double boosterIntervalStartVal = 0;
    double boosterIntervalEndVal = 0;
    std::vector<BoosterInfo> opponentBoosters; // the opponent's uses still to replay

    // Operations --------------------------------------------------------------------------------

    // serverTime from the reply's top-level `time`; the timer starts again from 0.
    void setTime(const json& reply);
    // Resets the battle state; both armies absent.
    void clean();
    // A new category list from an array of category objects (or the values of an object).
    void setCategories(const json& categories);
    // When `data` has `tutorial`: both tutorial flags from its `static` and `dynamic`.
    void setTutorialState(const json& data);
    // Reads an "answer_question" screen: currentQuestion (or none), the round attacker flags.
    void setQuestions(const json& screen);
    // Reads the `data` of the reply to a battle answer: the right answer, the answers and ranks,
    // the preliminary phase.
    void setAnswerData(const json& data);
    // Reads the `data` of a "battlefield" screen into both armies and the turn flags.
    void setBattlefield(const json& data);
    // Reads the `data` of an "army_summary" screen into questionSummaries.
    void setQuestionSummaries(const json& data);
    // Reads an "end" screen: the results and the rematch offer.
    void setEndGameData(const json& screen);
    // Reads the `data` of a booster reply (or the reply itself) by requestedBoosterType.
    void setBoosterData(const json& reply);
    // When the own army is absent and the screen's `data` has `army`: the own army from it.
    void initBattlefield(const json& screen);
    // Makes the army when absent (seven dead units); then each unit is alive exactly when its
    // server id is in `units`, was in the starting army exactly when it is in `startingUnits`,
    // and can attack exactly when it is in `availableUnits`. A list not given leaves its flag.
    void updatePlayerUnits(const std::vector<std::int64_t>& units, int playerId,
                           const std::vector<std::int64_t>* startingUnits,
                           const std::vector<std::int64_t>* availableUnits = nullptr);

    // The unit table: a server id outside it gives nothing; a local id outside it gives 0.
    static std::optional<int> serverToLocalUnitId(std::int64_t serverId);
    static std::int64_t localToServerUnitId(int localId);

    // The seven units of an army, or none (empty) while it is absent. A player id outside 0 to 1
    // is reported ("Invalid battle player ID") and gives none.
    Army getUnits(int playerId) const;
    // One unit, or null when the army is absent or either id is out of range.
    std::shared_ptr<UnitModel> getUnit(int playerId, int unitId) const;
    int unitsAlive(int playerId) const;
    // The unit can neither attack nor be targeted any more.
    void exhaustUnit(int ownerId, int unitId);
    void addUnit(int playerId, int unitId);
    void killUnit(int playerId, int unitId);
    void activateUnit(int playerId, int unitId);
    // A unit other than the king that is dead and was in the starting army.
    bool hasRestorableUnits(int playerId) const;
    // More than one tower alive.
    bool areTowersTargetable(int playerId) const;
    bool hasSoldiers(int playerId) const;

    // The price table from the configuration's `boosterPrices`; "recruit" entries 1 to 3 become
    // "recruit1" to "recruit3". Missing or unreadable entries are reported and left out.
    void setBattleBoosterPrices(const json& prices);
    std::optional<BoosterInfo> getBoosterPrice(const std::string& type) const;

    // A new friends list from the `friends` of the reply's `data`, in reply order; sets
    // friendsLoaded. False (nothing changed) when the reply has no friends list.
    bool setFriends(const json& reply);
    // The friends, without those in a battle unless `addInBattle`, whose names contain `filter`
    // ignoring case. With addInBattle and an empty filter: the model's own list.
    std::shared_ptr<engine::ListCollection> getFriends(const std::string& filter = "",
                                                       bool addInBattle = false) const;
    // The name filter alone; an empty filter gives the list itself.
    static std::shared_ptr<engine::ListCollection>
    applyNameFilter(std::shared_ptr<engine::ListCollection> list, const std::string& filter = "");
    // getFriends narrowed to friends who play the game; always a new list.
    std::shared_ptr<engine::ListCollection> getGameFriends(const std::string& filter = "",
                                                           bool addInBattle = false) const;
    // Forgets the friends of a previous account: an empty list, friendsLoaded no.
    void clearFriends();

private:
    void updateArmy(int playerId, const std::vector<std::int64_t>* units,
                    const std::vector<std::int64_t>* startingUnits,
                    const std::vector<std::int64_t>* availableUnits);
    void setAlive(int playerId, int unitId, bool alive);
    bool validPlayer(int playerId) const;

    std::shared_ptr<engine::ListCollection> activeBattleGames_;
    std::shared_ptr<engine::ListCollection> friends_;
    std::shared_ptr<engine::ListCollection> questionCategories_;
    std::array<Army, PLAYERS> units_; // empty: absent
    std::map<std::string, BoosterInfo> boosterPrices_;

    engine::OwnerToken owner_;
    std::unique_ptr<engine::Timer> timer_;
};

} // namespace game
