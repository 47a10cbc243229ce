/*
 * Turns social events from the dispatcher into calls on the server API, changes to SocialModel and
 * dialogs of the social network. A notifications reply fills the model's two lists and may
 * schedule the notification window; answering an entry takes it out of its list first, then tells
 * the server and ignores the reply. The friend selector gets lists built from BattleModel,
 * narrowed to friends who can be asked for a life. Dialog answers arrive later through callbacks
 * that test alive_ before touching the controller. inject must run before any handler, since the
 * handlers use the model pointers without a null check.
 */
#include "game/controllers/SocialController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/kit/ListCollection.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/data/Notification.hpp"
#include "game/data/Request.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/events/SocialEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortGameInfo.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

namespace game {
namespace {

using json = nlohmann::json;

constexpr const char* kCooldownTag = "notifCooldown";

void report(const std::string& message) {
    engine::reportError("social", message);
}

// Passed where the reply changes nothing: the callers have already updated their own state when
// the call goes out.
void ignoreReply(const json&) {}

// Builds the recipients text of a dialog: {"12", "34"} gives "12,34" and an empty list gives "".
// The comma depends on the text so far being non-empty, so an empty id at the front adds nothing.
std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

} // namespace

// The social network is held as a plain pointer and not owned, so it must outlive its use here. A
// null one is tested for before a dialog is opened.
void SocialController::setServices(Services services) {
    services_ = std::move(services);
}

// The pointers are fetched before the handlers are registered, because a handler that ran earlier
// would dereference null.
void SocialController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController_ = &c.get<CommController>();
    userModel_ = &c.get<UserModel>();
    battleModel_ = &c.get<BattleModel>();
    socialModel_ = &c.get<SocialModel>();
    c.handle(this, NavigationEvent::NAVIGATE_TO_VIEW, &SocialController::onNavigation);
    c.handle(this, MainGameEvent::USER_MODEL_UPDATED, &SocialController::onUserModelUpdated);
    // One handler serves the three types and tells them apart by the event's type.
    for (const char* type :
         {SocialEvent::REQUEST_ACCEPT, SocialEvent::REQUEST_CANCEL, SocialEvent::REQUEST_ACCEPT_ALL})
        c.handle(this, type, &SocialController::onRequestCancelOrAccept);
    for (const char* type : {SocialEvent::READ_NOTIF, SocialEvent::READ_ALL_NOTIF})
        c.handle(this, type, &SocialController::onNotificationRead);
    c.handle(this, MainGameEvent::REQUEST_CONQUEST_LIVES, &SocialController::onLivesRequested);
    c.handle(this, MainGameEvent::APPLY_REQUEST_FRIEND_FILTER, &SocialController::onRequestFriendFilter);
    c.handle(this, MainGameEvent::APPLY_REQUEST_NAME_FILTER, &SocialController::onRequestNameFilter);
    c.handle(this, MainGameEvent::SELECT_ALL_FRIENDS_FOR_REQUEST, &SocialController::onSelectAllFriends);
    c.handle(this, MainGameEvent::SEND_MULTIPLE_LIVES_REQUEST, &SocialController::onSendLivesRequest);
    c.handle(this, MainGameEvent::SEND_SINGLE_LIVES_REQUEST, &SocialController::onSendSingleLivesReq);
    c.handle(this, SocialEvent::POKE_OPPONENT, &SocialController::onPokeRequest);
}

// Without a game model the player counts as signed out.
bool SocialController::signedIn() const {
    return gameModel && gameModel->loggedInFacebook;
}

// Without a navigation controller the answer is false: a reply is then still stored, but no window
// is scheduled.
bool SocialController::homeShowing() const {
    if (!navigationController) return false;
    const engine::ViewClass& current = navigationController->currentView();
    return current.is<PhoneHomeScreen>() || current.is<WebHomeScreen>();
}

// Notifications -----------------------------------------------------------------------------------

void SocialController::onNavigation(engine::Event& e) {
    auto* navigation = dynamic_cast<NavigationEvent*>(&e);
    // The class tested here is the one the event asks for, not the view now showing, so
    // homeShowing is not consulted.
    if (!navigation || !navigation->viewClass().is<HomeScreen>()) return;
    // initLoad turns true with the first usable reply, so navigation stops loading after that.
    // Later refreshes come from onUserModelUpdated.
    if (!socialModel_->initLoad && signedIn() && userModel_->localPlayer->hasNotifications)
        loadNotifications();
}

// Unlike navigation this ignores initLoad, so it can load again and again, but not during a
// cooldown. The view must already be a home screen.
void SocialController::onUserModelUpdated(engine::Event&) {
    if (signedIn() && homeShowing() && userModel_->localPlayer->hasNotifications &&
        !socialModel_->notifCooldown)
        loadNotifications();
}

// The reply may come after the controller is gone. The weak pointer expires with alive_, and
// testing it first keeps the callback from using a dangling this.
void SocialController::loadNotifications() {
    std::weak_ptr<char> alive = alive_;
    commController_->api.base.getNotifications([this, alive](const json& reply) {
        if (!alive.expired()) onNotificationsReceived(reply);
    });
}

void SocialController::onNotificationsReceived(const json& reply) {
    // A failed load is tried again on a later visit; the player is not told.
    const json* errors = JsonRead::member(reply, "errors");
    // An empty errors array, or a value that is not an array, does not count as a failure and goes
    // on to the data check.
    if (errors && errors->is_array() && !errors->empty()) return;
    const json* data = JsonRead::member(reply, "data");
    if (!data || !data->is_object()) {
        report("a notifications reply without data");
        return;
    }
    // Set only once the reply has proved usable; the early returns above leave it unchanged, so a
    // failed first load does not end loading by navigation.
    socialModel_->initLoad = true;
    // value() throws on anything but an object, which the check above rules out. A missing key
    // hands the model a null json.
    socialModel_->setNotifications(data->value("notifications", json()));
    socialModel_->setRequests(data->value("requests", json()));
    // The lists are stored by now, so leaving here skips the window and not the data.
    if (!homeShowing() || socialModel_->notifCooldown) return;
    // Two empty lists return before the cooldown starts, so a later reply with entries can open
    // the window at once.
    if (socialModel_->notifications->empty() && socialModel_->requests->empty()) return;
    dispatchLater(SHOW_NOTIFICATIONS_DELAY,
                  std::make_shared<MainGameEvent>(MainGameEvent::SHOW_NOTIFICATION_WINDOW));
    // Set when the window is scheduled rather than when it opens, so a second reply within the 0.7
    // s delay does not schedule another.
    socialModel_->notifCooldown = true;
    // The delayed call captures the model instead of this, as the flag is all it touches.
    SocialModel* model = socialModel_;
    engine::Juggler::main().delayedCall(
        owner, SocialModel::NOTIF_COOLDOWN, [model] { model->notifCooldown = false; }, kCooldownTag);
}

// Accepts or cancels requests. The ids are gathered into one list so that a single request and a
// whole list take the same path to the server.
void SocialController::onRequestCancelOrAccept(engine::Event& e) {
    auto* event = dynamic_cast<SocialEvent*>(&e);
    std::vector<std::string> ids;
    // True for REQUEST_ACCEPT and REQUEST_ACCEPT_ALL alike; there is no type here that cancels the
    // whole list.
    bool accept = e.type() != SocialEvent::REQUEST_CANCEL;
    if (e.type() == SocialEvent::REQUEST_ACCEPT_ALL) {
        // The ids must be copied out before removeAll, which empties the list they are read from.
        for (const engine::ListItem& item : socialModel_->requests->items())
            if (auto request = item.as<Request>()) ids.push_back(request->id);
        socialModel_->requests->removeAll();
    } else if (event && event->request) {
        socialModel_->requests->removeItem(engine::ListItem(event->request));
        ids.push_back(event->request->id);
    } else {
        report(e.type() + " without a request");
        return;
    }
    if (accept)
        commController_->api.base.acceptRequests(ids, ignoreReply);
    else
        commController_->api.base.cancelRequests(ids, ignoreReply);
    checkIfAllDone();
}

// Follows the same course as the requests: ids first, then removal, then the call. READ_ALL_NOTIF
// needs no notification in the event, while the single case reports its absence and changes
// nothing.
void SocialController::onNotificationRead(engine::Event& e) {
    auto* event = dynamic_cast<SocialEvent*>(&e);
    std::vector<std::string> ids;
    if (e.type() == SocialEvent::READ_ALL_NOTIF) {
        for (const engine::ListItem& item : socialModel_->notifications->items())
            if (auto notification = item.as<Notification>()) ids.push_back(notification->id);
        socialModel_->notifications->removeAll();
    } else if (event && event->notification) {
        socialModel_->notifications->removeItem(engine::ListItem(event->notification));
        ids.push_back(event->notification->id);
    } else {
        report(e.type() + " without a notification");
        return;
    }
    commController_->api.base.readNotifications(ids, ignoreReply);
    checkIfAllDone();
}

// Runs after each handler has removed its entries. With one request and no notifications left,
// answering that request empties both lists and closes the window; with one notification remaining
// it stays open.
void SocialController::checkIfAllDone() {
    if (socialModel_->requests->empty() && socialModel_->notifications->empty() && dispatcher)
        dispatcher->dispatchEventWith(MainGameEvent::CLOSE_NOTIFICATION_WIN);
}

// The friend selector -----------------------------------------------------------------------------

std::shared_ptr<engine::ListCollection>
SocialController::getCurrentFilterFriends(const std::string& name) const {
    // The tab flag picks the source list and BattleModel applies the name. The loop then keeps
    // entries whose canRequestLife is set: of three matching friends with one not askable, two are
    // returned. An empty name is what callers pass for no name filter.
    std::shared_ptr<engine::ListCollection> friends =
        allFriendsFilter ? battleModel_->getFriends(name, true) : battleModel_->getGameFriends(name, true);
    std::vector<engine::ListItem> askable;
    for (const engine::ListItem& item : friends->items())
        if (auto info = item.as<ShortPlayerInfo>(); info && info->canRequestLife) askable.push_back(item);
    return std::make_shared<engine::ListCollection>(std::move(askable));
}

// The event lives on the stack, so a listener must not keep a reference to it. The list travels as
// a shared pointer and can be kept.
void SocialController::dispatchFriends(const char* type, std::shared_ptr<engine::ListCollection> friends) {
    if (!dispatcher) return;
    MainGameEvent event(type, false, std::move(friends));
    dispatcher->dispatchEvent(event);
}

// Until the friends are loaded the request is dropped, and the selector does not open later by
// itself.
void SocialController::onLivesRequested(engine::Event&) {
    if (battleModel_->friendsLoaded)
        dispatchFriends(MainGameEvent::SHOW_FRIEND_SELECTOR, getCurrentFilterFriends(""));
}

void SocialController::onRequestFriendFilter(engine::Event& e) {
    const bool* all = e.dataAs<bool>();
    // Only an explicit false chooses the friends who play the game; true or a missing value
    // chooses all friends.
    allFriendsFilter = !(all && !*all);
    // Passing an empty name means that changing the tab also drops the name typed before.
    dispatchFriends(MainGameEvent::UPDATE_FRIEND_SELECTOR, getCurrentFilterFriends(""));
}

// The tab flag stays as it was, so the name narrows the current tab. A missing name works as an
// empty one.
void SocialController::onRequestNameFilter(engine::Event& e) {
    const std::string* name = e.dataAs<std::string>();
    dispatchFriends(MainGameEvent::UPDATE_FRIEND_SELECTOR, getCurrentFilterFriends(name ? *name : ""));
}

// Works on the tab without a name filter, so askable friends outside a typed name are marked too,
// and the list sent back is the whole tab. A missing value clears the selection.
void SocialController::onSelectAllFriends(engine::Event& e) {
    const bool* selected = e.dataAs<bool>();
    std::shared_ptr<engine::ListCollection> friends = getCurrentFilterFriends("");
    for (const engine::ListItem& item : friends->items())
        if (auto info = item.as<ShortPlayerInfo>()) info->selected = selected && *selected;
    dispatchFriends(MainGameEvent::UPDATE_FRIEND_SELECTOR, friends);
}

void SocialController::onSendLivesRequest(engine::Event& e) {
    const auto* list = e.dataAs<std::shared_ptr<engine::ListCollection>>();
    // Both the payload and the pointer inside it can be null, so both are tested.
    if (!list || !*list) {
        report("SEND_MULTIPLE_LIVES_REQUEST without a list of friends");
        return;
    }
    std::vector<std::string> ids;
    for (const engine::ListItem& item : (*list)->items()) {
        auto info = item.as<ShortPlayerInfo>();
        if (!info || !info->selected) continue;
        ids.push_back(info->facebookId);
        // getCurrentFilterFriends tests this flag, so clearing it is what takes a friend out of
        // the askable ones.
        info->canRequestLife = false;
    }
    if (!ids.empty()) sendLivesRequest(ids);
}

void SocialController::onSendSingleLivesReq(engine::Event& e) {
    const std::string* id = e.dataAs<std::string>();
    // A missing or empty id is dropped without a report, and the dialog does not open.
    if (id && !id->empty()) sendLivesRequest({*id});
}

void SocialController::sendLivesRequest(const std::vector<std::string>& facebookIds) {
    if (facebookIds.empty() || !services_.social) return;
    engine::SocialNetwork::RequestDialog dialog;
    dialog.message = localized("LOC_AskforLivesMessage");
    dialog.title = "";
    // Each inner pair starts with a string, so the outer braces build a JSON object and not an
    // array.
    dialog.data = json{{"type", "askfor"}, {"object_id", services_.livesObjectId}}.dump();
    dialog.recipients = joined(facebookIds);
    std::weak_ptr<char> alive = alive_;
    // The ids are captured by copy, because the caller's list may be gone when the dialog answers.
    // The server is told only of a finished dialog; any other result ends here.
    services_.social->openRequestDialog(
        dialog, [this, alive, facebookIds](engine::SocialNetwork::DialogResult r) {
            if (alive.expired() || r != engine::SocialNetwork::DialogResult::Finished) return;
            commController_->api.base.logLivesRequest(facebookIds, ignoreReply);
        });
}

// The turn reminder -------------------------------------------------------------------------------

void SocialController::onPokeRequest(engine::Event& e) {
    auto* event = dynamic_cast<SocialEvent*>(&e);
    if (!event || !event->game) {
        report("POKE_OPPONENT without a battle");
        return;
    }
    // A battle without an opponent gives an empty id, which sendTurnRequest completes as failed
    // without opening a dialog.
    std::string id = event->game->opponent ? event->game->opponent->facebookId : std::string();
    sendTurnRequest(id, event->game, [] {});
}

void SocialController::sendTurnRequest(const std::string& facebookId,
                                       const std::shared_ptr<ShortGameInfo>& battle,
                                       std::function<void()> endturnReqCallback) {
    // A reminder still open is replaced: its dialog's answer will find no reminder of its own.
    std::uint64_t serial = ++turnSerial_;
    // Stored before the checks below, because onTurnDialog acts only on a stored reminder with a
    // matching serial. If reminder 1 is open and reminder 2 arrives, the answer for 1 finds serial
    // 2 and is ignored. The id 0 of a null battle is not sent, as that case ends as failed.
    turnRequest_ = TurnRequest{serial, battle ? battle->id : 0, std::move(endturnReqCallback)};
    if (!battle || !battle->canPoke || facebookId.empty() || !services_.social) {
        // Failing through the dialog's own path keeps the clean-up and the callback in one place.
        // The callback therefore runs before sendTurnRequest returns.
        onTurnDialog(serial, engine::SocialNetwork::DialogResult::Failed);
        return;
    }
    // Cleared before the dialog opens, so another call for this battle fails the check above
    // instead of opening a second dialog.
    battle->canPoke = false;
    engine::SocialNetwork::RequestDialog dialog;
    dialog.message = localized("LOC_EndTurnPrompt");
    dialog.data = json{{"type", "turn"}}.dump();
    dialog.recipients = facebookId;
    dialog.actionType = "turn";
    dialog.frictionless = true;
    std::weak_ptr<char> alive = alive_;
    services_.social->openRequestDialog(dialog, [this, alive, serial](engine::SocialNetwork::DialogResult r) {
        if (!alive.expired()) onTurnDialog(serial, r);
    });
}

void SocialController::onTurnDialog(std::uint64_t serial, engine::SocialNetwork::DialogResult result) {
    if (!turnRequest_ || turnRequest_->serial != serial) return; // replaced by a newer reminder
    // Moved out and reset before the callback runs: the callback may start a new reminder, which a
    // later reset would wipe out, and turnRequestPending is already false for it.
    TurnRequest request = std::move(*turnRequest_);
    turnRequest_.reset();
    if (result == engine::SocialNetwork::DialogResult::Finished)
        commController_->api.battle.pokeNotify(request.battleId, ignoreReply);
    // Runs whatever the result was. An empty std::function would throw when called, hence the
    // test.
    if (request.callback) request.callback();
}

// Without a locale controller the text's id itself is shown.
std::string SocialController::localized(const std::string& id) const {
    return localeController ? localeController->getString(id) : id;
}

} // namespace game
