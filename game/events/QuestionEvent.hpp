#pragma once
#include "engine/core/Event.hpp"

#include <memory>
#include <string>
#include <utility>

namespace game {

class Answer;
class Question;

// A question or an answer of the question round, between the question display, the controllers
// of both modes and their mediators. It does not bubble.
class QuestionEvent : public engine::Event {
public:
    // The local player answered: `answer` only (typed digits, or the chosen option's own record).
    static constexpr const char* SEND_ANSWER = "QUESTION_ANSWER";
    // Conquest: a question to show, in `question`.
    static constexpr const char* NEW_QUESTION_RECEIVED = "NEW_QUESTION_RECEIVED";
    // Conquest: a player's answer arrived, in `answer` with givenByPlayer and time.
    static constexpr const char* ANSWER_BY_PLAYER = "ANSWER_BY_PLAYER";

    explicit QuestionEvent(std::string type, std::shared_ptr<Question> question = nullptr,
                           std::shared_ptr<Answer> answer = nullptr)
        : engine::Event(std::move(type)), question(std::move(question)), answer(std::move(answer)) {}

    std::shared_ptr<Question> question;
    std::shared_ptr<Answer> answer;
};

} // namespace game
