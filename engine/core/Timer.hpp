#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>
#include <memory>

namespace engine {

// Ticks every `interval` seconds of its juggler, `repeatCount` times (Timer::forever: without
// end), then completes and stops by itself; repeatCount 1 is a one-shot timer. A count of 0 ticks
// never runs. Stops when destroyed, when its owner goes, or on juggler.cancelAll(owner).
class Timer {
public:
    static constexpr int forever = -1;

    Timer(Owner owner, double interval, int repeatCount = forever, Juggler& juggler = Juggler::main());
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(); // from the current count, a whole interval before the next tick; no-op when running
    void stop();  // keeps the count
    void reset(); // stops and sets the count back to 0

    bool running() const;
    int currentCount() const;
    int repeatCount() const;
    void setRepeatCount(int count); // takes effect at the next tick
    double interval() const;

    Subscription onTick(std::function<void()> listener);
    Subscription onComplete(std::function<void()> listener);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
