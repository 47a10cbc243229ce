/*
 * Defines an event that carries a battles list entry beside the generic data payload, with one
 * type text for each request.
 */
#pragma once
#include "engine/core/Event.hpp"

#include <any>
#include <memory>
#include <string>
#include <utility>

namespace game {

class ShortGameInfo;

// A request about one entry of the battles list, sent on the shared dispatcher.
class BattleEvent : public engine::Event {
public:
    static constexpr const char* LOAD_BATTLE_REQUEST = "LOAD_BATTLE_REQUEST";
    static constexpr const char* ACCEPT_BATTLE_REQUEST = "ACCEPT_BATTLE_REQUEST";
    static constexpr const char* REJECT_BATTLE_REQUEST = "REJECT_BATTLE_REQUEST";
    // The text differs from the constant's name, so code that matches on the plain text needs
    // BATTLE_REMATCH_REQUEST.
    static constexpr const char* REQUEST_REMATCH_FROM_GAMELIST = "BATTLE_REMATCH_REQUEST";

    explicit BattleEvent(std::string type, std::shared_ptr<ShortGameInfo> battle = nullptr,
                         bool bubbles = false, std::any data = {})
        : engine::Event(std::move(type), bubbles, std::move(data)), battle(std::move(battle)) {}

    // Null unless the sender passed an entry. It is shared, not copied, so a listener's changes to
    // the entry show up for its other holders.
    std::shared_ptr<ShortGameInfo> battle;
};

} // namespace game
