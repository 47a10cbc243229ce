/*
 * Builds the players, questions and answers that the question tests feed to the display, without a
 * server. Players come first, since an answer is made from one and carries its own copy of it.
 * Questions come with fixed ids and either a list of options or none, and nothing here checks that
 * an answer fits a question.
 */
#include "tests/game/question/QuestionFactory.hpp"

#include "game/data/Answer.hpp"
#include "game/data/Question.hpp"
#include "game/models/Player.hpp"

namespace question_test {
namespace {

// The answer gets a copy, so a later change to the test's player does not reach an answer already
// made.
std::shared_ptr<game::Player> shared(const game::Player& player) {
    return std::make_shared<game::Player>(player);
}

} // namespace

std::vector<std::shared_ptr<game::Player>> players(int n) {
    const std::uint32_t colors[] = {0xFF4C16, 0x9DD711, 0x58A3FF};
    std::vector<std::shared_ptr<game::Player>> list;
    // A count of zero or less gives an empty list. Colours repeat after three slots, so slot 3 has
    // the colour of slot 0, while ids and names stay distinct.
    for (int slot = 0; slot < n; ++slot) {
        auto p = std::make_shared<game::Player>();
        p->localId = slot;
        p->id = 100 + slot;
        p->color = colors[slot % 3];
        p->name = "Player " + std::to_string(slot);
        list.push_back(std::move(p));
    }
    return list;
}

std::shared_ptr<game::Question> multipleChoice(const std::string& text,
                                               const std::vector<std::string>& options, bool active) {
    auto q = std::make_shared<game::Question>(game::Question::MULTIPLE_SELECTION);
    q->id = 7;
    q->text = text;
    q->localUserIsActive = active;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto option = std::make_shared<game::Answer>();
        // Ids count from 1 while the vector counts from 0: options[1] gets the id "2", which is
        // the number to pass to choice().
        option->id = std::to_string(i + 1);
        option->text = options[i];
        q->multipleSelectAnswers.push_back(std::move(option));
    }
    return q;
}

std::shared_ptr<game::Question> numeric(const std::string& text, bool active) {
    auto q = std::make_shared<game::Question>(game::Question::DIGITAL_INPUT);
    q->id = 8;
    q->text = text;
    q->localUserIsActive = active;
    return q;
}

std::shared_ptr<game::Answer> choice(const game::Player& player, std::int64_t optionId) {
    auto a = std::make_shared<game::Answer>();
    a->givenByPlayer = shared(player);
    a->multipleChoiceId = optionId;
    a->id = std::to_string(optionId);
    return a;
}

// Time and rank are stored as given; the caller has to choose ranks that agree with the values.
std::shared_ptr<game::Answer> numericAnswer(const game::Player& player, const std::string& value, double time,
                                            int rank) {
    auto a = std::make_shared<game::Answer>();
    a->givenByPlayer = shared(player);
    a->text = value;
    a->time = time;
    a->rank = rank;
    return a;
}

} // namespace question_test
