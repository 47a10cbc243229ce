#pragma once
#include "engine/core/Owner.hpp"
#include "engine/core/TaskHandle.hpp"
#include "engine/core/TweenBuilder.hpp"
#include "engine/core/TweenDefinition.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Runs tweens, delayed calls and per-frame animations (timers, timelines, movie clips) on one
// time line, advanced by its Clock. Everything belongs to an Owner: cancelAll(owner) stops all
// of it at once, and nothing runs for an owner that is gone (a shared owner is held for the call).
//
// What is scheduled during an advance starts with the next one: a delayed call of 0 s made inside
// a callback runs on the next advance, not in the same one. Each advance runs the tweens, then the
// delayed calls that are due (in time order, ties in scheduling order), then the animations.
// Callbacks that throw are reported; a tween or animation that throws is stopped.
class Juggler : public std::enable_shared_from_this<Juggler> {
public:
    static std::shared_ptr<Juggler> create();
    static Juggler& main(); // the main clock's juggler: Clock::main().juggler()
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    void advanceTime(double seconds);
    double elapsed() const; // seconds advanced so far

    // Tweens: see TweenBuilder.
    TweenBuilder tween(Owner target, double duration);
    TaskHandle start(TweenDefinition spec);
    void killTweensOf(const Owner& target);
    void killTweensOf(const Owner& target, std::string_view property);

    // Runs fn once, `seconds` from now. The tag names the call for cancelling (a function name).
    TaskHandle delayedCall(Owner owner, double seconds, std::function<void()> fn, std::string tag = {});
    void cancelDelayedCalls(const Owner& owner);
    void cancelDelayedCalls(const Owner& owner, std::string_view tag);
    void cancelDelayedCallsTagged(std::string_view tag); // of every owner

    // Runs step(seconds) on every advance until it returns false.
    TaskHandle animate(Owner owner, std::function<bool(double seconds)> step);

    // The owner's tweens, delayed calls and animations, at once.
    void cancelAll(const Owner& owner);
    // Everything, and the callbacks with what they hold are freed now (before shutting down).
    void clear();

private:
    Juggler();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
