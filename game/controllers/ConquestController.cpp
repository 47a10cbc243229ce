/*
 * Drives one conquest match from the start request through connecting, matchmaking and play to the
 * results or an early exit. `phase_` moves from Idle through Connecting, Matchmaking, Started and
 * Playing to Finished, and most handlers drop what arrives in the wrong phase. Play is a loop: a
 * map state leads to a question request, the question to its results, and the results to the next
 * map state request. Server messages enter through wrappers made by `socketHandler`, are read into
 * message types, change the shared `ConquestModel` and go out as events. The ways out that end a
 * running match go through `cleanUp`, which drops listeners and timed steps before it closes the
 * socket.
 */
#include "game/controllers/ConquestController.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Owner.hpp"
#include "engine/system/AppActivation.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Booster.hpp"
#include "game/constants/C_Timing.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/data/Answer.hpp"
#include "game/data/ConquestEndData.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/data/Question.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/models/ConquestModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/views/screens/ConquestScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/BaseWindow.hpp"
#include "game/views/windows/ConquestPlusWindow.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace game {
namespace {

constexpr const char* kWhere = "ConquestController";
// Steps of the match: cancelled when it ends or is left.
constexpr const char* kMatchTag = "conquestMatch";
// The deciding state's results: kept at the end of a match, cancelled when a match is left.
constexpr const char* kResultsTag = "conquestResults";
// Kept when a match ends or is left.
constexpr const char* kRefreshTag = "conquestRefresh";
constexpr const char* kLeaveTag = "conquestLeave";
// Apart from the other two kept tags, this one is cancelled by a new start request and by
// navigation to a screen other than home.
constexpr const char* kRematchTag = "conquestRematch";

engine::Juggler& juggler() {
    return engine::Clock::main().juggler();
}

void report(const std::string& message) {
    engine::reportError(kWhere, message);
}

// A number the player typed or an option's id; nothing when the text is not one.
std::optional<double> numberOf(const std::string& text) {
    // The whole text must be one finite number: "12" gives 12, while "12a" stops short of the end
    // and "1e999" sets ERANGE, so both give nothing. `errno` is cleared first because strtod sets
    // it on a range error but does not reset it on success.
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string boosterTypeOf(const engine::Event& e) {
    if (const auto* text = e.dataAs<std::string>()) return *text;
    // Event data may hold either string form; a null pointer becomes the empty text, which
    // `onBoosterUseRequest` refuses.
    if (const auto* chars = e.dataAs<const char*>()) return *chars ? *chars : "";
    return {};
}

} // namespace

// Wraps a member function as a socket callback that takes whatever arguments the message brings.
// The return type is deduced, so this definition must stay above its first use. `key` is kept as a
// bare pointer, so pass only text that outlives the callback, such as a literal or a KEY constant.
template <class Fn>
auto ConquestController::socketHandler(const char* key, Fn fn) {
    engine::Owner self(owner);
    return [this, self, key, fn](const auto&... args) {
        // The socket can call back after this controller has gone, so the owner is checked before
        // `this` is used.
        if (self.expired()) return;
        try {
            (this->*fn)(args...);
        } catch (const std::exception& e) {
            // A message that cannot be read costs only itself, but what the handler did before the
            // throw stays done. That is why the handlers read the complete message before they
            // touch the model.
            report(std::string("\"") + key + "\" could not be read and was skipped: " + e.what());
        }
    };
}

void ConquestController::inject(engine::Container& c) {
    BaseController::inject(c);
    userModel_ = &c.get<UserModel>();
    commController_ = &c.get<CommController>();
    conquestModel_ = &c.get<ConquestModel>();
    // These handlers are in place outside a match too, unlike those in `matchListeners_`, so each
    // must cope with coming when no match runs.
    c.handle(this, MainGameEvent::START_CONQUEST_GAME_REQUEST, &ConquestController::onStartRequest);
    c.handle(this, MainGameEvent::SOCKET_SERVER_CONNECTED, &ConquestController::onSocketConnected);
    c.handle(this, MainGameEvent::SOCKET_CONNECT_FAIL, &ConquestController::onSocketConnectFail);
    c.handle(this, MainGameEvent::CONQUEST_RESULTS_ACCEPTED, &ConquestController::onResultsAccepted);
    c.handle(this, MainGameEvent::SHOW_GET_HEART_WINDOW, &ConquestController::onShowGetHeartWindow);
    c.handle(this, NavigationEvent::NAVIGATE_TO_VIEW, &ConquestController::onNavigateToView);
}

// Starting ----------------------------------------------------------------------------------------

void ConquestController::onStartRequest(engine::Event& e) {
    // One heart and one connection per match: a second tap while one is on its way does nothing.
    if (phase_ != Phase::Idle && phase_ != Phase::Finished) return;
    // The heart check comes before any change of phase, so a refused start leaves the controller
    // ready for the next tap.
    if (userModel_->getHearts() <= 0) {
        onShowGetHeartWindow(e);
        return;
    }
    // Set before the connection is asked for, because `onSocketConnected` and
    // `onSocketConnectFail` treat an attempt as their own only in this phase.
    phase_ = Phase::Connecting;
    // Without this, a rematch start still pending could fire after this attempt had failed back to
    // Idle, and would open another connection for another heart.
    juggler().cancelDelayedCalls(owner, kRematchTag);
    commController_->connectSocket();
    userModel_->setHearts(userModel_->getHearts() - 1);
    dispatchNow(MainGameEvent::DISABLE_CONQUEST_PANEL);
}

// Also called directly by `onStartRequest` when no heart is left, where `missing` comes to at
// least MAX_HEARTS. The price is rounded to the nearest whole number, so 9.6 is offered as 10 and
// not cut to 9.
void ConquestController::onShowGetHeartWindow(engine::Event&) {
    int missing = ConquestModel::MAX_HEARTS - userModel_->getHearts();
    auto price = static_cast<std::int64_t>(std::llround(gameModel->conquestLifePrice));
    windowController->displayWindow(std::make_shared<ConquestPlusWindow>(missing, price));
}

void ConquestController::onSocketConnectFail(engine::Event&) {
    // The session controller has told the player and the user model gives the heart back.
    if (phase_ == Phase::Connecting) phase_ = Phase::Idle;
}

void ConquestController::onSocketConnected(engine::Event&) {
    // A second connected event during a match must not restart matchmaking, as that would clean
    // the model in mid-game. A socket already gone again leaves nothing to work with.
    if (conquestModel_->gameStarted || !commController_->api.socket()) return;
    if (phase_ != Phase::Connecting) {
        report("a socket connection arrived with no match waiting for it; closed");
        commController_->disconnectSocket();
        return;
    }
    // Matchmaking shows on home: a player who has gone to another screen meanwhile (and not come
    // back) has given the match up. Requests that the navigation dropped changed nothing.
    if (!homeShowing()) {
        // Back to Idle first, so that the player can ask for a new match after this one was given
        // up.
        phase_ = Phase::Idle;
        report("a socket connection arrived after the player left home; closed");
        commController_->disconnectSocket();
        return;
    }
    enterMatchmaking();
}

// Needs a live socket, which `onSocketConnected` has checked. The model is cleaned before its
// flags are set, and `initialized` stays false until the first map state has opened the screen.
void ConquestController::enterMatchmaking() {
    ConquestModel& model = *conquestModel_;
    model.clean();
    // True from the lobby on and not just from the first state, so that `onNavigateToView` also
    // cleans up when the player leaves while waiting.
    model.gameStarted = true;
    model.initialized = false;
    // Has to come before the registrations below and in `listenForMatch`, so that the match starts
    // from an empty set of callbacks and keeps its own.
    commController_->api.socket()->clearCallbacks();
    phase_ = Phase::Matchmaking;
    // The home screen puts the lobby up; its mediator listens for the waiting players.
    dispatchNow(MainGameEvent::CONQUEST_ENTER_MATCHMAKING);
    if (phase_ != Phase::Matchmaking) return; // left while the lobby was put up
    HandlerQuiz& api = commController_->conquestApi;
    // Registered before the subscription goes out, so that a quick start message finds its
    // handler.
    api.whenConquestStart(socketHandler(ConquestStartMessage::KEY, &ConquestController::onConquestStart));
    api.subscribeMeForConquest();
    matchListeners_.add(*dispatcher, MainGameEvent::CANCEL_CONQUEST, this, &ConquestController::onQuit);
    matchListeners_.add(*dispatcher, MainGameEvent::SOCKET_SERVER_DISCONNECTED, this,
                        &ConquestController::onConnectionLost);
    if (services_.activation) {
        engine::Owner self(owner);
        // Leaving the app closes the socket. The SOCKET_SERVER_DISCONNECTED that follows reaches
        // `onConnectionLost`, so the match ends just as it does when the connection drops, alert
        // included.
        deactivation_ = services_.activation->addEventListener(engine::AppActivation::DEACTIVATE,
                                                               [this, self](engine::Event&) {
                                                                   if (!self.expired())
                                                                       commController_->disconnectSocket();
                                                               });
    }
}

// Works once per match: the phase moves on to Started, so a repeated start message is dropped and
// cannot set up the territories and players again.
void ConquestController::onConquestStart(const nlohmann::json& data) {
    if (phase_ != Phase::Matchmaking) return;
    ConquestStartMessage start = readConquestMessage<ConquestStartMessage>(data);
    // The callbacks must be there before `requestMapState` below, whose reply comes through one of
    // them.
    listenForMatch();
    conquestModel_->initTerritories(start.territoryPoints);
    conquestModel_->initPlayers();
    // Set before the request, since `onConquestData` accepts a state only in Started or Playing.
    phase_ = Phase::Started;
    requestMapState();
    matchListeners_.add(*dispatcher, MainGameEvent::SHOW_DIGITAL_ANSWERS, this,
                        &ConquestController::onAnswersShown);
    matchListeners_.add(*dispatcher, MainGameEvent::SHOW_MULTIPLE_ANSWERS, this,
                        &ConquestController::onAnswersShown);
    matchListeners_.add(*dispatcher, QuestionEvent::SEND_ANSWER, this, &ConquestController::onLocalAnswer);
    matchListeners_.add(*dispatcher, MainGameEvent::TERRITORY_SELECTED, this,
                        &ConquestController::onTerritorySelected);
    matchListeners_.add(*dispatcher, MainGameEvent::BOOSTER_USE_REQUEST, this,
                        &ConquestController::onBoosterUseRequest);
    matchListeners_.add(*dispatcher, MainGameEvent::QUIT_CONQUEST, this, &ConquestController::onQuit);
    // Kept out of `matchListeners_` because `cleanUp` empties those at the end of a match, and the
    // rematch is asked for after that.
    rematchListener_.add(*dispatcher, MainGameEvent::REQUEST_CONQUEST_REMATCH, this,
                         &ConquestController::onRematchRequest);
}

void ConquestController::listenForMatch() {
    HandlerQuiz& api = commController_->conquestApi;
    api.whenMessageComes(socketHandler(ServerTextMessage::KEY, &ConquestController::onMessage));
    api.whenUserHasNoMoney(socketHandler("observer_noMoney", &ConquestController::onNoMoney));
    api.whenConquestDataComes(socketHandler(ConquestDataMessage::KEY, &ConquestController::onConquestData));
    api.whenFinalComes(socketHandler(ConquestCompleteMessage::KEY, &ConquestController::onFinal));
    api.whenSomeoneAnswers(socketHandler(QuestionAnswerMessage::KEY, &ConquestController::onSomeoneAnswers));
    api.whenBoostersComes(socketHandler(BoostersMessage::KEY, &ConquestController::onBoosters));
    api.whenMoneyInfoComes(socketHandler(MoneyInfoMessage::KEY, &ConquestController::onMoneyInfo));
    api.applyBoosterDistribution(
        socketHandler(BoosterDistributionMessage::KEY, &ConquestController::onBoosterDistribution));
    api.applyBooster5050(socketHandler(Booster5050Message::KEY, &ConquestController::onBooster5050));
    api.applyBoosterInterval(
        socketHandler(BoosterIntervalMessage::KEY, &ConquestController::onBoosterInterval));
    api.applyBoosterAverage(socketHandler(BoosterAverageMessage::KEY, &ConquestController::onBoosterAverage));
    api.whenQuestionComes(socketHandler(QuestionMessage::KEY, &ConquestController::onQuestion));
    api.whenQuestionResultsComes(
        socketHandler(QuestionResultsMessage::KEY, &ConquestController::onQuestionResults));
}

// Requests ----------------------------------------------------------------------------------------

void ConquestController::requestMapState() {
    // A request that comes due after the match has gone sends nothing.
    if (!conquestModel_->gameStarted || !commController_->api.socket()) return;
    dispatchNow(MainGameEvent::SOCKET_COMM_STARTED);
    // Tells the next `onConquestData` that its state was asked for. A state that ends the game
    // without this mark gets the extra end delay.
    conquestModel_->conquestDataRequested = true;
    commController_->conquestApi.sendMeConquestData();
}

void ConquestController::requestQuestion() {
    // Runs from a timed step, so the match or its socket may have gone since it was planned; then
    // no event is sent either, and listeners do not wait for a reply that cannot come.
    if (!conquestModel_->gameStarted || !commController_->api.socket()) return;
    dispatchNow(MainGameEvent::CONQUEST_QUESTION_REQUESTED);
    dispatchNow(MainGameEvent::SOCKET_COMM_STARTED);
    commController_->conquestApi.sendMeQuestion();
}

// Map states --------------------------------------------------------------------------------------

void ConquestController::onConquestData(const nlohmann::json& users, const nlohmann::json& map,
                                        const nlohmann::json& selectable, const nlohmann::json& usersPoints,
                                        const nlohmann::json& askQuestion, const nlohmann::json& attacksOrder,
                                        const nlohmann::json& activeUser, const nlohmann::json& tiebreakUsers,
                                        const nlohmann::json& isComplete) {
    if (phase_ != Phase::Started && phase_ != Phase::Playing) return;
    // Read in full before the model changes: if a field is unreadable the exception leaves model
    // and phase as they were, and the wrapper reports it.
    ConquestDataMessage state =
        ConquestDataMessage::read(users, map, selectable, usersPoints, askQuestion, attacksOrder, activeUser,
                                  tiebreakUsers, isComplete);
    ConquestModel& model = *conquestModel_;
    dispatchNow(MainGameEvent::SOCKET_COMM_COMPLETE);
    model.gameComplete = state.isComplete;
    model.setActivePlayer(state.activeUser);
    model.askQuestion = state.askQuestion;
    model.setPlayers(state.users);
    model.setTerritories(state.map);
    model.setPlayerPoints(state.usersPoints);
    model.setSelectState(state.selectable);
    model.setAttackOrder(state.attacksOrder);
    // Must be worked out before the request mark is cleared below. Only a final state that nobody
    // asked for gives UNASKED_END_DELAY; a requested final state, or one with the game still
    // running, gives 0. The value is added to each step planned further down, which shifts them
    // together and keeps their order.
    const double endDelay = !model.conquestDataRequested && model.gameComplete ? UNASKED_END_DELAY : 0;
    model.endGameDelay = endDelay;
    model.conquestDataRequested = false;

    if (!model.initialized) {
        // The first state opens the screen; its timeline starts once the screen is built.
        model.initialized = true;
        // Set before the navigation, as questions and final results are dropped in Started.
        phase_ = Phase::Playing;
        // Listening first: a clean-up while the navigation is under way drops the listener too.
        screenReady_ = dispatcher->addEventListener(MainGameEvent::NAVIGATION_COMPLETE,
                                                    [this](engine::Event& e) { onScreenReady(e); });
        navigateTo(true);
        // The first state plans no results, selection or question here; `onScreenReady` starts its
        // steps once the screen stands.
        return;
    }

    dispatchNow(MainGameEvent::HIDE_SELECTABLE);
    // Not a `matchStep`: the final message may arrive while this waits, and its clean-up cancels
    // the match steps but keeps the results tag, so the last results still show.
    juggler().delayedCall(
        owner, RESULTS_DELAY + endDelay,
        [this] {
            MainGameEvent results(MainGameEvent::SHOW_RESULTS);
            delayedEventDispatch(results);
        },
        kResultsTag);
    // An attack that was decided, won or lost, holds back selection and question by the same
    // amount. For a requested state after a lost attack, selection comes at SELECTION_DELAY +
    // ATTACK_RESULT_DELAY + 0.
    const double attackDelay =
        model.territoryAttackSuccess || model.territoryAttackFail ? ATTACK_RESULT_DELAY : 0;
    if (!model.selectableTerritoryIds.empty())
        dispatchLater(SELECTION_DELAY + attackDelay + endDelay,
                      std::make_shared<MainGameEvent>(MainGameEvent::START_TERR_SELECTION));
    if (model.askQuestion) {
        double at = QUESTION_REQUEST_DELAY + attackDelay + endDelay;
        if (state.tiebreak) {
            dispatchLater(at, std::make_shared<MainGameEvent>(MainGameEvent::SHOW_GAME_TIEBREAK));
            // Replaces the earlier time and does not add to it: both delays count from the arrival
            // of this state, so TIEBREAK_QUESTION_DELAY has to leave room for the tiebreak
            // display.
            at = TIEBREAK_QUESTION_DELAY + attackDelay + endDelay;
        }
        matchStep(at, [this] { requestQuestion(); });
    }
}

void ConquestController::onScreenReady(engine::Event&) {
    // One use only: later completed navigations must not start the screen's timeline again.
    screenReady_.reset();
    keepAwake(true);
    dispatchLater(TERRITORY_INIT_DELAY, std::make_shared<MainGameEvent>(MainGameEvent::SHOW_TERRITORY_INIT));
    // The flag is read from the model because the message that set it was handled before the
    // navigation.
    if (conquestModel_->askQuestion) matchStep(FIRST_QUESTION_DELAY, [this] { requestQuestion(); });
}

// Questions ---------------------------------------------------------------------------------------

void ConquestController::onQuestion(const nlohmann::json& question, const nlohmann::json& isActive,
                                    const nlohmann::json& users, const nlohmann::json& time) {
    if (phase_ != Phase::Playing) return;
    // Checked before the reading, so a message without a question is reported and leaves the
    // current question and its time alone.
    if (!question.is_object()) {
        report("\"observer_question\" without a question object was skipped");
        return;
    }
    QuestionMessage message = QuestionMessage::read(question, isActive, users, time);
    conquestModel_->setQuestion(message);
    // The full time, wheel included; `onSomeoneAnswers` takes the wheel's seconds off itself.
    questionTime_ = message.time;
    dispatchNow(MainGameEvent::SOCKET_COMM_COMPLETE);
    dispatchNow(MainGameEvent::SHOW_CATEGORY_SELECTED);
    // A time of the wheel's 6 s or less leaves no time to answer, never a negative one.
    const auto seconds = static_cast<int>(std::clamp<std::int64_t>(
        message.time - static_cast<std::int64_t>(C_Timing::CATEGORY_WHEEL_STOP), 0, 24 * 3600));
    // The answer time is counted from the stop of the wheel. With a time of 20 the question shows
    // after 6 s and runs for 14; with 5 the difference of -1 is clamped to 0. A match step, so a
    // match left during the wheel shows no question.
    matchStep(C_Timing::CATEGORY_WHEEL_STOP, [this, seconds] { showQuestion(seconds); });
}

void ConquestController::showQuestion(int seconds) {
    MainGameEvent timer(MainGameEvent::START_TIMER, false, seconds);
    delayedEventDispatch(timer);
    QuestionEvent question(QuestionEvent::NEW_QUESTION_RECEIVED, conquestModel_->currentQuestion);
    delayedEventDispatch(question);
    // Planned from the moment the question shows, so it runs level with the timer started above.
    // With 0 seconds the time is over as soon as the delayed event can run.
    dispatchLater(seconds, std::make_shared<MainGameEvent>(MainGameEvent::QUESTION_TIME_OVER));
}

void ConquestController::onSomeoneAnswers(const nlohmann::json& user, const nlohmann::json& time) {
    const std::shared_ptr<Question>& question = conquestModel_->currentQuestion;
    if (phase_ != Phase::Playing || !question) return;
    QuestionAnswerMessage message = QuestionAnswerMessage::read(user, time);
    // A message without a user id and one with an id foreign to the match end alike: a null
    // player, a report and no event.
    std::shared_ptr<Player> player =
        message.userId ? conquestModel_->getPlayerById(*message.userId) : nullptr;
    if (!player) {
        report("\"observer_questionAnswer\" names no player of the match; skipped");
        return;
    }
    auto answer = std::make_shared<Answer>();
    answer->givenByPlayer = player;
    // Shown without the wheel's seconds, and never beyond the question's own time.
    const double limit = std::max(static_cast<double>(questionTime_) - C_Timing::CATEGORY_WHEEL_STOP, 0.0);
    // Given a question time of 20, `limit` is 14: an answer at 9 shows as 3, one at 4 as 0 and one
    // at 30 as 14.
    answer->time = std::clamp(message.time - C_Timing::CATEGORY_WHEEL_STOP, 0.0, limit);
    // Another player's choice stays hidden from a player who answers the same question.
    if (!question->isNumeric() && player != conquestModel_->localPlayer && question->localUserIsActive)
        return;
    QuestionEvent event(QuestionEvent::ANSWER_BY_PLAYER, nullptr, answer);
    delayedEventDispatch(event);
}

void ConquestController::onQuestionResults(const nlohmann::json& usersAnswers,
                                           const nlohmann::json& question) {
    if (phase_ != Phase::Playing || !conquestModel_->currentQuestion) return;
    if (!usersAnswers.is_array()) {
        report("\"observer_questionResults\" without a list of answers was skipped");
        return;
    }
    // The model takes the answers before the event goes out, because `onAnswersShown` hears that
    // event and asks the model for a tie.
    conquestModel_->onAllAnswersReceived(QuestionResultsMessage::read(usersAnswers, question));
    dispatchNow(conquestModel_->currentQuestion->isNumeric() ? MainGameEvent::SHOW_DIGITAL_ANSWERS
                                                             : MainGameEvent::SHOW_MULTIPLE_ANSWERS);
}

// Hears both kinds of answer display and keeps the match going: if no map state were requested
// here, the next round would wait for the server to send one unasked.
void ConquestController::onAnswersShown(engine::Event&) {
    double at = C_Timing::DIGITAL_ANSWER_DURATION;
    if (conquestModel_->questionTie()) {
        dispatchLater(at, std::make_shared<MainGameEvent>(MainGameEvent::SHOW_QUESTION_TIEBREAK));
        // Counts from the display of the answers like the value it replaces, so the tiebreak
        // notice falls inside this time.
        at = QUESTION_TIE_DATA_DELAY;
    }
    matchStep(at, [this] { requestMapState(); });
}

void ConquestController::onLocalAnswer(QuestionEvent& e) {
    const std::shared_ptr<Question>& question = conquestModel_->currentQuestion;
    if (!question || !e.answer) return;
    std::optional<double> value;
    // The kind decides what the answer carries: a typed number, or the chosen option's id (whose
    // label may well be empty).
    if (question->isNumeric()) {
        if (e.answer->text.empty()) return; // nothing typed: nothing sent, the boosters stay
        value = numberOf(e.answer->text);
    } else {
        // An empty or non-numeric id ends in the report below, whereas an empty typed answer has
        // already returned without one.
        value = numberOf(e.answer->id);
    }
    if (!value) {
        report("an answer that is not a number was not sent");
        return;
    }
    // Sent only once the answer is known to be a number, so a refused answer leaves the boosters
    // usable.
    dispatchNow(MainGameEvent::DEACTIVATE_BOOSTERS);
    commController_->conquestApi.setAnswer(*value);
}

void ConquestController::onTerritorySelected(engine::Event& e) {
    const int* index = e.dataAs<int>();
    if (!index || !conquestModel_->localSelect) return;
    // The event counts territories from 0 and the server from 1, so index 0 is sent as 1. Outside
    // the local player's turn to select, the tap is ignored.
    commController_->conquestApi.selectTerritory(*index + 1);
}

// Boosters and money --------------------------------------------------------------------------------

void ConquestController::onBoosterUseRequest(engine::Event& e) {
    std::string type = boosterTypeOf(e);
    if (type.empty()) {
        report("a booster request without a type was not sent");
        return;
    }
    commController_->conquestApi.useBooster(type);
}

// Each message replaces the whole offer: the boosters are switched off first, and then only those
// it lists are activated.
void ConquestController::onBoosters(const nlohmann::json& boosters) {
    if (phase_ != Phase::Playing) return;
    BoostersMessage message = BoostersMessage::read(boosters);
    dispatchNow(MainGameEvent::DEACTIVATE_BOOSTERS);
    const std::int64_t gold = userModel_->localPlayer->gold;
    for (BoosterOffer offer : message.boosters) {
        // The loop works on a copy, so the mark goes into the event alone. Each offer is measured
        // against the same full gold, not against what would remain after buying another, and one
        // that is not usable is still announced, marked as such.
        offer.usable = offer.usableWith(gold);
        MainGameEvent event(MainGameEvent::ACTIVATE_BOOSTER, false, offer);
        delayedEventDispatch(event);
    }
}

// The four booster results follow one pattern: the values go into the model first, then
// BOOSTER_RESULT names the type only. Listeners have to fetch the values from the model, so the
// order must stay.
void ConquestController::onBoosterInterval(const nlohmann::json& startValue, const nlohmann::json& endValue) {
    BoosterIntervalMessage message = BoosterIntervalMessage::read(startValue, endValue);
    conquestModel_->boosterIntervalStartVal = message.startValue;
    conquestModel_->boosterIntervalEndVal = message.endValue;
    MainGameEvent event(MainGameEvent::BOOSTER_RESULT, false, std::string(C_Booster::INTERVAL));
    delayedEventDispatch(event);
}

void ConquestController::onBooster5050(const nlohmann::json& answers) {
    conquestModel_->fiftyFiftyAnswerIds = Booster5050Message::read(answers).answers;
    MainGameEvent event(MainGameEvent::BOOSTER_RESULT, false, std::string(C_Booster::FIFTY_FIFTY));
    delayedEventDispatch(event);
}

void ConquestController::onBoosterDistribution(const nlohmann::json& results) {
    conquestModel_->answerDistributions = BoosterDistributionMessage::read(results).results;
    MainGameEvent event(MainGameEvent::BOOSTER_RESULT, false, std::string(C_Booster::DISTRIBUTION));
    delayedEventDispatch(event);
}

void ConquestController::onBoosterAverage(const nlohmann::json& average) {
    conquestModel_->boosterAverage = BoosterAverageMessage::read(average).average;
    MainGameEvent event(MainGameEvent::BOOSTER_RESULT, false, std::string(C_Booster::AVERAGE));
    delayedEventDispatch(event);
}

// Has no phase check, so a balance sent before the first map state counts too.
void ConquestController::onMoneyInfo(const nlohmann::json& gold, const nlohmann::json& diamonds) {
    MoneyInfoMessage message = MoneyInfoMessage::read(gold, diamonds);
    userModel_->setMoney(message.gold, message.diamonds);
}

void ConquestController::onNoMoney() {
    windowController->displayWindow(std::make_shared<AlertWindow>(NO_MONEY_TEXT_ID));
}

void ConquestController::onMessage(const nlohmann::json& text, const nlohmann::json& type) {
    // Only the multiple-login text has an effect; other server texts are dropped without a report.
    if (ServerTextMessage::read(text, type).isMultiLogin()) onMultiLogin();
}

// The end -----------------------------------------------------------------------------------------

void ConquestController::onFinal(const nlohmann::json& ranking, const nlohmann::json& award) {
    if (phase_ != Phase::Playing) return;
    ConquestCompleteMessage message = ConquestCompleteMessage::read(ranking, award);
    ConquestEndData end;
    // Ranks start at 1, so entry 0 of the table stands for no place and there is one slot fewer
    // than entries. Slots start as null and stay so for a rank the message does not name;
    // listeners of CONQUEST_END must allow for that.
    end.players.assign(PODIUM_SLOT_BY_RANK.size() - 1, nullptr);
    end.awardGold = message.awardGold;
    end.awardElo = message.awardElo;
    const std::shared_ptr<Player>& local = conquestModel_->localPlayer;
    // The match may have no local player set, so the user model's id serves to find the player's
    // own rank.
    const std::int64_t localId = local ? local->id : userModel_->localPlayer->id;
    for (const RankingEntry& entry : message.ranking) {
        if (!entry.user || entry.rank < 1 || entry.rank > 3) {
            report("a ranking place outside 1..3 was left out");
            continue;
        }
        entry.user->conquestPoints = entry.points;
        // The range check above keeps this index inside the table. If two entries share a rank,
        // the later one takes the slot.
        end.players[static_cast<std::size_t>(PODIUM_SLOT_BY_RANK[static_cast<std::size_t>(entry.rank)])] =
            entry.user;
        if (entry.user->id == localId) end.localPlayerRank = entry.rank;
    }
    MainGameEvent event(MainGameEvent::CONQUEST_END, false, end);
    delayedEventDispatch(event);
    // Under its own tag, so neither the clean-up below nor leaving the results stops the refresh
    // of the user's data.
    juggler().delayedCall(
        owner, USER_REFRESH_DELAY, [this] { commController_->updateUserInfo(); }, kRefreshTag);
    cleanUp(true);
    // Has to follow `cleanUp`, which sets Idle. Both phases allow a new start.
    phase_ = Phase::Finished;
}

void ConquestController::onResultsAccepted(engine::Event&) {
    navigateTo(false);
}

void ConquestController::onRematchRequest(engine::Event&) {
    // The match is already cleaned up by now, so this navigation closes nothing; as it leads home,
    // `onNavigateToView` leaves the rematch alone.
    navigateTo(false);
    rematchHome_ = dispatcher->addEventListener(MainGameEvent::NAVIGATION_COMPLETE,
                                                [this](engine::Event& e) { onRematchHome(e); });
}

void ConquestController::onRematchHome(engine::Event&) {
    // Dropped whichever screen was completed, so a rematch that did not reach home is forgotten
    // and does not start on some later visit.
    rematchHome_.reset();
    // Another screen's completion is no way back home.
    if (!homeShowing()) return;
    juggler().delayedCall(
        owner, REMATCH_DELAY,
        [this] {
            MainGameEvent start(MainGameEvent::START_CONQUEST_GAME_REQUEST);
            delayedEventDispatch(start);
        },
        kRematchTag);
}

// Ways out ----------------------------------------------------------------------------------------

void ConquestController::onQuit(engine::Event&) {
    cleanUp(false);
    commController_->updateUserInfo();
}

void ConquestController::onConnectionLost(engine::Event&) {
    // A lost connection and a login elsewhere can come together; whichever is first sets the flag,
    // and the other must not bring a second alert.
    if (leaving_) return;
    leaving_ = true;
    cleanUp(false);
    // The leave tag is untouched by `cleanUp`, so the alert still comes after the match has been
    // cleared.
    juggler().delayedCall(
        owner, DISCONNECT_ALERT_DELAY, [this] { showLeavingAlert(DISCONNECT_TEXT_ID); }, kLeaveTag);
}

void ConquestController::onMultiLogin() {
    if (leaving_) return;
    leaving_ = true;
    cleanUp(false);
    // Shown at once, unlike the alert for a lost connection, which waits for its delay.
    showLeavingAlert(MULTI_LOGIN_TEXT_ID);
}

void ConquestController::showLeavingAlert(const char* textId) {
    auto alert = std::make_shared<AlertWindow>(textId);
    // The way home hangs on the window's fade-out, so the listener is in place before the window
    // is displayed.
    leavingAlert_ = alert->addEventListener(BaseWindow::WINDOW_FADEOUT_COMPLETE, [this](engine::Event&) {
        leavingAlert_.reset();
        goHomeAfterLeaving();
    });
    windowController->displayWindow(alert);
}

void ConquestController::goHomeAfterLeaving() {
    // Cleared before the navigation, so that the next match can again react to a lost connection.
    leaving_ = false;
    navigateTo(false);
}

void ConquestController::onNavigateToView(NavigationEvent& e) {
    // The controller's own request for the match screen comes through here too; without this
    // return it would clean up the match it is opening.
    if (e.viewClass().is<ConquestScreen>()) return;
    // A connection on its way is judged when it comes (whether home shows then), not here: this
    // also hears requests that the navigation drops, such as home asked for while home shows.
    if (conquestModel_->gameStarted) cleanUp(false);
    keepAwake(false);
    const bool toHome = e.viewClass().is<HomeScreen>() || e.viewClass().is<PhoneHomeScreen>() ||
                        e.viewClass().is<WebHomeScreen>();
    if (!toHome) {
        rematchHome_.reset();
        juggler().cancelDelayedCalls(owner, kRematchTag);
    }
}

// With `matchEnded` the pending results display is kept; without it that is cancelled as well.
// Callers that need another phase than Idle set it afterwards, as `onFinal` does.
void ConquestController::cleanUp(bool matchEnded) {
    // Cleared first, so a request step or a navigation that still comes through finds no match and
    // does not clean up again.
    conquestModel_->gameStarted = false;
    deactivation_.reset();
    matchListeners_.removeAll();
    screenReady_.reset();
    juggler().cancelDelayedCalls(owner, kMatchTag);
    cancelDelayedEvents();
    if (!matchEnded) juggler().cancelDelayedCalls(owner, kResultsTag);
    phase_ = Phase::Idle;
    // Its "SOCKET_SERVER_DISCONNECTED" comes at once, and this controller no longer hears it.
    commController_->disconnectSocket();
}

// Helpers -----------------------------------------------------------------------------------------

void ConquestController::rateQuestion(bool like) {
    const std::shared_ptr<Question>& question = conquestModel_->currentQuestion;
    if (!question) return;
    engine::Owner self(owner);
    commController_->api.battle.rateQuestion(question->id, like ? "up" : "down",
                                             [this, self](const nlohmann::json& reply) {
                                                 if (!self.expired()) handleErrors(reply);
                                             });
}

void ConquestController::dispatchNow(const char* type) {
    MainGameEvent event(type);
    delayedEventDispatch(event);
}

void ConquestController::navigateTo(bool conquestScreen) {
    NavigationEvent event(NavigationEvent::NAVIGATE_TO_VIEW, false,
                          conquestScreen ? engine::ViewClass::of<ConquestScreen>()
                                         : engine::ViewClass::of<HomeScreen>());
    dispatcher->dispatchEvent(event);
}

// For steps that make sense only while the match runs: `cleanUp` cancels them by tag, whether it
// ended or was left.
void ConquestController::matchStep(double seconds, std::function<void()> fn) {
    juggler().delayedCall(owner, seconds, std::move(fn), kMatchTag);
}

void ConquestController::keepAwake(bool on) {
    if (services_.keepScreenAwake) services_.keepScreenAwake(on);
}

// Navigation home asks for HomeScreen, but the view that shows may be the phone or web one, so all
// three count as home.
bool ConquestController::homeShowing() const {
    const engine::ViewClass& current = navigationController->currentView();
    return current.is<PhoneHomeScreen>() || current.is<WebHomeScreen>() || current.is<HomeScreen>();
}

} // namespace game
