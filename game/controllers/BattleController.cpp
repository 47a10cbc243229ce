#include "game/controllers/BattleController.hpp"

#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/constants/C_Error.hpp"
#include "game/controllers/CommController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/BattleModel.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/UserModel.hpp"
#include "game/utils/JsonRead.hpp"

namespace game {

using json = nlohmann::json;

void BattleController::inject(engine::Container& c) {
    BaseController::inject(c);
    commController_ = &c.get<CommController>();
    userModel_ = &c.get<UserModel>();
    battleModel_ = &c.get<BattleModel>();
    c.handle(this, MainGameEvent::LOGGED_IN_FACEBOOK, &BattleController::onLoggedInFacebook);
    c.handle(this, MainGameEvent::USER_MODEL_UPDATED, &BattleController::onUserModelUpdated);
}

void BattleController::onLoggedInFacebook(engine::Event&) {
    loadFriends();
    loadBattles();
}

void BattleController::onUserModelUpdated(engine::Event&) {
    if (!userModel_->reloadBattles || !gameModel || !gameModel->loggedInFacebook) return;
    loadBattles();
    loadFriends();
}

void BattleController::loadFriends(engine::Event*) {
    std::weak_ptr<char> alive = alive_;
    commController_->api.base.getFriendsList(userModel_->localPlayer->id, [this, alive](const json& reply) {
        if (!alive.expired()) onFriendsLoaded(reply);
    });
}

void BattleController::loadBattles(engine::Event*) {
    battleModel_->battlesLoaded = false;
    std::weak_ptr<char> alive = alive_;
    commController_->api.battle.getBattlesList([this, alive](const json& reply) {
        if (!alive.expired()) onActiveBattlesLoaded(reply);
    });
}

void BattleController::onFriendsLoaded(const json& reply) {
    if (handleErrors(reply) == C_Error::FATAL) return;
    if (!battleModel_->setFriends(reply)) return;
    if (dispatcher) dispatcher->dispatchEventWith(MainGameEvent::FRIENDS_LIST_LOADED);
}

void BattleController::onActiveBattlesLoaded(const json& reply) {
    if (handleErrors(reply) == C_Error::FATAL) return;
    battleModel_->setTime(reply);
    const json* data = JsonRead::member(reply, "data");
    const json* battles = data ? JsonRead::member(*data, "battles") : nullptr;
    static const json kNone;
    battleModel_->setActiveBattles(battles ? *battles : kNone);
    if (dispatcher) dispatcher->dispatchEventWith(MainGameEvent::ACTIVE_BATTLES_LOADED);
}

} // namespace game
