#pragma once
#include "engine/core/Event.hpp"

#include <memory>
#include <string>
#include <utility>

namespace game {

class Notification;
class Request;
class ShortGameInfo;

// A row of the notification centre, or a battle, coming back from a view. It does not bubble.
class SocialEvent : public engine::Event {
public:
    static constexpr const char* REQUEST_ACCEPT = "REQUEST_ACCEPT";         // `request`
    static constexpr const char* REQUEST_CANCEL = "REQUEST_CANCEL";         // `request`
    static constexpr const char* REQUEST_ACCEPT_ALL = "REQUEST_ACCEPT_ALL"; // none
    static constexpr const char* READ_NOTIF = "READ_NOTIF";                 // `notification`
    static constexpr const char* READ_ALL_NOTIF = "READ_ALL_NOTIF";         // none
    static constexpr const char* POKE_OPPONENT = "POKE_OPPONENT";           // `game`

    explicit SocialEvent(std::string type, std::shared_ptr<Request> request = nullptr,
                         std::shared_ptr<Notification> notification = nullptr,
                         std::shared_ptr<ShortGameInfo> game = nullptr)
        : engine::Event(std::move(type)), request(std::move(request)), notification(std::move(notification)),
          game(std::move(game)) {}

    std::shared_ptr<Request> request;
    std::shared_ptr<Notification> notification;
    std::shared_ptr<ShortGameInfo> game;
};

} // namespace game
