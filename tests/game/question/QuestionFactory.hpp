#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
class Answer;
class Player;
class Question;
} // namespace game

namespace question_test {

// Players in slots 0 to n - 1 with the conquest colours, named "Player 0", ...
std::vector<std::shared_ptr<game::Player>> players(int n);
// Options with the ids "1" to "4"; the local player answers it unless `active` is false.
std::shared_ptr<game::Question> multipleChoice(const std::string& text,
                                               const std::vector<std::string>& options, bool active = true);
std::shared_ptr<game::Question> numeric(const std::string& text, bool active = true);
// The player chose the option with this id.
std::shared_ptr<game::Answer> choice(const game::Player& player, std::int64_t optionId);
std::shared_ptr<game::Answer> numericAnswer(const game::Player& player, const std::string& value, double time,
                                            int rank);

} // namespace question_test
