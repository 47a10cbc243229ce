/*
 * Runs the player's session with the game server. Start-up moves through the stages Status,
 * Config, UserInfo and Done, kept in startup_, each begun by the reply to the one before. A forced
 * logout replaces the session with a new guest account, with growing pauses between attempts. When
 * the connection fails, the no-network window opens, and closing it resumes whatever was
 * interrupted. The social login and the conquest socket build on the same session: the first ends
 * in a new users/info request, the second sends session_ once connected.
 */
#include "game/controllers/CommController.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/net/Network.hpp"
#include "engine/wiring/Container.hpp"
#include "game/GameMain.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/ErrorController.hpp"
#include "game/controllers/LocalDataController.hpp"
#include "game/controllers/LocaleController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/controllers/WindowController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/SocialModel.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/screens/HomeScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"
#include "game/views/windows/AlertWindow.hpp"
#include "game/views/windows/NoNetWindow.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;

// Delayed calls are registered under owner and one of these tags, so each kind can be cancelled
// without touching the others.
constexpr const char* kSendConfigTag = "sendConfig";
constexpr const char* kConnectFailTag = "connectFail";
constexpr const char* kGuestTag = "guest";

engine::Juggler& juggler() {
    return engine::Juggler::main();
}

void report(const std::string& message) {
    engine::reportError("session", message);
}

} // namespace

// One call of connectSocket: its socket and whether its connect-fail step has run.
struct CommController::SocketAttempt {
    std::weak_ptr<CommunicatorSocket> socket;
    bool failed = false;
};

// Members are initialised in the order the class declares them, whatever the order here.
// ownNetwork_ has to come before api, which may refer to it; api before config_, because it reads
// config before that is moved from; and baseUrl_ after config_, from which it reads.
CommController::CommController(engine::Network* network, Config config)
    : ownNetwork_(network ? nullptr : std::make_unique<engine::Network>()),
      api(network ? *network : *ownNetwork_,
          Api::Options{config.systemName, config.connectTimeout, config.totalTimeout, config.report}),
      conquestApi(api.quiz), config_(std::move(config)), baseUrl_(config_.serverUrl) {}

CommController::~CommController() = default;

void CommController::setHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
}

void CommController::inject(engine::Container& c) {
    BaseController::inject(c);
    userModel_ = &c.get<UserModel>();
    analyticsController_ = &c.get<AnalyticsController>();
    // The battle and social models are optional; onGuestCreated tests both pointers before using
    // them.
    battleModel_ = c.has<BattleModel>() ? &c.get<BattleModel>() : nullptr;
    socialModel_ = c.has<SocialModel>() ? &c.get<SocialModel>() : nullptr;
}

// Start-up --------------------------------------------------------------------------------------

void CommController::postConstruct() {
    // Set before the request, because onStatusOk ignores an answer that comes in any other stage.
    startup_ = Startup::Status;
    api.httpConnect(
        baseUrl_, [this] { onStatusOk(); }, [this] { onStatusRefused(); });
    // Dereferenced without a check, so the connection call above has to come first.
    CommunicatorHttp& http = *api.http();
    http.onSendFail([this] { onSendFail(); });
    http.onStart([this] { onHttpCommStarted(); });
    http.onFullComplete([this] { onHttpAllComplete(); });
    http.onLogout([this] { onForcedLogout(); });
    // A change of language is reported to the game server before the new texts load.
    localeController->setCountryReporter([this](const std::string& country, HandlerBase::Callback callback) {
        api.base.setCountry(country, std::move(callback));
    });
}

void CommController::onStatusOk() {
    // After a retry two status requests may both be answered; only the first "OK" moves start-up
    // on.
    if (startup_ != Startup::Status) return;
    gameModel->httpConnected = true;
    startup_ = Startup::Config;
    sendConfig();
}

void CommController::onStatusRefused() {
    report("server/status did not answer \"OK\"");
    // The stage stays Status, so closing the window makes retryStartup ask for the status again.
    showNoNetWindow();
}

void CommController::sendConfig() {
    // Sends the last loaded locale along, or no value when none is stored.
    api.base.getConfig([this](const json& reply) { onConfig(reply); }, storedValue("lastLoadedLocale"));
}

void CommController::onConfig(const json& reply) {
    if (configLoadedOnce_) return; // a late answer to an earlier attempt
    const json* data = JsonRead::member(reply, "data");
    // handleErrors sees the reply first. A fatal error, or a reply without a data object, counts
    // as a failed attempt.
    bool failed = handleErrors(reply) == C_Error::FATAL;
    if (!failed && (!data || !data->is_object())) {
        report("server/config answered without a data object");
        failed = true;
    }
    if (failed) {
        // Counted down before the test: from a count of 3, the first two failures each schedule
        // another request and the third shows the window. The stage stays Config, so closing the
        // window starts over with a full count.
        if (--cfgRetryCount_ > 0)
            juggler().delayedCall(
                owner, CFG_RETRY_DELAY, [this] { sendConfig(); }, kSendConfigTag);
        else
            showNoNetWindow();
        return;
    }
    configLoadedOnce_ = true;

    if (const json* prices = JsonRead::member(*data, "boosterPrices");
        prices && hooks_.setBattleBoosterPrices)
        hooks_.setBattleBoosterPrices(*prices);
    // The model takes in the config before its countries are handed to the locale controller and
    // before listeners hear of the event, so they find the new values.
    gameModel->setConfig(reply);
    gameModel->configLoaded = true;
    localeController->setSupportedLocales(gameModel->countries);
    dispatch(MainGameEvent::SERVER_CONFIG_LOADED);
    // Resumes the session saved by an earlier run. It has to be set before updateUserInfo so that
    // the request goes out under it; session_ follows only when a reply names the session.
    if (std::optional<std::string> stored = storedValue(SESSION_KEY)) api.base.setSession(*stored);
    startup_ = Startup::UserInfo;
    updateUserInfo();
}

void CommController::updateUserInfo() {
    api.base.info([this](const json& reply) { onUserInfo(reply); });
}

// Takes over the player and session from a reply, whether to users/info or to the creation of a
// guest. Returns true only when the reply names a session; callers use this to judge whether the
// session works.
bool CommController::applyUserInfo(const json& reply) {
    const json* data = JsonRead::member(reply, "data");
    userModel_->update(data ? *data : json(nullptr));
    std::string session = JsonRead::text(*JsonRead::member(*data, "user"), "sessionId", "users/info user");
    if (session.empty()) {
        report("a user reply names no session; the session stays as it was");
        // The session in use and the stored one are both left untouched.
        return false;
    }
    api.base.setSession(session);
    // The session is kept in three places: api.base for HTTP requests, session_ for the conquest
    // socket, and local storage for the next start.
    session_ = session;
    ErrorController::addSecret(session);
    localDataController->saveValue(SESSION_KEY, session);
    return true;
}

void CommController::onUserInfo(const json& reply) {
    // With the count back at zero, the next logout asks for a guest at once instead of pausing.
    if (applyUserInfo(reply)) guestAttempts_ = 0; // the session works
    if (startup_ == Startup::UserInfo) startup_ = Startup::Done;

    const Player& player = *userModel_->localPlayer;
    if (!player.facebookId.empty()) {
        // users/info is asked for repeatedly; the flag makes the login steps and the event happen
        // once, until onGuestCreated clears it.
        if (!gameModel->loggedInFacebook) {
            listenForSocialLogout(true);
            localeController->loadLocalization(player.country);
            gameModel->loggedInFacebook = true;
            gameModel->loggedInAsGuest = false;
            dispatch(MainGameEvent::LOGGED_IN_FACEBOOK);
        }
        // Restores the device's social session.
        engine::SocialNetwork* social = config_.social;
        // An empty permission list, unlike facebookLogin, which asks for SOCIAL_PERMISSIONS.
        if (social && social->isSupported() && !social->hasAuthenticatedUser()) social->login({});
    } else {
        localeController->loadLocalization(player.country);
    }
}

// Logout and the guest account -------------------------------------------------------------------

void CommController::onForcedLogout() {
    // Before the assets are loaded, a player not logged in through the social network is switched
    // to a guest without a message.
    if (!gameModel->loggedInFacebook && !gameModel->assetsLoaded) {
        logout();
        return;
    }
    // The server may refuse several requests in a row; while the message is open, further notices
    // are ignored.
    if (logoutWin_) return;
    logoutWin_ = showWindow({WindowRequest::Kind::Alert, "LOC_Logout", true});
    if (!logoutWin_) {
        // No window means no fade-out event to wait for, so the logout goes ahead at once.
        logout();
        return;
    }
    logoutFadeOut_ =
        logoutWin_->addEventListener(BaseWindow::WINDOW_FADEOUT_COMPLETE, [this](engine::Event&) {
            // Released first, so that a later forced logout can show its message again.
            logoutWin_.reset();
            logout();
        });
}

// Drops the session and gets a guest account in its place: at once for the first attempt, after a
// pause for later ones, and not at all once GUEST_ATTEMPTS have been made without a working
// session.
void CommController::logout() {
    listenForSocialLogout(false);
    api.base.setSession("");
    // A guest request still waiting for its pause is replaced, so that two logouts do not lead to
    // two guests.
    juggler().cancelDelayedCalls(owner, kGuestTag);
    if (guestAttempts_ >= GUEST_ATTEMPTS) {
        report("no guest account gave a working session after " + std::to_string(guestAttempts_) +
               " attempts");
        // Tells onNoNetWindowClosed that the guest attempts have to start again from zero.
        guestGaveUp_ = true;
        showNoNetWindow();
        return;
    }
    if (guestAttempts_ == 0) {
        requestGuest();
        return;
    }
    double delay = GUEST_RETRY_FIRST_DELAY;
    // Doubles once for each attempt after the first: with a first delay of d, the pause is d after
    // one attempt, 2d after two and 4d after three. The loop stops at the maximum, and the min
    // below trims a last doubling that overshoots it.
    for (int i = 1; i < guestAttempts_ && delay < GUEST_RETRY_MAX_DELAY; ++i) delay *= 2;
    juggler().delayedCall(
        owner, std::min(delay, GUEST_RETRY_MAX_DELAY), [this] { requestGuest(); }, kGuestTag);
}

void CommController::requestGuest() {
    // Counted when sent, not when answered, so attempts that bring no reply also use up the limit.
    ++guestAttempts_;
    std::string deviceId = analyticsController_ ? analyticsController_->deviceId() : std::string();
    api.base.createGuest([this](const json& reply) { onGuestCreated(reply); }, json{{"deviceId", deviceId}});
}

void CommController::onGuestCreated(const json& reply) {
    engine::SocialNetwork* social = config_.social;
    // Ends the device's social login too, since the player is now a guest.
    if (social && social->isSupported()) social->logout();
    gameModel->loggedInAsGuest = true;
    gameModel->loggedInFacebook = false;
    // The previous account's friends and notifications are not the guest's.
    if (battleModel_) battleModel_->clearFriends();
    if (socialModel_) socialModel_->clear();
    // The result is not used: guestAttempts_ is reset only when users/info, requested below,
    // answers with a session. A guest whose session is refused straight away therefore still
    // counts towards the limit.
    applyUserInfo(reply);
    // The guest may have been created while start-up was waiting for users/info; its reply
    // completes that stage.
    if (startup_ == Startup::UserInfo) startup_ = Startup::Done;
    // A guest gets the texts of the detected country first; the users/info reply then loads those
    // of the player's country.
    localeController->loadLocalization(gameModel->guestCountryDetected);
    updateUserInfo();

    // Until the assets are loaded there is no screen to refresh.
    if (!gameModel->assetsLoaded) return;
    const engine::ViewClass& current = navigationController->currentView();
    if (current.is<PhoneHomeScreen>() || current.is<WebHomeScreen>()) navigationController->reloadView();
    navigateHome();
}

void CommController::onFacebookLogoutReq(engine::Event&) {
    // Whatever the reply holds, the player becomes a new guest.
    api.base.facebookLogout([this](const json&) { onForcedLogout(); });
}

void CommController::listenForSocialLogout(bool on) {
    if (!on) {
        socialLogout_.reset();
    } else if (!socialLogout_.connected() && dispatcher) {
        socialLogout_ = dispatcher->addEventListener(MainGameEvent::FACEBOOK_LOGOUT_REQ,
                                                     [this](engine::Event& e) { onFacebookLogoutReq(e); });
    }
}

// No network --------------------------------------------------------------------------------------

void CommController::onSendFail() {
    showNoNetWindow();
}

void CommController::showNoNetWindow() {
    // One window at a time, however many requests fail while it is open.
    if (noNetWindow_) return;
    std::string text = localized("LOC_NoConnection");
    // The lookup gives an empty text when there is no locale controller, so a built-in text stands
    // in. Either way the text is final, and the window is told not to localize it.
    if (text.empty()) text = NO_CONNECTION_TEXT;
    noNetWindow_ = showWindow({WindowRequest::Kind::NoNet, text, false});
    if (!noNetWindow_) return;
    noNetFadeOut_ = noNetWindow_->addEventListener(BaseWindow::WINDOW_FADEOUT_COMPLETE,
                                                   [this](engine::Event&) { onNoNetWindowClosed(); });
}

void CommController::onNoNetWindowClosed() {
    // Released before the retries, so that a retry that fails can open a new window.
    noNetWindow_.reset();
    if (guestGaveUp_) {
        // Retry: the guest account is asked for again, from the start of its pauses.
        guestGaveUp_ = false;
        guestAttempts_ = 0;
        // With start-up done, logout asks for a guest right away, since the count is zero again.
        // In an earlier stage, retryStartup below repeats that stage instead.
        if (startup_ == Startup::Done) logout();
    }
    if (startup_ != Startup::Done) retryStartup();
    if (gameModel->assetsLoaded) navigateHome();
}

// Repeats the request of the stage where start-up stopped; stages already completed are not run
// again.
void CommController::retryStartup() {
    switch (startup_) {
    case Startup::Status:
        // Only the status is asked for again; the connection and the handlers attached in
        // postConstruct stay in place.
        api.checkStatus([this] { onStatusOk(); }, [this] { onStatusRefused(); });
        break;
    case Startup::Config:
        // A config retry may still be waiting for its delay; cancelling it avoids a second request
        // beside this one.
        juggler().cancelDelayedCalls(owner, kSendConfigTag);
        cfgRetryCount_ = CFG_RETRY_COUNT_START;
        sendConfig();
        break;
    case Startup::UserInfo:
        updateUserInfo();
        break;
    case Startup::Done:
        break;
    }
}

// Social network ----------------------------------------------------------------------------------

void CommController::facebookLogin() {
    engine::SocialNetwork* social = config_.social;
    if (!social || !social->isSupported()) return;
    social->init(config_.facebookAppId);
    std::weak_ptr<char> alive = alive_;
    // Set before login is called, so its outcome finds them in place. The alive check drops an
    // answer that comes after the controller is gone.
    social->setLoginHandlers(
        [this, alive] {
            if (!alive.expired()) onSocialLoggedIn();
        },
        [this, alive](const std::string&) {
            if (!alive.expired()) showWindow({WindowRequest::Kind::Alert, "LOC_FacebookLoginFail", true});
        });
    if (!social->hasAuthenticatedUser())
        social->login(std::vector<std::string>(std::begin(SOCIAL_PERMISSIONS), std::end(SOCIAL_PERMISSIONS)));
}

void CommController::onSocialLoggedIn() {
    std::weak_ptr<char> alive = alive_;
    config_.social->requestOwnProfile([this, alive](const engine::SocialNetwork::ProfileResult& result) {
        if (!alive.expired()) onSocialProfile(result);
    });
}

void CommController::onSocialProfile(const engine::SocialNetwork::ProfileResult& result) {
    // An entry with an empty id is refused as well, because the id is what identifies the player
    // to the game server.
    if (!result.ok || result.entries.empty() || result.entries.front().id.empty()) {
        report("the social network gave no profile: " + result.error);
        showWindow({WindowRequest::Kind::Alert, "LOC_FacebookLoginFail", true});
        return;
    }
    json params{{"facebook_id", result.entries.front().id},
                {"facebook_token", config_.social->accessToken()}};
    ErrorController::addSecret(config_.social->accessToken());
    ErrorController::addSecret(GameMain::PUSH_NOTIF_TOKEN);
    // The push token is sent only when there is one, while deviceId is always sent, even if empty.
    if (!GameMain::PUSH_NOTIF_TOKEN.empty()) params["notification_token"] = GameMain::PUSH_NOTIF_TOKEN;
    params["deviceId"] = analyticsController_ ? analyticsController_->deviceId() : std::string();
    api.base.facebookLogin(params, [this](const json& reply) { onSocialLoginReply(reply); });
    userModel_->localPlayer->setFbData(params);
}

void CommController::onSocialLoginReply(const json& reply) {
    if (handleErrors(reply) == C_Error::FATAL) {
        showWindow({WindowRequest::Kind::Alert, "LOC_FBLoginErr", true});
        // The current session stays in use.
        return;
    }
    // The login itself is completed in onUserInfo: a player with a facebookId sets the flags and
    // sends LOGGED_IN_FACEBOOK.
    updateUserInfo();
}

// Conquest socket ---------------------------------------------------------------------------------

void CommController::connectSocket() {
    // A newer attempt replaces the older one, whose socket the facade discards.
    juggler().cancelDelayedCalls(owner, kConnectFailTag);
    // Shared by the timer and both socket callbacks. Comparing it with socketAttempt_ shows
    // whether a callback belongs to the current attempt or to one already replaced.
    auto attempt = std::make_shared<SocketAttempt>();
    socketAttempt_ = attempt;
    // Started before connecting, so that a successful connection can cancel it.
    juggler().delayedCall(
        owner, SOCKET_CONNECT_TIMEOUT, [this, attempt] { onConnectFail(attempt); }, kConnectFailTag);
    try {
        api.socketConnect(
            gameModel->socketServerUrl, [this, attempt] { onSocketConnect(attempt); },
            [this, attempt] { onSocketDisconnect(attempt); });
        // Held weakly, so the attempt does not keep a discarded socket alive.
        attempt->socket = api.socket();
    } catch (const std::exception& e) {
        if (errorController) errorController->handleError(e);
        // The timeout above is still pending under the same tag. Whichever call comes first
        // cancels the other, so the failure is told once.
        juggler().delayedCall(
            owner, SOCKET_THROW_DELAY, [this, attempt] { onConnectFail(attempt); }, kConnectFailTag);
    }
}

void CommController::onConnectFail(const std::shared_ptr<SocketAttempt>& attempt) {
    juggler().cancelDelayedCalls(owner, kConnectFailTag);
    if (attempt->failed || attempt != socketAttempt_) return;
    // Set before the socket is closed below: onSocketDisconnect then ignores the resulting
    // callback, and listeners hear of a failed connection rather than a disconnection.
    attempt->failed = true;
    // The attempt is given up: a socket still connecting is closed, so it cannot connect later.
    std::shared_ptr<CommunicatorSocket> socket = attempt->socket.lock();
    // Only this attempt's own socket is closed, and only if it is still the current one and not
    // yet connected.
    if (socket && socket == api.socket() && !socket->isConnected()) api.socketDisconnect();
    showWindow({WindowRequest::Kind::Alert, "Connection fail", true});
    dispatch(MainGameEvent::SOCKET_CONNECT_FAIL);
}

void CommController::onSocketConnect(const std::shared_ptr<SocketAttempt>& attempt) {
    // A connection that comes too late is closed, unless a newer attempt has already put its own
    // socket in place.
    if (attempt->failed || attempt != socketAttempt_) {
        std::shared_ptr<CommunicatorSocket> socket = attempt->socket.lock();
        if (socket && socket == api.socket()) api.socketDisconnect();
        return;
    }
    juggler().cancelDelayedCalls(owner, kConnectFailTag);
    gameModel->socketServerConnected = true;
    conquestApi.setSession(session_, [this](const json& error) { onSessionError(error); });
    // The delay leaves time for the answer to setSession: if the session is refused,
    // onSessionError cancels this event and SOCKET_SERVER_CONNECTED is never sent for that
    // connection.
    dispatchLater(SOCKET_CONNECTED_DELAY,
                  std::make_shared<MainGameEvent>(MainGameEvent::SOCKET_SERVER_CONNECTED));
}

void CommController::onSessionError(const json&) {
    cancelDelayedEvents();
    // Already localized, so the window takes the text as it is.
    showWindow({WindowRequest::Kind::Alert, localized("LOC_SetSessErr"), false});
}

void CommController::onSocketDisconnect(const std::shared_ptr<SocketAttempt>& attempt) {
    if (attempt->failed) return; // given up already; its failure has been told
    // A connected event still waiting must not follow the disconnected one.
    cancelDelayedEvents();
    gameModel->socketServerConnected = false;
    dispatch(MainGameEvent::SOCKET_SERVER_DISCONNECTED);
}

void CommController::disconnectSocket() {
    std::shared_ptr<CommunicatorSocket> socket = api.socket();
    // Does nothing while a socket is still connecting; that case belongs to the timeout in
    // onConnectFail. The model's connected flag is cleared in onSocketDisconnect, not here.
    if (!socket || !socket->isConnected()) return;
    try {
        api.socketDisconnect();
    } catch (const std::exception& e) {
        if (errorController) errorController->handleError(e);
    }
}

// Traffic notices -----------------------------------------------------------------------------------

void CommController::onHttpCommStarted() {
    dispatch(MainGameEvent::HTTP_COMM_STARTED);
}

void CommController::onHttpAllComplete() {
    dispatch(MainGameEvent::HTTP_COMM_COMPLETE);
}

// Helpers ------------------------------------------------------------------------------------------

void CommController::navigateHome() {
    NavigationEvent home(NavigationEvent::NAVIGATE_TO_VIEW, false, engine::ViewClass::of<HomeScreen>());
    if (dispatcher) dispatcher->dispatchEvent(home);
}

void CommController::dispatch(const char* type) {
    // Without a dispatcher the event is dropped silently.
    if (dispatcher) dispatcher->dispatchEventWith(type);
}

std::optional<std::string> CommController::storedValue(const std::string& key) const {
    return localDataController ? localDataController->getValue(key) : std::nullopt;
}

std::string CommController::localized(const std::string& id) const {
    return localeController ? localeController->getString(id) : std::string();
}

std::shared_ptr<engine::DisplayObject> CommController::showWindow(const WindowRequest& request) {
    std::shared_ptr<engine::DisplayObject> window;
    // The hook replaces both built-in windows, and it may return null, which is handled like a
    // missing window controller.
    if (hooks_.makeWindow)
        window = hooks_.makeWindow(request);
    else if (request.kind == WindowRequest::Kind::NoNet)
        window = std::make_shared<NoNetWindow>(request.text, true, request.localize);
    else
        window = std::make_shared<AlertWindow>(request.text, true, request.localize);
    if (!window || !windowController) {
        report("no window for \"" + request.text + "\"");
        // Null tells the caller that no fade-out event will come, so a step meant to follow the
        // window has to run without it, as in onForcedLogout.
        return nullptr;
    }
    windowController->displayWindow(window);
    return window;
}

} // namespace game
