/*
 * Turns player events into server calls, good replies into model state, and that state into
 * navigation. A new battle goes from a chosen opponent through listCategories and one category
 * choice to battleStart, while an existing one goes through openBattle to continueBattle. Both
 * replies meet in onBattleResponse, which clears the previous battle, sets up the players and
 * keeps the reply for playback. Playback starts only once the battle screen is reported ready.
 * inject has to run first, because the handlers use the comm controller and the models without
 * null checks.
 */
#include "game/controllers/BattleController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/SocialController.hpp"
#include "game/controllers/SoundController.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/data/Question.hpp"
#include "game/events/BattleEvent.hpp"
#include "game/events/BattleSelectionEvent.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/QuestionEvent.hpp"
#include "game/events/TutorialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/BattleScreen.hpp"
#include "game/views/screens/CategorySelectScreen.hpp"
#include "game/views/screens/HomeScreen.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace game {
namespace {

using json = nlohmann::json;

constexpr const char* kPlaybackTag = "preparePendingScreen";

void report(const std::string& message) {
    engine::reportError("battle", message);
}

// A whole number carried by an event (a category id).
std::optional<std::int64_t> wholeNumber(const engine::Event& e) {
    // The payload is type-erased, so each number type a sender may have used is tried in turn. A
    // payload of another type, or none, falls through to nullopt.
    if (const int* i = e.dataAs<int>()) return *i;
    if (const long* l = e.dataAs<long>()) return *l;
    if (const long long* ll = e.dataAs<long long>()) return *ll;
    if (const double* d = e.dataAs<double>()) {
        // A double counts only when it is a whole number: 12.0 gives 12, while 12.5, NaN and
        // infinity give nothing. The bound stays just under 2^53 (about 9.007e15), up to which a
        // double holds every integer exactly, and keeps the cast within the range of int64.
        if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 9.0e15)
            return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

// Returns null both for a payload of another type and for a null pointer carried as payload, so
// callers need a single test.
std::shared_ptr<ShortPlayerInfo> friendOf(const engine::Event& e) {
    const auto* info = e.dataAs<std::shared_ptr<ShortPlayerInfo>>();
    return info ? *info : nullptr;
}

std::shared_ptr<ShortGameInfo> battleOf(engine::Event& e) {
    // An event that bears a BattleEvent name but is of another class gives null here, which
    // callers treat like an event without a battle.
    auto* event = dynamic_cast<BattleEvent*>(&e);
    return event ? event->battle : nullptr;
}

} // namespace

void BattleController::setServices(Services services) {
    // The struct is copied, but the network it points to is only borrowed and has to outlive its
    // use here. The pointer is read again at each invitation.
    services_ = services;
}

void BattleController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController_ = &c.get<CommController>();
    userModel_ = &c.get<UserModel>();
    battleModel_ = &c.get<BattleModel>();
    socialModel_ = &c.get<SocialModel>();
    // These three stay null when the container has none registered, so code using them has to
    // check first, as sendTurnRequestThen does.
    if (c.has<SoundController>()) soundController_ = &c.get<SoundController>();
    if (c.has<SocialController>()) socialController_ = &c.get<SocialController>();
    if (c.has<TutorialController>()) tutorialController_ = &c.get<TutorialController>();

    using B = BattleController;
    // Handlers are registered once here and not again per battle. Flags such as battleListeners_
    // and waitingForCategory_ decide whether an event counts, so opening several battles in a row
    // doesn't register a handler twice.
    c.handle(this, MainGameEvent::LOGGED_IN_FACEBOOK, &B::onLoggedInFacebook);
    c.handle(this, MainGameEvent::USER_MODEL_UPDATED, &B::onUserModelUpdated);
    c.handle(this, MainGameEvent::GOTO_BATTLE_LOBBY_REQUEST, &B::onGotoBattleLobbyRequest);
    c.handle(this, MainGameEvent::FIND_RANDOM_BATTLE_OPPONENT_REQUEST, &B::onFindRandomOpponentRequest);
    c.handle(this, MainGameEvent::BATTLE_CHALLENGE_REQUEST, &B::onBattleChallengeRequest);
    c.handle(this, BattleEvent::REQUEST_REMATCH_FROM_GAMELIST, &B::onRematchReqFromList);
    c.handle(this, MainGameEvent::REQUEST_REMATCH_FROM_ENDGAME, &B::onRematchReqFromEnd);
    c.handle(this, BattleEvent::ACCEPT_BATTLE_REQUEST, &B::onBattleAcceptRequest);
    c.handle(this, BattleEvent::REJECT_BATTLE_REQUEST, &B::onBattleRejectRequest);
    c.handle(this, BattleEvent::LOAD_BATTLE_REQUEST, &B::onLoadBattleRequest);
    c.handle(this, MainGameEvent::INVITE_FRIEND_REQUEST, &B::onInviteFriendRequest);
    c.handle(this, MainGameEvent::UNLOCK_CATEGORY_REQ, &B::onUnlockCatReq);
    c.handle(this, MainGameEvent::CATEGORY_SELECTED, &B::onCategorySelected);
    c.handle(this, MainGameEvent::ENDTURN_NEXT_BATTLE_REQUEST, &B::onGotoNextBattleRequest);
    c.handle(this, MainGameEvent::ENDTURN_RANDOM_BATTLE_REQ, &B::onEndturnRandomOppReq);
    c.handle(this, MainGameEvent::BATTLE_RESULTS_ACCEPTED, &B::onBattleEnd);
    c.handle(this, MainGameEvent::QUIT_BATTLE_REQUEST, &B::onQuitBattleRequest);
    c.handle(this, NavigationEvent::NAVIGATE_FROM_VIEW, &B::onNavigateFromView);
    c.handle(this, MainGameEvent::NAVIGATION_COMPLETE, &B::onNavigationComplete);
    c.handle(this, MainGameEvent::ALL_SUMMARY_COMPLETE, &B::showScreenAfterSummary);
    c.handle(this, MainGameEvent::RECRUIT_WINDOW_CLOSED, &B::onRecruitWindowClosed);
    // For one step of a battle each: they count only while their step waits for them.
    c.handle(this, TutorialEvent::TUTORIAL_MESSAGE_DISMISSED, &B::onTutorialMessageDismissed);
    c.handle(this, MainGameEvent::RECRUIT_BOOSTER_REJECTED, &B::onRecruitBoosterRejected);
    // Per battle: they count only while battleListeners_ is on.
    c.handle(this, QuestionEvent::SEND_ANSWER, &B::onQuestionAnswer);
    c.handle(this, BattleSelectionEvent::ATTACKER_AND_DEFENDER_SELECTED, &B::onUnitSelected);
    c.handle(this, BattleSelectionEvent::UNIT_RESTORE, &B::onUnitRestore);
    c.handle(this, BattleSelectionEvent::UNIT_DESTROY, &B::onUnitDestroy);
}

// Wraps a callback that usually captures a bare `this`. The copied Owner tells whether the
// controller is still there, and it is asked before the callback can touch any member.
BattleController::Reply BattleController::guarded(Reply callback) {
    engine::Owner self(owner);
    return [self, callback = std::move(callback)](const json& reply) {
        if (!self.expired()) callback(reply);
    };
}

BattleController::Reply BattleController::inBattle(Reply callback) {
    engine::Owner self(owner);
    // The generation is copied when the request is made, not when the reply arrives. A request
    // sent at generation 4 is dropped if a clean has since raised the counter to 5.
    return [this, self, generation = battleGeneration_, callback = std::move(callback)](const json& reply) {
        // The life check comes first because battleGeneration_ is read through `this`, which is
        // valid only while the controller exists.
        if (self.expired() || generation != battleGeneration_) return;
        callback(reply);
    };
}

// Hands the reply to the shared error handling and tells the caller whether to stop. With any
// result other than FATAL the caller goes on and reads the reply.
bool BattleController::fatal(const json& reply) {
    return handleErrors(reply) == C_Error::FATAL;
}

bool BattleController::battleShowing() const {
    // Without a navigation controller no battle counts as showing.
    return navigationController && navigationController->currentView().is<BattleScreen>();
}

// True means that the caller must leave the reply alone. The quiet path reports the errors and
// skips fatal(), whose handling would end the running battle. Outside a battle, an error that
// isn't fatal still returns false, so the caller goes on.
bool BattleController::replyFailed(const json& reply, bool quietDuringBattle, const char* what) {
    const json* errors = JsonRead::member(reply, "errors");
    // A missing, non-array or empty "errors" member counts as success, so a reply with "errors":
    // [] passes and handleErrors isn't called.
    if (!errors || !errors->is_array() || errors->empty()) return false;
    if (quietDuringBattle && battleShowing()) {
        report(std::string("the ") + what + " could not be loaded during a battle: " + errors->dump());
        return true;
    }
    return fatal(reply);
}

// Lists ------------------------------------------------------------------------------------------

void BattleController::onLoggedInFacebook(engine::Event&) {
    loadFriends();
    loadBattles();
}

void BattleController::onUserModelUpdated(engine::Event&) {
    // A user update comes for many reasons; the lists are fetched again only when the model asks
    // for it and the player is logged in to Facebook.
    if (!userModel_->reloadBattles || !gameModel || !gameModel->loggedInFacebook) return;
    loadBattles();
    loadFriends();
}

void BattleController::loadFriends(engine::Event*) {
    commController_->api.base.getFriendsList(
        userModel_->localPlayer->id, guarded([this](const json& reply) { onFriendsLoaded(reply, true); }));
}

void BattleController::onFriendsLoaded(const json& reply, bool quietDuringBattle) {
    if (replyFailed(reply, quietDuringBattle, "friends list")) return;
    // A reply without a friends list changes nothing and says nothing.
    if (!battleModel_->setFriends(reply)) return;
    dispatchType(MainGameEvent::FRIENDS_LIST_LOADED);
}

void BattleController::loadBattles(engine::Event*) {
    requestBattlesList({}, true);
}

void BattleController::requestBattlesList(std::function<void()> then, bool quietDuringBattle) {
    // Lowered before the request goes out, so that the old list isn't taken for the new one while
    // the reply is awaited.
    battleModel_->battlesLoaded = false;
    commController_->api.battle.getBattlesList(
        guarded([this, then = std::move(then), quietDuringBattle](const json& reply) {
            onActiveBattlesLoaded(reply, then, quietDuringBattle);
        }));
}

void BattleController::onActiveBattlesLoaded(const json& reply, const std::function<void()>& then,
                                             bool quietDuringBattle) {
    // A failed reply returns before the model is touched, and `then` doesn't run either, so a
    // caller can't count on its continuation being called.
    if (replyFailed(reply, quietDuringBattle, "battles list")) return;
    battleModel_->setTime(reply);
    const json* data = JsonRead::member(reply, "data");
    const json* battles = data ? JsonRead::member(*data, "battles") : nullptr;
    // A reply without a list still reaches the model, as a JSON null.
    battleModel_->setActiveBattles(battles ? *battles : json());
    // The order matters: the model is filled first, then the event goes out, and `then` comes
    // last, so that the end of a turn continues from a list already announced.
    dispatchType(MainGameEvent::ACTIVE_BATTLES_LOADED);
    if (then) then();
}

// Choosing an opponent ---------------------------------------------------------------------------

void BattleController::onGotoBattleLobbyRequest(engine::Event&) {
    navigate(engine::ViewClass::of<BattleLobbyScreen>());
}

void BattleController::onFindRandomOpponentRequest(engine::Event&) {
    commController_->api.battle.startRandomBattle(guarded([this](const json& reply) {
        if (fatal(reply)) return;
        const json* data = JsonRead::member(reply, "data");
        const json* opponent = data ? JsonRead::member(*data, "opponent") : nullptr;
        // Past this check `data` is known to be non-null too, since `opponent` was found inside
        // it. That is why the lines below can dereference it.
        if (!opponent || !opponent->is_object()) {
            report("a random opponent reply without an opponent");
            return;
        }
        battleModel_->challengedOpponent = ShortPlayerInfo::fromObject(*opponent);
        // The token and time belong to this offer and go back to the server with battleStart. A
        // missing time becomes 0, which onCategorySelected reads as no time to send.
        battleModel_->nonFriendToken = JsonRead::text(*data, "token", "random opponent");
        battleModel_->nonFriendTime = JsonRead::number(*data, "time", "random opponent").value_or(0);
        listCategories();
    }));
}

void BattleController::onBattleChallengeRequest(engine::Event& e) {
    std::shared_ptr<ShortPlayerInfo> challenged = friendOf(e);
    if (!challenged) {
        report("BATTLE_CHALLENGE_REQUEST without a friend");
        return;
    }
    // A friend challenge carries no token: one kept from an earlier offer is not sent with it.
    battleModel_->nonFriendToken.clear();
    battleModel_->nonFriendTime = 0;
    startWithOpponent(std::move(challenged));
}

void BattleController::onRematchReqFromList(engine::Event& e) {
    std::shared_ptr<ShortGameInfo> battle = battleOf(e);
    if (!battle) {
        report("BATTLE_REMATCH_REQUEST without a battle");
        return;
    }
    // A rematch from the list sends the finished battle's own token and time. If the token is
    // empty or the time is 0, onCategorySelected leaves that value out of the start request.
    battleModel_->nonFriendToken = battle->token;
    battleModel_->nonFriendTime = static_cast<double>(battle->time);
    startWithOpponent(battle->opponent);
}

void BattleController::onRematchReqFromEnd(engine::Event&) {
    std::shared_ptr<ShortGameInfo> battle = battleModel_->currentBattle;
    std::shared_ptr<ShortPlayerInfo> opponent = battle ? battle->opponent : nullptr;
    // A battle started from the category screen has no list opponent; the player it was
    // played against stands in.
    if (!opponent && battleModel_->opponent) opponent = ShortPlayerInfo::fromPlayer(*battleModel_->opponent);
    const std::string& state = battleModel_->rematchState;
    if (!battle || !opponent) {
        report("a rematch was asked for without a finished battle");
        navigate(engine::ViewClass::of<HomeScreen>());
        return;
    }
    // Needed in the accept and continue cases too: when the battle has no list opponent of its
    // own, onBattleResponse falls back on challengedOpponent.
    battleModel_->challengedOpponent = opponent;
    if (state == BattleModel::REMATCH_STATE_OFFER) {
        listCategories(); // with the end screen's token and time
    } else if (state == BattleModel::REMATCH_STATE_ACCEPT || state == BattleModel::REMATCH_STATE_CONTINUE) {
        // The finished battle's object is reused for the rematch. If battle 70 has ended and
        // rematchBattleId is 71, its id becomes 71 and the load below asks for 71. Whoever shares
        // the pointer sees the change.
        battle->id = battleModel_->rematchBattleId;
        battle->state = BattleModel::BATTLE_WAITING_ACCEPT;
        // Sent as an event instead of calling openBattle, so other listeners hear of the load as
        // well; onLoadBattleRequest then opens the battle.
        BattleEvent load(BattleEvent::LOAD_BATTLE_REQUEST, battle);
        if (dispatcher) dispatcher->dispatchEvent(load);
    } else {
        navigate(engine::ViewClass::of<HomeScreen>());
    }
}

void BattleController::startWithOpponent(std::shared_ptr<ShortPlayerInfo> opponent) {
    battleModel_->challengedOpponent = std::move(opponent);
    listCategories();
}

void BattleController::listCategories() {
    // Bound to the controller's life and not to a battle. A rematch is asked for while the
    // finished battle may still be on screen, and the clean that follows on leaving it must not
    // drop this reply.
    commController_->api.battle.listCategories(
        guarded([this](const json& reply) { onCategoriesLoaded(reply); }));
}

// Categories -------------------------------------------------------------------------------------

void BattleController::onCategoriesLoaded(const json& reply) {
    if (fatal(reply)) return;
    const json* data = JsonRead::member(reply, "data");
    const json* categories = data ? JsonRead::member(*data, "categories") : nullptr;
    battleModel_->setCategories(categories ? *categories : json());
    // One choice per categories reply, however often the screen is built or the reply comes.
    waitingForCategory_ = true;
    navigate(engine::ViewClass::of<CategorySelectScreen>());
}

void BattleController::onCategorySelected(engine::Event& e) {
    // Only the first valid choice counts: a second tap finds the flag down. The two error returns
    // below come before the flag is lowered, so after them the player can still choose.
    if (!waitingForCategory_) return;
    std::optional<std::int64_t> categoryId = wholeNumber(e);
    if (!categoryId) {
        report("CATEGORY_SELECTED without a category id");
        return;
    }
    if (!battleModel_->challengedOpponent) {
        report("a category was chosen without an opponent");
        return;
    }
    waitingForCategory_ = false;
    std::int64_t opponentId = battleModel_->challengedOpponent->id;
    const std::string& token = battleModel_->nonFriendToken;
    double time = battleModel_->nonFriendTime;
    // `token` refers to the model's own string, which is cleared at the end of this method, so the
    // text is copied out here. An empty token is sent as absent, not as an empty string.
    std::optional<std::string> sentToken = token.empty() ? std::nullopt : std::optional<std::string>(token);
    std::optional<std::int64_t> sentTime;
    // A time of 0, a non-finite one or one of 9.0e15 and more is left out, which also keeps the
    // cast defined. A fraction is cut off: 1500.7 is sent as 1500.
    if (time != 0 && std::isfinite(time) && std::fabs(time) < 9.0e15)
        sentTime = static_cast<std::int64_t>(time);
    battleModel_->firstBattleQuestion = true;
    // With no requested battle set, onBattleResponse knows that this is a new battle and builds
    // its ShortGameInfo from the reply.
    battleModel_->battleRequestedForLoad = nullptr;
    commController_->api.battle.battleStart(opponentId, sentToken, sentTime, *categoryId,
                                            guarded([this](const json& reply) { onBattleResponse(reply); }));
    // The token and time were for this start only.
    battleModel_->nonFriendToken.clear();
    battleModel_->nonFriendTime = 0;
}

void BattleController::onUnlockCatReq(engine::Event& e) {
    std::optional<std::int64_t> categoryId = wholeNumber(e);
    if (!categoryId) {
        report("UNLOCK_CATEGORY_REQ without a category id");
        return;
    }
    commController_->api.base.unlockCategory(*categoryId, guarded([this](const json& reply) {
        if (fatal(reply)) return;
        const json* data = JsonRead::member(reply, "data");
        const json* categories = data ? JsonRead::member(*data, "categories") : nullptr;
        battleModel_->setCategories(categories ? *categories : json());
        // Unlike onCategoriesLoaded, this neither navigates nor touches waitingForCategory_: the
        // category screen stays up, refreshes its list, and the choice is still open.
        dispatchType(MainGameEvent::UPDATE_CATEGORY_LIST);
        commController_->updateUserInfo(); // the gold the unlock cost
    }));
}

// Accepting, declining, opening ------------------------------------------------------------------

void BattleController::onBattleAcceptRequest(engine::Event& e) {
    std::shared_ptr<ShortGameInfo> battle = battleOf(e);
    if (!battle) {
        report("ACCEPT_BATTLE_REQUEST without a battle");
        return;
    }
    battleModel_->acceptedBattle = battle;
    commController_->api.battle.battleAccept(battle->id, guarded([this](const json& reply) {
                                                 if (fatal(reply)) return;
                                                 // The battle is loaded only after the server has
                                                 // confirmed the acceptance. Until then the model's
                                                 // acceptedBattle keeps it.
                                                 BattleEvent load(BattleEvent::LOAD_BATTLE_REQUEST,
                                                                  battleModel_->acceptedBattle);
                                                 if (dispatcher) dispatcher->dispatchEvent(load);
                                             }));
}

void BattleController::onBattleRejectRequest(engine::Event& e) {
    std::shared_ptr<ShortGameInfo> battle = battleOf(e);
    if (!battle) {
        report("REJECT_BATTLE_REQUEST without a battle");
        return;
    }
    commController_->api.battle.battleReject(battle->id, guarded([this](const json& reply) {
                                                 if (fatal(reply)) return;
                                                 // The declined battle isn't removed locally; the
                                                 // server's new list shows the result. The request is
                                                 // quiet, so its failure can't end a battle opened
                                                 // meanwhile.
                                                 requestBattlesList({}, true);
                                             }));
}

void BattleController::onLoadBattleRequest(engine::Event& e) {
    std::shared_ptr<ShortGameInfo> battle = battleOf(e);
    if (!battle) {
        report("LOAD_BATTLE_REQUEST without a battle");
        return;
    }
    openBattle(battle);
}

void BattleController::openBattle(const std::shared_ptr<ShortGameInfo>& battle) {
    // One load at a time: further requests are dropped until onBattleResponse or the no-reply
    // callback below lowers the flag. A new way out of a load has to lower it as well, or no
    // battle could be opened again.
    if (battleModel_->loadingBattle) return;
    battleModel_->loadingBattle = true;
    battleModel_->battleRequestedForLoad = battle;
    // guarded() fits only callbacks that take a reply. The no-reply callback takes none, so it
    // checks the owner itself.
    engine::Owner self(owner);
    // A request that never gets a reply (no connection, a time-out) ends the loading too, so
    // that the next tap can open a battle again.
    commController_->api.battle.continueBattle(
        battle->id, guarded([this](const json& reply) { onBattleResponse(reply); }), [this, self] {
            if (self.expired()) return;
            battleModel_->loadingBattle = false;
            battleModel_->battleRequestedForLoad = nullptr;
        });
}

void BattleController::onBattleResponse(const json& reply) {
    // Lowered before any check, so that a reply with errors or without screens also lets the next
    // battle be opened.
    battleModel_->loadingBattle = false;
    if (fatal(reply)) return;
    const json* data = JsonRead::member(reply, "data");
    const json* screens = data ? JsonRead::member(*data, "screens") : nullptr;
    // The tests run from left to right, so element 0 is looked at only in a non-empty array. The
    // old battle is still untouched here, because the cleaning starts only after the reply has
    // proved readable.
    if (!screens || !screens->is_array() || screens->empty() || !(*screens)[0].is_object()) {
        onUnplayableBattle("a battle reply without screens");
        return;
    }
    const json& first = (*screens)[0];

    clean(); // whatever was left of a battle shown before
    // The code below still reads battleRequestedForLoad and challengedOpponent, so the model's
    // clean has to leave both in place.
    battleModel_->clean();
    battleModel_->setTutorialState(*data);

    std::shared_ptr<ShortGameInfo> requested = battleModel_->battleRequestedForLoad;
    std::shared_ptr<ShortGameInfo> battle = requested;
    // A battle started from the category screen has no list entry. The new one gets its id from
    // the first screen but no opponent, which is why onRematchReqFromEnd and sendTurnRequestThen
    // look at the model's opponent too.
    if (!battle) {
        battle = std::make_shared<ShortGameInfo>();
        battle->canPoke = true;
        battle->id = JsonRead::integer(first, "battle_id", "battle reply screen");
    }
    // Only the exact text "attacker" makes the player the attacker; any other value makes them the
    // defender.
    battle->playerIsAttacker = JsonRead::text(first, "user_side", "battle reply screen") == "attacker";
    battleModel_->currentBattle = battle;

    // This is the user model's own Player, not a copy, so the battle's local id and color are set
    // on the shared object.
    std::shared_ptr<Player> local = userModel_->localPlayer;
    local->localId = BattleModel::LOCAL_PLAYER_ID;
    local->color = BattleModel::PLAYER_COLORS[BattleModel::LOCAL_PLAYER_ID];
    battleModel_->localPlayer = local;

    std::shared_ptr<ShortPlayerInfo> opponent =
        requested && requested->opponent ? requested->opponent : battleModel_->challengedOpponent;
    // When neither source names an opponent, an empty ShortPlayerInfo is used, so the model's
    // opponent can be dereferenced right below.
    battleModel_->opponent = Player::fromShortPlayerInfo(opponent ? *opponent : ShortPlayerInfo());
    battleModel_->opponent->localId = BattleModel::OPPONENT_ID;
    battleModel_->opponent->color = BattleModel::PLAYER_COLORS[BattleModel::OPPONENT_ID];

    battleModel_->battleRequestedForLoad = nullptr;
    // Has to come after clean(), which turns the per-battle listeners off.
    battleListeners_ = true;
    // Playback starts much later than this callback, after navigation and a delay, so the reply is
    // copied into the model before the screen is asked for.
    battleModel_->initialResponse = reply;
    showBattleScreen();
}

void BattleController::onUnplayableBattle(const std::string& why) {
    report(why);
    // Builds the shape of a server error, {"errors": [{"code": "battle", "message": why}]}, so
    // that an unreadable reply takes the same path as a refused one.
    handleErrors(json{{"errors", json::array({json{{"code", "battle"}, {"message", why}}})}});
}

void BattleController::showBattleScreen() {
    waitingForBattleScreen_ = true;
    // A screen change under way would drop the request: it is made once that screen is ready.
    navigationPending_ = navigationController && !navigationController->navigationEnabled();
    // Nothing is lost by returning: both flags are up, and onNavigationComplete calls this method
    // again when the other screen is done.
    if (navigationPending_) return;
    if (battleShowing())
        navigationController->reloadView(); // a battle opened from the end-of-turn window
    else
        navigate(engine::ViewClass::of<BattleScreen>());
}

void BattleController::onNavigationComplete(engine::Event&) {
    if (!waitingForBattleScreen_) return;
    // The event ended the other screen change. The zero delay lets the remaining listeners of this
    // event run before the retry; if navigation is locked again by then, showBattleScreen simply
    // goes back to waiting.
    if (navigationPending_) {
        // The navigation controller releases its lock on this same event.
        engine::Juggler::main().delayedCall(
            owner, 0, [this] { showBattleScreen(); }, "showBattleScreen");
        return;
    }
    // Another screen's completion leaves the flag up, and the wait for the battle screen goes on.
    if (!battleShowing()) return;
    // Lowered before playback is scheduled, so that a later NAVIGATION_COMPLETE on the same screen
    // doesn't start it a second time.
    waitingForBattleScreen_ = false;
    later(
        PLAYBACK_START_DELAY, [this] { preparePendingScreen(battleModel_->initialResponse); }, kPlaybackTag);
}

// Invitations ------------------------------------------------------------------------------------

void BattleController::onInviteFriendRequest(engine::Event& e) {
    std::shared_ptr<ShortPlayerInfo> invited = friendOf(e);
    if (!invited || invited->facebookId.empty()) {
        report("INVITE_FRIEND_REQUEST without a friend's social id");
        return;
    }
    if (!services_.social) return;
    socialModel_->invitedPlayerFbId = invited->facebookId;
    engine::SocialNetwork::RequestDialog dialog;
    // Without a locale controller the text key itself is used as the message.
    dialog.message = localeController ? localeController->getString("LOC_InviteText") : "LOC_InviteText";
    dialog.data = json{{"type", "invite"}}.dump();
    dialog.recipients = invited->facebookId;
    engine::Owner self(owner);
    // The id goes with its own dialog, even when another invitation was opened meanwhile.
    std::string facebookId = invited->facebookId;
    services_.social->openRequestDialog(
        dialog, [this, self, facebookId](engine::SocialNetwork::DialogResult result) {
            // Only a finished dialog is logged; any other result ends here without a trace.
            if (self.expired() || result != engine::SocialNetwork::DialogResult::Finished) return;
            // The reply is ignored on purpose by the empty callback, which captures nothing and so
            // needs no guard.
            commController_->api.base.logInvite(facebookId, [](const json&) {});
        });
}

// Leaving a battle -------------------------------------------------------------------------------

void BattleController::sendTurnRequestThen(std::function<void()> then) {
    std::shared_ptr<ShortGameInfo> battle = battleModel_->currentBattle;
    std::string facebookId;
    if (battle && battle->opponent) facebookId = battle->opponent->facebookId;
    // A battle started from the category screen has no list opponent, so the id is then taken from
    // the player built for the battle.
    if (facebookId.empty() && battleModel_->opponent) facebookId = battleModel_->opponent->facebookId;
    // The reminder is optional, but leaving the turn is not: without a social controller the next
    // step runs at once.
    if (!socialController_) {
        then();
        return;
    }
    engine::Owner self(owner);
    socialController_->sendTurnRequest(facebookId, battle, [self, then = std::move(then)] {
        if (!self.expired()) then();
    });
}

void BattleController::onGotoNextBattleRequest(engine::Event&) {
    sendTurnRequestThen([this] {
        // Read after the turn request is done, not when the button was pressed, so a list that
        // arrived in between is taken into account.
        if (battleModel_->autoLoadBattle) {
            openBattle(battleModel_->autoLoadBattle);
        } else {
            report("the next battle was asked for, but the battles list has none");
            navigate(engine::ViewClass::of<HomeScreen>());
        }
    });
}

void BattleController::onEndturnRandomOppReq(engine::Event&) {
    sendTurnRequestThen([this] { navigate(engine::ViewClass::of<BattleLobbyScreen>()); });
}

void BattleController::onBattleEnd(engine::Event&) {
    navigate(engine::ViewClass::of<HomeScreen>());
}

void BattleController::onQuitBattleRequest(engine::Event&) {
    // Must come before the delayed call: clean() cancels all of this controller's delayed calls
    // and would otherwise cancel the way to the lobby as well.
    clean();
    engine::Juggler::main().delayedCall(
        owner, QUIT_LOBBY_DELAY, [this] { navigate(engine::ViewClass::of<BattleLobbyScreen>()); },
        "quitToLobby");
}

void BattleController::onNavigateFromView(engine::Event& e) {
    auto* navigation = dynamic_cast<NavigationEvent*>(&e);
    if (!navigation) return;
    if (navigation->viewClass().is<BattleScreen>()) clean();
    // Leaving the category screen closes the choice, so a CATEGORY_SELECTED that arrives later is
    // ignored.
    if (navigation->viewClass().is<CategorySelectScreen>()) waitingForCategory_ = false;
}

// waitingForCategory_ is left alone on purpose. For a rematch from the end window,
// onCategoriesLoaded raises it before navigating, and leaving the battle screen then runs this
// method; lowering the flag here would make the new category screen ignore the player's choice.
void BattleController::clean() {
    battleListeners_ = false;
    waitingForBattleScreen_ = false;
    navigationPending_ = false;
    summaryRunning_ = false;
    waitingForTutorial_ = false;
    answerPending_ = false;
    targetChoiceOpen_ = false;
    armyBoosterSent_ = false;
    waitingForRecruitAnswer_ = false;
    ++battleGeneration_; // replies still on their way for this battle are dropped
    // Cancels by owner, whatever the tag. A step that should survive has to be scheduled after
    // clean().
    engine::Juggler::main().cancelDelayedCalls(owner);
}

void BattleController::onErrorDismissed(engine::Event*) {
    // Owned like the battle's own steps, so a clean() within these 0.2 s cancels it.
    engine::Juggler::main().delayedCall(
        owner, ERROR_HOME_DELAY, [this] { navigate(engine::ViewClass::of<HomeScreen>()); },
        "onErrorDismissed");
}

// Helpers ----------------------------------------------------------------------------------------

void BattleController::navigate(const engine::ViewClass& screen) {
    // Without a dispatcher the request is dropped silently.
    if (!dispatcher) return;
    NavigationEvent event(NavigationEvent::NAVIGATE_TO_VIEW, false, screen);
    dispatcher->dispatchEvent(event);
}

void BattleController::dispatchType(const char* type) {
    if (dispatcher) dispatcher->dispatchEventWith(type);
}

void BattleController::later(double seconds, std::function<void()> step, const char* tag) {
    // Scheduling under `owner` is what lets clean() find the step, so battle steps should go
    // through here or name the same owner.
    engine::Juggler::main().delayedCall(owner, seconds, std::move(step), tag);
}

void BattleController::dispatchAt(double seconds, const char* type, std::any data) {
    // The event and its data are made now, not when it is sent: a later change to the source of
    // `data` doesn't show in it unless the data is itself a pointer. Shared ownership keeps the
    // event alive until then.
    dispatchLater(seconds, std::make_shared<MainGameEvent>(type, false, std::move(data)));
}

void BattleController::dispatchNow(const char* type, std::any data) {
    MainGameEvent event(type, false, std::move(data));
    delayedEventDispatch(event);
}

} // namespace game
