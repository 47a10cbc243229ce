#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game {

class Answer;
class Player;
class Question;

// The payloads of a conquest match over the socket, as typed records.
//
// Incoming: each message record names its socket key (KEY) and the members of `data` its reader
// takes (FIELDS, in the order the socket handler hands them over); `read` takes those members
// and `fromData` the whole data object. Readers never throw: a member that is missing or of the
// wrong kind is reported (under "<key>.<member>") and read as its safe default; a list entry that
// cannot be read (not an object, no player id, a territory number outside 1..18) is reported and
// left out. Optional members (absent or null by the protocol) are read silently.
//
// Outgoing: the writers in ConquestRequests give the data of each message the client sends.
//
// Territories travel as numbers 1..18; the records give the index 0..17 where they say so.

// Territory numbers on the wire and the client's indices.
struct TerritoryNumber {
    static constexpr int COUNT = 18;

    // The index (0..17) of a territory number: a whole number 1..18, also as a decimal text.
    // Anything else is reported under `where` and gives nothing.
    static std::optional<int> toIndex(const nlohmann::json& number, std::string_view where);
    // The number (1..18) of an index; nothing, reported, for an index outside 0..17.
    static std::optional<int> fromIndex(int index);
};

// An entry of `users` in "observer_conquestData".
struct ConquestUser {
    std::int64_t id = 0;
    std::int64_t points = 0;
    std::string name;
    std::string avatar;
    std::string country;
    std::int64_t elo = 0;
};

// An entry of `map` in "observer_conquestData".
struct TerritoryEntry {
    int index = 0;                      // the territory's `id` − 1
    std::optional<std::int64_t> userId; // the owner; none while nobody owns it
    int towers = 0;                     // above 0: the owner's capital
    std::string action;                 // "freeSelect", "attackStart", ...; empty for none
    bool isFortify = false;
    std::int64_t points = 0;
};

// `selectable` of "observer_conquestData".
struct TerritorySelection {
    std::optional<std::int64_t> userId; // the selecting player; none when it cannot be read
    std::vector<int> territories;       // territory numbers 1..18
    bool isMe = false;
    std::string action; // "attack", "fortify", "airStrike" or a free choice
};

// An entry of `attacksOrder`: the players attacking in one round, in turn order.
struct AttackRound {
    static constexpr std::size_t MAX_ATTACKERS = 3;
    std::vector<std::int64_t> order;
    bool isActive = false;
};

// An entry of `usersPoints`.
struct PlayerPoints {
    std::int64_t userId = 0;
    std::int64_t points = 0;
};

// "observer_set_waiting_player": matchmaking progress.
struct WaitingPlayersMessage {
    static constexpr const char* KEY = "observer_set_waiting_player";
    static constexpr std::array<const char*, 2> FIELDS{"conquestPlayers", "users"};
    int conquestPlayers = 0;                    // players the match needs
    std::vector<std::shared_ptr<Player>> users; // waiting so far, in seat order
    static WaitingPlayersMessage read(const nlohmann::json& conquestPlayers, const nlohmann::json& users);
    static WaitingPlayersMessage fromData(const nlohmann::json& data);
};

// "observer_start_conquest": the match is made.
struct ConquestStartMessage {
    static constexpr const char* KEY = "observer_start_conquest";
    static constexpr std::array<const char*, 1> FIELDS{"territoryPoints"};
    std::int64_t territoryPoints = 0; // the starting value of every territory
    static ConquestStartMessage read(const nlohmann::json& territoryPoints);
    static ConquestStartMessage fromData(const nlohmann::json& data);
};

// "observer_conquestData": one state of the match.
struct ConquestDataMessage {
    static constexpr const char* KEY = "observer_conquestData";
    static constexpr std::array<const char*, 9> FIELDS{"users",       "map",           "selectable",
                                                       "usersPoints", "askQuestion",   "attacksOrder",
                                                       "activeUser",  "tiebreakUsers", "isComplete"};
    static constexpr std::size_t MAX_ROUNDS = 4;
    std::vector<ConquestUser> users;
    std::vector<TerritoryEntry> map;              // the territories reported; the others keep their state
    std::optional<TerritorySelection> selectable; // none: nobody selects
    std::vector<PlayerPoints> usersPoints;
    bool askQuestion = false;
    std::optional<std::vector<AttackRound>> attacksOrder; // none: unchanged
    std::optional<std::int64_t> activeUser;               // none: unchanged
    bool tiebreak = false;                                // a non-empty `tiebreakUsers`
    bool isComplete = false;
    static ConquestDataMessage read(const nlohmann::json& users, const nlohmann::json& map,
                                    const nlohmann::json& selectable, const nlohmann::json& usersPoints,
                                    const nlohmann::json& askQuestion, const nlohmann::json& attacksOrder,
                                    const nlohmann::json& activeUser, const nlohmann::json& tiebreakUsers,
                                    const nlohmann::json& isComplete);
    static ConquestDataMessage fromData(const nlohmann::json& data);
};

// "observer_question": the next question.
struct QuestionMessage {
    static constexpr const char* KEY = "observer_question";
    static constexpr std::array<const char*, 4> FIELDS{"question", "isActive", "users", "time"};
    nlohmann::json question = nlohmann::json::object(); // the question object, for Question::fromObject
    bool isActive = false;                              // the local player answers it
    std::vector<std::int64_t> users;                    // the players taking part
    std::int64_t time = 0; // seconds from this message, the category wheel's 6 s included
    static QuestionMessage read(const nlohmann::json& question, const nlohmann::json& isActive,
                                const nlohmann::json& users, const nlohmann::json& time);
    static QuestionMessage fromData(const nlohmann::json& data);
};

// "observer_questionAnswer": a player has answered.
struct QuestionAnswerMessage {
    static constexpr const char* KEY = "observer_questionAnswer";
    static constexpr std::array<const char*, 2> FIELDS{"user", "time"};
    std::optional<std::int64_t> userId; // none when it cannot be read
    double time = 0;                    // seconds since the question message
    static QuestionAnswerMessage read(const nlohmann::json& user, const nlohmann::json& time);
    static QuestionAnswerMessage fromData(const nlohmann::json& data);
};

// "observer_questionResults": everyone's answers.
struct QuestionResultsMessage {
    static constexpr const char* KEY = "observer_questionResults";
    static constexpr std::array<const char*, 2> FIELDS{"usersAnswers", "question"};
    // The answer objects, for Answer::fromObject; each has a readable `user.id`.
    std::vector<nlohmann::json> usersAnswers;
    std::string correctAnswer; // the right number, or the right option's id, as text
    static QuestionResultsMessage read(const nlohmann::json& usersAnswers, const nlohmann::json& question);
    static QuestionResultsMessage fromData(const nlohmann::json& data);
    // The player id of an answer object (its `user.id`); nothing when there is none.
    static std::optional<std::int64_t> playerIdOf(const nlohmann::json& answer);
};

// A booster on offer: the payload of "ACTIVATE_BOOSTER" in both modes; in conquest one entry of
// "observer_showBoosters".
struct BoosterOffer {
    std::string type;
    std::int64_t price = 0;
    bool usable = false;           // set by the controller: the local player has the gold for it
    std::string currency = "gold"; // battle: "diamonds" when the booster has no gold price
    // Affordable with this much gold: a price equal to the gold is.
    bool usableWith(std::int64_t gold) const { return price <= gold; }
};

// "observer_showBoosters": the boosters offered now.
struct BoostersMessage {
    static constexpr const char* KEY = "observer_showBoosters";
    static constexpr std::array<const char*, 1> FIELDS{"boosters"};
    std::vector<BoosterOffer> boosters;
    static BoostersMessage read(const nlohmann::json& boosters);
    static BoostersMessage fromData(const nlohmann::json& data);
};

// "booster_questionAverage".
struct BoosterAverageMessage {
    static constexpr const char* KEY = "booster_questionAverage";
    static constexpr std::array<const char*, 1> FIELDS{"average"};
    double average = 0;
    static BoosterAverageMessage read(const nlohmann::json& average);
    static BoosterAverageMessage fromData(const nlohmann::json& data);
};

// "booster_questionInterval": an interval holding the right number.
struct BoosterIntervalMessage {
    static constexpr const char* KEY = "booster_questionInterval";
    static constexpr std::array<const char*, 2> FIELDS{"startValue", "endValue"};
    double startValue = 0;
    double endValue = 0;
    static BoosterIntervalMessage read(const nlohmann::json& startValue, const nlohmann::json& endValue);
    static BoosterIntervalMessage fromData(const nlohmann::json& data);
};

// "booster_question5050": the options that stay.
struct Booster5050Message {
    static constexpr const char* KEY = "booster_question5050";
    static constexpr std::array<const char*, 1> FIELDS{"answers"};
    std::vector<std::string> answers; // option ids as text
    static Booster5050Message read(const nlohmann::json& answers);
    static Booster5050Message fromData(const nlohmann::json& data);
};

// A bar of "booster_questionDistribution".
struct AnswerShare {
    std::string id; // the option's id as text
    double percent = 0;
};

// "booster_questionDistribution".
struct BoosterDistributionMessage {
    static constexpr const char* KEY = "booster_questionDistribution";
    static constexpr std::array<const char*, 1> FIELDS{"results"};
    std::vector<AnswerShare> results;
    static BoosterDistributionMessage read(const nlohmann::json& results);
    static BoosterDistributionMessage fromData(const nlohmann::json& data);
};

// "observer_moneyInfo": the player's balance.
struct MoneyInfoMessage {
    static constexpr const char* KEY = "observer_moneyInfo";
    static constexpr std::array<const char*, 2> FIELDS{"gold", "diamonds"};
    std::int64_t gold = 0;
    std::int64_t diamonds = 0;
    static MoneyInfoMessage read(const nlohmann::json& gold, const nlohmann::json& diamonds);
    static MoneyInfoMessage fromData(const nlohmann::json& data);
};

// "observer_message": a text from the server; only the multi-login text means something.
struct ServerTextMessage {
    static constexpr const char* KEY = "observer_message";
    static constexpr std::array<const char*, 2> FIELDS{"text", "type"};
    static constexpr const char* MULTI_LOGIN = "err_someone_login_with_your_user";
    std::string text;
    bool isMultiLogin() const { return text == MULTI_LOGIN; }
    static ServerTextMessage read(const nlohmann::json& text, const nlohmann::json& type);
    static ServerTextMessage fromData(const nlohmann::json& data);
};

// A place of the final ranking.
struct RankingEntry {
    std::shared_ptr<Player> user;
    std::int64_t points = 0;
    int rank = 0; // 1 to 3
};

// "observer_conquestComplete": the end of the match.
struct ConquestCompleteMessage {
    static constexpr const char* KEY = "observer_conquestComplete";
    static constexpr std::array<const char*, 2> FIELDS{"ranking", "award"};
    std::vector<RankingEntry> ranking; // entries with a rank outside 1..3 are left out
    std::int64_t awardGold = 0;        // absent counts as 0
    std::int64_t awardElo = 0;         // the change of the local player's power
    static ConquestCompleteMessage read(const nlohmann::json& ranking, const nlohmann::json& award);
    static ConquestCompleteMessage fromData(const nlohmann::json& data);
};

// The data of each message the client sends (the keys are those of HandlerQuiz).
struct ConquestRequests {
    // "session_set"
    static nlohmann::json session(const std::string& sessionId);
    // "conquest_selectTerritory": the territory's number, index + 1. Nothing, reported, for an
    // index outside 0..17.
    static std::optional<nlohmann::json> selectTerritory(int index);
    // "questions_setAnswer": a whole value travels without a fraction. Nothing, reported, for a
    // value that is not finite.
    static std::optional<nlohmann::json> answer(double value);
    // The value the local player's answer travels as: for a numeric question the typed number,
    // for a multiple-choice question the chosen option's id as a number. Nothing for an empty
    // answer (nothing was typed), and nothing, reported, for one that is not a number.
    static std::optional<double> answerValue(const Question& question, const Answer& answer);
    // "boosters_use". Nothing, reported, for an empty type.
    static std::optional<nlohmann::json> useBooster(const std::string& type);
};

// The members FIELDS of `data` handed to Message::read; a `data` that is not an object is
// reported and gives the empty record.
template <class Message>
Message readConquestMessage(const nlohmann::json& data);

void reportConquestDataNotObject(const char* key, const nlohmann::json& data);

template <class Message>
Message readConquestMessage(const nlohmann::json& data) {
    constexpr std::size_t n = std::tuple_size_v<decltype(Message::FIELDS)>;
    std::array<nlohmann::json, n> values;
    if (!data.is_object()) {
        reportConquestDataNotObject(Message::KEY, data);
        return Message{};
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto it = data.find(Message::FIELDS[i]);
        values[i] = it == data.end() ? nlohmann::json() : *it;
    }
    return std::apply([](const auto&... v) { return Message::read(v...); }, values);
}

} // namespace game
