/*
 * Defines an event that carries a shared player, with an optional payload handed on to the base
 * event.
 */
#pragma once
#include "engine/core/Event.hpp"

#include <any>
#include <memory>
#include <string>
#include <utility>

namespace game {

class Player;

// An event that carries a player.
class PlayerEvent : public engine::Event {
public:
    static constexpr const char* ACTIVE_PLAYER_CHANGE = "ACTIVE_PLAYER_CHANGE";
    static constexpr const char* POINTS_UPDATED = "POINTS_UPDATED";

    // With the type alone, the player is null, so listeners check it before use unless their
    // sender always sets one.
    explicit PlayerEvent(std::string type, std::shared_ptr<Player> player = nullptr, bool bubbles = false,
                         std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)), player(std::move(player)) {}

    std::shared_ptr<Player> player;
};

} // namespace game
