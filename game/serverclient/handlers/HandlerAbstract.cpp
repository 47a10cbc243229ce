/*
 * Forwards requests and socket messages to whatever client the facade holds at the moment of the
 * call. Both are looked up anew each time and never stored here, so a replaced client is used from
 * the next call on.
 */
#include "game/serverclient/handlers/HandlerAbstract.hpp"

#include "game/serverclient/Api.hpp"

#include <utility>

namespace game {

void HandlerAbstract::get(const std::string& action, Callback callback,
                          std::optional<nlohmann::json> parameters, Notice failed) {
    if (!api.http()) return notSent(action, failed);
    api.http()->send(action, std::move(callback), std::move(parameters), false, std::move(failed));
}

void HandlerAbstract::post(const std::string& action, Callback callback,
                           std::optional<nlohmann::json> parameters, Notice failed) {
    if (!api.http()) return notSent(action, failed);
    api.http()->send(action, std::move(callback), std::move(parameters), true, std::move(failed));
}

// Runs `failed` before get() or post() returns, so callers must be ready for it at once. The
// normal callback does not run.
void HandlerAbstract::notSent(const std::string& action, const Notice& failed) {
    report("no HTTP client yet; " + action + " not sent");
    if (failed) failed();
}

void HandlerAbstract::say(const std::string& key, nlohmann::json data) {
    if (!api.socket()) return report("no socket; \"" + key + "\" not sent");
    api.socket()->say(key, std::move(data));
}

void HandlerAbstract::when(const std::string& key, CommunicatorSocket::KeyListener callback) {
    // Nothing is held for a later socket: the listener has to be registered again once one exists.
    if (!api.socket()) return report("no socket; no listener for \"" + key + "\"");
    api.socket()->when(key, std::move(callback));
}

void HandlerAbstract::report(const std::string& message) const {
    api.report(message);
}

} // namespace game
