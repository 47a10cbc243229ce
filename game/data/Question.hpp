#pragma once
#include "game/data/BaseData.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class Answer;
class Player;

// A question of either game mode: multiple choice (answered by tapping an option) or numeric
// (answered by typing a number). Made from the game server's JSON by the factories below.
class Question : public BaseData {
public:
    static constexpr int MULTIPLE_SELECTION = 0;
    static constexpr int DIGITAL_INPUT = 1;

    explicit Question(int kind = MULTIPLE_SELECTION) : kind(kind) {}

    int kind = MULTIPLE_SELECTION;
    std::int64_t id = 0; // sent when the player rates the question
    std::string text;
    // Known after answering: the number as text, or the right option's id as text.
    std::string rightAnswer;
    std::vector<std::shared_ptr<Answer>>
        multipleSelectAnswers;                               // the options in server order; none when numeric
    bool localUserIsActive = false;                          // the local player answers it
    std::vector<std::shared_ptr<Player>> participatingUsers; // conquest: the players who answer
    // Summary questions: the server unit ids destroyed in that duel, in the server's order, and
    // the first of them (0 when none).
    std::vector<std::int64_t> destroyedArmyIds;
    std::int64_t destroyedArmyId = 0;
    std::int64_t categoryId = 0;
    // Battle: local unit ids of the duel's two units; -1 when the server named an unknown unit.
    int attackUnitId = 0;
    int defendUnitId = 0;
    std::string author; // who suggested it; empty when nobody

    bool isNumeric() const { return kind == DIGITAL_INPUT; }

    // The question object of both modes: id, text, categoryId, suggested_name (the author) and
    // isNumeric (true or 1: numeric); a multiple-choice question reads its options from
    // `answers`, in order. A missing or unreadable member is reported and its field keeps its
    // default; an option that is not an object is reported and left out.
    static std::shared_ptr<Question> fromObject(const nlohmann::json& initObj);
    // One duel of an army summary: always numeric; text, correct_answer and the whole
    // destroyed_armies list (optional).
    static std::shared_ptr<Question> fromSummaryObject(const nlohmann::json& initObj);

protected:
    void describeFields(RecordFields& fields) override;
};

} // namespace game
