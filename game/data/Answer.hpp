#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class Player;

// One answer: an option of a multiple-choice question, or an answer a player gave with its time,
// correctness and rank. Made from the game server's JSON by the factories below; a missing or
// unreadable member is reported and its field keeps its default.
class Answer {
public:
    std::string text;     // the value as text: typed digits, the server's value, an option's label
    double time = 0;      // seconds the player took
    double timestamp = 0; // conquest: when it was given, as the server states it
    std::string playerId; // conquest: who answered
    std::shared_ptr<Player> givenByPlayer;
    bool isCorrect = false;
    int rank = 0;                      // 0 none, 1 best, 2 second, 3 third (conquest only)
    std::string id;                    // an option's id; a conquest result's id
    std::int64_t multipleChoiceId = 0; // the option the player chose

    // One of a conquest question's answer results: answerTime, answerValue, isCorrect, timestamp,
    // the id of `user`, rank and id.
    static std::shared_ptr<Answer> fromObject(const nlohmann::json& initObj);
    // An option of a question's `answers`: text and id.
    static std::shared_ptr<Answer> fromMultipleChoiceObject(const nlohmann::json& initObj);
    // The local player's answer in the reply to a battle answer: answerTime, answerValue, isCorrect.
    static std::shared_ptr<Answer> fromPreliminaryBattleAnswer(const nlohmann::json& initObj);
    // The opponent's answer in the same reply, or none when opponentAnswer is absent, null or "" (a 0
    // is an answer).
    static std::shared_ptr<Answer> fromOpponentAnswer(const nlohmann::json& initObj);
    // One side's answer to a duel of an army summary, ranked by the duel's winner side.
    static std::shared_ptr<Answer> fromSummaryData(const nlohmann::json& initObj, bool playerIsAttacker,
                                                   std::shared_ptr<Player> player, const std::string& winner);

    // 1 when the answer's side won (the winner is the attacker and the answer is the attacker's,
    // or neither), else 2.
    void setBattleAnswerRank(bool winnerIsAttacker, bool playerIsAttacker);
};

} // namespace game
