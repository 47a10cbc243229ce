#pragma once
#include "game/serverclient/communicators/JSONSocket.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

// The keyed vocabulary over a JSONSocket: `say` sends {"key", "data"}, `when` listens for a key.
// Both are held while the connection is not open and carried out, in the order they were made,
// when it opens. A socket never reconnects: what is held after a close is dropped with it.
class CommunicatorSocket : public JSONSocket {
public:
    using KeyListener = std::function<void(const nlohmann::json& data)>;

    // Starts connecting to "host:port" at once; the outcome arrives from the network poll.
    static std::shared_ptr<CommunicatorSocket> create(engine::Network& network, const std::string& address,
                                                      engine::ErrorReporter report = {});

    bool isConnected() const { return isConnected_; }

    // Listens for messages with `key` until the registry is emptied; several listeners of one key
    // run in registration order. A message without "data" passes null.
    void when(const std::string& key, KeyListener callback);
    // Sends `data` (null when none) under `key`.
    void say(const std::string& key, nlohmann::json data = nullptr);
    // Empties the key-listener registry; held calls stay held.
    void clearCallbacks();

    std::size_t heldCalls() const { return waitingStack_.size(); }

private:
    struct HeldCall {
        bool isSay = true;
        std::string key;
        nlohmann::json data;
        KeyListener callback;
    };
    struct Entry {
        std::string key;
        KeyListener callback;
        bool active = true;
    };

    CommunicatorSocket(engine::Network& network, engine::ErrorReporter report);
    void opened();
    void deliver(const nlohmann::json& message);

    bool isConnected_ = false;
    std::vector<HeldCall> waitingStack_;
    std::vector<std::shared_ptr<Entry>> callbackRegistry_;
};

} // namespace game
