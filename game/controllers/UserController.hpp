#pragma once
#include "engine/core/Event.hpp"
#include "game/controllers/BaseController.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace game {

class CommController;
class UserModel;

// Opens a player's profile and loads the profile statistics.
class UserController : public BaseController {
public:
    void inject(engine::Container& container) override;

    // "VIEW_PROFILE_REQ" with a ShortPlayerInfo (a shared_ptr): remembers it as the requested
    // profile (nothing for another payload) and opens the profile screen.
    void onViewProfileReq(engine::Event& event);
    // Asks "users/profile/<id>"; a good reply's data goes out with "PROFILE_UPDATED". Only the
    // latest request counts: a reply to an earlier one (another player's, as a rule) is dropped.
    void loadProfile(std::int64_t id);

private:
    void onProfile(std::uint64_t request, const nlohmann::json& reply);

    CommController* commController_ = nullptr;
    UserModel* userModel_ = nullptr;
    std::uint64_t lastProfileRequest_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace game
