/*
 * Builds questions from two JSON shapes: a playable question, whose kind decides whether options
 * are read, and a summary duel, which is numeric from the start. Both factories return a question
 * even when members are unreadable, so callers get a partly filled record rather than null.
 */
#include "game/data/Question.hpp"

#include "engine/core/ErrorReport.hpp"
#include "game/data/Answer.hpp"
#include "game/data/RecordReader.hpp"

namespace game {
namespace {

// Accepts true and any number equal to 1, so 1.0 counts as well; a null pointer, a text such as
// "1" or any other value is false.
bool isTrue(const nlohmann::json* value) {
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    return value->is_number() && value->get<double>() == 1;
}

} // namespace

std::shared_ptr<Question> Question::fromObject(const nlohmann::json& initObj) {
    auto question = std::make_shared<Question>();
    RecordReader in(initObj, "question");
    in.read("id", question->id);
    in.read("text", question->text);
    in.read("categoryId", question->categoryId, RecordReader::Optional);
    in.read("suggested_name", question->author, RecordReader::Optional);
    // The kind must be settled first, because a numeric question returns below without looking at
    // its options. An absent flag means multiple choice.
    question->kind =
        isTrue(in.value("isNumeric", RecordReader::Optional)) ? DIGITAL_INPUT : MULTIPLE_SELECTION;
    if (question->kind != MULTIPLE_SELECTION || !in.isObject()) return question;

    const nlohmann::json* options = in.value("answers");
    // A multiple-choice question can therefore come back with no options at all.
    if (!options) return question;
    if (!options->is_array()) {
        engine::reportError(in.where("answers"), std::string("expected a list, got ") + options->type_name());
        return question;
    }
    for (const nlohmann::json& option : *options)
        if (option.is_object())
            question->multipleSelectAnswers.push_back(Answer::fromMultipleChoiceObject(option));
        else
            engine::reportError(in.where("answers"), "an option that is not an object is left out");
    return question;
}

std::shared_ptr<Question> Question::fromSummaryObject(const nlohmann::json& initObj) {
    auto question = std::make_shared<Question>(DIGITAL_INPUT);
    RecordReader in(initObj, "army summary question");
    in.read("text", question->text);
    in.read("correct_answer", question->rightAnswer);
    if (const nlohmann::json* destroyed = in.value("destroyed_armies", RecordReader::Optional)) {
        if (destroyed->is_array()) {
            for (const nlohmann::json& unit : *destroyed) {
                std::int64_t id = 0;
                // An id that cannot be read is skipped and the rest keep their order.
                if (RecordReader::toInteger(unit, in.where("destroyed_armies"), id))
                    question->destroyedArmyIds.push_back(id);
            }
        } else {
            engine::reportError(in.where("destroyed_armies"),
                                std::string("expected a list, got ") + destroyed->type_name());
        }
    }
    // Taken from the readable ids only: if the first entry is unreadable and 7 and 9 follow, this
    // is 7.
    if (!question->destroyedArmyIds.empty()) question->destroyedArmyId = question->destroyedArmyIds.front();
    return question;
}

// Lists the scalar fields only; the options, participating players and list of destroyed ids are
// not added.
void Question::describeFields(RecordFields& f) {
    f.add("kind", kind)
        .add("id", id)
        .add("text", text)
        .add("rightAnswer", rightAnswer)
        .add("localUserIsActive", localUserIsActive)
        .add("destroyedArmyId", destroyedArmyId)
        .add("categoryId", categoryId)
        .add("attackUnitId", attackUnitId)
        .add("defendUnitId", defendUnitId)
        .add("author", author);
}

} // namespace game
