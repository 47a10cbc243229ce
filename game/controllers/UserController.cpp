/*
 * Handles two separate steps of showing a player profile: a view request stores the player in the
 * user model and navigates to the screen, while loadProfile fetches the statistics and announces
 * them by event.
 */
#include "game/controllers/UserController.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/CommController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/events/NavigationEvent.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/screens/ProfileScreen.hpp"

namespace game {

using nlohmann::json;

void UserController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController_ = &c.get<CommController>();
    userModel_ = &c.get<UserModel>();
    c.handle(this, MainGameEvent::VIEW_PROFILE_REQ, &UserController::onViewProfileReq);
}

void UserController::onViewProfileReq(engine::Event& event) {
    const auto* info = event.dataAs<std::shared_ptr<ShortPlayerInfo>>();
    // Stored before the navigation event goes out, so its handlers find the new player; a payload
    // of another type clears the previous one.
    userModel_->requestedPlayerProfile = info ? *info : nullptr;
    NavigationEvent profile(NavigationEvent::NAVIGATE_TO_VIEW, false, engine::ViewClass::of<ProfileScreen>());
    dispatcher->dispatchEvent(profile);
}

void UserController::loadProfile(std::int64_t id) {
    // The reply may come after this controller is gone; the weak pointer has then expired and the
    // callback leaves `this` untouched.
    std::weak_ptr<char> alive = alive_;
    // Loading player 7 and then player 9 gives requests 1 and 2; a late reply carrying 1 no longer
    // matches the counter.
    const std::uint64_t request = ++lastProfileRequest_;
    commController_->api.base.getProfile(id, [this, alive, request](const json& reply) {
        if (!alive.expired()) onProfile(request, reply);
    });
}

void UserController::onProfile(std::uint64_t request, const json& reply) {
    if (request != lastProfileRequest_) return; // a profile no longer asked for
    // Checked after the request number, so an outdated reply does not raise its errors either.
    if (handleErrors(reply) == C_Error::FATAL) return;
    const json* data = JsonRead::member(reply, "data");
    if (!data || !data->is_object()) return;
    dispatcher->dispatchEventWith(MainGameEvent::PROFILE_UPDATED, false, *data);
}

} // namespace game
