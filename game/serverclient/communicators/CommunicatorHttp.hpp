#pragma once
#include "engine/net/FormEncoding.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/system/ErrorReporter.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The one HTTP client of the game server's actions. Every request carries "platform", "os" and
// the session; nested parameters travel as bracketed form keys (ids[0], data[army]). Replies are
// decoded JSON envelopes: the two session-ending codes go to the logout handler, everything else
// to the caller's callback. A transport failure, a time-out or a body that is not an envelope goes
// to the send-fail handler instead, so every request ends in exactly one of the three.
class CommunicatorHttp : public std::enable_shared_from_this<CommunicatorHttp> {
public:
    using Callback = std::function<void(const nlohmann::json& reply)>;
    using Notice = std::function<void()>;

    static constexpr double kConnectTimeout = 10; // seconds
    static constexpr double kTotalTimeout = 30;   // seconds

    struct Options {
        // The device's maker and system; "os" is "iOS" when it contains "iOS", else "Android".
        std::string systemName;
        double connectTimeout = kConnectTimeout;
        double totalTimeout = kTotalTimeout;
        engine::ErrorReporter report; // empty: the engine's error handler
    };

    // `address`: the game server's base address, absolute, ending in "/".
    static std::shared_ptr<CommunicatorHttp> create(engine::HttpClient& client, std::string address,
                                                    Options options);
    ~CommunicatorHttp();
    CommunicatorHttp(const CommunicatorHttp&) = delete;
    CommunicatorHttp& operator=(const CommunicatorHttp&) = delete;

    // The session id sent from now on; the empty text is sent as such.
    void setSession(std::string session);
    const std::optional<std::string>& session() const { return session_; }
    const std::string& address() const { return address_; }

    // Starts one request for `action` (a path below the base address, unchanged: a leading "/"
    // makes a doubled slash). Without a parameter object the request carries doit=true; an empty
    // object sends nothing of its own. The callback runs at most once, from the network poll.
    // `failed`, when given, runs after the send-fail handler when this request ends on that path.
    void send(const std::string& action, Callback callback,
              std::optional<nlohmann::json> parameters = std::nullopt, bool isPost = false,
              Notice failed = {});

    void onStart(Notice fn);        // appended; runs each time a request starts
    void onFullComplete(Notice fn); // appended; runs each time the count in flight falls to 0
    void onSendFail(Notice fn);     // replaces the send-fail handler
    void onLogout(Notice fn);       // replaces the forced-logout handler

    int activeRequests() const { return activeRequests_; }

    // Flat form variables of a parameter object: nested keys in brackets, arrays by index from 0,
    // null, {} and [] left out, yes/no as "true"/"false", integral numbers without a fraction.
    static engine::FormFields fixParameters(const nlohmann::json& parameters);
    // The text a number, yes/no value or text travels as.
    static std::string formValue(const nlohmann::json& value);

    // A reply body read as an envelope (a JSON object whose "errors", when present and not null,
    // is a list); nothing, with the reason in `problem`, for anything else.
    static std::optional<nlohmann::json> readEnvelope(std::string_view body, std::string& problem);
    // Whether an envelope's errors hold one of the two session-ending codes.
    static bool endsSession(const nlohmann::json& reply);

private:
    CommunicatorHttp(engine::HttpClient& client, std::string address, Options options);

    void completed(engine::HttpClient::RequestId id, const std::string& action, const Callback& callback,
                   const Notice& failed, const engine::HttpResponse& response);
    void failed(engine::HttpClient::RequestId id, const std::string& action, const Notice& failed,
                const engine::HttpError& error);
    void finishOne();
    void runNotices(const std::vector<Notice>& notices, const char* what);
    // The send-fail handler, then the request's own failure notice.
    void runSendFail(const std::string& action, const Notice& failed);
    void report(const std::string& message) const;

    engine::HttpClient& client_;
    std::string address_;
    Options options_;
    std::optional<std::string> session_;
    int activeRequests_ = 0;
    Notice sendFailCallback_;
    Notice logoutCallback_;
    std::vector<Notice> startCallbacks_;
    std::vector<Notice> fullCompleteCallbacks_;
    std::set<engine::HttpClient::RequestId> inFlight_;
};

} // namespace game
