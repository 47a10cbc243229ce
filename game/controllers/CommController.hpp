#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/native/SocialNetwork.hpp"
#include "game/controllers/BaseController.hpp"
#include "game/serverclient/Api.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class EventDispatcher;
class Network;
} // namespace engine

namespace game {

class AnalyticsController;
class BattleModel;
class SocialModel;
class UserModel;

// The server client and the session. Runs the start-up conversation ("server/status", then
// "server/config" with up to four attempts a second apart, the stored session, "users/info"),
// keeps the session id in memory and in local storage, turns a forced logout into a new guest
// account, signs in through the social network, and opens and closes the conquest socket.
//
// A start-up step that cannot go on (no connection, a status other than "OK", the fourth failed
// configuration) shows the no-network window; its Retry runs that step again. A guest account
// that does not give a working session is asked for again after a growing pause, and after a
// few attempts the no-network window shows instead.
class CommController : public BaseController {
public:
    static constexpr int CFG_RETRY_COUNT_START = 4;
    static constexpr double CFG_RETRY_DELAY = 1;        // seconds between configuration attempts
    static constexpr double SOCKET_CONNECT_TIMEOUT = 5; // seconds until the connect-fail step
    static constexpr double SOCKET_THROW_DELAY = 1;     // connect-fail after opening the socket threw
    static constexpr double SOCKET_CONNECTED_DELAY = 0.5;
    // Guest accounts asked for since the last good user reply: the first at once, then after
    // 1 s, 2 s, 4 s ... (at most GUEST_RETRY_MAX_DELAY); after GUEST_ATTEMPTS the no-network window.
    static constexpr int GUEST_ATTEMPTS = 5;
    static constexpr double GUEST_RETRY_FIRST_DELAY = 1;
    static constexpr double GUEST_RETRY_MAX_DELAY = 30;
    static constexpr const char* SESSION_KEY = "sessionId";
    static constexpr const char* NO_CONNECTION_TEXT = "Connect to internet and play";
    static constexpr const char* SOCIAL_PERMISSIONS[] = {"public_profile", "user_friends"};

    struct Config {
        std::string serverUrl;     // the game server's base address, ending in "/"
        std::string facebookAppId; // the social network's application id
        std::string systemName;    // the device's maker and system, for "os"
        engine::SocialNetwork* social = nullptr;
        double connectTimeout = CommunicatorHttp::kConnectTimeout;
        double totalTimeout = CommunicatorHttp::kTotalTimeout;
        engine::ErrorReporter report; // the server client's reports; empty: the error log
    };

    // A window the controller asks for; the window announces "WINDOW_FADEOUT_COMPLETE" on itself.
    struct WindowRequest {
        enum class Kind { Alert, NoNet } kind = Kind::Alert;
        std::string text; // a text id when `localize`, else the text itself
        bool localize = true;
    };

    // What the controller is given of parts that the container does not hold for it.
    struct Hooks {
        // Makes the window instead of an AlertWindow or NoNetWindow (tests); null: none shown.
        std::function<std::shared_ptr<engine::DisplayObject>(const WindowRequest&)> makeWindow;
        // Hands the configuration's booster prices to the battle model.
        std::function<void(const nlohmann::json& boosterPrices)> setBattleBoosterPrices;
    };

    // Without a network the controller talks to nobody (a network of its own that nothing polls).
    CommController(engine::Network* network, Config config);
    ~CommController() override;

    void setHooks(Hooks hooks);

    void inject(engine::Container& container) override;
    // Starts the start-up conversation.
    void postConstruct() override;

private:
    std::unique_ptr<engine::Network> ownNetwork_; // only when none was given

public:
    // The server-client facade and its conquest socket vocabulary.
    Api api;
    HandlerQuiz& conquestApi;

    // The session id of the last user-info or guest reply; empty before the first.
    const std::string& session() const { return session_; }

    // Signs in through the social network where the device supports it.
    void facebookLogin();
    // Asks "users/info" and applies the reply.
    void updateUserInfo();
    // Opens the conquest socket: "SOCKET_SERVER_CONNECTED" 0.5 s after it connects and says
    // "session_set", or "SOCKET_CONNECT_FAIL" with an alert after 5 s. A socket that connects after
    // its connect-fail step is closed, not used.
    void connectSocket();
    // Closes a connected socket ("SOCKET_SERVER_DISCONNECTED" before it returns); a socket that is
    // still connecting, or none, is left alone.
    void disconnectSocket();

    // Applies a user-info (or guest) reply.
    void onUserInfo(const nlohmann::json& reply);
    // "FACEBOOK_LOGOUT_REQ": logs out of the game server, then becomes a new guest.
    void onFacebookLogoutReq(engine::Event& event);
    void onHttpCommStarted();
    void onHttpAllComplete();

    int cfgRetryCount() const { return cfgRetryCount_; }
    bool startupDone() const { return startup_ == Startup::Done; }
    bool logoutAlertShowing() const { return logoutWin_ != nullptr; }
    bool noNetWindowShowing() const { return noNetWindow_ != nullptr; }
    int guestAttempts() const { return guestAttempts_; }

private:
    enum class Startup { Status, Config, UserInfo, Done };
    struct SocketAttempt;

    void onStatusOk();
    void onStatusRefused();
    void sendConfig();
    void onConfig(const nlohmann::json& reply);
    // The update, the session and its storage; throws when the data has no user. False when the
    // reply names no session.
    bool applyUserInfo(const nlohmann::json& reply);

    void onForcedLogout();
    void logout();
    void requestGuest();
    void onGuestCreated(const nlohmann::json& reply);
    void listenForSocialLogout(bool on);

    void onSendFail();
    void showNoNetWindow();
    void onNoNetWindowClosed();
    void retryStartup();

    void onSocialLoggedIn();
    void onSocialProfile(const engine::SocialNetwork::ProfileResult& result);
    void onSocialLoginReply(const nlohmann::json& reply);

    void onConnectFail(const std::shared_ptr<SocketAttempt>& attempt);
    void onSocketConnect(const std::shared_ptr<SocketAttempt>& attempt);
    void onSocketDisconnect(const std::shared_ptr<SocketAttempt>& attempt);
    void onSessionError(const nlohmann::json& error);

    void navigateHome();
    void dispatch(const char* type);
    std::optional<std::string> storedValue(const std::string& key) const;
    std::string localized(const std::string& id) const;
    // Makes the window and shows it through the window controller; null (reported) when none.
    std::shared_ptr<engine::DisplayObject> showWindow(const WindowRequest& request);

    Config config_;
    Hooks hooks_;
    std::string baseUrl_;
    std::string session_;
    int cfgRetryCount_ = CFG_RETRY_COUNT_START;
    int guestAttempts_ = 0;    // guest accounts asked for since the last good user reply
    bool guestGaveUp_ = false; // the attempts ran out; the no-network window's Retry starts again
    bool configLoadedOnce_ = false;
    Startup startup_ = Startup::Status;

    UserModel* userModel_ = nullptr;
    AnalyticsController* analyticsController_ = nullptr;
    BattleModel* battleModel_ = nullptr; // when registered: a new guest forgets the friends
    SocialModel* socialModel_ = nullptr; // ... and the notifications

    std::shared_ptr<engine::DisplayObject> noNetWindow_;
    std::shared_ptr<engine::DisplayObject> logoutWin_;
    engine::Subscription noNetFadeOut_, logoutFadeOut_, socialLogout_;
    std::shared_ptr<SocketAttempt> socketAttempt_;           // the newest connectSocket
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // checked by the social network's callbacks
};

} // namespace game
