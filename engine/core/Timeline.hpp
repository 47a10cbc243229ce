#pragma once
#include "engine/core/Juggler.hpp"
#include "engine/core/Owner.hpp"

#include <functional>
#include <memory>

namespace engine {

// Steps at times counted from the timeline's start, played on a juggler. seek() moves the
// position forward at once, running every step it passes in time order (steps of one time in the
// order they were added), then play goes on from there. Stops when destroyed, when its owner
// goes, or on juggler.cancelAll(owner).
class Timeline {
public:
    explicit Timeline(Owner owner, Juggler& juggler = Juggler::main());
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Timeline& at(double time, std::function<void()> step);

    void play();                // from the current position (0 at first)
    void seek(double position); // forward only: an earlier position is ignored
    void kill();                // no step runs any more

    double position() const;
    bool playing() const;
    bool finished() const; // every step has run

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
