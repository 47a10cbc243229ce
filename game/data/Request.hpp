#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace game {

// An incoming request of the notification centre: a friend asks for a conquest life.
class Request {
public:
    std::string id; // sent back when it is accepted or cancelled
    std::string type;
    std::string avatar; // the sender's picture address
    std::string from;   // the sender's name
    std::string date;

    // The members of the same names; a missing or unreadable one is reported and stays empty.
    static std::shared_ptr<Request> fromObj(const nlohmann::json& obj);
};

} // namespace game
