#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

// A notification of the notification centre: a friend gave a life, invited the player, or
// accepted the player's invitation ("life_given", "invited_by", "invitation_successful").
class Notification {
public:
    std::string id; // sent back when it is read
    std::string type;
    std::string avatar; // the sender's picture address
    std::string from;   // the sender's name
    std::string date;

    // The members of the same names; a missing or unreadable one is reported and stays empty.
    static std::shared_ptr<Notification> fromObj(const nlohmann::json& obj);
};

} // namespace game
