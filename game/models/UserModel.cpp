/*
 * Holds the signed-in player's state and keeps it fresh. A reply enters through update, which
 * fills the shared Player, hearts, countdown and battle figures, announces them and, the first
 * time, starts a one-second timer. Each tick lowers the countdown, announces it and may ask the
 * comm controller for new user info.
 */
#include "game/models/UserModel.hpp"

#include "engine/core/ErrorReport.hpp"
#include "engine/core/EventDispatcher.hpp"
#include "engine/wiring/Container.hpp"
#include "game/controllers/CommController.hpp"
#include "game/controllers/NavigationController.hpp"
#include "game/events/MainGameEvent.hpp"
#include "game/models/GameModel.hpp"
#include "game/models/Player.hpp"
#include "game/models/ShortPlayerInfo.hpp"
#include "game/utils/JsonRead.hpp"
#include "game/views/screens/BattleLobbyScreen.hpp"
#include "game/views/screens/PhoneHomeScreen.hpp"
#include "game/views/screens/WebHomeScreen.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

constexpr double kPollingInterval = 1; // seconds

// Negative values become 0 and values too large for an int become its maximum, so the narrowing
// cast cannot overflow.
int clampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

// The Player is created once and the pointer is const: later replies change the object itself, so
// those who share it stay up to date.
UserModel::UserModel() : localPlayer(std::make_shared<Player>(nlohmann::json{{"name", "Anonymous"}})) {}

UserModel::~UserModel() = default;

void UserModel::inject(engine::Container& c) {
    dispatcher_ = &c.dispatcher();
    gameModel_ = &c.get<GameModel>();
    // Taken when registered: tests of views fed by the model leave the session out.
    commController_ = c.has<CommController>() ? &c.get<CommController>() : nullptr;
    navigationController_ = &c.get<NavigationController>();
    // Models are wired before the mediators, so the heart is back before a screen hears the event.
    c.handle(this, MainGameEvent::SOCKET_CONNECT_FAIL, &UserModel::onHeartRefund);
    c.handle(this, MainGameEvent::CANCEL_CONQUEST, &UserModel::onHeartRefund);
}

void UserModel::update(const nlohmann::json& data) {
    const nlohmann::json* user = JsonRead::member(data, "user");
    if (!user || !user->is_object()) throw std::invalid_argument("the user info has no user object");
    constexpr const char* where = "users/info user";

    // Leaves the hearts alone, so setHearts can still compare the reply's number with the one held
    // before. Its event goes out before the countdown and battle figures below are replaced.
    localPlayer->update(*user);
    setHearts(JsonRead::integer(*user, "conquestLives", where));
    conqHeartFillTime = clampToInt(JsonRead::integer(*user, "nextConquestLive", where));
    battleRank = JsonRead::number(*user, "battleRank", where);
    battleStars = JsonRead::number(*user, "battleStars", where);
    const nlohmann::json* reload = JsonRead::member(data, "reloadBattles");
    reloadBattles = reload ? JsonRead::flag(reload, "users/info reloadBattles") : true;
    dispatch(MainGameEvent::USER_MODEL_UPDATED);

    // Runs once: later replies find the timer and leave it going. The polling interval is
    // therefore fixed at the first update, at 30 ticks when no game model is wired.
    if (!pollingTimer_) {
        pollingTime_ = gameModel_ ? gameModel_->pollingTime : 30;
        pollingTimer_ = std::make_unique<engine::Timer>(owner_, kPollingInterval, engine::Timer::forever);
        tickSubscription_ = pollingTimer_->onTick([this] { onPollingTick(); });
        pollingTimer_->start();
    }
}

void UserModel::setMoney(std::int64_t goldQty, std::int64_t diamondsQty) {
    localPlayer->gold = goldQty;
    localPlayer->diamonds = diamondsQty;
    dispatch(MainGameEvent::USER_MODEL_UPDATED);
}

void UserModel::setHearts(std::int64_t newHearts) {
    // The comparison is made before the limit: asking for 6 while holding 5 still announces.
    if (newHearts == localPlayer->conquestHearts) return;
    localPlayer->conquestHearts = static_cast<int>(std::clamp<std::int64_t>(newHearts, 0, MAX_HEARTS));
    dispatch(MainGameEvent::CONQUEST_HEARTS_UPDATED);
}

int UserModel::getHearts() const {
    return localPlayer->conquestHearts;
}

void UserModel::onHeartRefund(engine::Event&) {
    setHearts(getHearts() + 1);
}

// The countdown is lowered before it is announced, so a value of 3 goes out as 2.
void UserModel::onPollingTick() {
    if (conqHeartFillTime > 0) --conqHeartFillTime;
    if (dispatcher_)
        dispatcher_->dispatchEventWith(MainGameEvent::CONQUEST_HEART_TIMER_TICK, false, conqHeartFillTime);
    ++ticks_;
    bool refillDue = conqHeartFillTime == 0 && getHearts() < MAX_HEARTS;
    // With an interval of 30, ticks 1 to 29 end here and tick 30 goes on, unless a heart is due
    // earlier.
    if (ticks_ != pollingTime_ && !refillDue) return;
    if (refreshScreenShowing() && commController_) commController_->updateUserInfo();
    // Restarts the count even when no request was made: if another screen shows at tick 30, the
    // next regular chance is 30 ticks later.
    ticks_ = 0;
}

bool UserModel::refreshScreenShowing() const {
    if (!navigationController_) return false;
    const engine::ViewClass& view = navigationController_->currentView();
    return view.is<WebHomeScreen>() || view.is<PhoneHomeScreen>() || view.is<BattleLobbyScreen>();
}

void UserModel::dispatch(const char* type) {
    // Before inject there is no dispatcher; the state still changes, just without an event.
    if (dispatcher_) dispatcher_->dispatchEventWith(type);
}

} // namespace game
