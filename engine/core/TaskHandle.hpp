#pragma once
#include "engine/core/Owner.hpp"

#include <memory>

namespace engine {

// A tween, delayed call or animation scheduled on a Juggler. Copyable; an empty handle does nothing.
class TaskHandle {
public:
    // Shared between the juggler's task and its handles.
    struct State {
        Owner owner;
        bool cancelled = false;
        bool finished = false;
        bool done() const { return cancelled || finished || owner.expired(); }
    };

    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<State> state) : state_(std::move(state)) {}

    // Stops it: it will not run (again); a tween stays where it is and does not complete.
    void cancel();
    // Still to run: not cancelled, not finished, and its owner is alive.
    bool active() const;

private:
    std::weak_ptr<State> state_;
};

} // namespace engine
