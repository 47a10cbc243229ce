#pragma once
#include "engine/native/SocialNetwork.hpp"
#include "engine/wiring/ViewClass.hpp"
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

class BattleEvent;
class BattleModel;
class CommController;
class ShortGameInfo;
class ShortPlayerInfo;
class SocialController;
class SocialModel;
class TutorialController;
class UserModel;

// The controller of battle mode. This file's half: the player's battles and friends lists, the
// ways a battle starts (random opponent, challenged friend, rematch from the list or from the end
// window) through the category choice, accepting, declining and opening battles, the reply that
// opens a battle up to the battle screen, and inviting a friend through the social network's
// request dialog. The playback of the server's screens, questions, boosters and targets continue
// in this class from preparePendingScreen on.
//
// Heard for the whole run (on the shared dispatcher and the root view): "LOGGED_IN_FACEBOOK",
// "USER_MODEL_UPDATED", "GOTO_BATTLE_LOBBY_REQUEST", "FIND_RANDOM_BATTLE_OPPONENT_REQUEST",
// "BATTLE_CHALLENGE_REQUEST" and "INVITE_FRIEND_REQUEST" (a ShortPlayerInfo as a shared_ptr),
// the BattleEvents "BATTLE_REMATCH_REQUEST", "ACCEPT_BATTLE_REQUEST", "REJECT_BATTLE_REQUEST" and
// "LOAD_BATTLE_REQUEST", "REQUEST_REMATCH_FROM_ENDGAME", "UNLOCK_CATEGORY_REQ" (the category id,
// a whole number), the end-of-turn window's "ENDTURN_NEXT_BATTLE_REQUEST" and
// "ENDTURN_RANDOM_BATTLE_REQ", "BATTLE_RESULTS_ACCEPTED", "QUIT_BATTLE_REQUEST",
// "NAVIGATE_FROM_VIEW" and "NAVIGATION_COMPLETE"; "CATEGORY_SELECTED" (the category id) counts
// only between a categories reply and the first choice or leaving the category screen.
// Sent: "ACTIVE_BATTLES_LOADED", "FRIENDS_LIST_LOADED", "UPDATE_CATEGORY_LIST",
// "LOAD_BATTLE_REQUEST" and "NAVIGATE_TO_VIEW".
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

    // Playback -----------------------------------------------------------------------------------

    // Plays the screens of a battle reply; runs PLAYBACK_START_DELAY after the battle screen of
    // an opened battle is ready, with the model's initialResponse.
    void preparePendingScreen(const nlohmann::json& reply);

    // Questions and boosters -------------------------------------------------------------------

    // Called by the battle screen's mediator (virtual for tests that stand in a recording one).
    // Rates the current question, "up" for a like, else "down"; an error reply is checked.
    virtual void rateQuestion(bool likeQuestion);
    // A booster asked for on the booster panel or in the recruit window.
    virtual void requestBoosterUse(const std::string& type);
    // The target choice of a restore or destroy booster was cancelled.
    virtual void cancelArmyBoosterUse();

    // State --------------------------------------------------------------------------------------

    // A categories reply has come and no category has been chosen since.
    bool waitingForCategory() const { return waitingForCategory_; }
    // A battle has been opened and its screen is not yet reported ready.
    bool waitingForBattleScreen() const { return waitingForBattleScreen_; }
    // The per-battle listeners ("QUESTION_ANSWER", "UNIT_SELECTED", "UNIT_RESTORE",
    // "UNIT_DESTROY") are on: from an opened battle until clean.
    bool battleListenersOn() const { return battleListeners_; }

protected:
    // Stops the per-battle listeners and cancels every step this controller has scheduled.
    void clean() override;
    // The home screen, ERROR_HOME_DELAY after the error alert's OK.
    void onErrorDismissed(engine::Event* event) override;

private:
    using Reply = std::function<void(const nlohmann::json&)>;

    // A reply callback that runs only while this controller lives.
    Reply guarded(Reply callback);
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

    // Per-battle handlers; the playback's question and target steps answer them.
    void onQuestionAnswer(engine::Event& event);
    void onUnitSelected(engine::Event& event);
    void onUnitRestore(engine::Event& event);
    void onUnitDestroy(engine::Event& event);

    void navigate(const engine::ViewClass& screen);
    void dispatchType(const char* type);

    Services services_;
    CommController* commController_ = nullptr;
    UserModel* userModel_ = nullptr;
    BattleModel* battleModel_ = nullptr;
    SocialModel* socialModel_ = nullptr;
    SocialController* socialController_ = nullptr;     // when registered: turn reminders
    TutorialController* tutorialController_ = nullptr; // when registered

    bool waitingForCategory_ = false;
    bool waitingForBattleScreen_ = false;
    bool navigationPending_ = false; // the battle screen waits for a screen change to end
    bool battleListeners_ = false;
};

} // namespace game
