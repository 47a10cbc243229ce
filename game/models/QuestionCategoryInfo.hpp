#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// One question category of the category screen.
class QuestionCategoryInfo {
public:
    std::string name; // the server's title; the list is sorted by it
    std::string icon;
    std::int64_t id = 0; // "LOC_Category" / "Category" followed by it name its text and picture
    bool locked = false; // must be unlocked with gold before it can be chosen
    double price = 0;    // as the server states it; the shown price comes from the configuration
    int rank = 0;        // the player's rank in the category
    int stars = 0;       // 0 to 3
    bool canBuy = false; // a locked category's unlock button is enabled

    // One element of the categories reply's `categories`. A missing or unreadable member is
    // reported and its field keeps its default.
    static std::shared_ptr<QuestionCategoryInfo> fromObject(const nlohmann::json& initObject);
};

} // namespace game
