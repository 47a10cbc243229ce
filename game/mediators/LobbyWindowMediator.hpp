#pragma once
#include "engine/core/OwnerToken.hpp"
#include "game/mediators/BaseMediator.hpp"
#include "game/views/windows/LobbyWindow.hpp"

#include <nlohmann/json.hpp>

#include <memory>

namespace game {

// Feeds the matchmaking window from the socket and takes it away. When the window is attached it
// builds it, listens for the waiting players ("observer_set_waiting_player") and for the socket
// closing; a full list closes the window a second later (one close however many full lists
// come), a closed socket at once. Either way the window just goes: no fade, no
// "CANCEL_CONQUEST", so no heart comes back. The socket listener stays until the connection
// ends and finds no window once it has gone.
class LobbyWindowMediator : public BaseMediator {
public:
    static constexpr double CLOSE_DELAY = 1;

    void inject(engine::Container& container) override;

    void viewAdded(const std::shared_ptr<LobbyWindow>& window);
    void viewRemoved(const std::shared_ptr<LobbyWindow>& window);

    // The attached window, or null.
    const std::shared_ptr<LobbyWindow>& window() const { return window_; }
    bool closePending() const { return closePending_; }

private:
    void onPlayersUpdated(const nlohmann::json& conquestPlayers, const nlohmann::json& users);
    void onSocketDisconnected(engine::Event& e);
    void closeLobby();
    void cancelClose();

    std::shared_ptr<LobbyWindow> window_;
    bool closePending_ = false;
    engine::OwnerToken owner_;
};

} // namespace game
