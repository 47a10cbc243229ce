/*
 * Holds the two connections to the game server and replaces either one on a new connect.
 * httpConnect has to run before checkStatus can send anything, while socketConnect always goes
 * through socketDisconnect first. Both communicators get the same reporter, which the constructor
 * fills in when the options leave it empty.
 */
#include "game/serverclient/Api.hpp"

#include "game/controllers/ErrorController.hpp"

#include <stdexcept>
#include <utility>

namespace game {

using nlohmann::json;

namespace {

// The server client reports through the error log's static report.
engine::ErrorReporter staticErrorLog() {
    // Joins place and message into one text, so a report from "Api" arrives as "Api: no HTTP
    // client yet; ...".
    return [](const engine::ErrorReport& report) {
        ErrorController::staticErrorHandler(std::runtime_error(report.where + ": " + report.message));
    };
}

} // namespace

// The handlers are declared before network_ and options_, so they are constructed first and must
// not use those through the reference they get.
Api::Api(engine::Network& network, Options options)
    : base(*this), battle(*this), quiz(*this), network_(network), options_(std::move(options)) {
    if (!options_.report) options_.report = staticErrorLog();
}

Api::~Api() {
    // Others may share the socket and keep it alive, so it is closed explicitly.
    if (socket_) socket_->close();
}

void Api::httpConnect(const std::string& baseAddress, std::function<void()> callback,
                      std::function<void()> otherwise) {
    // A replaced client cancels its pending requests once nobody else shares it; the new one
    // starts without a session.
    http_ = CommunicatorHttp::create(
        network_.http(), baseAddress,
        {options_.systemName, options_.connectTimeout, options_.totalTimeout, options_.report});
    checkStatus(std::move(callback), std::move(otherwise));
}

void Api::checkStatus(std::function<void()> callback, std::function<void()> otherwise) {
    if (!http_) return report("no HTTP client yet; server/status not sent");
    http_->send("server/status",
                [callback = std::move(callback), otherwise = std::move(otherwise)](const json& reply) {
                    // {"data":{"status":"OK"}} runs `callback` and {"data":[]} runs `otherwise`; a
                    // transport failure or a session-ending reply runs neither.
                    auto data = reply.find("data");
                    bool ok = false;
                    if (data != reply.end() && data->is_object()) {
                        auto status = data->find("status");
                        ok = status != data->end() && *status == "OK";
                    }
                    if (ok && callback)
                        callback();
                    else if (!ok && otherwise)
                        otherwise();
                });
}

void Api::socketConnect(const std::string& address, std::function<void()> connectCallback,
                        std::function<void()> disconnectCallback) {
    socketDisconnect();
    socket_ = CommunicatorSocket::create(network_, address, options_.report);
    socket_->on(JSONSocket::EVENT_CONNECT, JSONSocket::Listener(std::move(connectCallback)));
    if (disconnectCallback)
        socket_->on(JSONSocket::EVENT_DISCONNECT, JSONSocket::Listener(std::move(disconnectCallback)));
}

void Api::socketDisconnect() {
    if (!socket_) return;
    // The local pointer keeps the socket alive while its listeners run, even if one of them clears
    // or replaces socket_.
    std::shared_ptr<CommunicatorSocket> socket = socket_;
    socket->closeHandler();
    socket->close();
    if (socket_ == socket) socket_.reset(); // a listener may have connected a new one
}

void Api::report(const std::string& message) const {
    engine::deliverReport(options_.report, {"Api", message, ""});
}

} // namespace game
