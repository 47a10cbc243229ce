/*
 * Exchanges keyed messages over a JSON socket: say wraps a key and its data in one object, and
 * deliver hands an incoming object to the listeners that when registered for its key. While
 * isConnected_ is false, both calls wait in one queue, which opened replays. A disconnect clears
 * the flag, so later calls are held again until the next connect event.
 */
#include "game/serverclient/communicators/CommunicatorSocket.hpp"

#include <exception>
#include <utility>

namespace game {

using nlohmann::json;

std::shared_ptr<CommunicatorSocket> CommunicatorSocket::create(engine::Network& network,
                                                               const std::string& address,
                                                               engine::ErrorReporter report) {
    std::shared_ptr<CommunicatorSocket> socket(new CommunicatorSocket(network, std::move(report)));
    // The socket stores these listeners itself, so a shared pointer in them would keep it alive
    // forever.
    std::weak_ptr<CommunicatorSocket> weak = socket;
    // Registered first, so the socket's own handling runs before anyone else's.
    socket->on(EVENT_CONNECT, Listener([weak] {
                   if (auto self = weak.lock()) self->opened();
               }));
    socket->on(EVENT_DISCONNECT, Listener([weak] {
                   if (auto self = weak.lock()) self->isConnected_ = false;
               }));
    socket->on(EVENT_DATA, DataListener([weak](const json& message) {
                   if (auto self = weak.lock()) self->deliver(message);
               }));
    socket->connect(address);
    return socket;
}

CommunicatorSocket::CommunicatorSocket(engine::Network& network, engine::ErrorReporter report)
    : JSONSocket(network, std::move(report)) {}

void CommunicatorSocket::when(const std::string& key, KeyListener callback) {
    if (!callback) return;
    if (!isConnected_) {
        waitingStack_.push_back(HeldCall{false, key, nullptr, std::move(callback)});
        return;
    }
    // Entries are shared so that a running delivery and the registry see the same active flag.
    callbackRegistry_.push_back(std::make_shared<Entry>(Entry{key, std::move(callback)}));
}

void CommunicatorSocket::say(const std::string& key, json data) {
    if (!isConnected_) {
        waitingStack_.push_back(HeldCall{true, key, std::move(data), {}});
        return;
    }
    send(json{{"key", key}, {"data", std::move(data)}});
}

void CommunicatorSocket::clearCallbacks() {
    // Calls still waiting in waitingStack_ are not touched.
    for (auto& entry : callbackRegistry_) entry->active = false; // also during a delivery
    callbackRegistry_.clear();
}

void CommunicatorSocket::opened() {
    // The flag must change first, or say and when would queue the held calls again. They are
    // replayed in the order they were made.
    isConnected_ = true;
    std::vector<HeldCall> held;
    held.swap(waitingStack_);
    for (HeldCall& call : held) {
        if (call.isSay)
            say(call.key, std::move(call.data));
        else
            when(call.key, std::move(call.callback));
    }
}

void CommunicatorSocket::deliver(const json& message) {
    if (!message.is_object()) {
        report("a socket message is not an object; ignored");
        return;
    }
    auto key = message.find("key");
    if (key == message.end() || !key->is_string()) {
        report("a socket message has no text \"key\"; ignored");
        return;
    }
    const std::string& name = key->get_ref<const std::string&>();
    auto found = message.find("data");
    // A message without data, such as {"key":"x"}, reaches its listeners with null.
    const json data = found == message.end() ? json(nullptr) : *found;
    // A listener added during the delivery misses this message, and one cleared meanwhile is
    // skipped by its flag.
    std::vector<std::shared_ptr<Entry>> snapshot = callbackRegistry_;
    for (const auto& entry : snapshot) {
        if (!entry->active || entry->key != name) continue;
        try {
            entry->callback(data);
        } catch (const std::exception& e) {
            report("the listener of \"" + name + "\" failed: " + e.what());
        } catch (...) {
            report("the listener of \"" + name + "\" failed with an unknown exception");
        }
    }
}

} // namespace game
