#pragma once
#include "game/mediators/BaseMediator.hpp"
#include "game/views/screens/ConquestScreen.hpp"

#include <memory>

namespace engine {
class Event;
}

namespace game {

class ConquestController;
class ConquestModel;
class GameModel;
class QuestionEvent;
class SoundController;
class UserModel;

// Connects the conquest screen to the match. When a ConquestScreen is added it draws it from the
// conquest model, initialises its map, maps the events below and reports "NAVIGATION_COMPLETE";
// then it turns the conquest controller's timed events into calls on the screen's components,
// reading everything it shows from the model when the event arrives:
//
//   "SHOW_TERRITORY_INIT"           the capital intro: "StartConquest", the values, and one
//                                   capital every 1.5 s from 1.5 s (selection, towers, knight,
//                                   its owner's avatar flying in from it)
//   "HIDE_SELECTABLE"               marks off, except on territories that just changed hands
//   "SHOW_RESULTS"                  the latest map state territory by territory; one outcome sound
//   "START_TERR_SELECTION"          the marks of the selection; the timer bar's message
//   "CONQUEST_QUESTION_REQUESTED"   boosters hidden, the wheel spins
//   "SHOW_CATEGORY_SELECTED"        the wheel stops on the question's category, hides 6 s later
//   "NEW_QUESTION_RECEIVED"         the question (phones: the player panel goes)
//   "QUESTION_TIME_OVER"            a numeric question the player answers sends what is typed
//   "ANSWER_BY_PLAYER", "QUESTION_ANSWER", "SHOW_DIGITAL_ANSWERS", "SHOW_MULTIPLE_ANSWERS"
//                                   the answers as they come and the reveals
//   "DEACTIVATE_BOOSTERS", "ACTIVATE_BOOSTER", "BOOSTER_RESULT"   the booster panel
//   "ATTACK_PHASE_STARTED", "SHOW_GAME_TIEBREAK", "SHOW_QUESTION_TIEBREAK"   phase captions
//   "CONQUEST_PLAYER_POINTS_UPDATED", "ATTACK_ORDER_UPDATED"   player panel and turns bar
//   "CONQUEST_END"                  quit button off at once; question gone at 8.5 + E s,
//                                   "BattleOver" at 9.5 + E s, the podium at 12.5 + E s
//   "QUIT_CONQUEST_REQUEST"         the quit confirmation, whose yes sends "QUIT_CONQUEST"
//   "QUIT_CONQUEST"                 home
//   "LIKE_QUESTION", "DISLIKE_QUESTION"   the controller rates the question
//
// Everything it schedules belongs to the screen, and it listens only while the screen is there:
// when the screen is removed its pending steps are cancelled and its listeners dropped before the
// screen is destroyed, so nothing reaches a screen that is going or gone. One screen at a time.
class ConquestScreenMediator : public BaseMediator {
public:
    // Seconds.
    static constexpr double CAPITAL_INTRO_FIRST = 1.5;
    static constexpr double CAPITAL_INTRO_STEP = 1.5;
    static constexpr double NEW_OWNER_DELAY = 0.5;
    static constexpr double OUTCOME_MUTE = 5;
    static constexpr double END_QUESTION_HIDE = 0.5; // after DIGITAL_ANSWER_DURATION and E
    static constexpr double END_CAPTION = 1.5;       // same
    static constexpr double END_PODIUM = 4.5;        // same

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<ConquestScreen>& view);
    void viewRemoved(const std::shared_ptr<ConquestScreen>& view);

    // The attached screen, or null.
    const std::shared_ptr<ConquestScreen>& view() const { return view_; }

private:
    void mapEvents();
    template <class E>
    void listen(const char* type, void (ConquestScreenMediator::*handler)(E&));
    // Runs fn `seconds` from now on behalf of the screen, under a tag; cancelled with the screen.
    void later(double seconds, const char* tag, std::function<void()> fn);

    void onTerritoryInit(engine::Event& e);
    void introduceCapital(int index);
    void onHideSelectable(engine::Event& e);
    void onShowResults(engine::Event& e);
    void onStartSelection(engine::Event& e);
    void onQuestionRequested(engine::Event& e);
    void onCategorySelected(engine::Event& e);
    void onNewQuestion(QuestionEvent& e);
    void onTimeOver(engine::Event& e);
    void onAnswerByPlayer(QuestionEvent& e);
    void onLocalAnswer(QuestionEvent& e);
    void onDigitalAnswers(engine::Event& e);
    void onMultipleAnswers(engine::Event& e);
    void onDeactivateBoosters(engine::Event& e);
    void onActivateBooster(engine::Event& e);
    void onBoosterResult(engine::Event& e);
    void onAttackPhase(engine::Event& e);
    void onGameTiebreak(engine::Event& e);
    void onQuestionTiebreak(engine::Event& e);
    void onPointsUpdated(engine::Event& e);
    void onAttackOrderUpdated(engine::Event& e);
    void onConquestEnd(engine::Event& e);
    void onQuitRequest(engine::Event& e);
    void onQuit(engine::Event& e);
    void onLike(engine::Event& e);
    void onDislike(engine::Event& e);
    void playOutcomeSound();

    ConquestController* conquestController_ = nullptr;
    ConquestModel* conquestModel_ = nullptr;
    SoundController* soundController_ = nullptr;
    GameModel* gameModel_ = nullptr;
    UserModel* userModel_ = nullptr;
    std::shared_ptr<ConquestScreen> view_;
};

} // namespace game
