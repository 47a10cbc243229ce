/*
 * Creates the matchmaking window on attach, fills it with the waiting players the conquest API
 * delivers, and takes it away when the list is full or the socket closes. Both ways of closing
 * meet in closeLobby, which only detaches the window; viewRemoved then cancels what is pending and
 * destroys it.
 */
#include "game/mediators/LobbyWindowMediator.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/CommController.hpp"
#include "game/data/ConquestMessages.hpp"
#include "game/events/MainGameEvent.hpp"

#include <exception>

namespace game {
namespace {
constexpr const char* kCloseTag = "closeLobby";
}

void LobbyWindowMediator::inject(engine::Container& c) {
    BaseMediator::inject(c);
    c.onViewAdded<LobbyWindow>(this, &LobbyWindowMediator::viewAdded);
    c.onViewRemoved<LobbyWindow>(this, &LobbyWindowMediator::viewRemoved);
}

void LobbyWindowMediator::viewAdded(const std::shared_ptr<LobbyWindow>& window) {
    window_ = window;
    window->create();
    if (commController) {
        // The callback can outlive this mediator, so it carries an owner handle and touches `this`
        // only after checking that the handle has not expired.
        engine::Owner self(owner_);
        commController->conquestApi.whenConquestPlayersComes(
            [this, self](const nlohmann::json& conquestPlayers, const nlohmann::json& users) {
                if (self.expired()) return;
                // A message that cannot be read is reported and the window stays open; the
                // exception does not travel back into the caller.
                try {
                    onPlayersUpdated(conquestPlayers, users);
                } catch (const std::exception& e) {
                    engine::reportError("LobbyWindowMediator",
                                        std::string("waiting players could not be shown: ") + e.what());
                }
            });
    }
    eventMap.addMap(*dispatcher, MainGameEvent::SOCKET_SERVER_DISCONNECTED, this,
                    &LobbyWindowMediator::onSocketDisconnected);
}

void LobbyWindowMediator::onPlayersUpdated(const nlohmann::json& conquestPlayers,
                                           const nlohmann::json& users) {
    if (!window_) return;
    WaitingPlayersMessage message = WaitingPlayersMessage::read(conquestPlayers, users);
    window_->setPlayers(message.users);
    // An expected count of 0 never counts as full: 4 users of 4 close the window, 0 of 0 do not.
    const bool full = message.conquestPlayers > 0 &&
                      message.users.size() == static_cast<std::size_t>(message.conquestPlayers);
    if (!full || closePending_) return;
    closePending_ = true;
    engine::Juggler::main().delayedCall(
        owner_, CLOSE_DELAY,
        [this] {
            closePending_ = false;
            closeLobby();
        },
        kCloseTag);
}

void LobbyWindowMediator::onSocketDisconnected(engine::Event&) {
    closeLobby();
}

void LobbyWindowMediator::closeLobby() {
    // Off the display at once; the view-removed callback destroys it.
    if (std::shared_ptr<LobbyWindow> window = window_) window->removeFromParent();
}

void LobbyWindowMediator::cancelClose() {
    // Without this, a close scheduled for the old window could remove a new one attached within
    // the same second.
    engine::Juggler::main().cancelDelayedCalls(owner_, kCloseTag);
    closePending_ = false;
}

void LobbyWindowMediator::viewRemoved(const std::shared_ptr<LobbyWindow>& window) {
    eventMap.removeMap(*dispatcher, MainGameEvent::SOCKET_SERVER_DISCONNECTED, this,
                       &LobbyWindowMediator::onSocketDisconnected);
    cancelClose();
    window->destroy();
    if (window_ == window) window_.reset();
}

} // namespace game
