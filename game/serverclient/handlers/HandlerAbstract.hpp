#pragma once
#include "game/serverclient/communicators/CommunicatorHttp.hpp"
#include "game/serverclient/communicators/CommunicatorSocket.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

class Api;

// Base of the handlers: reaches the facade's current HTTP client and socket. A call made while
// the facade has none is reported and dropped.
class HandlerAbstract {
public:
    using Callback = CommunicatorHttp::Callback;
    using Notice = CommunicatorHttp::Notice;

    explicit HandlerAbstract(Api& api) : api(api) {}
    virtual ~HandlerAbstract() = default;
    HandlerAbstract(const HandlerAbstract&) = delete;
    HandlerAbstract& operator=(const HandlerAbstract&) = delete;

protected:
    // `failed` runs when the request ends on the send-fail path, or cannot be sent at all.
    void get(const std::string& action, Callback callback, std::optional<nlohmann::json> parameters = {},
             Notice failed = {});
    void post(const std::string& action, Callback callback, std::optional<nlohmann::json> parameters = {},
              Notice failed = {});
    void say(const std::string& key, nlohmann::json data = nullptr);
    void when(const std::string& key, CommunicatorSocket::KeyListener callback);
    void report(const std::string& message) const;

    Api& api;

private:
    void notSent(const std::string& action, const Notice& failed);
};

} // namespace game
