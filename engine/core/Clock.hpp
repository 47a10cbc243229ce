#pragma once
#include "engine/core/EventDispatcher.hpp"
#include "engine/core/Juggler.hpp"
#include "engine/core/Subscription.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// The one source of game time, advanced in whole frames. The engine's main clock is advanced
// by the frame loop, one fixed step per frame; tests make their own clock, install it as the
// main one with Clock::MainScope, and advance it by hand.
//
// Each frame: the time moves on one step, the clock's Juggler advances by it (tweens, delayed
// calls, timers, timelines), then the frame listeners run.
class Clock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Clock(double frameSeconds = kFrameSeconds);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The main clock: the engine's own, or the one a MainScope has installed.
    static Clock& main();

    // Makes a clock the main one for the scope's lifetime.
    class MainScope {
    public:
        explicit MainScope(Clock& clock);
        ~MainScope();
        MainScope(const MainScope&) = delete;
        MainScope& operator=(const MainScope&) = delete;

    private:
        Clock* previous_;
    };

    double frameSeconds() const { return frameSeconds_; }
    double now() const { return now_; }           // seconds since the clock started
    std::int64_t frame() const { return frame_; } // frames since the clock started
    Juggler& juggler() { return *juggler_; }

    void tick();                   // one frame
    void advanceFrames(int count); // count frames
    // As many whole frames as fit in the time, the rest carried over to the next call.
    void advance(double seconds);

    // Runs every frame with the frame's seconds, until the subscription ends.
    Subscription onFrame(std::function<void(double seconds)> listener);

private:
    double frameSeconds_;
    double now_ = 0;
    double carry_ = 0;
    std::int64_t frame_ = 0;
    std::shared_ptr<Juggler> juggler_ = Juggler::create();
    EventDispatcher frameEvents_;
};

} // namespace engine
