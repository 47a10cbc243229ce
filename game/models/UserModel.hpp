#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/OwnerToken.hpp"
#include "engine/core/Timer.hpp"
#include "engine/wiring/Injectable.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class EventDispatcher;
}

namespace game {

class CommController;
class GameModel;
class NavigationController;
class Player;
class ShortPlayerInfo;

// The signed-in player: the local Player (updated in place by every user-info reply), the
// conquest hearts with their refill countdown, the battle rank and stars. From the first update a
// one-second timer counts the countdown down and refreshes the user info every `pollingTime`
// ticks while a home screen or the battle lobby shows, and every tick while the countdown stands
// at 0 with fewer than five hearts.
class UserModel : public engine::Injectable {
public:
    static constexpr int MAX_HEARTS = 5;

    UserModel();
    ~UserModel() override;

    void inject(engine::Container& container) override;

    // The local user, shared with the other models.
    const std::shared_ptr<Player> localPlayer;
    // The reply's reloadBattles; yes when a reply has none.
    bool reloadBattles = false;
    std::optional<double> battleRank;
    std::optional<double> battleStars;
    // The player whose profile was asked for; the profile screen reads and clears it.
    std::shared_ptr<ShortPlayerInfo> requestedPlayerProfile;
    // Seconds until the next heart; never below 0. "CONQUEST_HEART_TIMER_TICK" carries it as an int.
    int conqHeartFillTime = 0;

    // Applies the data of a user-info or guest reply, then "USER_MODEL_UPDATED". Throws
    // std::invalid_argument, changing nothing, when the data has no user object.
    void update(const nlohmann::json& data);
    // Replaces gold and diamonds; "USER_MODEL_UPDATED".
    void setMoney(std::int64_t goldQty, std::int64_t diamondsQty);
    // When the value differs from the hearts held, stores it limited to 0..5 and dispatches
    // "CONQUEST_HEARTS_UPDATED".
    void setHearts(std::int64_t newHearts);
    int getHearts() const;

    bool pollingStarted() const { return pollingTimer_ != nullptr; }

private:
    void onHeartRefund(engine::Event& event);
    void onPollingTick();
    bool refreshScreenShowing() const;
    void dispatch(const char* type);

    engine::EventDispatcher* dispatcher_ = nullptr;
    const GameModel* gameModel_ = nullptr;
    CommController* commController_ = nullptr;
    const NavigationController* navigationController_ = nullptr;

    engine::OwnerToken owner_;
    std::unique_ptr<engine::Timer> pollingTimer_;
    engine::Subscription tickSubscription_;
    int pollingTime_ = 0;
    int ticks_ = 0;
};

} // namespace game
