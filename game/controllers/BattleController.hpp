#pragma once
#include "engine/native/SocialNetwork.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/BaseController.hpp"
#include "game/data/BoosterInfo.hpp"

#include <nlohmann/json.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class BattleEvent;
class BattleModel;
class CommController;
class ShortGameInfo;
class ShortPlayerInfo;
class SocialController;
class SocialModel;
class SoundController;
class TutorialController;
class UnitModel;
class UserModel;

// The controller of battle mode; it never touches a view, it sends events and navigates. Three
// concerns, in three source files:
// - BattleController.cpp: the player's battles and friends lists, the ways a battle starts
//   (random opponent, challenged friend, rematch from the list or from the end window) through
//   the category choice, accepting, declining and opening battles, the reply that opens a battle
//   up to the battle screen, inviting a friend, and leaving a battle;
// - BattlePlayback.cpp: the playback of the server's screen list as a timed chain of events,
//   the turn phases, the replay of the opponent's turn, the end of a turn and of a battle;
// - BattleTurn.cpp: questions and answers, boosters, the recruit offer, targets and rating.
//
// Heard for the whole run (on the shared dispatcher and the root view): "LOGGED_IN_FACEBOOK",
// "USER_MODEL_UPDATED", "GOTO_BATTLE_LOBBY_REQUEST", "FIND_RANDOM_BATTLE_OPPONENT_REQUEST",
// "BATTLE_CHALLENGE_REQUEST" and "INVITE_FRIEND_REQUEST" (a ShortPlayerInfo as a shared_ptr),
// the BattleEvents "BATTLE_REMATCH_REQUEST", "ACCEPT_BATTLE_REQUEST", "REJECT_BATTLE_REQUEST" and
// "LOAD_BATTLE_REQUEST", "REQUEST_REMATCH_FROM_ENDGAME", "UNLOCK_CATEGORY_REQ" (the category id,
// a whole number), the end-of-turn window's "ENDTURN_NEXT_BATTLE_REQUEST" and
// "ENDTURN_RANDOM_BATTLE_REQ", "BATTLE_RESULTS_ACCEPTED", "QUIT_BATTLE_REQUEST",
// "NAVIGATE_FROM_VIEW", "NAVIGATION_COMPLETE", "ALL_SUMMARY_COMPLETE", "RECRUIT_WINDOW_CLOSED".
// Heard only for a step of a flow (the handlers are registered for the run and ignore the event
// outside the step): "CATEGORY_SELECTED" (the category id) between a categories reply and the
// first choice or leaving the category screen; "QUESTION_ANSWER" (QuestionEvent) once per shown
// question; "UNIT_SELECTED", "UNIT_RESTORE" and "UNIT_DESTROY" (BattleSelectionEvent) while a
// target or a booster target is asked for; "TUTORIAL_MESSAGE_DISMISSED" after a static tutorial
// message; "RECRUIT_BOOSTER_REJECTED" while the end of a turn waits for the recruit offer.
//
// Sent, besides navigation: the list events ("ACTIVE_BATTLES_LOADED", "FRIENDS_LIST_LOADED",
// "UPDATE_CATEGORY_LIST", "LOAD_BATTLE_REQUEST") and the playback's events, whose payloads are:
// "BATTLE_PHASE_CHANGE" the phase (std::string); "SHOW_BOOSTER_REPLAY" a BoosterInfo;
// "SHOW_UNITS_DESTROYED", "SHOW_UNIT_DEFENSE", "UPDATE_UNITS" a UnitRef; "ACTIVATE_BOOSTER" a
// BoosterOffer (type, currency, price, usable); "SHOW_BATTLE_BOOSTER_RESULT" the booster type
// (std::string); "SELECT_DESTROY_TARGET" whether towers are the targets (bool);
// "SHOW_STATIC_TUTORIAL" a TutorialEvent. The others carry nothing: "DRAW_BATTLE_UNITS",
// "HIDE_BOOSTERS", "SHOW_RECRUIT_ARMY_PROMPT", "QUESTION_UNIT_SELECTION", "SHOW_BATTLE_INTRO",
// "SHOW_QUESTION_SUMMARY", "SHOW_BATTLE_END", "ACTIVE_BATTLES_LOADED_AT_ENDTURN",
// "SHOW_BATTLE_QUESTION", "QUESTION_TIME_OVER", "SHOW_BATTLE_ANSWER_BY_LOCAL_PLAYER",
// "HIDE_BATTLE_QUESTION", "START_TARGET_SELECTION", "SELECT_RESTORE_TARGET", "CLOSE_RECRUIT_WIN",
// "SHOW_PURCHASE_WINDOW", "RESTORE_UNIT", "DESTROY_UNIT".
//
// Every step of a battle is a delayed call owned by this controller: clean() (leaving the battle
// screen, quitting, any fatal reply) cancels them all, and a reply that comes back after it is
// dropped, so nothing reaches a screen that is gone.
class BattleController : public BaseController {
public:
    // From the battle screen being ready to the start of its playback.
    static constexpr double PLAYBACK_START_DELAY = 0.5;
    // From the error alert's OK to the home screen.
    static constexpr double ERROR_HOME_DELAY = 0.2;
    // From the quit button to the battle lobby.
    static constexpr double QUIT_LOBBY_DELAY = 1;

    // What the controller uses of the platform, handed over before the container starts.
    struct Services {
        engine::SocialNetwork* social = nullptr; // null: no invitations
    };
    void setServices(Services services);

    void inject(engine::Container& container) override;

    // Lists ------------------------------------------------------------------------------------

    // Asks for the local player's friends; a good reply replaces the model's list and sends
    // "FRIENDS_LIST_LOADED". The event is ignored.
    void loadFriends(engine::Event* event = nullptr);
    // Asks for the battles list; a good reply sorts it into the model and sends
    // "ACTIVE_BATTLES_LOADED". The event is ignored.
    void loadBattles(engine::Event* event = nullptr);
    // The battles list request behind loadBattles, also for the end of a turn: `then` runs after
    // the list handling of a good reply. A failed reply that arrives while a battle is played is
    // reported and otherwise left alone when `quietDuringBattle`, so that it does not end the battle.
    void requestBattlesList(std::function<void()> then, bool quietDuringBattle);

    // Handlers -----------------------------------------------------------------------------------

    void onLoggedInFacebook(engine::Event& event);
    void onUserModelUpdated(engine::Event& event);
    void onGotoBattleLobbyRequest(engine::Event& event);
    void onFindRandomOpponentRequest(engine::Event& event);
    void onBattleChallengeRequest(engine::Event& event);
    void onRematchReqFromList(engine::Event& event);
    void onRematchReqFromEnd(engine::Event& event);
    void onBattleAcceptRequest(engine::Event& event);
    void onBattleRejectRequest(engine::Event& event);
    void onLoadBattleRequest(engine::Event& event);
    void onInviteFriendRequest(engine::Event& event);
    void onUnlockCatReq(engine::Event& event);
    void onCategorySelected(engine::Event& event);
    void onGotoNextBattleRequest(engine::Event& event);
    void onEndturnRandomOppReq(engine::Event& event);
    void onBattleEnd(engine::Event& event);
    void onQuitBattleRequest(engine::Event& event);
    void onNavigateFromView(engine::Event& event);
    void onNavigationComplete(engine::Event& event);

    // Playback (BattlePlayback.cpp) ------------------------------------------------------------

    // Reads the reply's screens into the model (the first, and one or two after it) and plays
    // them. Runs PLAYBACK_START_DELAY after the battle screen of an opened battle is ready, and
    // for an answer or target reply as the turn says. A reply without screens is reported and
    // ends the battle as an error reply does.
    void preparePendingScreen(const nlohmann::json& reply);
    // Plays the model's pendingScreen.
    void executePendingScreen();
    // "ALL_SUMMARY_COMPLETE": goes on after the replay of the opponent's turn; ignored unless
    // that replay was started by this playback.
    void showScreenAfterSummary(engine::Event& event);
    // The question step: the static tutorial message (then waits for its dismissal), the phase
    // check, the question.
    void showQuestionOrTutorial();
    // The phase before a question: "PRELIMINARY_PHASE" for a multiple-choice question,
    // "DEFEND_PHASE" for a duel the player defends; a change is announced and the question
    // follows 3 s later, else it shows at once.
    void checkForPhaseChange();
    // Offers the battlefield boosters and asks the player for an attacker and a target.
    void startTargetSelection();
    // The turn is over ("home" screen): ends it now, or once the attacker has answered the
    // recruit offer.
    void onEndTurnScreenReceived();
    // The battles list for the end-of-turn window, then "ACTIVE_BATTLES_LOADED_AT_ENDTURN".
    void endTurn();

    // Questions, boosters, targets (BattleTurn.cpp) ------------------------------------------------

    // Shows the current question with its two boosters, tells the server, and schedules the
    // automatic answer BATTLE_QUESTION_DURATION later.
    void showBattleQuestion();
    // The time is up: a numeric question has the display submit what was typed
    // ("QUESTION_TIME_OVER"), a multiple-choice question is answered 0. Nothing once answered.
    void sendAutoAnswer();
    // Offers "destroy_tower" and "restore_tower" when the battlefield allows them.
    void activateArmyBoosters();

    // Called by the battle screen's mediator (virtual for tests that stand in a recording one):
    // Uses a booster, one at a time: a question booster goes to the server; "recruit" goes when
    // the player has the gold for the missing soldiers (else the shop opens); "restore_tower" and
    // "destroy_tower" ask for their target first.
    virtual void requestBoosterUse(const std::string& type);
    // The player cancelled the choice of a restore or destroy target: back to the target choice.
    virtual void cancelArmyBoosterUse();
    // Rates the current question "up" (a like) or "down"; an error reply is checked.
    virtual void rateQuestion(bool likeQuestion);

    // State --------------------------------------------------------------------------------------

    // A categories reply has come and no category has been chosen since.
    bool waitingForCategory() const { return waitingForCategory_; }
    // A battle has been opened and its screen is not yet reported ready.
    bool waitingForBattleScreen() const { return waitingForBattleScreen_; }
    // The per-battle listeners ("QUESTION_ANSWER", "UNIT_SELECTED", "UNIT_RESTORE",
    // "UNIT_DESTROY") are on: from an opened battle until clean.
    bool battleListenersOn() const { return battleListeners_; }
    // A question is shown and its answer not yet sent.
    bool answerPending() const { return answerPending_; }
    // The question step waits for the static tutorial message to be dismissed.
    bool waitingForTutorial() const { return waitingForTutorial_; }
    // The end of the turn waits for the attacker's answer to the recruit offer.
    bool waitingForRecruitAnswer() const { return waitingForRecruitAnswer_; }

protected:
    // Stops the per-battle listeners and cancels every step this controller has scheduled.
    void clean() override;
    // The home screen, ERROR_HOME_DELAY after the error alert's OK.
    void onErrorDismissed(engine::Event* event) override;

private:
    using Reply = std::function<void(const nlohmann::json&)>;

    // A reply callback that runs only while this controller lives.
    Reply guarded(Reply callback);
    // A reply callback that runs only while this controller lives and the battle it was sent for
    // is still being played (no clean since).
    Reply inBattle(Reply callback);
    bool fatal(const nlohmann::json& reply);
    bool battleShowing() const;
    bool replyFailed(const nlohmann::json& reply, bool quietDuringBattle, const char* what);

    void onFriendsLoaded(const nlohmann::json& reply, bool quietDuringBattle);
    void onActiveBattlesLoaded(const nlohmann::json& reply, const std::function<void()>& then,
                               bool quietDuringBattle);

    void startWithOpponent(std::shared_ptr<ShortPlayerInfo> opponent);
    void listCategories();
    void onCategoriesLoaded(const nlohmann::json& reply);
    void openBattle(const std::shared_ptr<ShortGameInfo>& battle);
    void onBattleResponse(const nlohmann::json& reply);
    // A battle reply that cannot be played: reported, then handled as an error reply.
    void onUnplayableBattle(const std::string& why);
    void showBattleScreen();
    void sendTurnRequestThen(std::function<void()> then);

    // Playback helpers.
    void readScreenAfter(const nlohmann::json& screen);
    void readEndScreen(const nlohmann::json& screen);
    void onTutorialMessageDismissed(engine::Event& event);
    void onRecruitBoosterRejected(engine::Event& event);
    // The attacker waits at the end of the turn for the recruit offer: only while it can be shown.
    bool recruitOfferOpen() const;

    // Turn helpers and per-battle handlers.
    void onQuestionAnswer(engine::Event& event);
    void sendAnswer(double value);
    void onResponse(const nlohmann::json& reply);
    void onUnitSelected(engine::Event& event);
    void onUnitRestore(engine::Event& event);
    void onUnitDestroy(engine::Event& event);
    void useArmyBooster(const std::shared_ptr<UnitModel>& unit, const char* type, int ownerId);
    void onBoosterUseResponse(const nlohmann::json& reply);
    void onArmyBoosterResponse(const nlohmann::json& reply);
    void onRecruitWindowClosed(engine::Event& event);
    void activateBooster(const std::string& type);
    void setMoneyFrom(const nlohmann::json& data);
    // The price entry of the recruit for the soldiers missing now ("recruit1" to "recruit3"), or
    // none (reported) when no soldier is missing or the table has no entry.
    std::optional<BoosterInfo> recruitPrice() const;
    std::int64_t playerGold() const;
    bool playerIsAttacker() const;

    // Steps on the engine's clock, owned by this controller: a call, or an event sent later.
    void later(double seconds, std::function<void()> step, const char* tag);
    void dispatchAt(double seconds, const char* type, std::any data = {});
    void dispatchNow(const char* type, std::any data = {});

    void navigate(const engine::ViewClass& screen);
    void dispatchType(const char* type);

    Services services_;
    CommController* commController_ = nullptr;
    UserModel* userModel_ = nullptr;
    BattleModel* battleModel_ = nullptr;
    SocialModel* socialModel_ = nullptr;
    SoundController* soundController_ = nullptr;       // when registered
    SocialController* socialController_ = nullptr;     // when registered: turn reminders
    TutorialController* tutorialController_ = nullptr; // when registered

    bool waitingForCategory_ = false;
    bool waitingForBattleScreen_ = false;
    bool navigationPending_ = false; // the battle screen waits for a screen change to end
    bool battleListeners_ = false;
    // Counts cleans, so that a reply sent for a battle that has since been left is dropped.
    std::uint64_t battleGeneration_ = 0;
    bool summaryRunning_ = false; // "SHOW_QUESTION_SUMMARY" sent, "ALL_SUMMARY_COMPLETE" not yet
    bool waitingForTutorial_ = false;
    bool answerPending_ = false;
    bool targetChoiceOpen_ = false; // "START_TARGET_SELECTION" sent, no target sent since
    bool armyBoosterSent_ = false;  // a restore or destroy target went out; its reply is awaited
    bool waitingForRecruitAnswer_ = false;
};

} // namespace game
