#pragma once
#include "engine/net/Network.hpp"
#include "engine/system/ErrorReporter.hpp"
#include "game/serverclient/communicators/CommunicatorHttp.hpp"
#include "game/serverclient/communicators/CommunicatorSocket.hpp"
#include "game/serverclient/handlers/HandlerBase.hpp"
#include "game/serverclient/handlers/HandlerBattle.hpp"
#include "game/serverclient/handlers/HandlerQuiz.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The server client: the HTTP client, the conquest socket while one exists, and the handlers
// that hold the game server's vocabulary. The network must outlive it.
class Api {
public:
    struct Options {
        // The device's maker and system (PlatformInfo's OS text); decides the "os" parameter.
        std::string systemName;
        double connectTimeout = CommunicatorHttp::kConnectTimeout;
        double totalTimeout = CommunicatorHttp::kTotalTimeout;
        engine::ErrorReporter report; // empty: the error log's static report
    };

    Api(engine::Network& network, Options options);
    ~Api();
    Api(const Api&) = delete;
    Api& operator=(const Api&) = delete;

    HandlerBase base;
    HandlerBattle battle;
    HandlerQuiz quiz;

    // Nothing until httpConnect.
    const std::shared_ptr<CommunicatorHttp>& http() const { return http_; }
    // Nothing before the first socketConnect and after socketDisconnect.
    const std::shared_ptr<CommunicatorSocket>& socket() const { return socket_; }

    // Makes the HTTP client for `baseAddress` and asks "server/status" (see checkStatus).
    void httpConnect(const std::string& baseAddress, std::function<void()> callback,
                     std::function<void()> otherwise = {});
    // Asks "server/status": `callback` runs when the reply's data says "OK", `otherwise` when a
    // reply says anything else.
    void checkStatus(std::function<void()> callback, std::function<void()> otherwise = {});
    // Disposes of any previous socket (its disconnect listeners run), then connects a new one to
    // "host:port" with the given listeners.
    void socketConnect(const std::string& address, std::function<void()> connectCallback,
                       std::function<void()> disconnectCallback = {});
    // Runs the socket's disconnect listeners, closes it and drops it; nothing without a socket.
    void socketDisconnect();

    const engine::ErrorReporter& reporter() const { return options_.report; }
    void report(const std::string& message) const;

private:
    engine::Network& network_;
    Options options_;
    std::shared_ptr<CommunicatorHttp> http_;
    std::shared_ptr<CommunicatorSocket> socket_;
};

} // namespace game
