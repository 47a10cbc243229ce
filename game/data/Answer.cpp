/*
 * Builds Answer objects from the differently shaped JSON records in which the game server
 * describes options, given answers and duel results. The factories read named members through a
 * RecordReader, and those for a player's own or an opponent's answer also derive a numeric option
 * id from the raw value with choiceOf. Only fromOpponentAnswer can return null, so its callers
 * have to test the result.
 */
#include "game/data/Answer.hpp"

#include "game/data/RecordReader.hpp"

#include <cmath>
#include <cstdlib>

namespace game {
namespace {

using nlohmann::json;

// The chosen option of an answer value, quietly: a typed number is an option id only in a
// multiple-choice question, and an empty or non-numeric value is simply no option.
std::int64_t choiceOf(const json* value) {
    if (!value) return 0;
    double number = 0;
    if (value->is_number()) {
        number = value->get<double>();
    } else if (value->is_string()) {
        const std::string& s = value->get_ref<const std::string&>();
        char* end = nullptr;
        number = std::strtod(s.c_str(), &end);
        // The whole text has to be consumed: "12" gives 12, while "12a" stops early and counts as
        // no option.
        if (s.empty() || end != s.c_str() + s.size()) return 0;
    } else {
        return 0;
    }
    // strtod also accepts "inf" and "nan", and converting a double outside the 64-bit range is
    // undefined, so both cases are ruled out before the cast. The limit lies just under 2^63,
    // about 9.223e18.
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(std::trunc(number));
}

// An opponent's answer is there when it has a value: 0 is an answer (a numeric 0, or a
// multiple-choice time-out), an empty text is not.
bool isNoAnswer(const json* value) {
    if (!value || value->is_null()) return true;
    if (value->is_string()) return value->get_ref<const std::string&>().empty();
    return false;
}

} // namespace

std::shared_ptr<Answer> Answer::fromObject(const json& initObj) {
    auto answer = std::make_shared<Answer>();
    RecordReader in(initObj, "answer result");
    in.read("answerTime", answer->time);
    in.read("answerValue", answer->text);
    in.read("isCorrect", answer->isCorrect);
    in.read("timestamp", answer->timestamp, RecordReader::Optional);
    if (const json* user = in.value("user"))
        RecordReader(*user, in.where("user")).read("id", answer->playerId);
    in.read("rank", answer->rank, RecordReader::Optional);
    in.read("id", answer->id, RecordReader::Optional);
    // The value was already read as required text above; this second look at the same member is
    // optional and only derives the option id.
    answer->multipleChoiceId = choiceOf(in.value("answerValue", RecordReader::Optional));
    return answer;
}

std::shared_ptr<Answer> Answer::fromMultipleChoiceObject(const json& initObj) {
    auto answer = std::make_shared<Answer>();
    RecordReader in(initObj, "question option");
    in.read("text", answer->text);
    in.read("id", answer->id);
    return answer;
}

std::shared_ptr<Answer> Answer::fromPreliminaryBattleAnswer(const json& initObj) {
    auto answer = std::make_shared<Answer>();
    RecordReader in(initObj, "battle answer");
    in.read("answerTime", answer->time);
    in.read("answerValue", answer->text);
    in.read("isCorrect", answer->isCorrect);
    answer->multipleChoiceId = choiceOf(in.value("answerValue", RecordReader::Optional));
    return answer;
}

std::shared_ptr<Answer> Answer::fromOpponentAnswer(const json& initObj) {
    RecordReader in(initObj, "opponent answer");
    const json* value = in.value("opponentAnswer", RecordReader::Optional);
    // Tested before an Answer is made, so the caller gets null rather than an empty answer with a
    // time.
    if (isNoAnswer(value)) return nullptr;
    auto answer = std::make_shared<Answer>();
    in.read("opponentTime", answer->time);
    in.read("opponentAnswer", answer->text);
    answer->multipleChoiceId = choiceOf(value);
    return answer;
}

std::shared_ptr<Answer> Answer::fromSummaryData(const json& initObj, bool playerIsAttacker,
                                                std::shared_ptr<Player> player, const std::string& winner) {
    auto answer = std::make_shared<Answer>();
    RecordReader in(initObj, "army summary answer");
    in.read(playerIsAttacker ? "attacker_time" : "defender_time", answer->time);
    in.read(playerIsAttacker ? "attacker_answer" : "defender_answer", answer->text);
    answer->givenByPlayer = std::move(player);
    // Any winner text other than "attacker" counts as a win for the defender. With "defender" and
    // playerIsAttacker false, both flags are false, so the rank is 1.
    answer->setBattleAnswerRank(winner == "attacker", playerIsAttacker);
    return answer;
}

void Answer::setBattleAnswerRank(bool winnerIsAttacker, bool playerIsAttacker) {
    rank = winnerIsAttacker == playerIsAttacker ? 1 : 2;
}

} // namespace game
