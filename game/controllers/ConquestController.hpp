#pragma once
#include "engine/core/Subscription.hpp"
#include "engine/wiring/ListenerMap.hpp"
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class EventDispatcher;
}

namespace game {

class CommController;
class ConquestModel;
class NavigationEvent;
class QuestionEvent;
class UserModel;

// Runs a conquest match from the tap on the hearts panel to the way home: spends a heart and
// opens the socket, enters matchmaking, registers the match's socket listeners, feeds every
// message into the conquest model and turns the messages into a timed sequence of events on the
// shared dispatcher (for the conquest screen's mediator, the timer panel and the sound service).
// It forwards the local player's territory choice, answer and booster use, ends the match with
// the final ranking, and handles quitting, rematch, lost connections, the app going to the
// background and navigation away.
//
// Every timed step belongs to the controller (its owner token) and carries a tag, so leaving a
// match cancels all of them at once: the steps of the match die with it, and only the alert and
// the way home follow. The end of a match keeps two steps alive: the results of the deciding map
// state ("SHOW_RESULTS") and the user-data refresh 5 s after the final ranking.
//
// Socket messages are read into records at the listener: a message that cannot be read (a record
// reader that throws on a member it does not know) is reported and skipped, never thrown out of
// the socket's handler.
class ConquestController : public BaseController {
public:
    // Seconds of the match's timeline.
    static constexpr double TERRITORY_INIT_DELAY = 0.2;   // after the screen is ready
    static constexpr double FIRST_QUESTION_DELAY = 9.5;   // after the screen is ready
    static constexpr double RESULTS_DELAY = 0.2;          // after a later map state
    static constexpr double SELECTION_DELAY = 0.7;        // same
    static constexpr double QUESTION_REQUEST_DELAY = 3;   // same
    static constexpr double TIEBREAK_QUESTION_DELAY = 5;  // same, after a game tie-break message
    static constexpr double ATTACK_RESULT_DELAY = 2;      // added when the state had an attack result
    static constexpr double UNASKED_END_DELAY = 8;        // added when the deciding state came unasked
    static constexpr double QUESTION_TIE_DATA_DELAY = 11; // map request after a tied question
    static constexpr double USER_REFRESH_DELAY = 5;       // after the final ranking
    static constexpr double DISCONNECT_ALERT_DELAY = 2;
    static constexpr double REMATCH_DELAY = 0.5; // after the home screen is back
    // The podium slot of each rank (index 1 to 3): first in the centre, second left, third right.
    static constexpr std::array<int, 4> PODIUM_SLOT_BY_RANK{0, 1, 0, 2};

    static constexpr const char* MULTI_LOGIN_TEXT_ID = "LOC_MultiLogin";
    static constexpr const char* DISCONNECT_TEXT_ID = "LOC_SocketServerDisconnect";
    static constexpr const char* NO_MONEY_TEXT_ID = "NoMoney";

    // The flow of one match, as far as the controller is concerned.
    enum class Phase {
        Idle,        // no match
        Connecting,  // a heart spent, the socket connecting
        Matchmaking, // "conquest_subscribe" sent, the lobby shown
        Started,     // the match is made, its first map state asked for
        Playing,     // the conquest screen is up
        Finished,    // the final ranking came; the podium's buttons lead on
    };

    // What the platform gives the controller; set before the container starts.
    struct Services {
        engine::EventDispatcher* activation = nullptr; // the app's "deactivate" events
        std::function<void(bool on)> keepScreenAwake;
    };

    void setServices(Services services) { services_ = std::move(services); }

    void inject(engine::Container& container) override;

    // Sends the player's rating of the current question ("up" when liked, else "down").
    void rateQuestion(bool like);

    Phase phase() const { return phase_; }
    // A disconnection or a sign-in elsewhere is being shown; the way home follows the alert.
    bool leaving() const { return leaving_; }

private:
    // Permanent handlers.
    void onStartRequest(engine::Event& e);
    void onShowGetHeartWindow(engine::Event& e);
    void onSocketConnected(engine::Event& e);
    void onSocketConnectFail(engine::Event& e);
    void onResultsAccepted(engine::Event& e);
    void onNavigateToView(NavigationEvent& e);

    // Matchmaking and the match.
    void enterMatchmaking();
    void onConquestStart(const nlohmann::json& data);
    void listenForMatch();
    void requestMapState();
    void requestQuestion();
    void onConquestData(const nlohmann::json& users, const nlohmann::json& map,
                        const nlohmann::json& selectable, const nlohmann::json& usersPoints,
                        const nlohmann::json& askQuestion, const nlohmann::json& attacksOrder,
                        const nlohmann::json& activeUser, const nlohmann::json& tiebreakUsers,
                        const nlohmann::json& isComplete);
    void onScreenReady(engine::Event& e);
    void onQuestion(const nlohmann::json& question, const nlohmann::json& isActive,
                    const nlohmann::json& users, const nlohmann::json& time);
    void showQuestion(int seconds);
    void onSomeoneAnswers(const nlohmann::json& user, const nlohmann::json& time);
    void onQuestionResults(const nlohmann::json& usersAnswers, const nlohmann::json& question);
    void onAnswersShown(engine::Event& e);
    void onLocalAnswer(QuestionEvent& e);
    void onTerritorySelected(engine::Event& e);
    void onBoosterUseRequest(engine::Event& e);
    void onBoosters(const nlohmann::json& boosters);
    void onBoosterInterval(const nlohmann::json& startValue, const nlohmann::json& endValue);
    void onBooster5050(const nlohmann::json& answers);
    void onBoosterDistribution(const nlohmann::json& results);
    void onBoosterAverage(const nlohmann::json& average);
    void onMoneyInfo(const nlohmann::json& gold, const nlohmann::json& diamonds);
    void onNoMoney();
    void onMessage(const nlohmann::json& text, const nlohmann::json& type);
    void onFinal(const nlohmann::json& ranking, const nlohmann::json& award);

    // Ways out.
    void onQuit(engine::Event& e);
    void onConnectionLost(engine::Event& e);
    void onMultiLogin();
    void showLeavingAlert(const char* textId);
    void goHomeAfterLeaving();
    void onRematchRequest(engine::Event& e);
    void onRematchHome(engine::Event& e);
    // Ends the match: no more match listeners, every pending step of the match cancelled (the
    // deciding state's results too unless `matchEnded`), the socket closed. Not the base's
    // clean hook, which a failed rating reply runs.
    void cleanUp(bool matchEnded);

    void dispatchNow(const char* type);
    void navigateTo(bool conquestScreen);
    // Runs fn `seconds` from now as a step of the match (cancelled by cleanUp).
    void matchStep(double seconds, std::function<void()> fn);
    void keepAwake(bool on);
    bool homeShowing() const;
    // The listener of a socket key: checks that the controller is alive and reads the message
    // at this boundary, reporting what throws.
    template <class Fn>
    auto socketHandler(const char* key, Fn fn);

    UserModel* userModel_ = nullptr;
    CommController* commController_ = nullptr;
    ConquestModel* conquestModel_ = nullptr;
    Services services_;

    Phase phase_ = Phase::Idle;
    bool leaving_ = false;
    std::int64_t questionTime_ = 0; // the current question's time, wheel included

    engine::ListenerMap matchListeners_;  // dropped by cleanUp
    engine::ListenerMap rematchListener_; // "REQUEST_CONQUEST_REMATCH": outlives the clean-up
    engine::Subscription screenReady_;    // one-shot "NAVIGATION_COMPLETE" of the conquest screen
    engine::Subscription rematchHome_;    // one-shot "NAVIGATION_COMPLETE" of home for a rematch
    engine::Subscription deactivation_;
    engine::Subscription leavingAlert_; // the alert's fade-out leads home
};

} // namespace game
