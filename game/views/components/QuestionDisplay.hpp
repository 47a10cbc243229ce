#pragma once
#include "engine/core/Subscription.hpp"
#include "game/views/components/BaseComponent.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class ParticleSystem;
class Scale9Image;
class Sprite;
class TextField;
} // namespace engine

namespace game {

class Answer;
class DigitInputTextField;
class MultipleChoiceButton;
class Numpad;
class Player;
class PlayerPositionBox;
class Question;
class TextEffects;

// The question of both game modes: the text with its author, the four options of a multiple-choice
// question or the answer field and keypad of a numeric one, other players' answers as they come,
// and the reveal (per-player rows ranked by their distance from the right value, or stripes and
// markers on the options and a pulse on the right one). It has no clock and never talks to the
// server: the screens' mediators drive it, and its one output is "QUESTION_ANSWER" (a
// QuestionEvent with the local answer) on the shared dispatcher, at most once per question.
//
// Input is open from showQuestion (for a question the local player answers) until the answer,
// the time-over call, a reveal or hideQuestion. Typed digits and Enter from a keyboard act as the
// keypad while it is open. A new question or reveal first drops every reveal step still pending.
//
//     display->create();                        // once attached, then:
//     display->addPositionBoxAvatars(players);  // slot order
//     display->showQuestion(question);
//     ... "QUESTION_ANSWER" ...
//     display->showDigitalAnswer(answers, question->rightAnswer, false);  // or the other reveal
//     display->hideQuestion();
class QuestionDisplay : public BaseComponent {
public:
    static constexpr int SLOTS = 3;
    static constexpr int OPTIONS = 4;
    static constexpr std::size_t MAX_DIGITS = 9;
    static constexpr double FADE_TIME = 0.3;
    static constexpr double RIGHT_VALUE_DELAY = 2;
    static constexpr double PULSE_DELAY = 1.5;
    static constexpr std::uint32_t RIGHT_VALUE_COLOR = 0x00B200;
    static constexpr const char* REVEAL_TAG = "reveal";
    // Desktop builds take digits and Enter from the keyboard; phone builds switch it off.
    static bool keyboardInput;

    void inject(engine::Container& container) override;
    // Builds every child for the phone or tablet layout; transparent, invisible and untouchable.
    void create();

    // Answer row i shows the avatar of players[i], for the first three; absent entries are skipped.
    void addPositionBoxAvatars(const std::vector<std::shared_ptr<Player>>& players);
    // Shows the question and opens input when the local player answers it. With both an attacker
    // and a defender their knights show (a castle in the defender's colour for a capital attack).
    void showQuestion(std::shared_ptr<Question> question, std::shared_ptr<Player> attacker = nullptr,
                      std::shared_ptr<Player> defender = nullptr, bool capitalAttack = false);
    // Submits the typed number, once per question; an empty field only when allowEmptyAnswer.
    void onEnterPressed(bool allowEmptyAnswer = false);
    // The answer time is over: a numeric question the local player answers submits what is typed
    // (an empty field only when allowEmptyAnswer), and input stays closed until the next question.
    void onTimeOver(bool allowEmptyAnswer = false);
    // A player's live answer to a numeric question: their row shows the time taken, not the value.
    void showAnswerBeforeTimeOver(const std::shared_ptr<Answer>& answer);
    // Numeric reveal: rows at once, the right value counting up at 2 s, differences by rank from
    // 3.5 s to 5.5 s (markers with showTargets, the winner's knight with showBattleWinner).
    void showDigitalAnswer(const std::vector<std::shared_ptr<Answer>>& answers,
                           const std::string& rightAnswer, bool showTargets, bool showBattleWinner = false);
    // Multiple-choice reveal: who chose what at once; the right option (an option id, empty for
    // none) pulses 1.5 s later.
    void showMultipleSelectionAnswer(const std::vector<std::shared_ptr<Answer>>& answers,
                                     const std::string& rightAnswer = "");
    // 50/50: the options whose id is not among the ids fade out. Ids given as texts (the conquest
    // socket's) name their options by value, as numbers do.
    void removeAnswers(const std::vector<std::int64_t>& fiftyFiftyAnswerIds);
    void removeAnswers(const std::vector<std::string>& fiftyFiftyAnswerIds);
    // Distribution: each option named by an entry shows its percentage. An entry is any record
    // with `id` (the option's id as text) and `percent` (both models' distributions).
    template <class Entries>
    void displayBarGraphs(const Entries& percentages) {
        for (const auto& entry : percentages) showPercentage(entry.id, entry.percent);
    }
    // Clears the options' marks and the rows, closes input, empties the field and fades out.
    void hideQuestion();

    void destroy() override;

    const std::shared_ptr<Question>& currentQuestion() const { return currentQuestion_; }
    bool questionAnswered() const { return questionAnswered_; }
    bool inputEnabled() const { return inputEnabled_; }
    const std::string& typedText() const;

    const std::array<std::shared_ptr<MultipleChoiceButton>, OPTIONS>& answerButtons() const {
        return buttons_;
    }
    const std::shared_ptr<engine::Sprite>& optionsContainer() const { return options_; }
    const std::shared_ptr<Numpad>& numpad() const { return numpad_; }
    const std::shared_ptr<DigitInputTextField>& answerField() const { return field_; }
    const std::shared_ptr<engine::Sprite>& answerFieldContainer() const { return fieldContainer_; }
    const std::shared_ptr<engine::DisplayObject>& numericBackground() const { return numericBg_; }
    const std::array<std::shared_ptr<PlayerPositionBox>, SLOTS>& answerRows() const { return rows_; }
    const std::shared_ptr<engine::Sprite>& rightAnswerBlock() const { return rightBlock_; }
    const std::shared_ptr<engine::TextField>& rightValueTF() const { return rightValueTF_; }
    const std::shared_ptr<engine::TextField>& questionTF() const { return questionTF_; }
    const std::shared_ptr<engine::Sprite>& authorLine() const { return authorLine_; }
    const std::shared_ptr<engine::TextField>& authorTF() const { return authorTF_; }
    const std::array<std::shared_ptr<engine::Image>, SLOTS>& attackerIcons() const { return attackerIcons_; }
    const std::array<std::shared_ptr<engine::Image>, SLOTS>& defenderIcons() const { return defenderIcons_; }
    const std::shared_ptr<engine::Image>& castleIcon() const { return castle_; }
    const std::shared_ptr<engine::Image>& castleFlag() const { return castleFlag_; }
    const std::shared_ptr<engine::ParticleSystem>& particles() const { return particles_; }

private:
    bool isNumeric() const;
    bool localUserIsActive() const;
    void enableInput();
    void disableInput();
    void cancelPendingSteps();
    void later(double seconds, std::function<void()> step, const char* tag = REVEAL_TAG);
    void burstAt(double x, double y);
    void showPercentage(const std::string& optionId, double percent);
    void onDigit(int digit);
    void onBackspace();
    void onOptionPressed(std::size_t index);
    void listenToKeys();
    void onKey(int keyCode);

    TextEffects* textEffects_ = nullptr;
    std::shared_ptr<Question> currentQuestion_;
    bool questionAnswered_ = false;
    bool inputEnabled_ = false;

    std::shared_ptr<engine::DisplayObject> numericBg_;
    std::shared_ptr<engine::Scale9Image> questionPanel_;
    std::shared_ptr<engine::TextField> questionTF_;
    std::shared_ptr<engine::Sprite> authorLine_;
    std::shared_ptr<engine::TextField> authorTF_;
    std::array<std::shared_ptr<engine::Image>, SLOTS> attackerIcons_;
    std::array<std::shared_ptr<engine::Image>, SLOTS> defenderIcons_;
    std::shared_ptr<engine::Image> castle_;
    std::shared_ptr<engine::Image> castleFlag_;
    std::shared_ptr<engine::Sprite> options_;
    std::array<std::shared_ptr<MultipleChoiceButton>, OPTIONS> buttons_;
    std::shared_ptr<engine::Sprite> fieldContainer_;
    std::shared_ptr<DigitInputTextField> field_;
    std::shared_ptr<Numpad> numpad_;
    std::array<std::shared_ptr<PlayerPositionBox>, SLOTS> rows_;
    std::shared_ptr<engine::Sprite> rightBlock_;
    std::shared_ptr<engine::TextField> rightValueTF_;
    std::shared_ptr<engine::ParticleSystem> particles_;

    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription keys_;
};

} // namespace game
