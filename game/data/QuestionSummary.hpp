#pragma once
#include <memory>
#include <vector>

namespace game {

class Answer;
class Question;

// One duel of the opponent's last turn, replayed at the start of the local player's turn.
class QuestionSummary {
public:
    std::shared_ptr<Question> question;           // always numeric
    std::vector<std::shared_ptr<Answer>> answers; // the local player's first, the opponent's second
    int attackerId = 0;                           // the slot whose unit attacked (0 local, 1 opponent)
    int defenderId = 0;
};

} // namespace game
